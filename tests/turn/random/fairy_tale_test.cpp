/*
 * Checks three linked visitors: the witch, who settles in a cottage, Kostěj, and Ilja, who drives
 * both away for money. They meet only through State: the witch's flag and Kostěj's visits are what
 * give Ilja a reason to come, and a refusal keeps him away until he forgives. The tests set those
 * fields, queue the answer to his question and run the event with a chosen roll. Boxes, log, money
 * and the building list show the result.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/buildings/registry.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/random/random_events.h"
#include "turn_fixture.h"

namespace {

class FairyTaleTest : public TurnTest {
 protected:
  // Adds the building and sets the flag together, as the witch's own visit leaves them; Ilja goes
  // by the flag and not by the list.
  static void Cottage(uint8_t Tile = 100) {
    AddBuilding(bkCottage, 100, 0, 0, 0, Tile, 1, 0);
    State.BabaJagaPresent = 1;
  }
  static int CottageCount() {
    int Count = 0;
    for (const TBuilding& Building : State.Buildings) Count += Building.Kind == bkCottage;
    return Count;
  }
};

TEST_F(FairyTaleTest, PaidIljaDrivesAwayTheWitchAndKostejEachForAThousand) {
  Cottage();
  State.KostejVisits = 3;
  EXPECT_TRUE(IljaMayCome());
  const int64_t Before = State.Money;
  // One answer is enough: he asks once, then charges 1000 for each problem he removes, here 2000.
  Host.QueueAnswer(IDYES);
  RunIljaEvent(4);
  EXPECT_EQ(NewBoxTexts(), (std::vector<std::string>{
                               "Přišel k tobě rusky vypadající žebrák. Chce po tobě 1000Kč. Potom ti prý pomůže s "
                               "tvými problémy. Dáš mu je?",
                               "Dal si mu tedy peníze. Už se nikdy neukázal, ale domek Baby Jagy už tam nebyl!",
                               "Dal si mu tedy peníze. Už se nikdy neukázal, ale Nesmrtelný kostěj taky ne."}));
  for (const TMessageBoxRecord& Box : Host.Boxes) EXPECT_EQ(Box.Caption, "Žebrák");
  EXPECT_EQ(State.Money - Before, -2000);
  EXPECT_EQ(State.BabaJagaPresent, 0);
  EXPECT_EQ(CottageCount(), 0);
  // The count is back to the five buildings the game starts with.
  EXPECT_EQ(State.Buildings.Count(), 5);
  EXPECT_EQ(State.KostejVisits, 0);
  EXPECT_EQ(State.KostejBanished, 1);
  const std::vector<std::string> Log = NewLogTexts();
  for (const char* Line : {"Přišel k tobě Ilja Muromec", "Baba Jaga odstraněna", "Kostěj vyhnán"})
    EXPECT_NE(std::find(Log.begin(), Log.end(), Line), Log.end()) << Line;
  // Kostěj never comes again, and Ilja has nothing left to do.
  EXPECT_FALSE(KostejMayCome());
  EXPECT_FALSE(IljaMayCome());
}

TEST_F(FairyTaleTest, IljaComesOnFourOrWhenRussiaLikesThePlayerAboveSeven) {
  struct TCase {
    int32_t Roll;
    uint8_t Russia;
    bool Comes;
  } const Cases[] = {{4, 0, true}, {3, 7, false}, {5, 8, true}, {19, 10, true}, {6, 5, false}};
  State.PartyExists[ptRussia] = 0;  // read whether Russia exists or not
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "r " << Case.Roll << ", Russia " << int(Case.Russia));
    // A paid Ilja clears the visits and banishes Kostěj, so both must be set back or he would have
    // no reason to come in the next case.
    State.KostejVisits = 1;
    State.KostejBanished = 0;
    State.PartyPopularity[ptRussia] = Case.Russia;
    // Queued only when he will ask; otherwise the answer would be left over for a later case.
    if (Case.Comes) Host.QueueAnswer(IDYES);
    RunIljaEvent(Case.Roll);
    EXPECT_EQ(State.KostejBanished, Case.Comes);
    // His question and the message about Kostěj; with no cottage there is no third box.
    EXPECT_EQ(NewBoxTexts().size(), Case.Comes ? 2u : 0u);
  }
}

TEST_F(FairyTaleTest, RefusedIljaLeavesAndForgivesOnSixOrWhenRussiaLikesThePlayerAboveEight) {
  State.KostejVisits = 2;
  Host.QueueAnswer(IDNO);
  const int64_t Before = State.Money;
  RunIljaEvent(4);
  EXPECT_EQ(NewBoxTexts().back(),
            "No, tedy odešel a už se nikdy nevrátil. Možná že si mu ty peníze měl přece jenom dát.");
  EXPECT_EQ(State.IljaRefused, 1);
  EXPECT_EQ(State.KostejVisits, 2);
  EXPECT_EQ(State.Money, Before);

  struct TCase {
    int32_t Roll;
    uint8_t Russia;
    uint8_t RefusedAfter;
  } const Cases[] = {{4, 10, 0}, {6, 0, 0}, {5, 9, 0}, {5, 8, 1}, {7, 0, 1}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "r " << Case.Roll << ", Russia " << int(Case.Russia));
    State.IljaRefused = 1;
    State.PartyPopularity[ptRussia] = Case.Russia;
    RunIljaEvent(Case.Roll);
    EXPECT_EQ(State.IljaRefused, Case.RefusedAfter);
    EXPECT_TRUE(NewBoxTexts().empty());
  }
}

TEST_F(FairyTaleTest, AFlagWithoutACottageIsClearedAndPaidWithNothingToDelete) {
  State.BabaJagaPresent = 1;  // a position whose files disagree: no cottage in the list
  const int64_t Before = State.Money;
  Host.QueueAnswer(IDYES);
  RunIljaEvent(4);
  EXPECT_EQ(State.BabaJagaPresent, 0);
  EXPECT_EQ(State.Buildings.Count(), 5);
  // Clearing the flag costs the usual 1000, although no building goes.
  EXPECT_EQ(State.Money - Before, -1000);
  const std::vector<std::string> Log = NewLogTexts();
  EXPECT_NE(std::find(Log.begin(), Log.end(), "Baba Jaga odstraněna"), Log.end());
}

TEST_F(FairyTaleTest, TheWitchBuildsOnFreeGrassOfThePlotOnShowAndTheFamilyLikesThePlayerLess) {
  EXPECT_TRUE(BabaJagaMayCome());
  State.PartnerStatus = psWife;
  State.PartnerPopularity = 1;
  State.ChildCount = 3;
  State.ChildPopularity.Items = {5, 1, 5, 7, 7};
  // The third child is married and keeps its 5, unlike at the auction, where a married child loses
  // too. The last two lie beyond ChildCount.
  State.ChildMarried.Items = {0, 0, 1, 0, 0};
  RunBabaJagaEvent(50);
  EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{
                               "Přitáhla k tobě Baba Jaga a postavila si u tebe chaloupku. U všech se ti snižuje obliba!"});
  EXPECT_EQ(Host.Boxes.back().Caption, "Baba Jaga");
  ASSERT_EQ(State.Buildings.Count(), 6);
  const TBuilding& Cottage = State.Buildings.Last();
  EXPECT_EQ(Cottage.Kind, bkCottage);
  EXPECT_EQ(Cottage.Stability, 100);
  EXPECT_EQ(Cottage.Plot, State.CurrentPlot);
  EXPECT_EQ(Cottage.FreePlaces, 0);
  // Terrain values below 4 count as grass here, the only ground she builds on.
  EXPECT_LT(State.TerrainMap[Cottage.Tile], 4);
  for (int Index = 0; Index < 5; ++Index) EXPECT_NE(State.Buildings[Index].Tile, Cottage.Tile);
  EXPECT_EQ(State.BabaJagaPresent, 1);
  EXPECT_FALSE(BabaJagaMayCome());
  // Not clamped here: 1 - 2 wraps.
  EXPECT_EQ(State.ChildPopularity.Items, (std::array<uint8_t, 5>{3, 255, 5, 7, 7}));
  // The wife loses 2 like the children, so her 1 wraps as well.
  EXPECT_EQ(State.PartnerPopularity, 255);
  EXPECT_EQ(NewLogTexts().back(), "Přišla k tobě Baba Jaga");
}

TEST_F(FairyTaleTest, WithoutFreeGrassTheWitchGivesUpAfterTwoHundredAndOneTries) {
  State.TerrainMap.Fill(16);  // rock
  State.PartnerStatus = psWife;
  State.PartnerPopularity = 5;
  const uint32_t Before = RandSeed;
  RunBabaJagaEvent(50);
  uint32_t Expected = Before;
  // Repeats the generator's own step, one per Random call. Two hundred and one steps therefore
  // mean one draw for each try and none after giving up.
  for (int Try = 0; Try < 201; ++Try) Expected = Expected * 134775813u + 1u;
  EXPECT_EQ(RandSeed, Expected);
  EXPECT_TRUE(Host.Boxes.empty());
  EXPECT_EQ(State.BabaJagaPresent, 0);
  EXPECT_EQ(State.PartnerPopularity, 5);
  EXPECT_EQ(State.Buildings.Count(), 5);
  // Any roll but 50 must return before drawing, or RandSeed would have moved on.
  RunBabaJagaEvent(49);
  EXPECT_EQ(RandSeed, Expected);
}

}  // namespace
