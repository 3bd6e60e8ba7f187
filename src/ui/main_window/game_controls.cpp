// The prompt line and the controls that the placement of starting and gift buildings switches
// off and on again.
#include <initializer_list>

#include "state/game_state.h"
#include "state/log.h"
#include "state/land/map_command.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/prompt_locks.h"
#include "ui/screen.h"
#include "ui/side_panel/fresh_start.h"
#include "ui/window_screen.h"

namespace {

// Puts a prompt line over the map and locks the side panel and some actions while the player has a
// building to place. House placement switches its controls off by hand, and HandOverGameControls
// switches the same ones on again. Gift placement instead takes the set of open prompts, changes
// its own flag in it and leaves ApplyPromptLocks to set the controls from the whole set. The
// functions that touch the window directly do nothing while Form1 is null.
const char* const HousePrompt = "Klikněte na místo na mapě, kam chcete postavit váš dům";
const char* const GiftPrompt = "Klikněte tam, kam to chcete postavit. Pro zrušnení, klikněte sem!";

void SetActionsEnabled(std::initializer_list<int> Numbers, bool Enabled) {
  for (int N : Numbers) Form1->A(N)->SetEnabled(Enabled);
}

}  // namespace

bool TWindowScreen::SidePanelEnabled() { return Form1 && Form1->TabControl1.Enabled(); }

void TWindowScreen::ShowPlacementPrompt(const std::string& Caption) {
  if (!Form1) return;
  Form1->LabelHint.SetCaption(Caption);
  Form1->LabelHint.Show();
}

void TWindowScreen::HidePlacementPrompt() {
  if (Form1) Form1->LabelHint.Hide();
}

void BeginHousePlacement() {
  if (!Form1) return;
  ResetSidePanel(*Form1);
  Form1->TabControl1.SetEnabled(false);
  // Numbers count from one as in the toolbar: 1 is the next quarter (F4) and 3 is saving (F2), so
  // neither can be started before the house stands. HandOverGameControls must list the same two.
  SetActionsEnabled({1, 3}, false);
  ShowPlacementPrompt(HousePrompt);
}

void TWindowScreen::HandOverGameControls() {
  if (!Form1) return;
  Form1->TabControl1.SetEnabled(true);
  SetActionsEnabled({1, 3}, true);
  Form1->DXDraw1.SetPopupMenu(&Form1->PopupMenu1);
  Form1->TabControl1.SetTabIndex(0);
  // The first animal kind, its click handler run even when it stands there already.
  if (Form1->RadioGroup1.ItemIndex() == 0) Form1->RadioGroup1Click(&Form1->RadioGroup1);
  else Form1->RadioGroup1.SetItemIndex(0);
}

void TWindowScreen::BeginFreeBuildingPlacement() {
  if (!Form1) return;
  Form1->LabelHint.SetCaption(GiftPrompt);
  Form1->LabelHint.Show();
  TOpenPrompts Open = OpenPrompts(*Form1);
  // Set by hand on top of what OpenPrompts reports, so the other open prompts keep their own
  // locks.
  Open.GiftPlacement = true;
  ApplyPromptLocks(*Form1, Open);
}

// The gift's prompt ends; a name box or bride choice still open keeps what it locks.
void TWindowScreen::EnableGameControls() {
  if (!Form1) return;
  Form1->LabelHint.Hide();
  TOpenPrompts Open = OpenPrompts(*Form1);
  Open.GiftPlacement = false;
  ApplyPromptLocks(*Form1, Open);
}

void CancelFreeBuildingPlacement() {
  // With no gift waiting the call leaves at once, so a map command chosen for something else is
  // not wiped.
  if (!GiftPlacementPending()) return;
  EnableGameControls();
  State.MapCommand = mcNone;
  WriteLog("Zrušena stavba budovy zdarma");
}

// Unlike the cancelling above, this runs unconditionally and also drops the starting buildings
// still to be placed.
void EndPlacementPrompts() {
  EnableGameControls();
  State.MapCommand = mcNone;
  State.InitialBuildingsLeft = 0;
}

void TWindowScreen::LockGameWhileChildIsNamed() {
  if (!Form1) return;
  TGroupBox* NameBox = Form1->GroupBox(11);
  // The name box must already be showing when this is called, otherwise nothing is locked.
  if (!NameBox || !NameBox->Visible()) return;
  if (TImage* PartnerPicture = Form1->FindComponentAs<TImage>("Imagem")) PartnerPicture->Hide();
  if (TEdit* NameField = Form1->FindComponentAs<TEdit>("Edit1")) NameField->SetFocus();
  ApplyPromptLocks(*Form1, OpenPrompts(*Form1));
}
