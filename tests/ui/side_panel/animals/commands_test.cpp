/*
 * Drives the commands of the animals tab, from mating and killing to buying and the age table, and
 * checks herd, food, money, free places, boxes and log after each. A test first puts the animals
 * into State, then ShowKind adds a building and rebuilds the tab, and only then is a button
 * pressed, because the buttons are enabled from the state at the rebuild. Tests with several rows
 * call TearDown and SetUp between them to start each from a fresh state. Where a handler is called
 * by name instead of through Click, it runs whether or not its button is enabled.
 */
#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/animals/herd.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "side_panel/side_panel_fixture.h"
#include "support/reseeded_draws.h"
#include "support/rigged_draws.h"

namespace {

// Each animal kind as the animals tab treats it. The herd's fields are named here, not taken from
// the code under test, so that a kind mapped to another herd shows.
struct TKindRow {
  uint8_t Kind;
  uint8_t MatingSeason, KillYoungSeason;
  // Ages are positions in the herd's Males and Females. One year below AdultAge on the male's side
  // is enough to refuse mating.
  int AdultAge, FirstMatingAge;
  int32_t FoodPerYoung, FoodPerAdult;
  bool YoungBornLater;  // mating announces the young instead of adding them
  const char* Noun;
  // What six young bring, for a member and for anyone else (the fixture's young prices are
  // 500, 510, ... 550; anyone else gets four fifths).
  int64_t SixYoungForMember, SixYoungForOthers;
  // Gives access to the arrays and counters in State, not a copy of them: writing through the
  // result changes the game. ExpectedYoung is null for geese, hens and rabbits, whose young are
  // born at once.
  TAnimalHerd (*Herd)();
};

// The rows must stand in the order of the kind codes, because NamedHerd and the tests use the code
// as the index. The money follows from the young prices: six calves at 500 are 3000, four fifths
// of that 2400; six rabbits at 550 are 3300 and 2640.
const TKindRow Kinds[] = {
    {akCow, ssSummer, ssWinter, 3, 3, 10, 50, true, "telat", 3000, 2400,
     [] { return TAnimalHerd{State.CowMales.Items, State.CowFemales.Items, &State.CowYoungExpected, &State.CowYoung}; }},
    {akGoat, ssWinter, ssAutumn, 3, 2, 10, 50, true, "kůzlat", 3060, 2448,
     [] { return TAnimalHerd{State.GoatMales.Items, State.GoatFemales.Items, &State.GoatYoungExpected, &State.GoatYoung}; }},
    {akPig, ssWinter, ssAutumn, 2, 2, 10, 50, true, "selat", 3120, 2496,
     [] { return TAnimalHerd{State.PigMales.Items, State.PigFemales.Items, &State.PigYoungExpected, &State.PigYoung}; }},
    {akGoose, ssSpring, ssAutumn, 2, 2, 1, 5, false, "housat", 3180, 2544,
     [] { return TAnimalHerd{State.GooseMales.Items, State.GooseFemales.Items, nullptr, &State.GooseYoung}; }},
    {akHen, ssSpring, ssSummer, 1, 1, 1, 5, false, "kuřat", 3240, 2592,
     [] { return TAnimalHerd{State.HenMales.Items, State.HenFemales.Items, nullptr, &State.HenYoung}; }},
    {akRabbit, ssSpring, ssAutumn, 1, 1, 1, 5, false, "králíčků", 3300, 2640,
     [] { return TAnimalHerd{State.RabbitMales.Items, State.RabbitFemales.Items, nullptr, &State.RabbitYoung}; }},
};

TAnimalHerd NamedHerd(uint8_t Kind) { return Kinds[Kind].Herd(); }

// Adults of all ages, both sexes. The young are kept in a counter of their own and are not part of
// the size, so killing them leaves this number alone.
int64_t NamedHerdSize(uint8_t Kind) {
  const TAnimalHerd Herd = NamedHerd(Kind);
  return std::accumulate(Herd.Males.begin(), Herd.Males.end(), int64_t{0}) +
         std::accumulate(Herd.Females.begin(), Herd.Females.end(), int64_t{0});
}

// The counter that mating writes: the expected young for cows, goats and pigs, the living young
// for the others. The choice also keeps the null ExpectedYoung from being used.
int32_t& MatingCounterOf(const TAnimalHerd& Herd, const TKindRow& Row) {
  return Row.YoungBornLater ? *Herd.ExpectedYoung : *Herd.Young;
}

class AnimalTabTest : public SidePanelTest {
 protected:
  // The kind chosen on the animals tab with Free places in one small building of the kind.
  void ShowKind(uint8_t Kind, uint16_t Free = 20) {
    // The building comes before the rebuild, so the tab already knows the free places when it
    // decides which buttons to enable.
    AddWorkingBuilding(Kind, Free);
    Form->TabControl1.SetTabIndex(0);
    Form->RadioGroup1.SetItemIndex(Kind);
    Rebuild(0);
  }
  // A count of 0 stands for "as many as possible": all the young, all the free places, or the
  // whole herd after a question.
  void SetCount(int Count) { Form->SpinEdit1.UserSetValue(Count); }
  // Index 1 is the building added by ShowKind, which holds as long as ShowKind is called once
  // after each SetUp.
  int32_t FreePlaces() { return State.Buildings[1].FreePlaces; }
  std::string LastBox() {
    const std::vector<std::string> Boxes = NewBoxes();
    return Boxes.empty() ? "" : Boxes.back();
  }
};

TEST_F(AnimalTabTest, MatingIsOfferedInItsSeasonToAnAdultPairWithNoYoungPending) {
  for (const TKindRow& Row : Kinds) {
    TearDown();
    SetUp();
    ShowKind(Row.Kind);
    const TAnimalHerd Herd = NamedHerd(Row.Kind);
    for (uint8_t Season = ssSpring; Season <= ssWinter; ++Season) {
      for (const int Case : {0, 1, 2}) {  // an adult pair; the male too young; young pending
        SCOPED_TRACE(std::to_string(Row.Kind) + " season " + std::to_string(Season) + " case " + std::to_string(Case));
        // Clears the male set by the case before; without it an adult from case 0 would still be
        // there in case 1. The single female stays adult throughout, so the male alone decides.
        std::fill(Herd.Males.begin(), Herd.Males.end(), 0);
        MatingCounterOf(Herd, Row) = Case == 2 ? 3 : 0;
        State.Season = Season;
        Herd.Females[Row.AdultAge] = 1;
        Herd.Males[Case == 1 ? Row.AdultAge - 1 : Row.AdultAge] = 1;
        Rebuild(0);
        // Of the twelve combinations of season and case for a kind, exactly one enables the
        // button.
        EXPECT_EQ(Form->SpeedButton10.Enabled(), Season == Row.MatingSeason && Case == 0);
      }
    }
  }
}

TEST_F(AnimalTabTest, MatingWritesTheLitterOfTheFemalesOfMatingAge) {
  const struct {
    uint8_t Kind;
    int32_t Females;
    int32_t DrawRange;                 // the litter's one Random draw, 0 for none
    // The expected young for the value drawn. At the top of the range three sows draw 3 and get 12
    // + 3 = 15 piglets; nine hens draw 5 and get (5 + 10) * 2 = 30 chicks. Four geese get none,
    // yet their draw is still made.
    int64_t (*Litter)(int32_t Draw);
  } Rows[] = {
      {akCow, 7, 0, [](int32_t) -> int64_t { return 7; }},
      {akCow, 8, 0, [](int32_t) -> int64_t { return 7; }},
      {akCow, 16, 0, [](int32_t) -> int64_t { return 14; }},
      {akGoat, 8, 0, [](int32_t) -> int64_t { return 9; }},
      {akPig, 3, 4, [](int32_t Draw) -> int64_t { return 12 + Draw; }},
      {akGoose, 4, 6, [](int32_t) -> int64_t { return 0; }},
      {akGoose, 10, 6, [](int32_t Draw) -> int64_t { return (Draw + 7) * 2; }},
      {akHen, 9, 6, [](int32_t Draw) -> int64_t { return (Draw + 10) * 2; }},
      {akRabbit, 7, 6, [](int32_t Draw) -> int64_t { return (Draw + 10) * 2; }},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(std::to_string(Row.Kind) + " with " + std::to_string(Row.Females));
    TearDown();
    SetUp();
    const TKindRow& Kind = Kinds[Row.Kind];
    State.Season = Kind.MatingSeason;
    const TAnimalHerd Herd = NamedHerd(Row.Kind);
    Herd.Females.back() = Row.Females;  // of mating age, and adult: the button is enabled
    Herd.Females[0] = 50;  // too young: not counted
    Herd.Males.back() = 1;
    ShowKind(Row.Kind);
    // The click reseeds the generator from the clock; the litter's draw follows the reseed and
    // comes out at the top of its range.
    if (Row.DrawRange > 0) SetClockForReseededDraws(Clock, {{Row.DrawRange, Row.DrawRange - 1}});
    const int32_t Draw = Row.DrawRange > 0 ? Row.DrawRange - 1 : 0;
    // Does beforehand what the click will do: the clock stands still, so both reseeds give the
    // same seed. The seed expected after the click is that one moved on by a single draw, or
    // unchanged where the litter needs none.
    Randomize();
    const uint32_t SeedAfter = Row.DrawRange > 0 ? SeedAfterDraws(RandSeed, 1) : RandSeed;

    NewLogTexts();
    Form->SpeedButton10Click(&Form->SpeedButton10);
    EXPECT_EQ(LoggedLine("Zpáření"), "Zpáření zvířat typu " + std::to_string(Row.Kind));
    const int64_t Litter = Row.Litter(Draw);
    EXPECT_EQ(MatingCounterOf(Herd, Kind), Litter);
    EXPECT_EQ(RandSeed, SeedAfter) << "the litter draws once at most, after the reseed";
    const std::string Verb = Kind.YoungBornLater ? "Narodí se " : "Narodilo se ";
    EXPECT_EQ(LastBox(), "Páření: Páření proběhlo v pořádku. " + Verb + std::to_string(Litter) + " " + Kind.Noun + ".");
  }
}

TEST_F(AnimalTabTest, MatingTwiceInASeasonLeavesOnlyTheSecondLitter) {
  State.Season = ssSpring;
  State.HenFemales[1] = 8;
  State.HenMales[1] = 1;
  ShowKind(akHen);
  Form->SpeedButton10Click(&Form->SpeedButton10);
  const int32_t First = State.HenYoung;
  // A litter of 0 would make the comparison at the end meaningless, since adding and replacing
  // would look the same.
  ASSERT_GT(First, 0);
  EXPECT_FALSE(Form->SpeedButton10.Enabled()) << "the chicks are there: no second mating offered";
  // The fixed clock reseeds the same: the second litter equals the first, and replaces it.
  Form->SpeedButton10Click(&Form->SpeedButton10);
  // Had the second mating added its litter, the count would be twice the first.
  EXPECT_EQ(State.HenYoung, First);
}

TEST_F(AnimalTabTest, YoungAreKilledInTheirSeasonForFoodAndMoney) {
  for (const TKindRow& Row : Kinds) {
    for (const bool Member : {true, false}) {
      SCOPED_TRACE(std::to_string(Row.Kind) + (Member ? " member" : " non-member"));
      TearDown();
      SetUp();
      State.EfsMember = Member;
      *NamedHerd(Row.Kind).Young = 6;
      // The season after the right one, going round from 4 to 1: winter gives spring, summer gives
      // autumn.
      State.Season = static_cast<uint8_t>(Row.KillYoungSeason % 4 + 1);
      ShowKind(Row.Kind);
      EXPECT_FALSE(Form->SpeedButton11.Enabled()) << "out of season";
      State.Season = Row.KillYoungSeason;
      Rebuild(0);
      // One more than the six there are turns the button off; 0 then turns it on again and means
      // all six.
      SetCount(7);
      EXPECT_FALSE(Form->SpeedButton11.Enabled()) << "more than there are";
      SetCount(0);
      ASSERT_TRUE(Form->SpeedButton11.Enabled());

      const int64_t MoneyBefore = State.Money;
      NewLogTexts();
      Form->SpeedButton11.Click();
      EXPECT_EQ(LoggedLine("Zabita"), "Zabita mláďata typu " + std::to_string(Row.Kind));
      const int64_t Revenue = Member ? Row.SixYoungForMember : Row.SixYoungForOthers;
      EXPECT_EQ(State.Money - MoneyBefore, Revenue);
      EXPECT_EQ(State.YearByKind[mkAnimalSale], Revenue);
      // Food starts at 0, so this is the whole yield: six calves give 6 * 10 = 60, six chicks 6.
      EXPECT_EQ(State.Food, 6 * Row.FoodPerYoung);
      EXPECT_EQ(*NamedHerd(Row.Kind).Young, 0);
      EXPECT_EQ(LastBox(), "Zabití mláďat: Zabilo se celkem 6 " + std::string(Row.Noun) + ", vytěžená hodnota je " +
                               std::to_string(Revenue) + " a bylo z nich " + std::to_string(6 * Row.FoodPerYoung) +
                               " jídla.");
    }
  }
}

TEST_F(AnimalTabTest, AdultsDieYoungestFirstMalesFirstWithTheirFoodPlacesAndExpectedYoung) {
  const struct {
    uint8_t Kind;
    std::vector<std::pair<int, int>> Males, Females;  // (age, count)
    int32_t Expected;
    int Asked;
    // In the first row three animals die: the one male, then two of the 4-year-old cows. Each of
    // the two takes a calf with her, so 3 expected become 1. In the second row only the 3-year-old
    // counts, and 5 become 4.
    int32_t ExpectedAfter;
    // Less than Asked only when the herd runs out: of five geese asked for, the three there are
    // die and the warning follows.
    int Killed;
    bool Warned;
  } Rows[] = {
      {akCow, {{0, 1}}, {{4, 5}}, 3, 3, 1, 3, false},
      {akCow, {}, {{2, 2}, {3, 1}}, 5, 3, 4, 3, false},  // the 2-year-olds carry no calf
      {akGoat, {{1, 1}}, {{3, 2}}, 4, 2, 3, 2, false},
      {akPig, {}, {{1, 1}, {2, 2}}, 7, 3, 2, 3, false},  // 7 > 4: one sow's five piglets, then no more
      {akGoose, {{2, 2}}, {{7, 1}}, 0, 5, 0, 3, true},
      {akRabbit, {{4, 1}}, {{0, 1}}, 0, 2, 0, 2, false},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(std::to_string(Row.Kind) + " asked " + std::to_string(Row.Asked));
    TearDown();
    SetUp();
    const TAnimalHerd Herd = NamedHerd(Row.Kind);
    for (auto [Age, Count] : Row.Males) Herd.Males[Age] = Count;
    for (auto [Age, Count] : Row.Females) Herd.Females[Age] = Count;
    if (Herd.ExpectedYoung) *Herd.ExpectedYoung = Row.Expected;
    const int64_t Size = NamedHerdSize(Row.Kind);
    // Starting with two free places shows that the places of the dead are added to those already
    // free.
    ShowKind(Row.Kind, 2);
    SetCount(Row.Asked);
    EXPECT_EQ(Form->SpeedButton14.Enabled(), Row.Asked <= Size);
    const int64_t ValueBefore = State.CompanyValue;

    NewLogTexts();
    // Called directly because in the goose row the button is off: the count there exceeds the
    // herd.
    Form->SpeedButton14Click(&Form->SpeedButton14);
    EXPECT_EQ(LoggedLine("Chtěl"), "Chtěl si zabít " + std::to_string(Row.Asked) + " zvířat typu " +
                                      std::to_string(Row.Kind));
    EXPECT_EQ(NamedHerdSize(Row.Kind), Size - Row.Killed);
    EXPECT_EQ(State.Food, Row.Killed * Kinds[Row.Kind].FoodPerAdult);
    EXPECT_EQ(FreePlaces(), 2 + Row.Killed);
    EXPECT_LT(State.CompanyValue, ValueBefore);
    if (Herd.ExpectedYoung) {
      EXPECT_EQ(*Herd.ExpectedYoung, Row.ExpectedAfter);
    }
    EXPECT_EQ(LastBox(), Row.Warned ? "Zabití dospělých: Bylo nastaveno více kusů zvířat, než máte. Proces zabíjení se ukončuje!." : "");
  }
  // The first row once more for the order and the value: the male and two 4-year-old cows.
  TearDown();
  SetUp();
  State.CowMales[0] = 1;
  State.CowFemales[4] = 5;
  ShowKind(akCow, 0);
  SetCount(3);
  Form->SpeedButton14.Click();
  EXPECT_EQ(State.CowMales[0], 0);
  EXPECT_EQ(State.CowFemales[4], 3);
  // The value starts at 0 and goes below it: 5000 for the male and 1000 for each of the two cows,
  // together -7000.
  EXPECT_EQ(State.CompanyValue, -(5000 + 2 * 1000));
}

TEST_F(AnimalTabTest, KillingTheWholeHerdAsksFirst) {
  for (const int Answer : {IDNO, IDYES}) {
    TearDown();
    SetUp();
    State.HenMales[1] = 2;
    State.HenFemales[2] = 10;
    State.HenYoung = 40;
    ShowKind(akHen, 0);
    // The question comes up during the click, so the answer has to be waiting before it.
    Host.QueueAnswer(Answer);
    NewLogTexts();
    Form->SpeedButton14.Click();
    EXPECT_EQ(LoggedLine("Chtěl"), "Chtěl si možná zabít všechna zvířata typu 4");
    EXPECT_EQ(LastBox(), "Zabití dospělých: Opravdu chcete zabít všechny kohouty a slepice?");
    // Two cocks at 1 and ten hens at 5 make 52.
    EXPECT_EQ(State.Food, Answer == IDYES ? 52 : 0) << "a cock gives one unit here, a hen five";
    EXPECT_EQ(NamedHerdSize(akHen), Answer == IDYES ? 0 : 12);
    EXPECT_EQ(FreePlaces(), Answer == IDYES ? 12 : 0);
    EXPECT_EQ(State.HenYoung, 40) << "the chicks live on";
  }
  TearDown();
  SetUp();
  State.CowFemales[5] = 2;
  State.CowYoungExpected = 2;
  ShowKind(akCow, 0);
  Host.QueueAnswer(IDYES);
  Form->SpeedButton14.Click();
  // With no cow left there is nobody to bear the calves, so the expected young go too. The hens
  // above show the difference: chicks already hatched stay.
  EXPECT_EQ(State.CowYoungExpected, 0);
  EXPECT_EQ(State.CompanyValue, -2000);
  EXPECT_EQ(State.Food, 100);
}

TEST_F(AnimalTabTest, AnimalsAreBoughtIntoFreePlacesAtTheMembersOrTheDearerPrice) {
  // A member pays 1000 for a cow, anyone else 1100, so three cost 3000 or 3300. The rows that ask
  // for 0 fill all four free places.
  const struct {
    bool Member;
    uint16_t Free;
    int Asked;
    int Bought;
    int64_t Paid;
  } Rows[] = {
      {false, 10, 3, 3, 3300}, {true, 10, 3, 3, 3000}, {false, 4, 0, 4, 4400}, {true, 4, 0, 4, 4000},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(std::to_string(Row.Free) + " free, asked " + std::to_string(Row.Asked));
    TearDown();
    SetUp();
    State.EfsMember = Row.Member;
    ShowKind(akCow, Row.Free);
    SetCount(Row.Asked);
    ASSERT_TRUE(Form->SpeedButton13.Enabled());
    NewLogTexts();
    Form->SpeedButton13.Click();
    EXPECT_EQ(LoggedLine("Dokoupeno"), "Dokoupeno " + std::to_string(Row.Bought) + " samic typu 0");
    EXPECT_EQ(State.CowFemales[0], Row.Bought);
    EXPECT_EQ(100000 - State.Money, Row.Paid);
    // The company gains the member's price whoever buys; the dearer tenth is paid but adds no
    // value. The same holds for the male below, at 5000 against 5500.
    EXPECT_EQ(State.CompanyValue, Row.Bought * 1000);
    EXPECT_EQ(FreePlaces(), Row.Free - Row.Bought);
  }
  for (const bool Member : {false, true}) {
    TearDown();
    SetUp();
    State.EfsMember = Member;
    ShowKind(akCow, 1);
    NewLogTexts();
    Form->SpeedButton12.Click();
    EXPECT_EQ(LoggedLine("Koupen"), "Koupen 1 samec typu 0");
    EXPECT_EQ(State.CowMales[0], 1);
    EXPECT_EQ(100000 - State.Money, Member ? 5000 : 5500);
    EXPECT_EQ(State.CompanyValue, 5000);
    EXPECT_FALSE(Form->SpeedButton12.Enabled()) << "the only place is taken";
  }
}

TEST_F(AnimalTabTest, MoreFemalesThanFitOrAMaleWithNoPlaceBuyNothing) {
  ShowKind(akGoat, 4);
  // The button follows the count (4 fit); driven past it, nothing is bought.
  SetCount(5);
  EXPECT_FALSE(Form->SpeedButton13.Enabled());
  Form->SpeedButton13Click(&Form->SpeedButton13);
  EXPECT_EQ(State.GoatFemales[0], 0);
  EXPECT_EQ(FreePlaces(), 4);

  TearDown();
  SetUp();
  ShowKind(akGoat, 0);
  // The handler has to check the free places itself, since this call doesn't go through the
  // button.
  Form->SpeedButton12Click(&Form->SpeedButton12);
  EXPECT_EQ(State.GoatMales[0], 0) << "no place: no male and no money spent";
  EXPECT_EQ(State.Money, 100000);
}

// A button left enabled from a state that has changed since: the command checks what the tab
// allows and changes nothing. Killing more young than there are used to leave a negative count
// that no save could be loaded with.
TEST_F(AnimalTabTest, AStaleButtonChangesNothing) {
  const struct {
    const char* Name;
    int Button;
    int Count;
    std::function<void()> Change;  // after the row was shown
  } Cases[] = {
      {"MatingOutOfSeason", 10, 0, [] { State.Season = ssSummer; }},
      {"KillingMoreYoungThanThereAre", 11, 6, [] { State.GoatYoung = 5; }},
      {"AMaleBeyondTheMoney", 12, 0, [] { State.Money = 10; }},
      {"FemalesBeyondTheMoney", 13, 2, [] { State.Money = 10; }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TearDown();
    SetUp();
    State.Season = ssAutumn;  // goats are killed young in autumn
    State.GoatFemales[4] = 3;
    State.GoatMales[4] = 1;
    State.GoatYoung = 10;
    ShowKind(akGoat);
    SetCount(Case.Count);
    Case.Change();
    // Stands for a button enabled by an earlier rebuild: the state has changed since, but the tab
    // has not been built again.
    Form->SpeedButton(Case.Button)->SetEnabled(true);
    // Copied after Change, so the comparisons below show only what the command did, not the change
    // made by the test.
    const TGameState Before = State;
    Form->SpeedButton(Case.Button)->Click();
    EXPECT_EQ(State.GoatFemales, Before.GoatFemales);
    EXPECT_EQ(State.GoatMales, Before.GoatMales);
    EXPECT_EQ(State.GoatYoung, Before.GoatYoung);
    EXPECT_EQ(State.GoatYoungExpected, Before.GoatYoungExpected);
    EXPECT_EQ(State.Money, Before.Money);
    EXPECT_EQ(LastBox(), "");
    // The refused command also brings the tab up to date: the button goes off instead of inviting
    // another click.
    EXPECT_FALSE(Form->SpeedButton(Case.Button)->Enabled());
  }
}

TEST_F(AnimalTabTest, TheInformationButtonSwitchesBetweenPricesAndTheAgeTable) {
  State.CowMales[3] = 2;
  State.CowFemales[10] = 4;
  State.CowYoungExpected = 3;
  State.CowYoung = 1;
  ShowKind(akCow);
  NewLogTexts();
  Form->SpeedButton9.Click();
  EXPECT_EQ(LoggedLine("Zobrazeny"), "Zobrazeny informace o počtu zvířat");
  EXPECT_TRUE(Form->GroupBox3.Visible());
  EXPECT_FALSE(Form->GroupBox2.Visible());
  // The number in a cell's name is the age plus 10, with "a" for males and "b" for females: males
  // aged 3 are in Label13a, females aged 10 in Label20b. The "c" cells hold the expected young and
  // the born ones.
  EXPECT_EQ(Form->Label13a.Caption(), "2");
  EXPECT_EQ(Form->Label20b.Caption(), "4");
  EXPECT_EQ(Form->Label10c.Caption(), "3");
  EXPECT_EQ(Form->Label11c.Caption(), "1");
  EXPECT_TRUE(Form->Label20.Visible());

  // The kind is changed while the age table is open, so the table has to follow: cells for ages
  // that hens don't reach disappear.
  Form->RadioGroup1.UserSelect(akHen);
  EXPECT_EQ(LoggedLine("Změna"), "Změna zvířete na: 4");
  EXPECT_FALSE(Form->Label14.Visible()) << "hens live to 3";
  EXPECT_FALSE(Form->Label11c.Visible()) << "chicks are born at once: one young cell";
  EXPECT_EQ(Form->Label33.Caption(), "50/500ks");
  Form->SpeedButton9.Click();
  EXPECT_EQ(LoggedLine("Zobrazeny"), "Zobrazeny informace zvířeti");
  EXPECT_TRUE(Form->GroupBox2.Visible());
  EXPECT_FALSE(Form->GroupBox3.Visible());
}

}  // namespace
