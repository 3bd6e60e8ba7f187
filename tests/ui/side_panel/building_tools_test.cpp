/*
 * Clicks the panel's tool buttons and checks State.MapCommand, the value that says what the next
 * map click will do. A button press arms a command, ApplyMapCommand carries it out on a tile
 * index, and what follows decides whether the tool stays down and armed. SetUp leaves the
 * buildings tab (1) open with plenty of money; tests for the animals tab call Rebuild(0)
 * themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/map_command.h"
#include "state/screen_door.h"
#include "side_panel/side_panel_fixture.h"
#include "ui/screen.h"

namespace {

class BuildingToolsTest : public SidePanelTest {
 protected:
  void SetUp() override {
    SidePanelTest::SetUp();
    // Comes before Rebuild so that the tab is drawn for a rich player: with less money than the
    // chosen building costs, SpeedButton15 is disabled and its clicks could not be tested.
    State.Money = 1000000;
    Rebuild(1);
  }
  int LastKind() { return State.Buildings.Last().Kind; }
};

TEST_F(BuildingToolsTest, EachTerrainToolArmsItsCommandWhileItsButtonIsDown) {
  const struct {
    int Button;
    uint8_t Command;
    const char* Log;
  } Tools[] = {{10, mcGrassOver, "Přepnuto na zatravnění"},
               {11, mcBlast, "Přepnuto na odstřelení skály"},
               {12, mcBurn, "Přepnuto na spálení trávy"},
               {13, mcIrrigate, "Přepnuto na zavodnění"}};
  for (const auto& Tool : Tools) {
    SCOPED_TRACE(Tool.Log);
    // Drops the lines logged so far, so that front() below is the line of this click.
    NewLogTexts();
    Form->SpeedButton(Tool.Button)->Click();
    EXPECT_EQ(State.MapCommand, Tool.Command);
    EXPECT_EQ(NewLogTexts().front(), Tool.Log);
    Form->SpeedButton(Tool.Button)->Click();
    EXPECT_EQ(State.MapCommand, mcNone) << "pressed twice: released and disarmed";
  }
  Form->SpeedButton11.Click();
  Form->SpeedButton10.Click();
  EXPECT_EQ(State.MapCommand, mcGrassOver);
  EXPECT_FALSE(Form->SpeedButton11.Down()) << "one tool of the group at a time";
}

TEST_F(BuildingToolsTest, TheBuildToolArmsTheChosenBuildingInTheChosenSize) {
  Form->RadioGroup1.UserSelect(4);  // the warehouse, building kind 10
  Form->SpeedButton15.Click();
  // On this tab the item's index is not the building kind: item 4 stands for kind 10, and the
  // command is the base of the chosen size plus that kind.
  EXPECT_EQ(State.MapCommand, mcFirstSmallBuild + bkWarehouse);
  Form->SpeedButton16.Click();
  EXPECT_EQ(State.MapCommand, mcFirstLargeBuild + bkWarehouse);
  EXPECT_EQ(Form->Label22.Caption(), "20000/90000Kč");
  // SpeedButton16 changed only the size and left SpeedButton15 down, so this click releases the
  // build tool and disarms it.
  Form->SpeedButton15.Click();
  EXPECT_EQ(State.MapCommand, mcNone);

  Rebuild(0);
  // On the animals tab the item's index is the animal kind itself and is added to the base as it
  // is.
  Form->RadioGroup1.UserSelect(akGoose);
  Form->SpeedButton15.Click();
  EXPECT_EQ(State.MapCommand, mcFirstSmallBuild + akGoose);
  Form->SpeedButton16.Click();
  EXPECT_EQ(State.MapCommand, mcFirstLargeBuild + akGoose);
}

// A gift granted while the build tool is down: the turn's closing rebuild must leave the gift's
// command armed, so that its prompt can still be cancelled and the game go on.
TEST_F(BuildingToolsTest, AGiftWaitingForItsClickKeepsItsCommandThroughARebuild) {
  for (const int Tab : {0, 1}) {
    SCOPED_TRACE(Tab);
    Rebuild(Tab);
    Form->SpeedButton15.Click();
    ASSERT_NE(State.MapCommand, mcNone);
    const uint8_t Gift = mcFirstFreeStocked + bkLargeGoatBarn;
    State.MapCommand = Gift;
    BeginFreeBuildingPlacement();

    RefreshScreen();
    EXPECT_EQ(State.MapCommand, Gift);

    Form->LabelHint.Click();
    EXPECT_EQ(State.MapCommand, mcNone);
    EXPECT_TRUE(Form->A1.Enabled());
  }
}

TEST_F(BuildingToolsTest, TheNextMapClickBuildsAndTheBuildingsTabArmsTheNextOne) {
  Form->RadioGroup1.UserSelect(2);  // the vet station
  Form->SpeedButton15.Click();
  ApplyMapCommand(100);
  EXPECT_EQ(LastKind(), bkVetStation);
  EXPECT_TRUE(Form->SpeedButton15.Down()) << "the refresh keeps the tool pressed";
  EXPECT_EQ(State.MapCommand, mcFirstSmallBuild + bkVetStation) << "and arms the same building again";

  // One crown short is the smallest shortfall, so a limit that is off by one shows up here.
  State.Money = State.SmallBuildingPrice[bkVetStation] - 1;
  RefreshScreen();
  EXPECT_FALSE(Form->SpeedButton15.Enabled());
  EXPECT_EQ(State.MapCommand, mcFirstSmallBuild + bkVetStation) << "a refresh never disarms";
}

TEST_F(BuildingToolsTest, OnTheAnimalsTabEachBuildingNeedsANewPress) {
  Rebuild(0);
  Form->RadioGroup1.UserSelect(akPig);
  Form->SpeedButton15.Click();
  ApplyMapCommand(100);
  EXPECT_EQ(LastKind(), bkPigBarn);
  // Unlike on the buildings tab, the button comes up after one building and the command goes with
  // it.
  EXPECT_FALSE(Form->SpeedButton15.Down());
  EXPECT_EQ(State.MapCommand, mcNone);
}

TEST_F(BuildingToolsTest, ATerrainToolWorksOnTileAfterTile) {
  // Two rock tiles, because only a second click can show that the first one left the command
  // armed.
  State.TerrainMap[100] = 16;  // rock
  State.TerrainMap[101] = 16;
  Form->SpeedButton11.Click();
  ApplyMapCommand(100);
  ApplyMapCommand(101);
  EXPECT_NE(State.TerrainMap[100], 16);
  EXPECT_NE(State.TerrainMap[101], 16);
  EXPECT_EQ(State.MapCommand, mcBlast);
  EXPECT_TRUE(Form->SpeedButton11.Down());
}

}  // namespace
