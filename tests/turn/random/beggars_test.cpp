/*
 * Checks the beggars' visit, where the roll picks one of two stories and a single yes or no
 * decides how it ends. In one story letting them in is fatal, in the other turning them away is.
 * Each case starts a new game, queues its answer, runs the event and then reads the boxes, the log
 * and whether the building list still exists, which tells a finished game from a running one.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/host.h"
#include "state/game_state.h"
#include "support/new_game_state.h"
#include "turn/random/random_events.h"
#include "turn_fixture.h"

namespace {

using BeggarsTest = TurnTest;

struct TBeggarsCase {
  // 5000 brings the sick beggars and 15000 the gods in disguise; the right answer to one is the
  // wrong answer to the other.
  int32_t Roll;
  int Answer;
  // Since the question is box 0, this is also the index of the story's last box.
  size_t Boxes;  // besides the question
  std::string LastBox, Log;
  // Compared only when the game goes on, so the 0 in the fatal cases is never checked.
  int64_t Money;
  bool GameOver;
};

TEST_F(BeggarsTest, TheFourAnswersAndTheTwoThatEndTheGame) {
  const TBeggarsCase Cases[] = {
      {5000, IDYES, 6,
       "Vešla dovnitř, protože viděla venku před domem mrtvá těla těch dvou tajemných, neznámým virem nakažených "
       "žebráků.",
       "Pustil jsi do domu žebráky", 0, true},
      {5000, IDNO, 3,
       "A soused byl mrtvý taky. Oba žebráci totiž přenášeli vysoce infekční smrtelnou nemoc. Ještě že jste je "
       "vyhnali!",
       "Nepustil jsi do domu žebráky", 0, false},
      {15000, IDYES, 4,
       "No a tak vám tedy Bůh Zeus a Bůh Hermes dali 1 000 000 000Kč. Potom se s vámi rozloučili a odešli.",
       "Pustil jsi do domu žebráky", 1000000000, false},
      {15000, IDNO, 4, "No, to už je ale stejně jedno, protože nikdo z vás potopu nepřežil.",
       "Nepustil jsi do domu žebráky", 0, true},
  };
  for (const TBeggarsCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "r " << Case.Roll << ", answer " << Case.Answer);
    // A fatal case has ended the game, so the next one needs a complete new state and not just
    // changed fields.
    SetUpNewGameState();
    const int64_t Before = State.Money;
    Host.QueueAnswer(Case.Answer);
    RunBeggarsEvent(Case.Roll);
    // At least, not exactly: a game over adds its own box after the story. The ASSERT also guards
    // the indexing below.
    ASSERT_GE(Host.Boxes.size(), Case.Boxes + 1);
    EXPECT_EQ(Host.Boxes[0].Text,
              "Jednou navečer k vám přišli dva žebráci a prosili o trochu jídla. Pozveš je dál?");
    EXPECT_EQ(Host.Boxes[0].Flags, MB_YESNO + MB_ICONQUESTION);
    for (size_t Box = 0; Box <= Case.Boxes; ++Box) EXPECT_EQ(Host.Boxes[Box].Caption, "Žebráci");
    EXPECT_EQ(Host.Boxes[Case.Boxes].Text, Case.LastBox);
    const std::vector<std::string> Log = NewLogTexts();
    EXPECT_NE(std::find(Log.begin(), Log.end(), Case.Log), Log.end());
    EXPECT_EQ(State.Buildings.Exists(), !Case.GameOver);
    EXPECT_EQ(Host.Boxes.back().Caption, Case.GameOver ? "GameOver" : "Žebráci");
    if (!Case.GameOver) {
      EXPECT_EQ(State.Money - Before, Case.Money);
    }
    Host.Boxes.clear();
  }
}

TEST_F(BeggarsTest, OtherDrawsBringNoBeggars) {
  // The direct neighbours of both rolls and the two ends, 0 and 19999, must all do nothing.
  for (int32_t Roll : {0, 4999, 5001, 14999, 15001, 19999}) RunBeggarsEvent(Roll);
  EXPECT_TRUE(Host.Boxes.empty());
  EXPECT_TRUE(NewLogTexts().empty());
}

}  // namespace
