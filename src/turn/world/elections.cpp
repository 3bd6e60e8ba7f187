// Elections, the popularity drift and the leaders' deaths: the world moving the player's
// popularity with the parties without any act of the player.
#include <array>
#include <cstdint>
#include <string>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "turn/frame/boxes.h"
#include "turn/frame/event_context.h"
#include "turn/frame/phases.h"
#include "turn/world/popularity_pull.h"

namespace {

// The village is always there; the other parties only once the story has founded them.
bool PartyIsThere(uint8_t Party) { return Party == ptVillage || State.PartyExists[Party] != 0; }

// Draws r into the turn's event context, which these phases use as scratch.
int64_t DrawRoll(int32_t Range) {
  TurnEvents.EventRoll = Random(Range);
  return TurnEvents.EventRoll;
}

// The party's popularity pulled by Table; returns the new value.
uint8_t PullPopularity(uint8_t Party, TPopularityPull Table) {
  uint8_t& Popularity = State.PartyPopularity[Party];
  Popularity = PulledPopularity(Table, Popularity);
  return Popularity;
}

struct TElection {
  int32_t EveryYears;
  uint8_t Party;
  TPopularityPull Table;
  const char* Announcement;
  const char* LogLine;
  const char* Unchanged;
  const char* ChangedBeforeValue;
};

constexpr std::array<TElection, 3> Elections = {{
    {4, ptVillage, ppVillageElection, "Proběhly volby do obecního zastupitelstva.",
     "Proběhly volby do obecního zastupitelstva",
     "Starosta zůstal stejný, takže máš u obce stále stejnou oblibu.",
     "Starosta se změnil, a proto je teď máš oblibu u obce "},
    {5, ptGovernment, ppGovernmentElection, "Proběhly volby do parlamentu.", "Proběhly volby do parlamentu",
     "Vláda zůstala prakticky stejná, takže u ní máš stále stejnou oblibu.",
     "Vláda se celá změnila, a proto máš teď oblibu u vlády "},
    {9, ptEfs, ppEfsElectionOrLeaderDeath, "Proběhly volby do vedení EFS.", "Proběhly volby do vedení EFS",
     "Vedení zůstalo prakticky stejné, takže máš u EFS stále stejnou oblibu.",
     "Vedení EFS se podstatně změnilo, a proto máš teď oblibu u EFS "},
}};

constexpr const char* ElectionCaption = "Volby";

void HoldElection(const TElection& Election) {
  if (State.Year % Election.EveryYears != 0 || !PartyIsThere(Election.Party)) return;
  ShowInformation(Election.Announcement, ElectionCaption);
  WriteLog(Election.LogLine);
  if (DrawRoll(2) == 0) {
    ShowInformation(Election.Unchanged, ElectionCaption);
    return;
  }
  const uint8_t Popularity = PullPopularity(Election.Party, Election.Table);
  ShowInformation(Election.ChangedBeforeValue + IntToStr(Popularity) + ".", ElectionCaption);
}

// Not by party number: each party has its own place, draw and hit.
struct TDrift {
  uint8_t Party;
  int32_t Range;
  int64_t Hit;
};

constexpr std::array<TDrift, 8> Drifts = {{
    {ptVillage, 5, 1},
    {ptGovernment, 10, 3},
    {ptEfs, 30, 7},
    {ptRussia, 30, 12},
    {ptChurch, 30, 16},
    {ptUsa, 30, 21},
    {ptSan, 30, 24},
    {ptUfo, 30, 28},
}};

struct TLeaderDeath {
  uint8_t Party;
  int64_t Hit;
  const char* Caption;
  const char* TextBeforeValue;
  const char* LogLine;
};

constexpr std::array<TLeaderDeath, 5> LeaderDeaths = {{
    {ptRussia, 18, "Rusko",
     "Zemřel mocný car veliké Rusi! Na pohřeb mu přišly milióny lidí. U jeho nástupce máš teď oblibu ",
     "Zemřel ruský car"},
    {ptUsa, 37, "USA",
     "Zemřel americký prezident! Po celé Evropě vypukly mohutné oslavy. Ale jeho nástupce bude stejně tvrdý, máš "
     "teď u něj oblibu ",
     "Zemřel americký prezident"},
    {ptChurch, 59, "Církev",
     "Zemřel hlavní představitel církve! Na pohřeb se sešly milióny věřících. U jeho nástupce máš teď oblibu ",
     "Zemřel hlavní představitel církve"},
    {ptSan, 79, "SAN",
     "Zemřel vůdce celého SANu! Celou Afriku zaplavila vlna smutku. U jeho nástupce máš teď oblibu ",
     "Zemřel vůdce SANu"},
    {ptUfo, 96, "UFO",
     "Zemřel hlavní vůdce mimozemšťanů! Tělo bylo převezeno na jeho rodnou planetu, kde byl pohřben. U jeho "
     "nástupce máš teď oblibu ",
     "Zemřel vůdce mimozemšťanů"},
}};

}  // namespace

void HoldElections() {
  if (State.Season != ssSpring) return;
  for (const TElection& Election : Elections) HoldElection(Election);
}

// Every draw is made, for parties that do not exist too, so that the later draws of the turn
// stay where they are.
void DriftPopularity() {
  for (const TDrift& Drift : Drifts) {
    Application->ProcessMessages();
    if (DrawRoll(Drift.Range) == Drift.Hit && PartyIsThere(Drift.Party)) PullPopularity(Drift.Party, ppDrift);
  }
}

void RollLeaderDeaths() {
  for (const TLeaderDeath& Death : LeaderDeaths) {
    Application->ProcessMessages();
    if (DrawRoll(100) != Death.Hit || !PartyIsThere(Death.Party)) continue;
    const uint8_t Popularity = PullPopularity(Death.Party, ppEfsElectionOrLeaderDeath);
    ShowInformation(Death.TextBeforeValue + IntToStr(Popularity) + ".", Death.Caption);
    WriteLog(Death.LogLine);
  }
}
