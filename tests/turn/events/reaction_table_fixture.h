#pragma once
// Runs one row of a reaction table as the turn would, with chosen draws inside the row and
// queued answers, and gathers what the player saw and what was booked.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/game_state.h"
#include "support/next_draws.h"
#include "turn/events/skeleton.h"
#include "turn_fixture.h"

struct TRowOutcome {
  std::vector<std::string> Boxes, Bookings;
  std::vector<std::string> Captions;
  int64_t MoneyAtFirstBox = 0;
};

class ReactionTableTest : public TurnTest {
 protected:
  // A building appended to the list as it stands: needs met, at the stability, with free places.
  static void AddStanding(uint8_t Kind, uint8_t Stability, uint16_t FreePlaces = 0) {
    TBuilding Building;
    Building.Kind = Kind;
    Building.Stability = Stability;
    Building.FreePlaces = FreePlaces;
    State.Buildings.Append(Building);
  }
  // The log line of a booking of Amount as money kind Kind.
  static std::string Booked(int64_t Amount, int Kind = 7) {
    return (Amount < 0 ? "Odečteno " : "Přičteno ") + IntToStr(Amount) + " Kč, druh číslo " + IntToStr(Kind);
  }

  TRowOutcome RunRow(const TReactionPhase& Phase, int64_t Level, int64_t Roll, const std::vector<TDraw>& Draws = {},
                     const std::vector<int>& Answers = {}) {
    NewLogTexts();
    NewBoxTexts();
    TRowOutcome Outcome;
    Outcome.MoneyAtFirstBox = State.Money;
    bool FirstBox = true;
    Host.OnBox = [&](const TMessageBoxRecord& Box) {
      if (FirstBox) Outcome.MoneyAtFirstBox = State.Money;
      FirstBox = false;
      Outcome.Captions.push_back(Box.Caption);
    };
    for (int Answer : Answers) Host.QueueAnswer(Answer);
    SetNextDraws(Draws);
    RunReactionRow(Phase, Level, Roll);
    Host.OnBox = nullptr;
    EXPECT_EQ(Host.PendingAnswers(), 0u) << "a queued answer found no question";
    Outcome.Boxes = NewBoxTexts();
    Outcome.Bookings = Bookings(NewLogTexts());
    return Outcome;
  }
};
