#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/scripted_host.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/map_command.h"
#include "state/screen_door.h"
#include "game_start_fixture.h"

namespace {

// The scripted host with a hook in its message pump, where a click reaches the program while a
// turn runs.
class TPumpingHost : public TScriptedHost {
 public:
  void ProcessMessages() override {
    TScriptedHost::ProcessMessages();
    if (OnPump) OnPump();
  }
  std::function<void()> OnPump;
};

using MapClickTest = GameStartTest;

TEST_F(MapClickTest, AClickDuringATurnPlacesNothingAndTheGiftWaitsForTheClickAfterIt) {
  StartNewGame();
  PlaceStartingBuildings();
  ASSERT_EQ(State.Buildings.Count(), 5);
  constexpr uint8_t GiftTile = 150;
  const uint8_t Gift = mcFirstFreeEmpty + bkCowBarn;
  TPumpingHost Pumping;
  bool Given = false;
  int ClicksInTurn = 0;
  // An event of the turn gives a building; the player clicks the map at every later pump.
  Pumping.OnPump = [&] {
    if (!Given) {
      State.MapCommand = Gift;
      BeginFreeBuildingPlacement();
      Given = true;
      return;
    }
    ClickTile(GiftTile);
    ++ClicksInTurn;
  };
  NewLogTexts();
  SetHost(&Pumping);
  Form->A1.Execute();
  SetHost(&Host);
  ASSERT_GT(ClicksInTurn, 0);

  EXPECT_EQ(State.Buildings.Count(), 5);
  EXPECT_EQ(State.MapCommand, Gift);
  EXPECT_TRUE(Form->LabelHint.Visible());
  EXPECT_FALSE(Form->A1.Enabled());
  for (const std::string& Line : NewLogTexts()) EXPECT_FALSE(Line.starts_with("Bylo kliknuto na pozemek")) << Line;

  ClickTile(GiftTile);
  ASSERT_EQ(State.Buildings.Count(), 6);
  EXPECT_EQ(State.Buildings.Last().Kind, bkCowBarn);
  EXPECT_EQ(State.Buildings.Last().Tile, GiftTile);
  EXPECT_EQ(State.MapCommand, mcNone);
  EXPECT_FALSE(Form->LabelHint.Visible());
  EXPECT_TRUE(Form->A1.Enabled());
}

}  // namespace
