#pragma once
// The help window: the help file is an HTML document in UTF-8, shown in a browser of our own.
#include <memory>
#include <string>

class QTextBrowser;
class QWidget;

class TQtHelpViewer {
 public:
  TQtHelpViewer();
  ~TQtHelpViewer();
  // Opens (or brings up) the window at the start of the file, centred over Owner when there is
  // one; throws EInOutError when the file is missing.
  void ShowContents(const std::string& HelpFile, const QWidget* Owner = nullptr);
  QTextBrowser* Window() const { return Window_.get(); }

 private:
  std::unique_ptr<QTextBrowser> Window_;
};
