/*
 * Keeps the selected tab within the tabs that exist and separates switches by code from those by
 * the user. Only the user's path asks OnChanging and runs OnChange.
 */
#include "platform/controls/containers.h"

#include <algorithm>

TTabControl::TTabControl(TComponent* Owner, std::string Name, TControl* Parent)
    : TControl(Owner, std::move(Name), Parent), Tabs_([this](const TStringsChange& Change) { TabsChanged(Change); }) {}

void TTabControl::SetTabIndex(int Value) {
  if (Value < 0 || Value >= Tabs_.Count()) Value = -1;
  Update(TabIndex_, Value, TControlProperty::TabIndex);
}

void TTabControl::SetMultiLine(bool Value) { Update(MultiLine_, Value, TControlProperty::MultiLine); }

bool TTabControl::UserSelectTab(int Index) {
  if (!AcceptsInput() || Index < 0 || Index >= Tabs_.Count() || Index == TabIndex_) return false;
  bool AllowChange = true;
  if (OnChanging) OnChanging(this, AllowChange);
  if (!AllowChange) {
    // TabIndex has not changed, so Update would stay silent; this makes the view go back to the
    // old tab.
    Notify(TControlProperty::TabIndex);  // the view may already show the refused tab
    return false;
  }
  SetTabIndex(Index);
  Fire(OnChange);
  return true;
}

void TTabControl::TabsChanged(const TStringsChange&) {
  Notify(TControlProperty::Tabs);
  // Only an index past the end moves: with tab 2 of three selected, removing one gives 1, and
  // removing all gives -1.
  Update(TabIndex_, std::min(TabIndex_, Tabs_.Count() - 1), TControlProperty::TabIndex);
}
