// "Další čtvrtletí": one quarter of the running game.
#include <array>

#include "turn/frame/phases.h"
#include "turn/frame/guard.h"
#include "turn/frame/quarter_turn.h"

namespace {

// The turn in its fixed order; every phase runs at most once.
constexpr std::array<TQuarterPhase, 36> QuarterPhases = {
    AdvanceCalendar,           //  1
    EndGameAtYearFifty,        //  2
    WriteQuarterLogHeader,     //  3
    CollectYearlyTaxes,        //  4
    HoldElections,             //  5
    PayQuarterlyAllowances,    //  6
    WearBuildings,             //  7
    ApplyBabaJagaPenalty,      //  8
    ChargeSupplyPurchases,     //  9
    DriftPopularity,           // 10
    RollLeaderDeaths,          // 11
    HandleSalaryDemands,       // 12
    PayWages,                  // 13
    ProcessChildren,           // 14
    ShowSeasonOnStatusBar,     // 15
    TurnYoungAnimalsIntoFood,  // 16
    RunRandomEvents,           // 17
    RunVetEvents,              // 18
    RunTempleEvents,           // 19
    RunVillageEvents,          // 20
    RunGovernmentEvents,       // 21
    RunRussiaEvents,           // 22
    RunUsaEvents,              // 23
    RunSanEvents,              // 24
    RunEfsEvents,              // 25
    WithdrawEfsFavours,        // 26
    AdvanceStory,              // 27
    SettleAnimalYear,          // 28
    CloseYearAccounts,         // 29
    FeedHousehold,             // 30
    RunFamilyCrises,           // 31
    KeepDog,                   // 32
    ChargeBankInterest,        // 33
    RescueFromDebt,            // 34
    AdvancePregnancy,          // 35
    WriteQuarterLogFooter,     // 36
};

TPhaseWatcher PhaseWatcher = nullptr;

}  // namespace

void SetPhaseWatcher(TPhaseWatcher Watcher) { PhaseWatcher = Watcher; }

void RunQuarterTurn() {
  if (!GameIsRunning() || TurnIsRunning()) return;
  TRunningTurn Turn;
  for (TQuarterPhase Phase : QuarterPhases) {
    if (PhaseWatcher) PhaseWatcher(Phase);
    Phase();
    // Year 50, bankruptcy and the fatal events end the game through ShowGameOver, which takes
    // the building list away: the turn ends with the game, with no footer and no refresh.
    if (!GameIsRunning()) return;
  }
}
