#pragma once
// The main window in its menu, with portraits and a map template on disk, and the steps a player
// takes to start a game: choose in the menu list, click the map, answer the character choice,
// place the starting buildings.
#include <cstdint>
#include <string>

#include "main_window_fixture.h"

// The character choice as the player answers it.
struct TCharacterAnswer {
  std::string Name = "Franta";
  std::string Company = "Statek u Lesa";
  int Religion = 1;       // item of ComboBox1
  int NextPortraits = 0;  // clicks on ">"
};

class GameStartTest : public MainWindowTest {
 protected:
  void SetUp() override;

  // "Bmp/Lidi/" + Letter + 1.. Count + ".jpg".
  void WritePortraits(char Letter, int Count);
  // A map template "Mapy/" + Name + ".map": grass but for rock on RockTile and water on WaterTile.
  void WriteTemplate(const std::string& Name);
  static std::string TemplateBytes();

  // "Nová hra" (or with SavedGames "Stará hra") and the player's choice in the list.
  void ChooseInMenu(const std::string& Item, bool SavedGames = false);
  // The character choice is answered when it opens.
  void QueueCharacterChoice(const TCharacterAnswer& Answer = {});
  // A left click on the map view at a view position, and at the middle of a tile.
  void ClickMap(int X, int Y);
  void ClickTile(uint8_t Tile);
  // A new game on the template, the character choice answered: the farm waits for its house.
  void StartNewGame(const TCharacterAnswer& Answer = {});
  // The five clicks that place the house and the four small buildings.
  void PlaceStartingBuildings();
  // The farm left for the menu by "Do menu" (F6), answered yes, and the menu shown.
  void LeaveForMenu();

  static constexpr uint8_t RockTile = 20;
  static constexpr uint8_t WaterTile = 100;
  // House, hen house, rabbit hutch, dormitory and warehouse.
  static constexpr uint8_t FarmTiles[5] = {40, 70, 74, 130, 140};
  static constexpr const char* TemplateName = "Rovina";
};
