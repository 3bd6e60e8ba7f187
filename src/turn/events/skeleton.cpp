/*
 * Runs one reaction phase from its description: it draws a roll, logs it, turns a count or a
 * popularity into a level and runs at most one table row of that level. RunReactionPhase does the
 * drawing and gating, then hands over to RunReactionRow, which can also be entered directly with a
 * chosen level and roll. The count and the roll reach the log line and the effects through the
 * shared TurnEvents, so they are stored there before either reads them.
 */
#include "turn/events/skeleton.h"

#include <string>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/buildings/capacity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "turn/events/event_texts.h"
#include "turn/frame/boxes.h"
#include "turn/frame/event_context.h"

namespace {

constexpr int NoStations = -1;
constexpr int ReactionDrawRange = 30;
constexpr int64_t HighestPopularity = 10;

// The village has no entry in PartyExists: it is always there.
bool PartyIsThere(uint8_t Party) { return Party == ptVillage || State.PartyExists[Party] != 0; }

bool IsStationPhase(const TReactionPhase& Phase) { return Phase.CountedKind != NoStations; }

void WriteReactionLog(const TReactionPhase& Phase, int64_t Number) {
  WriteLog(Phase.LogWords + IntToStr(Number) + " náhoda č." + IntToStr(TurnEvents.EventRoll));
}

int PartyLevel(int64_t Popularity) {
  // A popularity byte outside 0..10, such as 255, gives NoLevel, which RunLevelRow turns into no
  // event.
  return Popularity >= 0 && Popularity <= HighestPopularity ? static_cast<int>(Popularity) : NoLevel;
}

void RunLevelRow(const TReactionTable& Table, int Level, int64_t Roll) {
  TurnEvents.EventRoll = Roll;
  if (Level < 0 || static_cast<size_t>(Level) >= Table.size()) return;
  for (const TReactionRow& Row : Table[Level]) {
    if (Roll < Row.First || Roll > Row.Last) continue;
    // A failed condition ends the search: no later row is tried, even if its range also holds the
    // roll.
    if (Row.Condition && !Row.Condition()) return;
    Row.Effect(Row);
    return;
  }
}

}  // namespace

void ShowRowBox(const TReactionRow& Row) {
  std::string Text;
  // A literal wins over the number. The text is resolved only now, so an effect must set the
  // values it names before calling this.
  if (Row.Text.Literal) {
    Text = SpliceEventText(Row.Text.Literal);
  } else {
    FormatEventText(static_cast<uint8_t>(Row.Text.Id), Text);
  }
  ShowInformation(Text, Row.Caption);
}

TReactionPhase StationPhase(const char* LogWords, uint8_t BuildingKind, int (*StationClass)(int64_t Count),
                            const TReactionTable& Table) {
  return {LogWords, BuildingKind, StationClass, ptVillage, nullptr, &Table};
}

TReactionPhase PartyPhase(const char* LogWords, uint8_t Party, const TReactionTable& Table, bool (*Gate)()) {
  return {LogWords, NoStations, nullptr, Party, Gate, &Table};
}

void RunReactionPhase(const TReactionPhase& Phase) {
  TTurnEvents& Events = TurnEvents;
  Application->ProcessMessages();
  if (IsStationPhase(Phase)) {
    Events.EventCount = GetFreeCapacity(static_cast<uint8_t>(Phase.CountedKind));
    Events.EventRoll = Random(ReactionDrawRange);
    WriteReactionLog(Phase, Events.EventCount);
    RunReactionRow(Phase, Events.EventCount, Events.EventRoll);
    return;
  }
  // The draw comes before any test, so that every turn draws once per party phase.
  Events.EventRoll = Random(ReactionDrawRange);
  Application->ProcessMessages();
  if (!PartyIsThere(Phase.Party)) return;
  const uint8_t Popularity = State.PartyPopularity[Phase.Party];
  WriteReactionLog(Phase, Popularity);
  // The gate comes after the log line, so a closed gate still leaves the line in the log.
  if (Phase.Gate && !Phase.Gate()) return;
  RunReactionRow(Phase, Popularity, Events.EventRoll);
}

void RunReactionRow(const TReactionPhase& Phase, int64_t Level, int64_t Roll) {
  if (IsStationPhase(Phase)) {
    TurnEvents.EventCount = Level;
    RunLevelRow(*Phase.Table, Phase.StationClass(Level), Roll);
  } else {
    RunLevelRow(*Phase.Table, PartyLevel(Level), Roll);
  }
}
