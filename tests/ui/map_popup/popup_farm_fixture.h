#pragma once
// A running game for the map popup and the building operations: new-game prices at PriceIndex
// 100, one all-grass plot with the house (record 0, centred on tile 18), the menu attached to
// the map view, and helpers to add buildings, right-click tiles and read the menu back.
#include <algorithm>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "state/game_state.h"
#include "state/kinds.h"

// Appends a building and returns its index.
inline int32_t AppendBuilding(const TBuilding& Building) {
  State.Buildings.Append(Building);
  return State.Buildings.Count() - 1;
}
// A working building (nothing missing) of the kind with the given free places.
inline int32_t AppendWorking(uint8_t Kind, uint8_t Tile, uint16_t FreePlaces, uint8_t Stability = 100) {
  return AppendBuilding({Kind, Stability, 0, 0, 0, Tile, 1, 0, FreePlaces});
}

class PopupFarmTest : public MainWindowTest {
 protected:
  static constexpr uint8_t HouseTile = 18;

  void SetUp() override {
    MainWindowTest::SetUp();
    EnterGameScreen();
    State.SmallBuildingPrice.Items = {50000,  50000,  50000,  20000,  20000, 20000,
                                      200000, 200000, 100000, 100000, 50000, 500000};
    State.LargeBuildingPrice.Items = {450000,  450000,  450000, 180000, 180000, 180000,
                                      1800000, 1800000, 900000, 900000, 400000, 4000000};
    State.PriceIndex = 100;
    State.Money = 100000000;
    State.CurrentPlot = State.PlotCount = 1;
    State.Religion = rlCatholic;
    State.TerrainMap.Fill(0);
    AppendBuilding({bkHouse, 100, 0, 0, 0, HouseTile, 1, 0, 0});
    Form->DXDraw1.SetPopupMenu(&Form->PopupMenu1);
    NewLogTexts();
  }

  // The mouse moves to the middle of the tile and the right button opens the menu.
  void RightClickOn(uint8_t Tile) {
    const int X = (Tile - 1) % 16 * 32 + 16, Y = (Tile - 1) / 16 * 32 + 16;
    Form->DXDraw1.UserMouseMove(X, Y);
    Form->DXDraw1.UserContextMenu(X + 100, Y + 100);
  }

  // The visible items in menu order: a sub-item without its parent's name ("PMPMK" under
  // "PMPM" reads "K"), "!" after a disabled one, a submenu's items in brackets, "-" a separator.
  std::string MenuShown() { return Describe(Form->PopupMenu1.Items(), ""); }

  // Log lines that say the screen was brought up to date.
  static int Refreshes(const std::vector<std::string>& Log) {
    return static_cast<int>(std::count(Log.begin(), Log.end(), "Aktualizovány údaje na obrazovce"));
  }

 private:
  static std::string Describe(const std::vector<TMenuItem*>& Items, const std::string& ParentName) {
    std::string Text;
    for (const TMenuItem* Item : Items) {
      if (!Item->Visible()) continue;
      if (!Text.empty()) Text += " ";
      if (Item->Caption() == "-") {
        Text += "-";
        continue;
      }
      const std::string& Name = Item->Name();
      Text += Name.starts_with(ParentName) ? Name.substr(ParentName.size()) : Name;
      if (!Item->Enabled()) Text += "!";
      if (!Item->Items().empty()) Text += "[" + Describe(Item->Items(), Name) + "]";
    }
    return Text;
  }
};
