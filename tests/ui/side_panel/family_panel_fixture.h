#pragma once
// The family tab of a running game: the side panel with the family's button pictures and five
// partner portraits in the program folder.
#include <string>

#include "side_panel_fixture.h"

class FamilyPanelTest : public SidePanelTest {
 protected:
  void SetUp() override;

  // The map view's popup menu attached and its click handler bound: map clicks work.
  bool MapTakesClicks();
  // Single, on the family tab, at the pub, and "Jít tam!" pressed.
  void GoToThePub();
  void WritePartnerPortraits(int Count);
};
