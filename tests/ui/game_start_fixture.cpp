/*
 * Drives the main window from its menu to a farm with its starting buildings, as a player would.
 * SetUp puts the pictures and the map template on disk before the tick that opens the menu.
 * Answers to modal forms and message boxes are queued on Host before the click or key that raises
 * them, because they are taken while that call runs.
 */
#include "game_start_fixture.h"

#include "state/game_state.h"
#include "state/land/terrain.h"

void GameStartTest::SetUp() {
  MainWindowTest::SetUp();
  WriteFile("Animace/Logo2.jpg");
  WritePortraits('H', 3);
  WritePortraits('M', 3);
  WriteTemplate(TemplateName);
  State.ScreenStage = 5;
  Tick(1);
  // Drops the log lines written so far, so a test reads its own.
  NewLogTexts();
}

void GameStartTest::WritePortraits(char Letter, int Count) {
  for (int N = 1; N <= Count; ++N) WriteFile("Bmp/Lidi/" + std::string(1, Letter) + std::to_string(N) + ".jpg");
}

std::string GameStartTest::TemplateBytes() {
  std::string Map(TileCount, static_cast<char>(tcGrass + 1));
  // Tiles count from 1 and bytes from 0, so the rock on tile 20 is byte 19.
  Map[RockTile - 1] = static_cast<char>(tcRock);
  Map[WaterTile - 1] = static_cast<char>(tcWater);
  return Map;
}

void GameStartTest::WriteTemplate(const std::string& Name) { WriteFile("Mapy/" + Name + ".map", TemplateBytes()); }

void GameStartTest::ChooseInMenu(const std::string& Item, bool SavedGames) {
  (SavedGames ? Form->BitBtn2 : Form->BitBtn1).Click();
  const int Index = Form->ListBox2.Items().IndexOf(Item);
  ASSERT_GE(Index, 0) << Item;
  Form->ListBox2.UserSelect(Index);
}

void GameStartTest::QueueCharacterChoice(const TCharacterAnswer& Answer) {
  Host.QueueModal([this, Answer](TForm&) {
    Second->Edit1.UserSetText(Answer.Name);
    Second->Edit2.UserSetText(Answer.Company);
    Second->ComboBox1.UserSelect(Answer.Religion);
    for (int Click = 0; Click < Answer.NextPortraits; ++Click) Second->Button5.Click();
    Second->Button4.Click();
  });
}

void GameStartTest::ClickMap(int X, int Y) { Form->DXDraw1.UserClickAt(X, Y); }

void GameStartTest::ClickTile(uint8_t Tile) {
  // Aims at the tile's middle: with 16 columns, tile 40 gives x = 7 * 32 + 16 = 240 and y = 2 * 32
  // + 16 = 80.
  ClickMap((Tile - 1) % MapColumns * 32 + 16, (Tile - 1) / MapColumns * 32 + 16);
}

void GameStartTest::StartNewGame(const TCharacterAnswer& Answer) {
  ChooseInMenu(TemplateName);
  QueueCharacterChoice(Answer);
  ClickMap(200, 150);
}

void GameStartTest::PlaceStartingBuildings() {
  for (uint8_t Tile : FarmTiles) ClickTile(Tile);
}

void GameStartTest::LeaveForMenu() {
  Host.QueueAnswer(IDYES);
  ASSERT_TRUE(Form->KeyDown(VK_F6));
  ASSERT_FALSE(Form->TabControl1.Visible());
  Tick(1);  // the menu comes at the timer's next tick
  ASSERT_TRUE(Form->BitBtn1.Visible());
}
