/*
 * Prepares the family tab for its tests by writing the pictures it shows and putting the menu
 * items and the map's popup menu in their working state.
 */
#include "family_panel_fixture.h"

#include "state/game_state.h"
#include "ui/side_panel/tabs/tabs.h"

void FamilyPanelTest::SetUp() {
  SidePanelTest::SetUp();
  for (const char* Name : {"tuchci", "odejit", "zena1", "zena2", "zena3", "opustit"})
    WriteFile(std::string("Bmp/Menu/") + Name + ".bmp");
  WritePartnerPortraits(5);
  Form->DXDraw1.SetPopupMenu(&Form->PopupMenu1);
  for (int N = 1; N <= 8; ++N) Form->A(N)->SetEnabled(true);
}

void FamilyPanelTest::WritePartnerPortraits(int Count) {
  // Numbering starts at 1, and the count in State must agree with the files written here.
  for (int N = 1; N <= Count; ++N) WriteFile("Bmp/Lidi/M" + std::to_string(N) + ".jpg");
  State.PartnerPortraitCount = static_cast<uint8_t>(Count);
}

bool FamilyPanelTest::MapTakesClicks() {
  return Form->DXDraw1.PopupMenu() == &Form->PopupMenu1 && static_cast<bool>(Form->DXDraw1.OnClick);
}

void FamilyPanelTest::GoToThePub() {
  Rebuild(tabFamily);
  Form->SpeedButton9.Click();
}
