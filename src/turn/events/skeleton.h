#pragma once
// One skeleton for every reaction phase (vet stations, temples, the village and the parties):
// one draw r = Random(30), one log line, a level, and the row of that level whose r range holds
// r. A phase is a small description and one table; the skeleton knows no party.
#include <cstdint>
#include <vector>

// The box text of a row: a numbered text of FormatEventText, or a literal written with the same
// placeholders ("Na oltáři tvého chrámu se objevilo {A} Kč.").
struct TEventText {
  TEventText(int Id) : Id(Id) {}
  TEventText(const char* Literal) : Literal(Literal) {}
  int Id = -1;
  const char* Literal = nullptr;
};

struct TReactionRow;
// The row's box with its text as the event context stands now, as an information box.
void ShowRowBox(const TReactionRow& Row);

// What a row does once its condition holds, in the order the table gives; it shows the row's
// box itself where that order puts it. A row that ends the game shows its box, calls
// ShowGameOver and returns: nothing of the turn runs after it.
using TRowEffect = void (*)(const TReactionRow& Row);
// A further gate tested before anything is shown; when it fails the row does nothing.
using TRowCondition = bool (*)();

struct TReactionRow {
  uint8_t First, Last;  // the values of r the row runs for
  TEventText Text;
  const char* Caption;
  TRowEffect Effect = ShowRowBox;  // by default the row only shows its box
  TRowCondition Condition = nullptr;
};

// By level: the rows of each level, in any order; a level with no rows has no event.
using TReactionLevel = std::vector<TReactionRow>;
using TReactionTable = std::vector<TReactionLevel>;

inline constexpr int NoLevel = -1;

struct TReactionPhase {
  const char* LogWords;  // the log line's words before the number: "Veterina - počet: "
  // Station phases: the building kind whose working capacity n is counted into EventCount before
  // the draw, and the level of n. Party phases count nothing and have no class.
  int CountedKind;
  int (*StationClass)(int64_t Count);
  // Party phases: the party whose popularity is logged and is the level (0..10), and a gate
  // beyond its existence (the EFS's membership) or none.
  uint8_t Party;
  bool (*Gate)();
  const TReactionTable* Table;
};

// Station phases log every turn and have no gate.
TReactionPhase StationPhase(const char* LogWords, uint8_t BuildingKind, int (*StationClass)(int64_t Count),
                            const TReactionTable& Table);
// Party phases draw every turn; the log line and the events need the party (the village always
// exists) and the gate, if any.
TReactionPhase PartyPhase(const char* LogWords, uint8_t Party, const TReactionTable& Table,
                          bool (*Gate)() = nullptr);

// The whole phase: messages, the draw, the log line, the gate, the level and its row.
void RunReactionPhase(const TReactionPhase& Phase);
// Only the row: r := Roll, then the row of the level that holds it. For a station phase Level is
// the station count n, which goes into EventCount and picks the class; for a party phase it is
// the popularity.
void RunReactionRow(const TReactionPhase& Phase, int64_t Level, int64_t Roll);
