// The map view's click in a running game, the game start from the menu (new and loaded) with its
// common tail, a second game in the same run, and the starts that cannot go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game_start_fixture.h"
#include "platform/host.h"
#include "state/config.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/map_command.h"
#include "state/files/position.h"
#include "support/windows/game_controls_probe.h"
#include "ui/screen.h"

namespace {

using Lines = std::vector<std::string>;

bool Logged(const Lines& Log, const std::string& Text) { return std::find(Log.begin(), Log.end(), Text) != Log.end(); }

struct TClickCase {
  int X, Y;
  uint8_t Tile;  // 0: off the plot
};

TEST_F(GameStartTest, AClickInTheGameWorksOnTheTileUnderTheMouse) {
  StartNewGame();
  PlaceStartingBuildings();
  for (const TClickCase Case : {TClickCase{40, 30, 2}, TClickCase{0, 0, 1}, TClickCase{511, 383, 192},
                                TClickCase{511, 0, 16}, TClickCase{512, 10, 0}, TClickCase{10, 384, 0},
                                TClickCase{-1, 10, 0}, TClickCase{10, -1, 0}}) {
    SCOPED_TRACE(std::to_string(Case.X) + "," + std::to_string(Case.Y));
    NewLogTexts();
    State.MapCommand = mcBurn;  // armed: a click on a tile runs it
    ClickMap(Case.X, Case.Y);
    const Lines Log = NewLogTexts();
    if (Case.Tile == 0) {
      EXPECT_EQ(Log, Lines{});
      EXPECT_EQ(State.MapCommand, mcBurn);
    } else {
      ASSERT_FALSE(Log.empty());
      EXPECT_EQ(Log.front(), "Bylo kliknuto na pozemek č.1, políčko č." + std::to_string(Case.Tile));
    }
  }
}

TEST_F(GameStartTest, TheCommonTailBringsUpTheGameScreen) {
  for (const uint8_t PlayMusic : {1, 0}) {
    SCOPED_TRACE(int(PlayMusic));
    SetUp();
    WriteFile("Hudba/pisen.wav");
    Config.PlayMusic = PlayMusic;
    Clock.Ticks = 54321;
    Media.Calls.clear();

    StartNewGame();

    EXPECT_EQ(State.GameStartTicks, 54321u);
    EXPECT_TRUE(Form->GroupBox1.Visible());
    EXPECT_TRUE(Form->TabControl1.Visible());
    EXPECT_TRUE(Form->StatusBar1.Visible());
    EXPECT_EQ(Form->ClientWidth(), 789);
    EXPECT_EQ(Form->ClientHeight(), 448);
    EXPECT_EQ(Form->Left(), 1024 / 2 - Form->Width() / 2);
    EXPECT_EQ(Form->Top(), 768 / 2 - Form->Height() / 2);
    EXPECT_EQ(State.ScreenStage, 7);
    EXPECT_TRUE(Form->DXTimer1.Enabled());
    EXPECT_EQ(Form->DXTimer1.Interval(), 200);
    EXPECT_FALSE(Form->A2.Enabled());
    for (int N = 1; N <= 6; ++N) EXPECT_FALSE(Form->BitBtn(N)->Visible());
    EXPECT_FALSE(Form->ListBox2.Visible());
    const bool Played = std::find(Media.Calls.begin(), Media.Calls.end(), "open Hudba\\pisen.wav") != Media.Calls.end();
    EXPECT_EQ(Played, PlayMusic == 1);
  }
}

// The side panel in one line: the tab in front, the controls shown on it and the buttons down.
std::string SidePanelState(TForm1& Form) {
  std::string Shown, Down;
  for (TComponent* Component : Form.Components()) {
    auto* Control = dynamic_cast<TControl*>(Component);
    if (!Control || Control->Parent() != &Form.TabControl1) continue;
    if (Control->Visible()) Shown += " " + Control->Name();
    if (auto* Button = dynamic_cast<TSpeedButton*>(Control); Button && Button->Down()) Down += " " + Button->Name();
  }
  return "tab " + std::to_string(Form.TabControl1.TabIndex()) + ", shown:" + Shown + ", down:" + Down;
}

TEST_F(GameStartTest, ASecondNewGameInTheSameRunStartsClean) {
  StartNewGame();
  const std::string FreshPanel = SidePanelState(*Form);
  PlaceStartingBuildings();
  // The first farm's player leaves the family tab in front with the dog's button down, and the
  // large size chosen for building.
  State.DogAge = 3;
  Form->TabControl1.UserSelectTab(2);
  ASSERT_TRUE(Form->SpeedButton20.Down());
  Form->SpeedButton18.Click();
  // The first farm grows young, a partner, a story and more plots, and is lost with a gift waiting.
  State.HenYoung = 40;
  State.CowYoungExpected = 3;
  State.PartnerStatus = psWife;
  State.ChildCount = 2;
  State.ChildName[0] = "Pepík";
  State.RussiaStoryStage = 2;
  State.PartyExists[ptEfs] = 1;
  State.PartyPopularity[ptVillage] = 9;
  State.NewsLists[ntWorld] = {0, 3, 4};
  State.PlotCount = 3;
  for (const char* Plot : {"Mapa2.sav", "Mapa3.sav", "Mapa5.sav"}) WriteFile(std::string("Save/Workdir/") + Plot, TemplateBytes());
  State.MapCommand = 60;
  Form->Label95Click(&Form->Label95);  // donations go to the USA, which the next game has not
  BeginFreeBuildingPlacement();
  // The gift locks "Do menu": this farm ends by game over, and the menu follows its screen.
  ShowGameOver();
  Tick(1);
  Tick(5000);
  ASSERT_TRUE(Form->BitBtn1.Visible());
  EXPECT_EQ(GameControlsOn(*Form), "popup panel A1 A3 A4 A5 A6 A8");

  StartNewGame({"Jirka", "Jirkův dvůr", rlNone, 0});

  EXPECT_EQ(State.Buildings.Count(), 0);
  EXPECT_EQ(State.InitialBuildingsLeft, 5);
  EXPECT_EQ(State.MapCommand, mcNone);
  EXPECT_EQ(State.HenYoung, 0);
  EXPECT_EQ(State.CowYoungExpected, 0);
  EXPECT_EQ(State.PartnerStatus, psSingle);
  EXPECT_EQ(State.ChildCount, 0);
  EXPECT_EQ(State.ChildName[0], "");
  EXPECT_EQ(State.RussiaStoryStage, 0);
  for (int Party = 1; Party <= 7; ++Party) EXPECT_EQ(State.PartyExists[Party], 0);
  for (int Party = 0; Party <= 7; ++Party) EXPECT_EQ(State.PartyPopularity[Party], 5);
  EXPECT_EQ(State.NewsLists[ntWorld], std::vector<uint16_t>{0});
  EXPECT_EQ(State.PlotCount, 1);
  EXPECT_EQ(State.PlayerName, "Jirka");
  EXPECT_EQ(Form->Label99.Caption(), "Kč obci.");
  // The maps of plots 2 and 3 went with the old farm; plot 5's, after the gap, stays.
  EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "Save/Workdir/Mapa2.sav"));
  EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "Save/Workdir/Mapa3.sav"));
  EXPECT_TRUE(std::filesystem::exists(Folder.Path() / "Save/Workdir/Mapa5.sav"));
  // The new farm waits for its house, with only the house prompt's controls off.
  EXPECT_EQ(GameControlsOn(*Form), "hint popup A4 A5 A6 A8");
  EXPECT_EQ(Form->LabelHint.Caption(), "Klikněte na místo na mapě, kam chcete postavit váš dům");
  EXPECT_EQ(Form->DXDraw1.PopupMenu(), nullptr);
  // Its side panel is fresh, as the first game's was.
  EXPECT_EQ(SidePanelState(*Form), FreshPanel);
  EXPECT_EQ(FreshPanel, "tab 0, shown:, down: SpeedButton17");

  PlaceStartingBuildings();
  EXPECT_EQ(State.Buildings.Count(), 5);
  EXPECT_EQ(GameControlsOn(*Form), "popup panel A1 A3 A4 A5 A6 A8");
}

TEST_F(GameStartTest, AFarmLeftBeforeItsHouseStoodLeavesNoPromptBehind) {
  StartNewGame();
  ClickTile(FarmTiles[0]);
  ASSERT_EQ(State.InitialBuildingsLeft, 4);
  LeaveForMenu();

  EXPECT_FALSE(Form->LabelHint.Visible());
  EXPECT_EQ(State.InitialBuildingsLeft, 0);
  EXPECT_EQ(GameControlsOn(*Form), "popup panel A1 A3 A4 A5 A6 A8");
}

TEST_F(GameStartTest, WithoutTheFirstPortraitTheProgramEnds) {
  std::filesystem::remove(Folder.Path() / "Bmp/Lidi/H1.jpg");
  StartNewGame();

  ASSERT_EQ(Host.Boxes.size(), 1u);
  EXPECT_EQ(Host.Boxes[0].Text,
            "V adresári \"Bmp\\Lidi\" se nenachází žádný obrázek se jménem \"H1.jpg\". Program se ukončuje.");
  EXPECT_EQ(Host.Boxes[0].Caption, "Fatální chyba!");
  EXPECT_TRUE(Application->Terminated());
  EXPECT_TRUE(Host.ModalForms.empty());
  EXPECT_NE(State.ScreenStage, 7);
}

TEST_F(GameStartTest, TooFewPartnerPortraitsAreNamedInTheLog) {
  std::filesystem::remove(Folder.Path() / "Bmp/Lidi/M3.jpg");
  StartNewGame();
  EXPECT_EQ(State.PartnerPortraitCount, 2);
  EXPECT_TRUE(Logged(NewLogTexts(), "Málo obrázků dívek: 2, hledání dívky jich potřebuje 3"));
  EXPECT_EQ(State.ScreenStage, 7);
}

TEST_F(GameStartTest, AWorkingFolderThatCannotBeWrittenKeepsTheMenu) {
  std::filesystem::remove_all(Folder.Path() / "Save/Workdir");
  WriteFile("Save/Workdir", "not a folder");
  Host.Boxes.clear();
  StartNewGame();

  EXPECT_TRUE(Host.ModalForms.empty());
  for (int N = 1; N <= 6; ++N) EXPECT_TRUE(Form->BitBtn(N)->Visible());
  EXPECT_TRUE(Form->ListBox2.Visible());
  EXPECT_FALSE(State.Buildings.Exists());
  EXPECT_NE(State.ScreenStage, 7);
  ASSERT_EQ(Host.Boxes.size(), 1u);
  EXPECT_EQ(Host.Boxes[0].Caption, "Nová hra");
  EXPECT_EQ(Host.Boxes[0].Text.rfind("Novou hru nelze začít, mapu pozemku nelze uložit!\nCesta nenalezena: ", 0), 0u)
      << Host.Boxes[0].Text;
  EXPECT_TRUE(Logged(NewLogTexts(), "Novou hru nelze začít, mapu pozemku nelze uložit! " +
                                        Host.Boxes[0].Text.substr(Host.Boxes[0].Text.find('\n') + 1)));
  // No game runs: the turn's key does nothing.
  Form->KeyDown(VK_F4);
  EXPECT_EQ(State.Season, ssSpring);
}

class LoadFromMenuTest : public GameStartTest {
 protected:
  // A farm of a chosen name saved and left for the menu.
  void SaveFarmAndLeave(const std::string& Name) {
    StartNewGame({"Franta", "Statek u Lesa", rlOrthodox, 2});
    PlaceStartingBuildings();
    State.Money = 123456;
    State.Year = 7;
    State.Season = ssAutumn;
    State.PartnerPortrait = 2;
    ASSERT_TRUE(SaveGameToSlot(Name));
    LeaveForMenu();
    Host.Boxes.clear();
    Host.ModalForms.clear();
    NewLogTexts();
  }
};

TEST_F(LoadFromMenuTest, ASavedFarmComesBackOnTheGameScreen) {
  SaveFarmAndLeave("Podzim");
  ChooseInMenu("Podzim", true);
  ClickMap(100, 100);

  EXPECT_TRUE(Host.Boxes.empty());
  EXPECT_TRUE(Host.ModalForms.empty());
  EXPECT_EQ(State.Buildings.Count(), 5);
  EXPECT_EQ(State.Money, 123456);
  EXPECT_EQ(State.PlayerName, "Franta");
  EXPECT_EQ(State.Religion, rlOrthodox);
  EXPECT_EQ(State.CurrentPlot, 1);
  EXPECT_EQ(State.ScreenStage, 7);
  EXPECT_EQ(Form->DXDraw1.PopupMenu(), &Form->PopupMenu1);
  EXPECT_EQ(Form->TabControl1.TabIndex(), 0);
  EXPECT_EQ(Form->Imagem.Picture(), "Bmp\\Lidi\\M2.jpg");
  EXPECT_EQ(Form->StatusBar1.Panels(0).Text(), "7");
  EXPECT_EQ(Form->StatusBar1.Panels(1).Text(), "Podzim");
  EXPECT_EQ(Form->StatusBar1.Panels(5).Text(), "1/1");
  EXPECT_EQ(Form->StatusBar1.Panels(9).Text(), "Pravoslavný");
  EXPECT_EQ(Form->ClientHeight(), 448);
  EXPECT_EQ(GameControlsOn(*Form), "popup panel A1 A3 A4 A5 A6 A8");
  const Lines Log = NewLogTexts();
  for (const char* Line : {"ZAČÁTEK ULOŽENÉ HRY", "Úpravy pro spuštění hry", "ROK: 7 OBDOBÍ: PODZIM"})
    EXPECT_TRUE(Logged(Log, Line)) << Line;

  EXPECT_TRUE(Form->KeyDown(VK_F4));
  EXPECT_EQ(State.Season, ssWinter);
}

TEST_F(LoadFromMenuTest, AnIncompletePositionLeavesTheMenuWithNoGame) {
  SaveFarmAndLeave("Rozbita");
  std::filesystem::remove(Folder.Path() / "Save/Rozbita/world.sav");
  ChooseInMenu("Rozbita", true);
  Host.Boxes.clear();
  ClickMap(100, 100);

  ASSERT_EQ(Host.Boxes.size(), 1u);
  EXPECT_EQ(Host.Boxes[0].Text,
            "V této složce se nenachází platná uložená pozice této hry!!!\nSoubor nenalezen: Save\\Rozbita\\world.sav");
  EXPECT_EQ(Host.Boxes[0].Caption, "Nemohu nahrát hru!");
  EXPECT_TRUE(Logged(NewLogTexts(), "Nelze nahrát uložená hra!"));
  for (int N = 1; N <= 6; ++N) EXPECT_TRUE(Form->BitBtn(N)->Visible());
  EXPECT_TRUE(Form->ListBox2.Visible());
  EXPECT_FALSE(Form->TabControl1.Visible());
  EXPECT_FALSE(State.Buildings.Exists());
  // The turn, saving and map clicks find no game.
  const uint8_t Season = State.Season;
  Form->KeyDown(VK_F4);
  Form->KeyDown(VK_F2);
  EXPECT_EQ(State.Season, Season);
  EXPECT_TRUE(Host.ModalForms.empty());
}

}  // namespace
