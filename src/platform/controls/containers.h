#pragma once
// Controls that hold other controls: the group box and the tab control. A disabled or hidden
// container blocks input to everything inside it without changing the children's own flags.
#include "platform/controls/control.h"
#include "platform/controls/strings.h"

class TGroupBox : public TControl {
 public:
  using TControl::TControl;
};

// TabIndex from code runs nothing. A user switch asks OnChanging first (which may veto), then
// switches and runs OnChange.
class TTabControl : public TControl {
 public:
  TTabControl(TComponent* Owner, std::string Name, TControl* Parent = nullptr);

  TStrings& Tabs() { return Tabs_; }
  const TStrings& Tabs() const { return Tabs_; }
  int TabIndex() const { return TabIndex_; }
  void SetTabIndex(int Value);  // outside 0..Count-1 means none (-1)
  bool MultiLine() const { return MultiLine_; }  // tabs in several rows when needed
  void SetMultiLine(bool Value);
  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

  // The player picks tab Index. Returns true when the tab control switched to it.
  bool UserSelectTab(int Index);

 private:
  void TabsChanged(const TStringsChange& Change);

  TStrings Tabs_;
  int TabIndex_ = -1;
  bool MultiLine_ = false;
};
