/*
 * Reads the open prompts afresh from the form and the game state, then sets each control both ways
 * from that snapshot, so closing a prompt needs no separate unlock step.
 */
#include "ui/main_window/prompt_locks.h"

#include "state/game_state.h"
#include "state/land/map_command.h"
#include "ui/main_window/form1.h"
#include "ui/side_panel/tabs/tabs.h"

bool GiftPlacementPending() {
  // Both ends count, so the gift commands must stay contiguous between these two constants.
  return State.MapCommand >= mcFirstFreeEmpty && State.MapCommand <= mcLastFreeStocked;
}

TOpenPrompts OpenPrompts(TForm1& Form) {
  TOpenPrompts Open;
  Open.GiftPlacement = GiftPlacementPending();
  Open.ChildName = Form.GroupBox11.Visible();
  Open.GirlSearch = Form.GirlSearchUnderway;
  return Open;
}

void ApplyPromptLocks(TForm1& Form, const TOpenPrompts& Open) {
  const bool ScreenHeld = Open.GiftPlacement || Open.ChildName;
  Form.PopupMenu1.SetAutoPopup(!ScreenHeld);
  Form.TabControl1.SetEnabled(!Open.GiftPlacement);
  // With only the girl search open, A1 is disabled while the actions below stay enabled.
  Form.A1.SetEnabled(!ScreenHeld && !Open.GirlSearch);
  for (int Action : {3, 4, 5, 6, 8}) Form.A(Action)->SetEnabled(!ScreenHeld);
  Form.DXDraw1.SetPopupMenu(Open.GirlSearch ? nullptr : &Form.PopupMenu1);
  // A pending gift alone must keep the handler, because DXDraw1Click carries the placing click on
  // to ApplyMapCommand.
  if (Open.GirlSearch)
    Form.DXDraw1.OnClick = nullptr;
  else
    Form.DXDraw1.OnClick = [&Form](TObject* Sender) { Form.DXDraw1Click(Sender); };
}
