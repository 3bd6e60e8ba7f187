/*
 * Sends the marten into the hen house and checks which female hens it eats, the places it frees,
 * and its texts. Hens sets the flock and the free places in building record 1, and MartenEats
 * fixes the appetite draw before it runs the event with the roll that hits. Flock and free places
 * must be set to match, since the event gives back a place for each hen eaten.
 */
#include <array>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/config.h"
#include "state/game_state.h"
#include "support/next_draws.h"
#include "turn/random/random_events.h"
#include "turn_fixture.h"

namespace {

class MartenTest : public TurnTest {
 protected:
  // The base fixture is set up first, so that the setting made here is not overwritten by it.
  void SetUp() override {
    TurnTest::SetUp();
    Config.ShowMinorEvents = 1;
  }
  // The hen house is record 1; two males live in it besides the females.
  static void Hens(std::array<int32_t, 4> Females, uint16_t FreePlaces) {
    State.HenFemales.Items = Females;
    State.Buildings[1].FreePlaces = FreePlaces;
  }
  // r = 25 hits; the marten's appetite is 10 + Eats.
  void MartenEats(int32_t Appetite) {
    // The event draws the appetite from a range of 20 after its own roll has hit. Appetites can
    // therefore run from 10 to 29, and the table uses both ends.
    SetNextDraws({{20, Appetite - 10}});
    RunMartenEvent(25);
  }
};

struct TMartenCase {
  std::array<int32_t, 4> Females;
  int32_t Appetite;
  std::array<int32_t, 4> Left;
  std::string Box;
};

// Class 0 is the youngest. With {3, 4, 5, 6} and an appetite of 10, classes 0 and 1 give 7 and
// class 2 the other 3, which leaves {0, 0, 2, 6}.
TEST_F(MartenTest, TheMartenEatsTheYoungestClassesFirstAndGivesTheirPlacesBack) {
  const TMartenCase Cases[] = {
      {{12, 0, 0, 20}, 15, {0, 0, 0, 17}, "Kuna ti snědla 15slepic."},
      {{3, 4, 5, 6}, 10, {0, 0, 2, 6}, "Kuna ti snědla 10slepic."},
      {{0, 0, 0, 30}, 29, {0, 0, 0, 1}, "Kuna ti snědla 29slepic."},
      // Appetite equal to the flock, or above it: all of them.
      {{5, 5, 0, 0}, 10, {0, 0, 0, 0}, "Kuna ti snědla všechny slepice. Asi měla velký hlad."},
      {{1, 2, 3, 4}, 29, {0, 0, 0, 0}, "Kuna ti snědla všechny slepice. Asi měla velký hlad."},
  };
  for (const TMartenCase& Case : Cases) {
    SCOPED_TRACE(Case.Box);
    int32_t Hens = 0;
    for (int32_t Class : Case.Females) Hens += Class;
    int32_t Left = 0;
    for (int32_t Class : Case.Left) Left += Class;
    // The house has 50 places and the two males hold 2, so 48 are shared by females and free
    // places. The qualified name is needed because the local count Hens hides the method.
    MartenTest::Hens(Case.Females, static_cast<uint16_t>(48 - Hens));
    const std::array<int32_t, 4> MalesBefore = State.HenMales.Items;
    MartenEats(Case.Appetite);
    EXPECT_EQ(State.HenFemales.Items, Case.Left);
    EXPECT_EQ(State.HenMales.Items, MalesBefore);
    EXPECT_EQ(State.Buildings[1].FreePlaces, 48 - Left);
    EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{Case.Box});
    EXPECT_EQ(Host.Boxes.back().Caption, "Kuna");
    const std::vector<std::string> Log = NewLogTexts();
    ASSERT_FALSE(Log.empty());
    EXPECT_EQ(Log.back(), "Sežrány slepice kunou");
  }
}

TEST_F(MartenTest, WithoutFemaleHensOrOffTheMarkNothingHappens) {
  Hens({0, 0, 0, 0}, 48);
  MartenEats(12);
  EXPECT_TRUE(NewLogTexts().empty());
  EXPECT_TRUE(NewBoxTexts().empty());

  // Off the mark the appetite is not even drawn.
  Hens({10, 5, 3, 0}, 30);
  const uint32_t Seed = RandSeed;
  RunMartenEvent(24);
  // An unchanged seed proves that no draw was made. An extra one would shift every later random
  // result of the turn.
  EXPECT_EQ(RandSeed, Seed);
  EXPECT_EQ(State.HenFemales.Items, (std::array<int32_t, 4>{10, 5, 3, 0}));
}

TEST_F(MartenTest, HiddenTextsStillEatAndLog) {
  Config.ShowMinorEvents = 0;
  Hens({12, 0, 0, 20}, 14);
  MartenEats(15);
  EXPECT_EQ(State.HenFemales.Items, (std::array<int32_t, 4>{0, 0, 0, 17}));
  EXPECT_TRUE(NewBoxTexts().empty());
  EXPECT_EQ(NewLogTexts().back(), "Sežrány slepice kunou");
}

TEST_F(MartenTest, PlacesWithNoHenHouseToTakeThemAreAFatalErrorAndTheMartenGoesOn) {
  // The hen house holds no more room than 5 places: the class of 12 finds room for 5 only.
  Hens({12, 0, 0, 20}, 45);
  MartenEats(15);
  EXPECT_EQ(State.HenFemales.Items, (std::array<int32_t, 4>{0, 0, 0, 17}));
  EXPECT_EQ(State.Buildings[1].FreePlaces, 50);
  const std::vector<TMessageBoxRecord>& Boxes = Host.Boxes;
  // Guards the indexed reads below, which need both error boxes to exist.
  ASSERT_EQ(Boxes.size(), 3u);  // the text, then one error for class 0 and one for class 3
  for (size_t Box = 1; Box < 3; ++Box) {
    EXPECT_EQ(Boxes[Box].Text, "Kuna ti snědla pár slepic a systém se z toho zbláznil. Kontaktujte autora!");
    EXPECT_EQ(Boxes[Box].Caption, "Fatal Error!");
    EXPECT_EQ(Boxes[Box].Flags, MB_ICONERROR);
  }
  EXPECT_EQ(NewLogTexts().back(), "Sežrány slepice kunou");
}

}  // namespace
