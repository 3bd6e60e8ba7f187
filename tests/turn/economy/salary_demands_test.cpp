/*
 * Drives HandleSalaryDemands and checks its log, boxes and bookings and what it does to wages and
 * free staff. Staff leaves one kind employed with a chosen gap, SeedForDraw fixes how many want to
 * leave, and Host answers the questions from its queue. All three must be ready before the call,
 * since the phase reads State, draws from RandSeed and opens its boxes while it runs. The texts
 * are collected anew after a call, so the cases of one test do not see each other's.
 */
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/config.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/rigged_draws.h"
#include "turn/frame/phases.h"
#include "turn_fixture.h"

namespace {

// A seed whose next draw Random(Range) is Wanted.
uint32_t SeedForDraw(int32_t Range, int32_t Wanted) { return SeedForDraws({{0, Range, Wanted}}); }

class SalaryDemandsTest : public TurnTest {
 protected:
  // Only staff of Kind, Count of them, demanding Gap + 250 above their wage of 2000.
  void Staff(int Kind, int32_t Count, int64_t Gap, int32_t Free = 0) {
    // The counts of all kinds are cleared first: a kind nobody employs makes no demand, so the
    // texts that follow can come from Kind alone.
    State.EmployeeCount.Fill(0);
    State.FreeWorkUnits.Fill(0);
    State.EmployeeWage.Fill(2000);
    State.EmployeeWageDemand.Fill(2000);
    State.EmployeeCount[Kind] = Count;
    State.FreeWorkUnits[Kind] = Free;
    // Gap counts from the point where a demand stops being put up with. A gap of 1800 makes a
    // demand of 2000 + 250 + 1800 = 4050, and a negative gap stays below the limit.
    State.EmployeeWageDemand[Kind] = static_cast<int32_t>(2000 + 250 + Gap);
  }
};

TEST_F(SalaryDemandsTest, ADemandUpTo250AboveTheWageIsPutUpWith) {
  // Demands of 1950, 2249 and 2250 against a wage of 2000. The unchanged RandSeed shows that no
  // draw was made, so the draws after this phase keep their places in the order.
  for (int64_t Gap : {-300, -1, 0}) {
    SCOPED_TRACE(testing::Message() << "gap " << Gap);
    Staff(ekWorker, 10, Gap);
    RandSeed = 77;
    HandleSalaryDemands();
    EXPECT_TRUE(NewLogTexts().empty());
    EXPECT_EQ(RandSeed, 77u);
    EXPECT_TRUE(Host.Boxes.empty());
  }
  // 2251 is the first demand that counts. RandSeed is still 77, which draws 4 out of 10; divided
  // by 5 that is 0, so nobody leaves and no answer has to be queued.
  Staff(ekWorker, 10, 1);
  HandleSalaryDemands();
  EXPECT_EQ(NewLogTexts(), std::vector<std::string>{"Dělníci chtěli zvýšit plat"});
}

TEST_F(SalaryDemandsTest, StaffNobodyEmploysMakeNoDemand) {
  // The demand of 7250 is far over the limit, so it is the count of 0 alone that keeps the phase
  // from logging and drawing.
  Staff(ekVet, 0, 5000);
  RandSeed = 77;
  HandleSalaryDemands();
  EXPECT_TRUE(NewLogTexts().empty());
  EXPECT_EQ(RandSeed, 77u);
}

TEST_F(SalaryDemandsTest, TheLargerTheGapTheMoreWantToLeave) {
  // Of 100 workers the draw is 99: the gap's window divides it by 5, 4, 3, 2 or not at all.
  const std::pair<int64_t, int> Windows[] = {{1, 19},    {349, 19},  {350, 24},  {749, 24},  {750, 33},
                                             {1249, 33}, {1250, 49}, {1749, 49}, {1750, 99}, {9000, 99}};
  // The highest draw tells the divisors apart: 99 / 5 = 19, 99 / 4 = 24, 99 / 3 = 33 and 99 / 2 =
  // 49, rounded down. The draw is the same for all rows, so one seed serves them, but RandSeed
  // must be set again in the loop because a call moves it on.
  const uint32_t Seed = SeedForDraw(100, 99);
  for (const auto& [Gap, Leavers] : Windows) {
    SCOPED_TRACE(testing::Message() << "gap " << Gap);
    Staff(ekWorker, 100, Gap);
    RandSeed = Seed;
    // One answer is enough for two boxes: the first asks about the raise, the second just tells
    // the new wage.
    Host.QueueAnswer(IDYES);
    HandleSalaryDemands();
    const std::vector<std::string> Expected = {
        "Dělníci mají moc malý plat, a proto chtějí odejít. Odejít chce " + IntToStr(Leavers) +
            " dělníků. Zvýšíš jim plat?",
        "Plat dělníka je tedy " + IntToStr(2250 + Gap) + "Kč."};
    EXPECT_EQ(NewBoxTexts(), Expected);
    EXPECT_EQ(Host.Boxes.back().Caption, "Platy");
    // The raise goes to the full demand, not just to the end of the tolerated 250, and with it
    // granted nobody leaves.
    EXPECT_EQ(State.EmployeeWage[ekWorker], 2250 + Gap);
    EXPECT_EQ(State.EmployeeCount[ekWorker], 100);
  }
}

TEST_F(SalaryDemandsTest, WithAutomaticRaisesEveryDemandIsMetSilently) {
  // The gaps below take one value from each of the five windows, so that no window asks or draws
  // once raises are automatic. The wage still has to reach the demand.
  Config.AutoRaiseWages = 1;
  for (int Kind = ekWorker; Kind <= ekVet; ++Kind)
    for (int64_t Gap : {1, 400, 800, 1300, 1800}) {
      SCOPED_TRACE(testing::Message() << "kind " << Kind << ", gap " << Gap);
      Staff(Kind, 20, Gap);
      RandSeed = 77;
      HandleSalaryDemands();
      EXPECT_EQ(State.EmployeeWage[Kind], 2250 + Gap);
      EXPECT_EQ(RandSeed, 77u);
      EXPECT_TRUE(NewLogTexts().empty());
      EXPECT_TRUE(Host.Boxes.empty());
    }
}

TEST_F(SalaryDemandsTest, OneEmployeeNeverLeavesAndSaysSoOnlyWhenMinorEventsAreShown) {
  const char* const Texts[] = {
      "Dělníci chtějí zvýšit plat, ale zatím nikdo nechce odejít. Takže ho zvyšovat nemusíš.",
      "Zaměstanci elektrárny chtějí zvýšit plat, ale zatím nikdo nechce odejít. Takže ho zvyšovat nemusíš.",
      "Zaměstanci vodárny chtějí zvýšit plat, ale zatím nikdo nechce odejít. Takže ho zvyšovat nemusíš.",
      "Veterináři chtějí zvýšit plat, ale zatím nikdo nechce odejít. Takže ho zvyšovat nemusíš.",
  };
  // A draw over one employee can give nothing but 0, so no seed is fixed here. The log line and
  // the one call of ProcessMessages come with either setting; the setting decides about the box
  // alone.
  for (uint8_t Shown : {0, 1})
    for (int Kind = ekWorker; Kind <= ekVet; ++Kind) {
      SCOPED_TRACE(testing::Message() << "kind " << Kind << ", minor events " << int(Shown));
      Config.ShowMinorEvents = Shown;
      Staff(Kind, 1, 5000, 3);
      const int CallsBefore = Host.ProcessMessagesCalls;
      HandleSalaryDemands();
      EXPECT_EQ(NewLogTexts().size(), 1u);
      EXPECT_EQ(Host.ProcessMessagesCalls, CallsBefore + 1);
      // Texts is indexed by kind, so its order must stay that of the kinds from ekWorker to ekVet.
      EXPECT_EQ(NewBoxTexts(), Shown ? std::vector<std::string>{Texts[Kind]} : std::vector<std::string>{});
      EXPECT_EQ(State.EmployeeWage[Kind], 2000);
      EXPECT_EQ(State.FreeWorkUnits[Kind], 3);
    }
}

// One refusal from question to outcome. FreeBefore and FreeAfter are work units, not people: a
// worker who leaves takes 10 units to replace, one of the other staff takes 1.
struct TRefusalCase {
  int Kind;
  int32_t Leavers;
  int32_t FreeBefore;
  std::vector<int> Answers;  // to the raise, then to the hiring question
  int32_t FreeAfter;
  int32_t WageAfter;
  std::vector<std::string> Bookings;
  std::vector<std::string> Boxes;
};

TEST_F(SalaryDemandsTest, ARefusedRaiseIsCoveredByFreeStaffNewPeopleOrTheRaiseAfterAll) {
  const std::string Hired = "Odečteno -2000 Kč, druh číslo 6";
  // Three workers leaving need 30 units. With 30 free the gap is closed at no cost; with 23 one
  // worker is hired, and 23 + 10 - 30 = 3 units stay free. Each hire is a booking of its own, so
  // four power staff leaving with 1 free give three bookings. Refusing the hiring as well grants
  // the raise to 4050 and leaves the free units alone.
  const TRefusalCase Cases[] = {
      {ekWorker, 3, 30, {IDNO}, 0, 2000, {},
       {"Dělníci mají moc malý plat, a proto chtějí odejít. Odejít chce 3 dělníků. Zvýšíš jim plat?",
        "Volní dělníci nahradili pracující, kteří odešli, a vše jde zase dál..."}},
      {ekWorker, 3, 23, {IDNO, IDYES}, 3, 2000, {Hired},
       {"Dělníci mají moc malý plat, a proto chtějí odejít. Odejít chce 3 dělníků. Zvýšíš jim plat?",
        "Nemáš volné dělníky, kteří by pracovali místo těchto. Buď najmeš nové nebo zvýšíš plat. Chceš je najmout?",
        "Najmul si tedy nové dělníky. Myslím si ale, že levnější bylo zvýšit jim plat."}},
      {ekWorker, 2, 0, {IDNO, IDYES}, 0, 2000, {Hired, Hired},
       {"Dělníci mají moc malý plat, a proto chtějí odejít. Odejít chce 2 dělníků. Zvýšíš jim plat?",
        "Nemáš volné dělníky, kteří by pracovali místo těchto. Buď najmeš nové nebo zvýšíš plat. Chceš je najmout?",
        "Najmul si tedy nové dělníky. Myslím si ale, že levnější bylo zvýšit jim plat."}},
      {ekPowerStaff, 4, 1, {IDNO, IDYES}, 0, 2000, {Hired, Hired, Hired},
       {"Zaměstanci elektrárny mají moc malý plat, a proto chtějí odejít. Odejít chce 4 zaměstanců elektrárny. "
        "Zvýšíš jim plat?",
        "Nemáš volné zaměstance elektrárny, kteří by pracovali místo těchto. Buď najmeš nové nebo zvýšíš plat. "
        "Chceš je najmout?",
        "Najmul si tedy nové zaměstance elektrárny. Myslím si ale, že levnější bylo zvýšit jim plat."}},
      {ekWaterStaff, 2, 5, {IDNO}, 3, 2000, {},
       {"Zaměstanci vodárny mají moc malý plat, a proto chtějí odejít. Odejít chce 2 zaměstanců vodárny. "
        "Zvýšíš jim plat?",
        "Volní zaměstanci vodárny nahradili pracující, kteří odešli, a vše jde zase dál..."}},
      {ekWaterStaff, 3, 2, {IDNO, IDNO}, 2, 4050, {},
       {"Zaměstanci vodárny mají moc malý plat, a proto chtějí odejít. Odejít chce 3 zaměstanců vodárny. "
        "Zvýšíš jim plat?",
        "Nemáš volné zaměstance vodárny, kteří by pracovali místo těchto. Buď najmeš nové nebo zvýšíš plat. "
        "Chceš je najmout?",
        "Plat zaměstance vodárny je tedy 4050Kč."}},
      {ekVet, 2, 2, {IDNO}, 0, 2000, {},
       {"Veterináři mají moc malý plat, a proto chtějí odejít. Odejít chce 2 veterinářů. Zvýšíš jim plat?",
        "Volní veterináři nahradili pracující, kteří odešli, a vše jde zase dál..."}},
      {ekVet, 2, 1, {IDNO, IDYES}, 0, 2000, {Hired},
       {"Veterináři mají moc malý plat, a proto chtějí odejít. Odejít chce 2 veterinářů. Zvýšíš jim plat?",
        "Nemáš volné veterináře, kteří by pracovali místo těchto. Buď najmeš nové nebo zvýšíš plat. Chceš je najmout?",
        "Najmul si tedy nové veterináře. Myslím si ale, že levnější bylo zvýšit jim plat."}},
      {ekPowerStaff, 1, 0, {IDYES}, 0, 4050, {},
       {"Zaměstanci elektrárny mají moc malý plat, a proto chtějí odejít. Odejít chce 1 zaměstanců elektrárny. "
        "Zvýšíš jim plat?",
        "Plat zaměstance elektrárny je tedy 4050Kč."}},
  };
  for (const TRefusalCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "kind " << Case.Kind << ", " << Case.Leavers << " leave, "
                                    << Case.FreeBefore << " free");
    // A gap of 1800 or more: as many leave as the draw over the 20 staff says.
    Staff(Case.Kind, 20, 1800, Case.FreeBefore);
    // At this gap the draw is not divided, so the number drawn is the number of leavers; it must
    // stay below 20, the range of the draw.
    RandSeed = SeedForDraw(20, Case.Leavers);
    for (int Answer : Case.Answers) Host.QueueAnswer(Answer);
    HandleSalaryDemands();
    EXPECT_EQ(Bookings(NewLogTexts()), Case.Bookings);
    EXPECT_EQ(NewBoxTexts(), Case.Boxes);
    // An answer left over would mean that a question was not asked, and it would be given to the
    // next case's first question.
    EXPECT_EQ(Host.PendingAnswers(), 0u);
    EXPECT_EQ(State.EmployeeWage[Case.Kind], Case.WageAfter);
    EXPECT_EQ(State.FreeWorkUnits[Case.Kind], Case.FreeAfter);
    // The count stays at 20 on all paths, as those who go are replaced or kept.
    EXPECT_EQ(State.EmployeeCount[Case.Kind], 20);
  }
}

TEST_F(SalaryDemandsTest, TheFourKindsAskInTheirOrder) {
  // Five of each kind keep the draw at 4 or less, which gives no leavers where it is divided by 5.
  // The order of the log lines is what matters here, so the comparison takes the whole list.
  State.EmployeeCount.Items = {5, 5, 5, 5};
  State.EmployeeWageDemand.Items = {2300, 4300, 4300, 3300};
  HandleSalaryDemands();
  EXPECT_EQ(NewLogTexts(), (std::vector<std::string>{"Dělníci chtěli zvýšit plat",
                                                     "Zaměstnanci elektrárny chtěli zvýšit plat",
                                                     "Zaměstanci vodárny chtěli zvýšit plat",
                                                     "Veterináři chtěli zvýšit plat"}));
}

}  // namespace
