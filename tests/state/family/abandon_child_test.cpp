/*
 * Checks AbandonChild, where the partner's popularity, wealth and wits decide whether the child
 * may go, must stay, or costs the player his marriage. Each row of the table sets up a wife and
 * three children, gives the middle child away and compares the popularity, the child count and the
 * booked money with the row. The last two tests cover a player without a partner and a fiancée
 * whose popularity is already 0.
 */
#include "state/family/abandon_child.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "family/family_fixture.h"
#include "state/game_state.h"
#include "platform/host.h"
#include "state/kinds.h"
#include "support/printed_name.h"

namespace {

enum TExpected { Allows, Refuses, Divorces };

// WifeAfter and OthersAfter are read for Allows and Refuses, ChildAfter for Refuses alone; a row
// that ends in Divorces checks none of the three.
struct TAnswerCase {
  int Popularity, Wealth, Wits;
  TExpected Answer;
  int WifeAfter, OthersAfter, ChildAfter;  // popularity of the partner, the other children, the child
};

// GoogleTest finds this overload by argument lookup and uses it to print the parameter, so it has
// to stay in the namespace of TAnswerCase.
void PrintTo(const TAnswerCase& Case, std::ostream* Out) {
  *Out << "popularity " << Case.Popularity << " wealth " << Case.Wealth << " wits " << Case.Wits;
}

class AbandonChildTest : public FamilyTest, public testing::WithParamInterface<TAnswerCase> {};

bool LogHas(const std::vector<std::string>& Log, const std::string& Text) {
  return std::find(Log.begin(), Log.end(), Text) != Log.end();
}

// Three children at popularity 5; the middle one is to be given away.
TEST_P(AbandonChildTest, TheWifeAnswersByTheFirstRowThatHolds) {
  const TAnswerCase& Case = GetParam();
  GivePartner(psWife, Case.Popularity, Case.Wealth, Case.Wits);
  GiveChildren(3);
  // A divorce's court may make the player give children up: he agrees to everything.
  if (Case.Answer == Divorces) Host.QueueAnswers({IDYES, IDYES, IDYES, IDYES, IDYES, IDYES});
  AbandonChild(1);
  const std::vector<std::string> Log = NewLogTexts();
  switch (Case.Answer) {
    case Allows:
      EXPECT_EQ(State.ChildCount, 2);
      // The children are numbered from 0, so with slot 1 removed the last child, number 2, moves
      // into it.
      EXPECT_EQ(State.ChildName[1], "Dítě 2");
      EXPECT_EQ(State.ChildPopularity[0], Case.OthersAfter);
      EXPECT_EQ(State.ChildPopularity[1], Case.OthersAfter);
      EXPECT_EQ(State.PartnerPopularity, Case.WifeAfter);
      EXPECT_EQ(Booked(mkFamily), -1000);
      break;
    case Refuses:
      EXPECT_EQ(State.ChildCount, 3);
      EXPECT_EQ(State.ChildPopularity[0], Case.OthersAfter);
      EXPECT_EQ(State.ChildPopularity[2], Case.OthersAfter);
      // The child who was to go loses more than the others: in the row with popularity 5, wealth 1
      // and wits 2, the others drop from 5 to 2 and he drops to 0.
      EXPECT_EQ(State.ChildPopularity[1], Case.ChildAfter);
      EXPECT_EQ(State.PartnerPopularity, Case.WifeAfter);
      EXPECT_EQ(Booked(mkFamily), 0);
      break;
    case Divorces:
      EXPECT_TRUE(LogHas(Log, "Začátek rozvodu"));
      EXPECT_EQ(State.PartnerStatus, psSingle);
      break;
  }
  EXPECT_EQ(Log.front(), "Začátek opoustění dítěte");
  EXPECT_EQ(Log.back(), "Konec opoustění dítěte");
}

// The rows run through popularity 8 to 10, then 4 to 7, then 2 and 3. Some differ in one trait
// only: at popularity 3 and wits 9, wealth 0 refuses and wealth 2 divorces.
INSTANTIATE_TEST_SUITE_P(
    Rows, AbandonChildTest,
    testing::Values(TAnswerCase{9, 1, 0, Allows, 9, 4, 0}, TAnswerCase{8, 3, 7, Allows, 7, 3, 0},
                    TAnswerCase{10, 4, 3, Allows, 8, 3, 0}, TAnswerCase{9, 2, 2, Refuses, 5, 2, 255},
                    TAnswerCase{8, 5, 8, Allows, 6, 2, 0}, TAnswerCase{8, 10, 7, Refuses, 4, 2, 255},
                    TAnswerCase{9, 6, 2, Divorces, 0, 0, 0}, TAnswerCase{4, 0, 7, Allows, 3, 3, 0},
                    TAnswerCase{7, 1, 6, Allows, 5, 3, 0}, TAnswerCase{5, 1, 2, Refuses, 2, 2, 0},
                    TAnswerCase{6, 2, 8, Allows, 4, 2, 0}, TAnswerCase{5, 3, 5, Refuses, 2, 2, 0},
                    TAnswerCase{4, 4, 0, Divorces, 0, 0, 0}, TAnswerCase{7, 5, 8, Refuses, 4, 2, 0},
                    TAnswerCase{4, 9, 7, Divorces, 0, 0, 0}, TAnswerCase{3, 0, 9, Refuses, 1, 3, 1},
                    TAnswerCase{2, 1, 8, Refuses, 1, 3, 1}, TAnswerCase{3, 2, 9, Divorces, 0, 0, 0}), TPrintedName());

TEST_F(FamilyTest, ASinglePlayerPaysTheHomeAndNobodyIsAsked) {
  GiveChildren(2);
  AbandonChild(0);
  EXPECT_EQ(State.ChildCount, 1);
  EXPECT_EQ(State.ChildName[0], "Dítě 1");
  EXPECT_EQ(Booked(mkFamily), -1000);
  // No answer was queued, so a question would have been counted here.
  EXPECT_EQ(Host.UnansweredQuestions, 0);
  EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{"Jelikož nemáš snoubenku ani manželku, není nikdo, kdo by ti "
                                                    "zabránil v opuštění tvého dítěte."});
}

// A poor clever partner at 0 has nothing left to lose: the box says 0 and she stays at 0.
TEST_F(FamilyTest, ARefusalAtZeroShowsNoLossAndKeepsHerAtZero) {
  GivePartner(psFiancee, 0, 1, 9);
  GiveChildren(1);
  AbandonChild(0);
  EXPECT_EQ(State.PartnerPopularity, 0);
  EXPECT_EQ(NewBoxTexts().back(),
            "Stojí tě to 0 obliby u snoubenky a 2 obliby u všech dětí. A jěště navíc další 2 obliby u dítěte, které "
            "si chtěl opustit.");
  // 5 - 2 for all children - 2 more for this one = 1.
  EXPECT_EQ(State.ChildPopularity[0], 1);
}

}  // namespace
