#pragma once
// The side panel of a running game: a house on plot 1, known prices, money and season, and every
// button picture in the program folder.
#include <string>
#include <vector>

#include "main_window_fixture.h"

class SidePanelTest : public MainWindowTest {
 protected:
  void SetUp() override;

  // The tab selected from code and rebuilt, as RefreshScreen does.
  void Rebuild(int Tab);
  // A working building of the kind on plot 1 with Free free places.
  void AddWorkingBuilding(uint8_t Kind, uint16_t Free);
  // The visible state of SpeedButton N: "shown enabled down g<group> '<hint>' <picture>", each
  // flag spelled only when it holds.
  std::string ButtonState(int N);
  // Message boxes shown since the last call, "caption: text".
  std::vector<std::string> NewBoxes();
  // The first log line since the last call that begins with Start, or "".
  std::string LoggedLine(const std::string& Start);
};
