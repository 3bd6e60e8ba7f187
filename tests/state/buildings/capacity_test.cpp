/*
 * Tests the bookkeeping of free places in buildings: the size of a kind, the places free, and
 * taking or giving back a number of them. A small kind stands for its large one too, and buildings
 * that do not work are passed over. Taking and giving back go through the list in order and return
 * the rest that found no room, which callers need in order to know how much was done. The exact
 * log lines are checked as well.
 */
#include <gtest/gtest.h>

#include "state/buildings/capacity.h"
#include "state/game_state.h"
#include "support/state_fixture.h"

namespace {

class CapacityTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    State.Buildings.Create();
  }
  // A working building of the kind with the given free places.
  static void Add(uint8_t Kind, uint16_t Free, uint8_t Electricity = 0) {
    // A nonzero third value means the building lacks electricity and so does not work.
    State.Buildings.Append(TBuilding{Kind, 100, Electricity, 0, 0, 40, 1, 0, Free});
  }
  static std::vector<uint16_t> FreePlaces() {
    std::vector<uint16_t> Places;
    for (const TBuilding& Building : State.Buildings) Places.push_back(Building.FreePlaces);
    return Places;
  }
};

TEST_F(CapacityTest, MaxCapacityByKindWithLargeKindsGivingTheSmallValue) {
  // A large kind is the small one plus 12: 16 gives the same 50 as 4, though a large house really
  // holds 500. Kinds from 24 up give 0.
  const std::pair<uint8_t, int32_t> Cases[] = {
      {0, 5},   {1, 6},   {2, 5},   {3, 40},  {4, 50},  {5, 50},  {6, 10},  {7, 10},  {8, 1},
      {9, 3},   {10, 1000}, {11, 1}, {12, 5},  {16, 50}, {22, 1000}, {23, 1}, {24, 0}, {25, 0},
      {26, 0},  {255, 0}};
  for (const auto& [Kind, Places] : Cases) EXPECT_EQ(GetMaxCapacity(Kind), Places) << int(Kind);
  // The loop has logged a line per case; without clearing, the single line expected below would
  // not match.
  ClearLog();
  GetMaxCapacity(16);
  EXPECT_EQ(LogTexts(), std::vector<std::string>{"Zjištěna maximální kapacita obydlí typu: 16"});
}

TEST_F(CapacityTest, FreeCapacityCountsWorkingBuildingsOfBothSizesOnAllPlots) {
  Add(4, 10);
  Add(16, 480);
  Add(4, 50, 1);  // lacks electricity
  Add(5, 7);
  // Moves the large house to another plot; its 480 places must still count, giving 10 + 480 = 490.
  State.Buildings[1].Plot = 3;
  NewLogTexts();
  EXPECT_EQ(GetFreeCapacity(4), 490);
  EXPECT_EQ(NewLogTexts(), std::vector<std::string>{
                               "Zjištěna celkové volná kapacita u budov typu 4. Výsledek: 490"});
}

// ExceptIndex is a list index to leave alone, -1 for none; Rest is the part of Count that could
// not be taken.
struct TReduceCase {
  const char* Name;
  std::vector<uint16_t> Before;
  uint16_t Count;
  int32_t ExceptIndex;
  std::vector<uint16_t> After;
  uint16_t Rest;
};

TEST_F(CapacityTest, ReduceFillsInListOrder) {
  // Taking 30 from {10, 50} empties the first and leaves 50 - 20 = 30 in the second. From {10, 5}
  // just 15 can be had, so 15 are returned.
  const TReduceCase Cases[] = {
      {"first then second", {10, 50}, 30, -1, {0, 30}, 0},
      {"first excepted", {10, 50}, 30, 0, {10, 20}, 0},
      {"exactly the first", {10, 50}, 10, -1, {0, 50}, 0},
      {"not enough", {10, 5}, 30, -1, {0, 0}, 15},
      {"full one skipped", {0, 50}, 20, -1, {0, 30}, 0},
      {"count zero", {10, 50}, 0, -1, {10, 50}, 0},
  };
  for (const TReduceCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // A fresh list for each case, as ExceptIndex and the expected places count from index 0.
    ResetGameState();
    State.Buildings.Create();
    for (uint16_t Free : Case.Before) Add(4, Free);
    EXPECT_EQ(ReduceFreeCapacity(4, Case.Count, Case.ExceptIndex), Case.Rest);
    EXPECT_EQ(FreePlaces(), Case.After);
  }
}

TEST_F(CapacityTest, ReduceSkipsBuildingsThatDoNotWorkAndLogsTheRest) {
  Add(4, 10, 1);
  Add(9, 3);
  Add(21, 30);
  NewLogTexts();
  EXPECT_EQ(ReduceFreeCapacity(4, 5, -1), 5);
  // Building 1 is excepted, so all 4 come from the large building of the same purpose, kind 21: 30
  // - 4 = 26.
  EXPECT_EQ(ReduceFreeCapacity(9, 4, 1), 0);
  EXPECT_EQ(FreePlaces(), (std::vector<uint16_t>{10, 3, 26}));
  EXPECT_EQ(NewLogTexts(),
            (std::vector<std::string>{
                "Snaha o snížení kapacity budov typu 4 o 5, ne však u budovy č. -1. Nepodařilo "
                "se ji snížit o 5",
                "Snaha o snížení kapacity budov typu 9 o 4, ne však u budovy č. 1. Nepodařilo se "
                "ji snížit o 0"}));
}

// OnlyIndex limits the refill to one building, -1 allows all working ones of the kind; Rest is
// what did not fit.
struct TIncreaseCase {
  const char* Name;
  std::vector<std::pair<uint8_t, uint16_t>> Before;  // kind, free places
  uint16_t Count;
  int32_t OnlyIndex;
  std::vector<uint16_t> After;
  uint16_t Rest;
};

TEST_F(CapacityTest, IncreaseRefillsInListOrderUpToEachBuildingsSize) {
  // The limit is the building's own size, 50 small or 500 large: a large house at 480 takes 20 of
  // 50 and 30 are returned. With index 1 named, 60 fill that house to 50 and the other stays at 0,
  // rest 10.
  const TIncreaseCase Cases[] = {
      {"large house overflows", {{16, 480}}, 50, -1, {500}, 30},
      {"oldest first", {{4, 40}, {4, 0}}, 30, -1, {50, 20}, 0},
      {"full one skipped", {{4, 50}, {16, 0}}, 70, -1, {50, 70}, 0},
      {"only the named one", {{4, 0}, {4, 0}}, 60, 1, {0, 50}, 10},
      {"count zero", {{4, 10}}, 0, -1, {10}, 0},
  };
  for (const TIncreaseCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    ResetGameState();
    State.Buildings.Create();
    for (const auto& [Kind, Free] : Case.Before) Add(Kind, Free);
    EXPECT_EQ(IncreaseFreeCapacity(4, Case.Count, Case.OnlyIndex), Case.Rest);
    EXPECT_EQ(FreePlaces(), Case.After);
  }
}

TEST_F(CapacityTest, IncreaseAsksTheMaximumFirstAndLogsTheRest) {
  Add(4, 45, 1);  // does not work: never refilled
  Add(4, 45);
  NewLogTexts();
  // The working house has room for 5 of the 8, so 3 are returned. The maximum is logged once,
  // before the result.
  EXPECT_EQ(IncreaseFreeCapacity(4, 8, -1), 3);
  EXPECT_EQ(FreePlaces(), (std::vector<uint16_t>{45, 50}));
  EXPECT_EQ(NewLogTexts(),
            (std::vector<std::string>{
                "Zjištěna maximální kapacita obydlí typu: 4",
                "Snaha o zvýšení kapacity budov typu 4 o 8, především však u budovy č. -1. "
                "Nepodařilo se ji zvýšit o 3"}));
}

// With no building to change, the whole count comes back as the rest, whether the list is empty or
// released.
TEST_F(CapacityTest, AnEmptyOrAbsentListHasNoPlaces) {
  EXPECT_EQ(GetFreeCapacity(4), 0);
  EXPECT_EQ(ReduceFreeCapacity(4, 12, -1), 12);
  State.Buildings.Release();
  EXPECT_EQ(IncreaseFreeCapacity(4, 12, -1), 12);
}

}  // namespace
