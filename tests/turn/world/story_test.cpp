/*
 * Checks the story phase, which opens dating places, founds parties, moves the Russian, American
 * and SAN stories on and sends invitations. The fixture puts the story at its end, where no step
 * can fire, and a test then sets back the flag of the step it wants to see. StepRows describes
 * every step; CasesOf turns a row into years and draws to try, and DrawsOf into the draws that the
 * seed must give. The number of draws depends on the year alone, so each draw has a fixed position
 * that the tests can aim at.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/config.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/rigged_draws.h"
#include "turn/frame/event_context.h"
#include "turn/frame/phases.h"
#include "turn_fixture.h"

namespace {

using Texts = std::vector<std::string>;
using Items = std::vector<uint16_t>;

const char* const NewsBox = "Soused ti řekl, že v novinách je nějaká důležitá zpráva.";

// The values the story reads and changes.
std::vector<int> WorldDigest() {
  const TGameState& S = State;
  // Places, then parties, then single values, in one fixed order. Comparing two whole digests also
  // catches a step that changes something belonging to another.
  std::vector<int> Digest(S.DatingPlaceOpen.begin(), S.DatingPlaceOpen.end());
  Digest.insert(Digest.end(), S.PartyExists.begin(), S.PartyExists.end());
  for (int Value : {S.StoryFlag1, S.StoryFlag11, S.RussiaStoryStage, S.UsaStoryStage, S.SanStoryStage, S.EfsTaxRate,
                    S.GovTaxRate, S.InterestRate})
    Digest.push_back(Value);
  return Digest;
}

// The story's draws in a quarter: one per step with a draw, and the invitations from year 20 and 30.
int StoryDraws(int32_t Year) { return 20 + (Year > 19) + (Year > 29); }

class StoryTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    // With this setting the tests expect NewsBox to appear for a published item.
    Config.NewsNotice = 0;
    StoryToldToItsEnd();
  }
  // Every step has happened: no flag holds an old value, nothing fires. Russia, the USA and the
  // SAN are left out, so that a step that founds them shows.
  static void StoryToldToItsEnd() {
    TGameState& S = State;
    for (int Place = dpBusStop; Place <= dpCinema; ++Place) S.DatingPlaceOpen[Place] = 1;
    S.StoryFlag1 = S.StoryFlag11 = 1;
    S.PartyExists[ptGovernment] = S.PartyExists[ptEfs] = 1;
    // These are the last stages that any row of StepRows sets, so no step finds the stage it waits
    // for.
    S.RussiaStoryStage = 3;
    S.UsaStoryStage = 5;
    S.SanStoryStage = 6;
  }
  // A topic without news holds a single 0 and is not empty. Items are added behind it, so the
  // first step, whose item is number 0, leaves {0, 0}, and only the length tells it from no news.
  static bool NoNews() {
    for (const auto& Topic : State.NewsLists)
      if (Topic != Items{0}) return false;
    return true;
  }
};

struct TStepRow {
  int Step;
  int32_t Range;  // 0: no draw
  int Position;   // of its draw among the story's draws
  int32_t FirstYear, LastYear;  // 0: no window
  int32_t Hit;
  // Plain function pointers, so the lambdas in the table cannot capture anything and work on the
  // global State.
  void (*OldValue)();
  void (*Fired)();  // the new value and the other changes
  uint8_t Topic;
  uint16_t Item;
};

// The order matters. Russia's steps go upward, so one quarter can take stage 0 to 1 and on to 2.
// The American steps 7, 8 and 9 go downward from stage 4, so a stage reached in step 9 has already
// been passed over by step 8. Twenty rows have a draw, at positions 0 to 19; steps 8 and 9 have
// none and take up no position.
const TStepRow StepRows[] = {
    {1, 3, 0, 3, 5, 0, [] { State.DatingPlaceOpen[dpBusStop] = 0; }, [] { State.DatingPlaceOpen[dpBusStop] = 1; },
     ntHome, 0},
    {2, 3, 1, 3, 6, 0, [] { State.StoryFlag1 = 0; }, [] { State.StoryFlag1 = 1; }, ntCuriosities, 1},
    {3, 5, 2, 5, 10, 0, [] { State.PartyExists[ptEfs] = 0; },
     [] {
       State.PartyExists[ptEfs] = 1;
       State.EfsTaxRate = 5;
     },
     ntEconomy, 2},
    {4, 10, 3, 15, 25, 0, [] { State.RussiaStoryStage = 0; },
     [] {
       State.RussiaStoryStage = 1;
       State.PartyExists[ptRussia] = 1;
     },
     ntWorld, 3},
    {5, 10, 4, 17, 27, 0, [] { State.RussiaStoryStage = 1; }, [] { State.RussiaStoryStage = 2; }, ntWorld, 4},
    {6, 10, 5, 19, 29, 0, [] { State.RussiaStoryStage = 2; }, [] { State.RussiaStoryStage = 3; }, ntWorld, 5},
    {7, 2, 6, 0, 0, 0, [] { State.UsaStoryStage = 4; }, [] { State.UsaStoryStage = 5; }, ntWorld, 10},
    {8, 0, 0, 0, 0, 0, [] { State.UsaStoryStage = 3; }, [] { State.UsaStoryStage = 4; }, ntWorld, 9},
    {9, 0, 0, 0, 0, 0, [] { State.UsaStoryStage = 2; }, [] { State.UsaStoryStage = 3; }, ntWorld, 8},
    {10, 5, 7, 15, 21, 0, [] { State.UsaStoryStage = 0; }, [] { State.UsaStoryStage = 1; }, ntWorld, 6},
    {11, 5, 8, 21, 26, 0, [] { State.UsaStoryStage = 1; },
     [] {
       State.UsaStoryStage = 2;
       State.PartyExists[ptUsa] = 1;
     },
     ntWorld, 7},
    {12, 30, 9, 0, 0, 0, [] { State.StoryFlag11 = 0; }, [] { State.StoryFlag11 = 1; }, ntCuriosities, 11},
    {13, 3, 10, 10, 13, 0, [] { State.SanStoryStage = 0; }, [] { State.SanStoryStage = 1; }, ntWorld, 12},
    {14, 3, 11, 11, 16, 0, [] { State.SanStoryStage = 1; }, [] { State.SanStoryStage = 2; }, ntWorld, 13},
    {15, 3, 12, 16, 18, 0, [] { State.SanStoryStage = 2; }, [] { State.SanStoryStage = 3; }, ntWorld, 14},
    {16, 3, 13, 19, 21, 0, [] { State.SanStoryStage = 3; }, [] { State.SanStoryStage = 4; }, ntWorld, 15},
    {17, 3, 14, 22, 23, 0, [] { State.SanStoryStage = 4; }, [] { State.SanStoryStage = 5; }, ntWorld, 16},
    {18, 3, 15, 23, 27, 0, [] { State.SanStoryStage = 5; },
     [] {
       State.SanStoryStage = 6;
       State.PartyExists[ptSan] = 1;
     },
     ntWorld, 17},
    {19, 3, 16, 2, 4, 1, [] { State.PartyExists[ptGovernment] = 0; },
     [] {
       State.PartyExists[ptGovernment] = 1;
       State.InterestRate = 5;
       State.GovTaxRate = 5;
     },
     ntHome, 18},
    {20, 3, 17, 6, 8, 2, [] { State.DatingPlaceOpen[dpShop] = 0; }, [] { State.DatingPlaceOpen[dpShop] = 1; }, ntHome,
     19},
    {21, 3, 18, 10, 12, 0, [] { State.DatingPlaceOpen[dpPark] = 0; }, [] { State.DatingPlaceOpen[dpPark] = 1; },
     ntHome, 20},
    {22, 3, 19, 15, 17, 1, [] { State.DatingPlaceOpen[dpCinema] = 0; }, [] { State.DatingPlaceOpen[dpCinema] = 1; },
     ntHome, 21},
};

struct TStepCase {
  int32_t Year;
  int32_t Draw;
  bool Fires;
};

// A hit inside the window fires, a miss (each, up to the top of the range) does not; the last year
// fires whatever the draw; a year before or after the window never fires. Without a window the
// hit alone decides; without a draw the flag alone.
std::vector<TStepCase> CasesOf(const TStepRow& Row) {
  // Steps 8 and 9 have neither a draw nor a window, so one case is enough and its draw of 0 is not
  // used.
  if (Row.Range == 0) return {{30, 0, true}};
  std::vector<TStepCase> Cases;
  // The first year also tests the lower edge of the window. It must differ from the last year, in
  // which the misses below would fire.
  const int32_t InWindow = Row.FirstYear == 0 ? 30 : Row.FirstYear;
  Cases.push_back({InWindow, Row.Hit, true});
  // For step 1 (range 3, years 3 to 5, hit 0) the function gives six cases: year 3 with 0, 1 and
  // 2, year 5 with 1, year 6 with 0 and year 2 with 0. The first and the fourth fire.
  for (int32_t Miss = 0; Miss < Row.Range && Miss < 10; ++Miss)
    if (Miss != Row.Hit) Cases.push_back({InWindow, Miss, false});
  if (Row.Range > 10) Cases.push_back({InWindow, Row.Range - 1, false});  // the top of a wide draw
  if (Row.FirstYear != 0) {
    // The remainder keeps the miss inside the range: for step 20, with hit 2 of 3, it is 0.
    const int32_t Miss = (Row.Hit + 1) % Row.Range;
    Cases.push_back({Row.LastYear, Miss, true});
    // Outside the window the draw is a hit, so that the year alone can hold the step back.
    Cases.push_back({Row.LastYear + 1, Row.Hit, false});
    Cases.push_back({Row.FirstYear - 1, Row.Hit, false});
  }
  return Cases;
}

// The draws a case fixes: the step's own; a miss of the next step with a draw, which may continue
// the same story in the same quarter; and no invitation, so that the step's box stands alone.
std::vector<TWantedDraw> DrawsOf(const TStepRow& Row, const TStepCase& Case) {
  std::vector<TWantedDraw> Draws;
  if (Row.Range != 0) Draws.push_back({Row.Position, Row.Range, Case.Draw});
  // Walks on from the row's own address, so Row has to be an element of StepRows and not a copy.
  // The last row has no successor and adds nothing.
  for (const TStepRow* Next = &Row + 1; Next < std::end(StepRows); ++Next) {
    if (Next->Range == 0) continue;
    // Step 13 in year 13 shows the need: it sets stage 1, and step 14, whose window is already
    // open, would go on to stage 2 on a draw of 0. The miss here is 1.
    Draws.push_back({Next->Position, Next->Range, (Next->Hit + 1) % Next->Range});
    break;
  }
  // The invitations come on a 4 of 8 and a 2 of 10, so 0 misses both.
  if (Case.Year > 19) Draws.push_back({20, 8, 0});
  if (Case.Year > 29) Draws.push_back({21, 10, 0});
  return Draws;
}

TEST_F(StoryTest, EachStepFiresByItsFlagWindowAndDrawAndPublishesItsItem) {
  for (const TStepRow& Row : StepRows) {
    for (const TStepCase& Case : CasesOf(Row)) {
      SCOPED_TRACE(testing::Message() << "step " << Row.Step << ", year " << Case.Year << ", r " << Case.Draw);
      StoryToldToItsEnd();
      for (auto& Topic : State.NewsLists) Topic = {0};
      Row.OldValue();
      State.Year = Case.Year;
      RandSeed = SeedForDraws(DrawsOf(Row, Case));
      const uint32_t Seed = RandSeed;
      if (Case.Fires) Row.Fired();
      const std::vector<int> Expected = WorldDigest();
      // The expected digest was made by changing the live State, so the step's flag goes back to
      // its old value before the story runs.
      Row.OldValue();

      AdvanceStory();

      EXPECT_EQ(WorldDigest(), Expected);
      EXPECT_EQ(RandSeed, SeedAfterDraws(Seed, StoryDraws(Case.Year)));
      if (Case.Fires) {
        EXPECT_EQ(State.NewsLists[Row.Topic], (Items{0, Row.Item}));
        EXPECT_EQ(NewLogTexts(), (Texts{"ZAČÁTEK PŘÍBĚHU",
                                        "Přidána zpráva do novin - obor: " + IntToStr(Row.Topic) + " zpráva č." +
                                            IntToStr(Row.Item),
                                        "Ohlášena zpráva v novinách", "KONEC PŘÍBĚHU"}));
        EXPECT_EQ(NewBoxTexts(), Texts{NewsBox});
        // Once the item has been checked its topic is reset, so that NoNews below shows that no
        // other topic received one.
        State.NewsLists[Row.Topic] = {0};
      } else {
        EXPECT_EQ(NewLogTexts(), (Texts{"ZAČÁTEK PŘÍBĚHU", "KONEC PŘÍBĚHU"}));
        EXPECT_EQ(NewBoxTexts(), Texts{});
      }
      EXPECT_TRUE(NoNews());
    }
  }
}

TEST_F(StoryTest, DrawsEveryQuarterAlsoLongAfterTheStepsHaveHappened) {
  // The years stand on both sides of 20 and 30, where the count of draws goes from 20 to 21 and
  // then to 22.
  for (const int32_t Year : {1, 19, 20, 29, 30, 49}) {
    SCOPED_TRACE(Year);
    State.Year = Year;
    RandSeed = 123;
    AdvanceStory();
    EXPECT_EQ(RandSeed, SeedAfterDraws(123, StoryDraws(Year)));
  }
  EXPECT_TRUE(NoNews());
}

TEST_F(StoryTest, TheGovernmentIsFoundedInYearFourWhateverTheDrawAndInYearThreeOnlyOnItsHit) {
  struct TFounding {
    int32_t Year, Draw;
    bool Founded;
  };
  for (const TFounding Case : {TFounding{4, 0, true}, TFounding{4, 2, true}, TFounding{3, 1, true},
                               TFounding{3, 0, false}, TFounding{3, 2, false}}) {
    SCOPED_TRACE(testing::Message() << "year " << Case.Year << ", r " << Case.Draw);
    State.PartyExists[ptGovernment] = 0;
    // Both rates start away from 5, so the change made by the founding can be seen.
    State.InterestRate = 10;
    State.GovTaxRate = 0;
    State.NewsLists[ntHome] = {0};
    State.Year = Case.Year;
    // Position 16 belongs to step 19, the founding. The other draws are left free because every
    // other step is already done.
    RandSeed = SeedForDraws({{16, 3, Case.Draw}});
    AdvanceStory();
    EXPECT_EQ(State.PartyExists[ptGovernment], Case.Founded);
    EXPECT_EQ(State.InterestRate, Case.Founded ? 5 : 10);
    EXPECT_EQ(State.GovTaxRate, Case.Founded ? 5 : 0);
    EXPECT_EQ(State.NewsLists[ntHome], Case.Founded ? (Items{0, 18}) : Items{0});
  }
}

TEST_F(StoryTest, TheUsaStoryMovesOneStageAQuarterWhileRussiaMayMoveTwo) {
  State.Year = 30;
  State.UsaStoryStage = 2;
  State.PartyExists[ptUsa] = 1;
  // Step 7's draw hits in every quarter but the third.
  const uint8_t StagesAfter[] = {3, 4, 4, 5};
  const int32_t Draws[] = {0, 0, 1, 0};
  // Stage 2 goes to 3 although the draw hits, since step 7 waits for stage 4. The second quarter
  // brings 4, the third misses with a 1, and the fourth reaches 5.
  for (int Quarter = 0; Quarter < 4; ++Quarter) {
    SCOPED_TRACE(Quarter);
    RandSeed = SeedForDraws({{6, 2, Draws[Quarter]}});
    AdvanceStory();
    EXPECT_EQ(State.UsaStoryStage, StagesAfter[Quarter]);
  }
  EXPECT_EQ(State.NewsLists[ntWorld], (Items{0, 8, 9, 10}));

  State.NewsLists[ntWorld] = {0};
  State.Year = 17;
  State.RussiaStoryStage = 0;
  // Year 17 lies in the windows of steps 4 and 5, and both draws hit, so the stage goes from 0 to
  // 2 in one call. Step 6 is held back by its draw of 1 and by its window, which opens in year 19.
  RandSeed = SeedForDraws({{3, 10, 0}, {4, 10, 0}, {5, 10, 1}});
  AdvanceStory();
  EXPECT_EQ(State.RussiaStoryStage, 2);
  EXPECT_EQ(State.PartyExists[ptRussia], 1);
  EXPECT_EQ(State.NewsLists[ntWorld], (Items{0, 3, 4}));
}

struct TInvitationCase {
  int32_t Year;
  int32_t PartyDraw, ExhibitionDraw;
  bool Party, Exhibition;
};

TEST_F(StoryTest, NeighboursInviteToAPartyFromYearTwentyAndToAnExhibitionFromYearThirty) {
  const TInvitationCase Cases[] = {
      {19, 4, 2, false, false}, {20, 4, 2, true, false},  {20, 3, 2, false, false}, {29, 4, 2, true, false},
      {30, 4, 2, true, true},   {30, 0, 2, false, true},  {30, 4, 1, true, false},  {49, 7, 9, false, false},
  };
  for (const TInvitationCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "year " << Case.Year << ", r " << Case.PartyDraw << " and "
                                    << Case.ExhibitionDraw);
    State.Year = Case.Year;
    // An accepted draw sets the place to 1, so both are closed again for each row.
    State.DatingPlaceOpen[dpParty] = State.DatingPlaceOpen[dpExhibition] = 0;
    std::vector<TWantedDraw> Draws;
    // Before year 20 there is no draw to fix, and the draws given in the row for year 19 are not
    // used.
    if (Case.Year > 19) Draws.push_back({20, 8, Case.PartyDraw});
    if (Case.Year > 29) Draws.push_back({21, 10, Case.ExhibitionDraw});
    RandSeed = SeedForDraws(Draws);
    Host.Boxes.clear();

    AdvanceStory();

    EXPECT_EQ(State.DatingPlaceOpen[dpParty], Case.Party);
    EXPECT_EQ(State.DatingPlaceOpen[dpExhibition], Case.Exhibition);
    Texts Captions, Boxes;
    for (const TMessageBoxRecord& Box : Host.Boxes) {
      Captions.push_back(Box.Caption);
      // Equality, not a bit test: the box has the information icon and no other flag, which means
      // a single OK button.
      EXPECT_EQ(Box.Flags, MB_ICONINFORMATION);
    }
    Texts Expected;
    if (Case.Party) Expected.push_back("Večírek");
    if (Case.Exhibition) Expected.push_back("Výstava");
    EXPECT_EQ(Captions, Expected);
    // EventRoll keeps the latest draw. From year 30 the exhibition's draw overwrites the party's,
    // so a row with draws 4 and 2 ends with 2.
    if (Case.Year > 29) {
      EXPECT_EQ(TurnEvents.EventRoll, Case.ExhibitionDraw);
    } else if (Case.Year > 19) {
      EXPECT_EQ(TurnEvents.EventRoll, Case.PartyDraw);
    }
  }
  // Throws away the texts left by the rows, so that the next read returns the two boxes of the
  // last call alone, the party before the exhibition.
  NewBoxTexts();
  State.Year = 30;
  RandSeed = SeedForDraws({{20, 8, 4}, {21, 10, 2}});
  AdvanceStory();
  EXPECT_EQ(NewBoxTexts(),
            (Texts{"Majitel jedné velké brumy ze sousední vesnice dělá oslavu k 18 narozeninám své dcery. Všichni "
                   "slušnější lidé tam jsou zváni.",
                   "V nedalekém městě se koná vernisáž výstavy výtvarného umění. Nejbohatší lidé z celého okolí jsou "
                   "srdečně zváni."}));
}

}  // namespace
