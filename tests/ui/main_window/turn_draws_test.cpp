// The draws of whole turns run by "Další čtvrtletí", phase by phase: each phase of the turn's
// table in its place, and within it the ranges of its draws in their order, as the rules of each
// phase give them. Where a draw decides whether more draws follow, the case fixes it.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/rtl.h"
#include "state/buildings/registry.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/draw_trace.h"
#include "support/rigged_draws.h"
#include "turn/frame/phases.h"
#include "turn/frame/quarter_turn.h"
#include "turn_window_fixture.h"

namespace {

struct TNamedPhase {
  TQuarterPhase Phase;
  const char* Name;
};

#define PHASE(Name) {Name, #Name}
const TNamedPhase NamedPhases[] = {
    PHASE(AdvanceCalendar),     PHASE(EndGameAtYearFifty),  PHASE(WriteQuarterLogHeader),
    PHASE(CollectYearlyTaxes),  PHASE(HoldElections),       PHASE(PayQuarterlyAllowances),
    PHASE(WearBuildings),       PHASE(ApplyBabaJagaPenalty), PHASE(ChargeSupplyPurchases),
    PHASE(DriftPopularity),     PHASE(RollLeaderDeaths),    PHASE(HandleSalaryDemands),
    PHASE(PayWages),            PHASE(ProcessChildren),     PHASE(ShowSeasonOnStatusBar),
    PHASE(TurnYoungAnimalsIntoFood), PHASE(RunRandomEvents), PHASE(RunVetEvents),
    PHASE(RunTempleEvents),     PHASE(RunVillageEvents),    PHASE(RunGovernmentEvents),
    PHASE(RunRussiaEvents),     PHASE(RunUsaEvents),        PHASE(RunSanEvents),
    PHASE(RunEfsEvents),        PHASE(WithdrawEfsFavours),  PHASE(AdvanceStory),
    PHASE(SettleAnimalYear),    PHASE(CloseYearAccounts),   PHASE(FeedHousehold),
    PHASE(RunFamilyCrises),     PHASE(KeepDog),             PHASE(ChargeBankInterest),
    PHASE(RescueFromDebt),      PHASE(AdvancePregnancy),    PHASE(WriteQuarterLogFooter),
};
#undef PHASE

void OpenPhaseSection(TQuarterPhase Phase) {
  std::string Name = "a phase outside the table";
  for (const TNamedPhase& Named : NamedPhases)
    if (Named.Phase == Phase) Name = Named.Name;
  TDrawTrace::Running()->BeginSection(Name);
}

// One draw the phase must make: its range, and the result the case fixes when the draws that
// follow depend on it.
struct TExpectedDraw {
  int32_t Range;
  int32_t Fixed = -1;
};
using TDraws = std::vector<TExpectedDraw>;

TDraws Times(int Count, int32_t Range) { return TDraws(Count, {Range}); }
TDraws operator+(TDraws First, const TDraws& Then) {
  First.insert(First.end(), Then.begin(), Then.end());
  return First;
}

struct TPhaseDraws {
  const char* Phase;
  TDraws Draws;
};

// DriftPopularity: village Random(5), government Random(10), then Random(30) for EFS, Russia,
// church, USA, SAN, U.F.O.; RollLeaderDeaths: Random(100) for each of its five parties.
const TDraws Drift = TDraws{{5}, {10}} + Times(6, 30);
const TDraws LeaderDeaths = Times(5, 100);
// AdvanceStory: the draws of the 22 steps (steps 8 and 9 have none), every quarter.
const TDraws StorySteps = TDraws{{3}, {3}, {5}, {10}, {10}, {10}, {2}, {5}, {5}, {30}} + Times(10, 3);
// RunRandomEvents, events 1 to 9: found money and food, lost food, family expenses.
const TDraws FoundAndLost = {{50}, {250}, {500}, {40}, {200}, {80}, {400}, {60}, {600}};

// A farm straight from the new game, in the spring of year 1: five buildings, one worker paid
// what he asks, no family, no party but the village, living standard 3.
std::vector<TPhaseDraws> FreshFarmDraws() {
  return {
      {"AdvanceCalendar", {}},
      {"EndGameAtYearFifty", {}},
      {"WriteQuarterLogHeader", {}},
      {"CollectYearlyTaxes", {}},
      {"HoldElections", {}},
      {"PayQuarterlyAllowances", {}},
      {"WearBuildings", Times(5, 3)},
      {"ApplyBabaJagaPenalty", {}},
      {"ChargeSupplyPurchases", {}},
      {"DriftPopularity", Drift},
      {"RollLeaderDeaths", LeaderDeaths},
      {"HandleSalaryDemands", {}},
      {"PayWages", {}},
      {"ProcessChildren", {}},
      {"ShowSeasonOnStatusBar", {}},
      {"TurnYoungAnimalsIntoFood", {}},
      // The marten (r = 25), the witch (r = 50) and the fire (r = 39) would draw more: they stay
      // away. No parcel (standard 5 or less), no night visitors (2 or more), no Ilja (neither
      // Kostěj nor the witch); Kostěj's first visit asks only a question.
      {"RunRandomEvents",
       FoundAndLost + TDraws{{50, 0}, {20000}, {5000}, {100, 0}, {100}, {50, 0}, {40}, {30}, {500}, {100}}},
      {"RunVetEvents", {{30}}},     // no station: no row draws
      {"RunTempleEvents", {{30}}},  // no temple: no row draws
      {"RunVillageEvents", {{30}}},  // popularity 5: no rows
      {"RunGovernmentEvents", {{30}}},
      {"RunRussiaEvents", {{30}}},
      {"RunUsaEvents", {{30}}},
      {"RunSanEvents", {{30}}},
      {"RunEfsEvents", {{30}}},
      {"WithdrawEfsFavours", {}},
      {"AdvanceStory", StorySteps},  // before year 20 no invitations
      {"SettleAnimalYear", {}},
      {"CloseYearAccounts", {}},
      {"FeedHousehold", {}},  // 500 food fits the warehouse
      {"RunFamilyCrises", {{3}}},
      {"KeepDog", {}},
      {"ChargeBankInterest", {}},
      {"RescueFromDebt", {}},
      {"AdvancePregnancy", {}},
      {"WriteQuarterLogFooter", {}},
  };
}

// The farm in the winter of year 39, so that the turn opens year 40 (village and parliament
// elections, the animal year, inflation, interest): every party founded and the story told, an
// EFS member out of favour, a wife expecting, three children (a son and a daughter of age), a
// dog, Kostěj after two visits, the witch's cottage on the second plot, vet stations and a
// temple, workers who want more, and more food than the warehouse holds.
void SetUpRichFarm() {
  TGameState& S = State;
  S.Year = 39;
  S.Season = ssWinter;
  S.Money = 20000000;
  S.Debt = 100000;
  for (uint8_t Party : {ptGovernment, ptEfs, ptRussia, ptUsa, ptSan}) S.PartyExists[Party] = 1;
  S.PartyPopularity[ptEfs] = 0;
  S.EfsMember = 1;
  S.GovTaxRate = 5;
  S.EfsTaxRate = 5;
  S.StoryFlag1 = 1;
  S.StoryFlag11 = 1;
  S.RussiaStoryStage = 3;
  S.UsaStoryStage = 5;
  S.SanStoryStage = 6;
  for (int Place = 2; Place <= 5; ++Place) S.DatingPlaceOpen[Place] = 1;
  S.PartnerStatus = psWife;
  S.PartnerPopularity = 8;
  S.Pregnancy = 3;
  const struct {
    const char* Name;
    bool Male;
    uint8_t Age;
    uint8_t BirthSeason;
  } Children[] = {{"Petr", true, 19, ssSummer}, {"Eva", false, 20, ssAutumn}, {"Jana", false, 5, ssSummer}};
  for (const auto& Child : Children) {
    const int Slot = S.ChildCount++;
    S.ChildName[Slot] = Child.Name;
    S.ChildIsMale[Slot] = Child.Male;
    S.ChildAge[Slot] = Child.Age;
    S.ChildBirthSeason[Slot] = Child.BirthSeason;
    S.ChildPopularity[Slot] = 10;
  }
  S.DogAge = 3;
  S.KostejVisits = 2;
  S.BabaJagaPresent = 1;
  S.EmployeeCount[ekWorker] = 10;
  S.EmployeeWageDemand[ekWorker] = 2500;
  S.Food = 50000;
  for (uint8_t Tile : {61, 63, 85}) AddBuilding(bkVetStation, 100, 0, 0, 0, Tile, 1, 1);
  AddBuilding(bkTemple, 100, 0, 0, 0, 87, 1, 1);
  S.PlotCount = 2;
  AddBuilding(bkCowBarn, 100, 0, 0, 0, 20, 2, 10);
  AddBuilding(bkCottage, 100, 0, 0, 0, 40, 2, 0);
}

std::vector<TPhaseDraws> RichFarmDraws() {
  return {
      {"AdvanceCalendar", {}},
      {"EndGameAtYearFifty", {}},
      {"WriteQuarterLogHeader", {}},
      {"CollectYearlyTaxes", {}},
      {"HoldElections", {{2}, {2}}},  // 40: the village and the parliament, not the EFS
      {"PayQuarterlyAllowances", {}},
      {"WearBuildings", Times(11, 3)},  // the witch's cottage draws too
      {"ApplyBabaJagaPenalty", {}},
      {"ChargeSupplyPurchases", {}},
      {"DriftPopularity", Drift},
      {"RollLeaderDeaths", LeaderDeaths},
      {"HandleSalaryDemands", {{10}}},  // 10 workers, demand 500 over the wage
      {"PayWages", {}},
      {"ProcessChildren", {{100}, {100}}},  // the son's takeover, the daughter's proposal
      {"ShowSeasonOnStatusBar", {}},
      {"TurnYoungAnimalsIntoFood", {}},
      // The marten comes and draws how many hens it eats; the fire stays away. Living standard 7:
      // the parcel, no night visitors. Ilja, as the witch is here (who therefore does not come);
      // Kostěj's third visit is Random(50 div 2).
      {"RunRandomEvents", FoundAndLost + TDraws{{50, 25}, {20}, {20000}, {5000}, {300}, {20}, {25},
                                                {50, 0}, {40}, {30}, {500}, {100}}},
      {"RunVetEvents", {{30, 8}, {5}}},     // three stations: the lepers, 500 × 3 × (Random(5) + 5)
      {"RunTempleEvents", {{30, 1}, {5}}},  // one temple: 1 + 4 + Random(5) pilgrims
      {"RunVillageEvents", {{30}}},         // 5, whatever the elections and the drift did
      {"RunGovernmentEvents", {{30}}},
      {"RunRussiaEvents", {{30}}},
      {"RunUsaEvents", {{30}}},
      {"RunSanEvents", {{30}}},
      {"RunEfsEvents", {{30, 1}, {5}}},  // level 0 or, drifted, 1: the fine's Random(5)
      {"WithdrawEfsFavours", {}},
      {"AdvanceStory", StorySteps + TDraws{{8}, {10}}},  // and the two invitations
      {"SettleAnimalYear", {}},
      {"CloseYearAccounts", {{5}}},  // inflation with the state
      {"FeedHousehold", {{11}}},     // the food above the warehouse rots
      {"RunFamilyCrises", {{3}, {5}, {5}, {5}}},
      {"KeepDog", {}},
      {"ChargeBankInterest", {}},
      {"RescueFromDebt", {}},
      {"AdvancePregnancy", {{2}}},
      {"WriteQuarterLogFooter", {}},
  };
}

// One line per phase: its name and the ranges of its draws (traced or expected).
template <class TPhases, class TName, class TDrawsOf>
std::vector<std::string> Lines(const TPhases& Phases, TName NameOf, TDrawsOf DrawsOf) {
  std::vector<std::string> Result;
  for (const auto& Phase : Phases) {
    std::string Line = NameOf(Phase);
    for (const auto& Draw : DrawsOf(Phase)) Line += " " + std::to_string(Draw.Range);
    Result.push_back(Line);
  }
  return Result;
}

std::vector<std::string> Lines(const std::vector<TPhaseDraws>& Phases) {
  return Lines(Phases, [](const TPhaseDraws& Phase) { return std::string(Phase.Phase); },
               [](const TPhaseDraws& Phase) -> const TDraws& { return Phase.Draws; });
}

std::vector<std::string> Lines(const std::vector<TDrawSection>& Sections) {
  return Lines(Sections, [](const TDrawSection& Section) { return Section.Name; },
               [](const TDrawSection& Section) -> const std::vector<TTracedDraw>& { return Section.Draws; });
}

// The seed that makes the fixed draws come out, each at its place in the whole turn.
uint32_t SeedFor(const std::vector<TPhaseDraws>& Phases) {
  std::vector<TWantedDraw> Wanted;
  int Position = 0;
  for (const TPhaseDraws& Phase : Phases)
    for (const TExpectedDraw& Draw : Phase.Draws) {
      if (Draw.Fixed >= 0) Wanted.push_back({Position, Draw.Range, Draw.Fixed});
      ++Position;
    }
  return SeedForDraws(Wanted);
}

class TurnDrawsTest : public TurnWindowTest {
 protected:
  // The turn's draws, in one section per phase; the first holds those before any phase.
  std::vector<TDrawSection> TracedTurn(uint32_t Seed) {
    struct TPhaseWatch {
      TPhaseWatch() { SetPhaseWatcher(&OpenPhaseSection); }
      ~TPhaseWatch() { SetPhaseWatcher(nullptr); }
    };
    RandSeed = Seed;
    TDrawTrace Trace;
    const TPhaseWatch Watch;
    RunTurn();
    return Trace.Sections();
  }

  void ExpectTurnDraws(const std::vector<TPhaseDraws>& Expected) {
    const std::vector<TDrawSection> Sections = TracedTurn(SeedFor(Expected));
    ASSERT_FALSE(Sections.empty());
    EXPECT_TRUE(Sections.front().Draws.empty()) << "draws before the first phase";
    const std::vector<TDrawSection> Phases(Sections.begin() + 1, Sections.end());
    const std::vector<std::string> Traced = Lines(Phases);
    const std::vector<std::string> Wanted = Lines(Expected);
    for (size_t Phase = 0; Phase < std::max(Traced.size(), Wanted.size()); ++Phase)
      EXPECT_EQ(Phase < Traced.size() ? Traced[Phase] : "(no phase)", Phase < Wanted.size() ? Wanted[Phase] : "(no phase)")
          << "phase " << Phase + 1 << " and its draws";
    if (Traced != Wanted) return;  // told line by line above
    // The fixed draws came out as fixed, so the branches taken are the ones the case names.
    for (size_t Phase = 0; Phase < Expected.size(); ++Phase)
      for (size_t Draw = 0; Draw < Expected[Phase].Draws.size(); ++Draw) {
        const int32_t Fixed = Expected[Phase].Draws[Draw].Fixed;
        if (Fixed >= 0) {
          EXPECT_EQ(Phases[Phase].Draws[Draw].Result, Fixed) << Expected[Phase].Phase << ", draw " << Draw;
        }
      }
  }
};

TEST_F(TurnDrawsTest, AFreshFarmOfYearOne) {
  ExpectTurnDraws(FreshFarmDraws());
  EXPECT_EQ(State.Season, ssSummer);
}

TEST_F(TurnDrawsTest, ARichFarmOpeningYearForty) {
  SetUpRichFarm();
  ExpectTurnDraws(RichFarmDraws());
  EXPECT_EQ(State.Year, 40);
  EXPECT_EQ(State.ChildCount, 4);  // the birth came
}

}  // namespace
