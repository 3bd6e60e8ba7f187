// The prompt line and the controls that the placement of starting and gift buildings switches
// off and on again.
#include <initializer_list>

#include "state/game_state.h"
#include "state/log.h"
#include "state/land/map_command.h"
#include "ui/main_window/form1.h"
#include "ui/screen.h"
#include "ui/side_panel/fresh_start.h"
#include "ui/window_screen.h"

namespace {

const char* const HousePrompt = "Klikněte na místo na mapě, kam chcete postavit váš dům";
const char* const GiftPrompt = "Klikněte tam, kam to chcete postavit. Pro zrušnení, klikněte sem!";

// The actions a gift placement locks: the turn, saving, settings, menu, leaving and about.
constexpr std::initializer_list<int> GiftLockedActions = {1, 3, 4, 5, 6, 8};

void SetActionsEnabled(std::initializer_list<int> Numbers, bool Enabled) {
  for (int N : Numbers) Form1->A(N)->SetEnabled(Enabled);
}

// Side panel, map popup and actions as a gift placement leaves or finds them.
void SetGiftLock(bool Locked) {
  Form1->LabelHint.SetVisible(Locked);
  Form1->PopupMenu1.SetAutoPopup(!Locked);
  Form1->TabControl1.SetEnabled(!Locked);
  SetActionsEnabled(GiftLockedActions, !Locked);
}

bool GiftPending() {
  return State.MapCommand >= mcFirstFreeEmpty && State.MapCommand <= mcLastFreeStocked;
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
  SetGiftLock(true);
}

void TWindowScreen::EnableGameControls() {
  if (Form1) SetGiftLock(false);
}

void CancelFreeBuildingPlacement() {
  if (!GiftPending()) return;
  EnableGameControls();
  State.MapCommand = mcNone;
  WriteLog("Zrušena stavba budovy zdarma");
}

void EndPlacementPrompts() {
  EnableGameControls();
  State.MapCommand = mcNone;
  State.InitialBuildingsLeft = 0;
}

void TWindowScreen::LockGameWhileChildIsNamed() {
  if (!Form1) return;
  TGroupBox* NameBox = Form1->GroupBox(11);
  if (!NameBox || !NameBox->Visible()) return;
  if (TImage* PartnerPicture = Form1->FindComponentAs<TImage>("Imagem")) PartnerPicture->Hide();
  if (TEdit* NameField = Form1->FindComponentAs<TEdit>("Edit1")) NameField->SetFocus();
  Form1->PopupMenu1.SetAutoPopup(false);
  for (int Action : {1, 3, 4, 5, 6, 8}) Form1->A(Action)->SetEnabled(false);
}
