// What the family's rules ask of the main window: the side panel rebuilt, the family tab in
// front, the child-name box, the partner's portrait.
#include "state/game_state.h"
#include "state/portraits.h"
#include "state/screen_door.h"
#include "ui/main_window/form1.h"
#include "ui/window_screen.h"
#include "ui/pictures.h"
#include "ui/side_panel/tabs/tabs.h"

void TWindowScreen::RebuildSidePanel() {
  if (Form1) Form1->TabControl1Change(&Form1->TabControl1);
}

void TWindowScreen::ShowFamilyTab() {
  if (Form1) Form1->TabControl1.SetTabIndex(tabFamily);
}

void TWindowScreen::OpenChildNameBox() {
  if (!Form1) return;
  for (int Action : {1, 2, 3, 4}) Form1->A(Action)->SetEnabled(false);
  Form1->GroupBox11.Show();
}

void TWindowScreen::ShowPartnerPortrait() {
  if (Form1) LoadPictureOrLog(Form1->Imagem, PartnerPortraitFileName(State.PartnerPortrait));
}
