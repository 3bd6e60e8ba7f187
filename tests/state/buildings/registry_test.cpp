/*
 * Checks how building records are appended, removed and used as the store of free electricity and
 * water. Each test starts from a newly created, empty list, without the house other tests rely on.
 * The two pools live in the first record, so a record must be added before they are used, and
 * changes to a released list throw.
 */
#include <gtest/gtest.h>

#include "state/buildings/registry.h"
#include "state/game_state.h"
#include "state/internal_error.h"
#include "support/state_fixture.h"

namespace {

class BuildingsTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    State.Buildings.Create();
  }
};

TEST_F(BuildingsTest, AddBuildingAppendsTheRecordAndLogsAllButTheTile) {
  AddBuilding(25, 100, 0, 0, 0, 18, 1, 0);
  AddBuilding(16, 90, 10, 9, 5, 40, 2, 500);
  ASSERT_EQ(State.Buildings.Count(), 2);
  // The 0 before the last field is not a parameter of AddBuilding: its eighth argument, 500, lands
  // in the ninth field.
  EXPECT_EQ(State.Buildings[1], (TBuilding{16, 90, 10, 9, 5, 40, 2, 0, 500}));
  EXPECT_EQ(NewLogTexts(),
            (std::vector<std::string>{
                "Vytvořena budova - typ: 25 stabilita: 100 elektřina: 0 voda: 0 zaměstnanci: 0 "
                "pozemek: 1 volné: 0",
                "Vytvořena budova - typ: 16 stabilita: 90 elektřina: 10 voda: 9 zaměstnanci: 5 "
                "pozemek: 2 volné: 500"}));
}

TEST_F(BuildingsTest, DeleteBuildingMovesLaterRecordsDown) {
  for (uint8_t Tile : {10, 20, 30, 40}) AddBuilding(4, 100, 0, 0, 0, Tile, 1, 50);
  NewLogTexts();
  // Removing index 1 (tile 20) moves tiles 30 and 40 to indexes 1 and 2. Index 3 is then one past
  // the end, so deleting it must throw and leave the three records alone.
  DeleteBuilding(1);
  ASSERT_EQ(State.Buildings.Count(), 3);
  EXPECT_EQ(State.Buildings[0].Tile, 10);
  EXPECT_EQ(State.Buildings[1].Tile, 30);
  EXPECT_EQ(State.Buildings[2].Tile, 40);
  EXPECT_EQ(NewLogTexts(), std::vector<std::string>{"Zničena budova č. 1"});
  EXPECT_THROW(DeleteBuilding(3), EInternalError);
  EXPECT_EQ(State.Buildings.Count(), 3);
}

TEST_F(BuildingsTest, AnAbsentListReadsAsEmptyAndRefusesChanges) {
  State.Buildings.Release();
  EXPECT_EQ(State.Buildings.Count(), 0);
  EXPECT_EQ(State.Buildings.begin(), State.Buildings.end());
  EXPECT_THROW(AddBuilding(4, 100, 0, 0, 0, 5, 1, 50), EInternalError);
  EXPECT_THROW(GetFreeWater(), EInternalError);
}

struct TPoolCase {
  uint8_t Pool;
  int16_t Delta;
  uint8_t After;
};

TEST_F(BuildingsTest, PoolsChangeOnlyWhenTheyStayAtZeroOrAbove) {
  // From 2, a change of -3 would give -1 and is refused whole, leaving 2 rather than 0; from 3 it
  // gives exactly 0 and is accepted.
  const TPoolCase Cases[] = {{2, -3, 2}, {3, -3, 0}, {0, 0, 0}, {0, 7, 7}, {200, -1, 199}};
  AddBuilding(25, 100, 0, 0, 0, 18, 1, 0);
  for (const TPoolCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "pool " << int(Case.Pool) << " delta " << Case.Delta);
    State.Buildings[0].ElectricityNeeded = Case.Pool;
    State.Buildings[0].WaterNeeded = Case.Pool;
    NewLogTexts();
    AddFreeElectricity(Case.Delta);
    AddFreeWater(Case.Delta);
    EXPECT_EQ(GetFreeElectricity(), Case.After);
    EXPECT_EQ(GetFreeWater(), Case.After);
    const std::string Delta = std::to_string(Case.Delta), After = std::to_string(Case.After);
    // The requested change is logged even when it is refused, and reading a pool writes a log line
    // too.
    EXPECT_EQ(NewLogTexts(), (std::vector<std::string>{
                                 "Přidán počet volně dodávané elektřiny: " + Delta,
                                 "Přidán počet volně dodávané vody: " + Delta,
                                 "Získán počet volně dodávané elektřiny:" + After,
                                 "Získán počet volně dodávané vody:" + After}));
  }
  // The pools are bytes 2 and 3 of the house record and nothing else.
  EXPECT_EQ(State.Buildings[0], (TBuilding{25, 100, 199, 199, 0, 18, 1, 0, 0}));
}

}  // namespace
