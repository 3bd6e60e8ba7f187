/*
 * Checks the night visitors, who take one, two or three children on rolls 25, 50 and 75. Children
 * fills the child slots from a list of names, the event removes children from the end, and the
 * test compares the slots left, the count and the box. Whether they may come at all is a separate
 * question to NightVisitorsMayCome, which looks at the living standard.
 */
#include <string>
#include <vector>

#include "state/game_state.h"
#include "turn/random/random_events.h"
#include "turn_fixture.h"

namespace {

class NightVisitorsTest : public TurnTest {
 protected:
  // Clears the old names first, as a shorter list would otherwise leave names of the case before
  // in the later slots.
  static void Children(std::vector<std::string> Names) {
    for (std::string& Name : State.ChildName) Name.clear();
    State.ChildCount = static_cast<uint8_t>(Names.size());
    for (size_t Slot = 0; Slot < Names.size(); ++Slot) {
      State.ChildName[Slot] = Names[Slot];
      State.ChildMarried[Slot] = Slot == 1;  // a married child is taken like the others
    }
  }
};

struct TVisitorsCase {
  int32_t Roll;
  std::vector<std::string> Children, Left;
  std::string Box;
};

// The box names the children in the order they are taken, so three children on roll 50 give Cyril,
// then Bára. The number taken is cut to the number there, and with none the visit ends in a fright
// but is still shown and logged.
TEST_F(NightVisitorsTest, TheyTakeTheLastChildrenLastSlotFirst) {
  const TVisitorsCase Cases[] = {
      {25, {"Adam", "Bára"}, {"Adam"},
       "Jednou ráno ses probudil a všude kolem tebe leželi kousky tvého dítěte - Bára. Neumíš si to vysvětlit. V "
       "noci si ale viděl několik rudých očí."},
      {50, {"Adam", "Bára", "Cyril"}, {"Adam"},
       "Jednou ráno ses probudil a všude kolem tebe leželi kousky tvých dvou dětí - Cyril a Bára. Neumíš si to "
       "vysvětlit. V noci si ale viděl několik rudých očí."},
      // They come for three; with two children they take the two.
      {75, {"Adam", "Bára"}, {},
       "Jednou ráno ses probudil a všude kolem tebe leželi kousky tvých dvou dětí - Bára a Adam. Neumíš si to "
       "vysvětlit. V noci si ale viděl několik rudých očí."},
      {75, {"Adam", "Bára", "Cyril", "Dana"}, {"Adam"},
       "Jednou ráno ses probudil a všude kolem tebe leželi kousky tvých tří dětí - Dana, Cyril a Bára. Neumíš si "
       "to vysvětlit. V noci si ale viděl několik rudých očí."},
      {50, {}, {},
       "V noci tě probudilo nějaké šelestění v křoví. Ohlédl ses a uviděl si 6 rudých očí. Radši si zase honem "
       "rychle usnul."},
  };
  for (const TVisitorsCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "r " << Case.Roll << ", " << Case.Children.size() << " children");
    Children(Case.Children);
    RunNightVisitorsEvent(Case.Roll);
    EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{Case.Box});
    EXPECT_EQ(Host.Boxes.back().Caption, "Kerberové");
    ASSERT_EQ(State.ChildCount, Case.Left.size());
    for (size_t Slot = 0; Slot < Case.Left.size(); ++Slot) EXPECT_EQ(State.ChildName[Slot], Case.Left[Slot]);
    // A taken child's slot must be emptied as well as dropped from the count, up to the last of
    // the five slots.
    for (size_t Slot = Case.Left.size(); Slot < 5; ++Slot) EXPECT_EQ(State.ChildName[Slot], "");
    EXPECT_EQ(NewLogTexts().front(), "Přišli kerberové");
  }
}

TEST_F(NightVisitorsTest, OnlyBelowLivingStandardTwoAndOnlyOnItsThreeValues) {
  // The company brings 200820 to the worth. The step from standard 1 to 2 lies at 50000, between
  // the two worths used here.
  State.Money = -100000;  // worth 100820: standard 2
  EXPECT_FALSE(NightVisitorsMayCome());
  State.Money = -160000;  // 40820: standard 1
  EXPECT_TRUE(NightVisitorsMayCome());
  Children({"Adam"});
  // The values on both sides of each hit, and the ends of the range. One child is there so that a
  // wrong hit would also change the count.
  for (int32_t Roll : {0, 24, 26, 49, 51, 74, 76, 99}) RunNightVisitorsEvent(Roll);
  EXPECT_TRUE(Host.Boxes.empty());
  EXPECT_EQ(State.ChildCount, 1);
}

}  // namespace
