#pragma once
// The real windows of the model's forms: a form gets its window when it is first shown (or when
// asked), and the player closing the first such window ends the program.
#include <map>
#include <memory>

class TForm;
class TMediaBackend;
class TQtFormMirror;

class TQtWindows {
 public:
  // Media: the backend every form's media players get (nullptr: they keep theirs).
  explicit TQtWindows(TMediaBackend* Media = nullptr);
  ~TQtWindows();
  TQtWindows(const TQtWindows&) = delete;
  TQtWindows& operator=(const TQtWindows&) = delete;

  // The form's window, made now from the form's controls when it has none.
  TQtFormMirror& Attach(TForm& Form);
  TQtFormMirror* Find(const TForm& Form);
  // From now on a form that is shown without a window gets one on the spot.
  void WatchForms();
  // Closes every window (the forms stay as they are).
  void Clear();

 private:
  std::map<const TForm*, std::unique_ptr<TQtFormMirror>> Windows_;
  TMediaBackend* Media_;
  const TForm* MainForm_ = nullptr;
  bool Watching_ = false;
};
