#pragma once
// The status bar: a row of panels, or one text across the whole bar while SimplePanel is on.
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/control.h"

class TStatusBar;

class TStatusPanel {
 public:
  const std::string& Text() const { return Text_; }
  void SetText(const std::string& Value);
  int Width() const { return Width_; }
  void SetWidth(int Value);
  TAlignment Alignment() const { return Alignment_; }
  void SetAlignment(TAlignment Value);

 private:
  friend class TStatusBar;
  explicit TStatusPanel(TStatusBar& Bar) : Bar_(&Bar) {}
  template <class T>
  void Change(T& Field, const T& Value);
  TStatusBar* Bar_;
  std::string Text_;
  int Width_ = 50;
  TAlignment Alignment_ = taLeftJustify;
};

// A status bar shows the system's own font on the button face, whatever its window uses.
class TStatusBar : public TControl {
 public:
  TStatusBar(TComponent* Owner, std::string Name, TControl* Parent = nullptr);

  // Adds a panel at the right end and returns it.
  TStatusPanel& AddPanel(const std::string& Text, int Width, TAlignment Alignment);
  int PanelCount() const { return static_cast<int>(Panels_.size()); }
  // Index outside 0..PanelCount-1 throws std::out_of_range.
  TStatusPanel& Panels(int Index);
  const TStatusPanel& Panels(int Index) const;

  // Switching SimplePanel off brings the panels back unchanged.
  bool SimplePanel() const { return SimplePanel_; }
  void SetSimplePanel(bool Value);
  const std::string& SimpleText() const { return SimpleText_; }
  void SetSimpleText(const std::string& Value);

 private:
  friend class TStatusPanel;
  void PanelChanged() { Notify(TControlProperty::Panels); }

  std::vector<std::unique_ptr<TStatusPanel>> Panels_;  // references stay valid as panels are added
  bool SimplePanel_ = false;
  std::string SimpleText_;
};
