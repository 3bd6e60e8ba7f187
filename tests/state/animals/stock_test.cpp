/*
 * Tests adding and removing female animals together with all that must change alongside: the herd
 * by age, free places in buildings, company value and the log. Adding is limited by the places in
 * working buildings of the kind, removing by the animals there are. Both return the number really
 * moved, and the other figures must follow that number, not the one requested.
 */
#include "state/animals/stock.h"

#include <gtest/gtest.h>

#include <array>

#include "state/game_state.h"
#include "state/kinds.h"
#include "support/state_fixture.h"

namespace {

class AnimalStockTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Indexed by animal kind: a cow, kind 0, is worth 4000 and a hen, kind 4, is worth 40.
    State.AnimalFemalePrice.Items = {4000, 1000, 1000, 150, 40, 500};
    State.CompanyValue = 1000;
    State.Buildings.Create();
    // The house takes index 0, so buildings added by a test start at 1.
    State.Buildings.Append(TBuilding{bkHouse, 100, 0, 0, 0, 18, 1, 0, 0});
  }
  void AddWorking(uint8_t Kind, uint16_t Free) {
    State.Buildings.Append(TBuilding{Kind, 100, 0, 0, 0, 100, 1, 0, Free});
  }
};

TEST_F(AnimalStockTest, FemalesAreAddedAtAge0AsFarAsThePlacesGo) {
  AddWorking(bkHenHouse, 5);
  AddWorking(bkLargeHenHouse, 7);
  State.Buildings.Append(TBuilding{bkHenHouse, 100, 1, 0, 0, 101, 1, 0, 50});  // no electricity
  State.HenFemales[0] = 2;

  // 5 + 7 = 12 places in the small and the large hen house; the 50 without electricity do not
  // count. The 2 hens already there make 14.
  EXPECT_EQ(AddFemaleAnimals(akHen, 30), 12);

  EXPECT_EQ(State.HenFemales[0], 14);
  EXPECT_EQ(State.Buildings[1].FreePlaces, 0);
  EXPECT_EQ(State.Buildings[2].FreePlaces, 0);
  EXPECT_EQ(State.Buildings[3].FreePlaces, 50);
  EXPECT_EQ(State.CompanyValue, 1000 + 12 * 40);
  EXPECT_EQ(NewLogTexts().back(), "Bylo požadováno 30 zvířat typu 4, potvrzeno 12");
}

TEST_F(AnimalStockTest, NoFemalesAreAddedWithoutPlacesOrForAKindThatIsNoAnimal) {
  // Cows have a price but no barn here; 6 is no animal kind.
  for (const uint8_t Kind : {uint8_t{akCow}, uint8_t{6}}) {
    SCOPED_TRACE(int(Kind));
    EXPECT_EQ(AddFemaleAnimals(Kind, 3), 0);
    EXPECT_EQ(State.CowFemales[0], 0);
    EXPECT_EQ(State.CompanyValue, 1000);
  }
}

struct TRemoveCase {
  const char* Name;
  uint16_t Count;
  std::array<int32_t, 11> CowsBefore, CowsAfter;
  uint16_t Removed;
};

// The index is the age. Removing 5 takes all 4 cows aged 7, then 1 of the 2 aged 3.
const TRemoveCase RemoveCases[] = {
    {"the oldest go first", 5, {0, 0, 0, 2, 0, 0, 0, 4}, {0, 0, 0, 1}, 5},
    {"no more than there are", 9, {1, 0, 0, 2}, {}, 3},
    {"none there", 10, {}, {}, 0},
};

TEST_F(AnimalStockTest, FemalesAreRemovedFromTheOldestDown) {
  for (const TRemoveCase& Case : RemoveCases) {
    SCOPED_TRACE(Case.Name);
    State.CowFemales.Items = Case.CowsBefore;
    State.CompanyValue = 100000;
    // State is not reset between cases, so barns pile up. The new one is last and gets the freed
    // places because the first case leaves its barn full at 5; a case added after these would
    // first refill the second barn, left at 3.
    AddWorking(bkCowBarn, 0);

    EXPECT_EQ(RemoveFemaleAnimals(akCow, Case.Count), Case.Removed);

    EXPECT_EQ(State.CowFemales.Items, Case.CowsAfter);
    EXPECT_EQ(State.CompanyValue, 100000 - Case.Removed * 4000);
    EXPECT_EQ(State.Buildings.Last().FreePlaces, Case.Removed);  // their places are free again
    EXPECT_EQ(NewLogTexts().back(), "Bylo požadováno zabití " + std::to_string(Case.Count) +
                                        " zvířat typu 0, potrvzeno " +
                                        std::to_string(Case.Removed));
  }
}

}  // namespace
