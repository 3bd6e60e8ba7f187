// The loss of an animal building as the animals tab shows it.
#include <gtest/gtest.h>

#include "state/buildings/destroy_building.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/fresh_state.h"
#include "support/loss_farm.h"
#include "window_state_fixture.h"

namespace {

// Each pass sets the shared Form1 anew, to the fixture's window or to null, and that decides
// whether DestroyBuilding has a window to show the kill in.
class DestroyBuildingWindowTest : public WindowStateTest {};

// With a window the animals tab shows what is killed; the farm changes exactly as without one.
TEST_F(DestroyBuildingWindowTest, TheAnimalsTabShowsTheKillAndTheFarmChangesAsWithoutAWindow) {
  TGameState Without;
  // The pass without a window comes first, since its result is what the second pass is compared
  // with.
  for (const bool WithWindow : {false, true}) {
    SCOPED_TRACE(WithWindow ? "window" : "no window");
    ResetGameState();
    PrepareFarm();
    Form1 = WithWindow ? &Window : nullptr;
    // Starting on another tab proves that the kill itself switches to the animals.
    Window.TabControl1.SetTabIndex(2);
    State.GooseFemales[2] = 30;
    State.GooseMales[1] = 4;
    State.Buildings.Append(TBuilding{bkLargeGooseHouse, 0, 0, 0, 0, LostTile, 1, 0, 390});
    ScriptedHost.Boxes.clear();
    DestroyBuilding(1, LossByNeglect);
    EXPECT_EQ(ScriptedHost.Boxes.size(), 3u);
    if (!WithWindow) {
      // A copy is needed because the next pass resets State.
      Without = State;
      continue;
    }
    EXPECT_EQ(Window.TabControl1.TabIndex(), 0);
    EXPECT_EQ(Window.RadioGroup1.ItemIndex(), akGoose);
    EXPECT_EQ(State.GooseMales[1], Without.GooseMales[1]);
    EXPECT_EQ(State.GooseFemales[2], Without.GooseFemales[2]);
    // Ten of the 34 geese die; the sum also guards against both passes wrongly killing none.
    EXPECT_EQ(State.GooseMales[1] + State.GooseFemales[2], 24);
    EXPECT_EQ(State.Food, Without.Food);
    EXPECT_EQ(State.Money, Without.Money);
    EXPECT_EQ(State.CompanyValue, Without.CompanyValue);
    EXPECT_EQ(State.TerrainMap.Items, Without.TerrainMap.Items);
    EXPECT_EQ(State.Buildings.Count(), Without.Buildings.Count());
  }
}

}  // namespace
