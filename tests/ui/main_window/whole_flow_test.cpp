// A player's whole way into a new farm, through the windows' own handlers: the template chosen in
// the menu, the map clicked, the character chosen, the five starting buildings placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "game_start_fixture.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/windows/game_controls_probe.h"
#include "support/log_reader.h"

namespace {

using Lines = std::vector<std::string>;

// The expected lines stand in the log in this order (other lines may come between them).
void ExpectInOrder(const Lines& Log, const Lines& Expected) {
  auto From = Log.begin();
  for (const std::string& Line : Expected) {
    From = std::find(From, Log.end(), Line);
    ASSERT_NE(From, Log.end()) << "missing or out of order: " << Line;
    ++From;
  }
}

template <class TArray>
int32_t Total(const TArray& ByAge) {
  return std::accumulate(ByAge.begin(), ByAge.end(), 0);
}

TEST_F(GameStartTest, ANewFarmFromTheMenuToItsFiveBuildings) {
  ChooseInMenu(TemplateName);
  NewLogTexts();
  QueueCharacterChoice({"Franta", "Statek u Lesa", rlCatholic, 1});
  ClickMap(200, 150);

  EXPECT_EQ(Host.ModalForms, Lines{"Form2"});
  ExpectInOrder(NewLogTexts(),
            (Lines{"", "ZAČÁTEK NOVÉ HRY", "----------------", "Náhrán další obrázek při výběru hráče",
                   "Formulář 2 nastaven", "Náhrán další obrázek při výběru hráče",
                   "Potvrzen výběr hráče - jméno: Franta jméno společnosti: Statek u Lesa náboženství: Katolík",
                   "Formulář 2 ukončen", "Úpravy pro spuštění hry", "", "ROK: 1 OBDOBÍ: JARO", ""}));
  EXPECT_EQ(GameControlsOn(*Form), "hint popup A4 A5 A6 A8");
  EXPECT_EQ(Form->LabelHint.Caption(), "Klikněte na místo na mapě, kam chcete postavit váš dům");

  // Rock under the house's block and water under a small building are refused without a word.
  ClickTile(RockTile);
  ClickTile(FarmTiles[0]);
  ClickTile(WaterTile);
  for (int I = 1; I < 5; ++I) ClickTile(FarmTiles[I]);

  ExpectInOrder(NewLogTexts(),
                {"Bylo kliknuto na pozemek č.1, políčko č.20", "Bylo kliknuto na pozemek č.1, políčko č.40",
                 "Postaven dům", "Bylo kliknuto na pozemek č.1, políčko č.100",
                 "Bylo kliknuto na pozemek č.1, políčko č.70", "Postaven malý kurník", "Postavena malá králíkarna",
                 "Postavena malá ubytovna", "Postaven malý sklad", "Ukončeny počáteční stavby",
                 // the hand-over runs the animal kind's handler, though the kind stood at 0 already
                 "Změna zvířete na: 0", "Úprava terénu - dokončení"});
  EXPECT_TRUE(Host.Boxes.empty());

  // The farm as a new game has it.
  ASSERT_EQ(State.Buildings.Count(), 5);
  const uint8_t Kinds[5] = {bkHouse, bkHenHouse, bkRabbitHutch, bkDormitory, bkWarehouse};
  for (int I = 0; I < 5; ++I) {
    EXPECT_EQ(State.Buildings[I].Kind, Kinds[I]);
    EXPECT_EQ(State.Buildings[I].Tile, FarmTiles[I]);
    EXPECT_EQ(State.Buildings[I].Plot, 1);
  }
  EXPECT_EQ(State.CompanyValue, 200820);
  EXPECT_EQ(Total(State.HenFemales), 18);
  EXPECT_EQ(Total(State.HenMales), 2);
  EXPECT_EQ(Total(State.RabbitFemales), 18);
  EXPECT_EQ(Total(State.RabbitMales), 2);
  EXPECT_EQ(State.Money, 100000);
  EXPECT_EQ(State.Debt, 0);
  EXPECT_EQ(State.Food, 500);
  EXPECT_EQ(State.Year, 1);
  EXPECT_EQ(State.Season, ssSpring);
  EXPECT_EQ(State.PlotCount, 1);
  EXPECT_EQ(State.CurrentPlot, 1);
  EXPECT_EQ(State.InitialBuildingsLeft, 0);
  EXPECT_EQ(State.MapCommand, 0);
  EXPECT_EQ(State.PlayerName, "Franta");
  EXPECT_EQ(State.CompanyName, "Statek u Lesa");
  EXPECT_EQ(State.Religion, rlCatholic);
  EXPECT_EQ(State.PlayerPortrait, 2);
  for (int Topic = 0; Topic < NewsTopicCount; ++Topic) EXPECT_EQ(State.NewsLists[Topic], std::vector<uint16_t>{0});

  // The controls of a running game; A2 waits for a second plot, A7 for a help file.
  EXPECT_EQ(GameControlsOn(*Form), "popup panel A1 A3 A4 A5 A6 A8");
  EXPECT_EQ(Form->DXDraw1.PopupMenu(), &Form->PopupMenu1);
  EXPECT_EQ(Form->ClientWidth(), 789);
  EXPECT_EQ(Form->ClientHeight(), 448);
  EXPECT_EQ(State.ScreenStage, 7);
  EXPECT_EQ(Form->DXTimer1.Interval(), 200);
  EXPECT_TRUE(Form->DXTimer1.Enabled());
  const Lines Panels = {"1", "Jaro", "100000", "200820"};
  for (int Panel = 0; Panel < 4; ++Panel) EXPECT_EQ(Form->StatusBar1.Panels(Panel).Text(), Panels[Panel]);
  EXPECT_EQ(Form->StatusBar1.Panels(7).Text(), "Franta");
  EXPECT_EQ(Form->StatusBar1.Panels(8).Text(), "Statek u Lesa");
  EXPECT_EQ(Form->StatusBar1.Panels(9).Text(), "Katolík");

  // The working map of plot 1 is the template.
  EXPECT_EQ(Folder.ReadRaw("Save/Workdir/Mapa1.sav"), TemplateBytes());
}

TEST_F(GameStartTest, TheNewFarmPlaysItsFirstQuarter) {
  StartNewGame();
  PlaceStartingBuildings();
  ASSERT_EQ(State.Buildings.Count(), 5);

  EXPECT_TRUE(Form->KeyDown(VK_F4));

  EXPECT_EQ(State.Season, ssSummer);
  EXPECT_EQ(State.Year, 1);
  EXPECT_EQ(State.ScreenStage, 7);
  ExpectInOrder(NewLogTexts(), {"ROK: 1 OBDOBÍ: LÉTO", "KONEC ZÁPISU Z PŘECHODU ČTVRTLETÍ"});
}

}  // namespace
