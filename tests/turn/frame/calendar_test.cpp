/*
 * Checks how time passes in the game: the season moves every quarter, the year and the food prices
 * only after winter, and the fiftieth year ends the game. The first tests set State, call a single
 * phase and read back State, the log or the status bar. The later ones go through RunTurn and
 * judge the whole turn by its recorded message boxes and log. State and Host are shared, so loops
 * set again the values that a previous pass has moved.
 */
#include <string>
#include <vector>

#include "platform/host.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/frame/game_contacts.h"
#include "turn/frame/phases.h"
#include "turn_fixture.h"

namespace {

using CalendarTest = TurnTest;

// The starting values come first and the values expected after one quarter follow, in the order
// the braces below fill them.
struct TCalendarCase {
  uint8_t Season;
  int PriceIndex;
  uint8_t SellPrice, BuyPrice;
  uint8_t SeasonAfter;
  int YearAfter;
  uint8_t SellPriceAfter, BuyPriceAfter;
};

TEST_F(CalendarTest, MovesTheSeasonAndAfterWinterTheYearAndEachFoodPriceOneCrownTowardItsTarget) {
  // The targets are 75 for selling and 80 for buying, times the index over 100. The selling price
  // only climbs and the buying price only falls: at index 100, 70/90 becomes 71/89, while 76/79
  // has already passed both targets and stays. Index 400 puts the targets at 300 and 320, beyond
  // what a uint8_t holds.
  const TCalendarCase Cases[] = {
      {ssSpring, 100, 70, 90, ssSummer, 5, 70, 90},
      {ssSummer, 100, 70, 90, ssAutumn, 5, 70, 90},
      {ssAutumn, 100, 70, 90, ssWinter, 5, 70, 90},
      {ssWinter, 100, 70, 90, ssSpring, 6, 71, 89},
      {ssWinter, 100, 75, 80, ssSpring, 6, 75, 80},   // at the targets
      {ssWinter, 100, 76, 79, ssSpring, 6, 76, 79},   // beyond them the other way
      {ssWinter, 101, 75, 82, ssSpring, 6, 76, 81},   // 75.75 -> 76, 80.8 -> 81
      {ssWinter, 102, 76, 83, ssSpring, 6, 76, 82},   // 76.5 -> 76 and 81.6 -> 82, halves to even
      {ssWinter, 98, 73, 78, ssSpring, 6, 74, 78},    // 73.5 -> 74, 78.4 -> 78
      {ssWinter, 400, 255, 255, ssSpring, 6, 255, 255},  // a target past 255: no wrap to 0
  };
  for (const TCalendarCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "season " << int(Case.Season) << ", index " << Case.PriceIndex
                                    << ", prices " << int(Case.SellPrice) << "/" << int(Case.BuyPrice));
    State.Season = Case.Season;
    State.Year = 5;
    State.PriceIndex = Case.PriceIndex;
    State.FoodSellPrice = Case.SellPrice;
    State.FoodBuyPrice = Case.BuyPrice;
    AdvanceCalendar();
    EXPECT_EQ(State.Season, Case.SeasonAfter);
    EXPECT_EQ(State.Year, Case.YearAfter);
    EXPECT_EQ(State.FoodSellPrice, Case.SellPriceAfter);
    EXPECT_EQ(State.FoodBuyPrice, Case.BuyPriceAfter);
  }
}

TEST_F(CalendarTest, EachSeasonIsNamedInTheLogHeadingAndOnTheStatusBar) {
  // The season value is used directly as the index. Spring is 1, so slot 0 is only filler.
  const char* const Headings[] = {"", "ROK: 7 OBDOBÍ: JARO", "ROK: 7 OBDOBÍ: LÉTO", "ROK: 7 OBDOBÍ: PODZIM",
                                  "ROK: 7 OBDOBÍ: ZIMA"};
  const char* const Names[] = {"", "Jaro", "Léto", "Podzim", "Zima"};
  State.Year = 7;
  for (uint8_t Season = ssSpring; Season <= ssWinter; ++Season) {
    State.Season = Season;
    WriteQuarterLogHeader();
    ShowSeasonOnStatusBar();
    // The heading stands between two blank entries.
    EXPECT_EQ(NewLogTexts(), (std::vector<std::string>{"", Headings[Season], ""}));
    EXPECT_EQ(Screen.Panels[0], "7");
    EXPECT_EQ(Screen.Panels[1], Names[Season]);
  }
}

TEST_F(CalendarTest, TheWinterOfYearFortyNineEndsTheGameWithTheClosingStoryAndNoOtherPhase) {
  State.Season = ssWinter;
  // The turn moves the calendar to year 50 first, and that new year is what ends the game.
  State.Year = 49;
  State.Debt = 50000;  // interest would be due in this spring
  const int64_t MoneyBefore = State.Money;
  RunTurn();

  // Eleven closing boxes and the game over's own. It is an ASSERT because the lines below index up
  // to 11.
  ASSERT_EQ(Host.Boxes.size(), 12u);
  const std::vector<std::string> Story = {
      "Už tu máme padesátý rok. Všechno se krásně rozjíždí...",
      "...takže jak se říká, v nejlepším se má přestat!",
      "No, teď si říkáte, jak to asi zakončím. Uvidíte:...",
      "Na tvoji Brumu shodily USA atomovou bombu. Bohužel nikdo z vás nepřežil.",
      "Nemyslíte, že to je hezké zakončení?...",
      "...Já také ne! Ale co se dá dělat?...",
      "...Třeba to doprogramovat! Třeba! Tak já se teda pokusím.",
  };
  for (size_t Box = 0; Box < 11; ++Box) {
    SCOPED_TRACE(testing::Message() << "box " << Box + 1);
    EXPECT_EQ(Host.Boxes[Box].Caption, "Konec");
    EXPECT_EQ(Host.Boxes[Box].Flags, MB_ICONINFORMATION);
    // Only the first seven texts are compared here; the other four are checked one by one after
    // the loop, two of them just for the address they must contain.
    if (Box < Story.size()) {
      EXPECT_EQ(Host.Boxes[Box].Text, Story[Box]);
    }
  }
  EXPECT_NE(Host.Boxes[7].Text.find(GameWebAddress), std::string::npos);
  EXPECT_EQ(Host.Boxes[8].Text, "\"Určitě\" tam naleznete vylepšení! Všechny námitky pište do konference...");
  EXPECT_NE(Host.Boxes[9].Text.find(GameMailAddress), std::string::npos);
  EXPECT_NE(Host.Boxes[9].Text.find("\"Brumo\""), std::string::npos);
  EXPECT_EQ(Host.Boxes[10].Text,
            "Mnohokrát vám děkuji, že jste u této hry vydrželi až do konce. Nashledanou v dalších verzích!!!");
  EXPECT_EQ(Host.Boxes[11].Caption, "GameOver");

  // The three closing lines, then the game over's own; no heading, bookings or footer.
  EXPECT_EQ(NewLogTexts(), (std::vector<std::string>{"", "HRA BYLA PO 50 LETECH DOKONČENA!!!", "", "Gameover"}));
  EXPECT_EQ(State.Year, 50);
  EXPECT_EQ(State.Season, ssSpring);
  // Unchanged money shows that the turn stopped before wages, upkeep or the interest on the debt.
  EXPECT_EQ(State.Money, MoneyBefore);
  // A released building list is the mark of a finished game.
  EXPECT_FALSE(State.Buildings.Exists());
}

TEST_F(CalendarTest, OnlyTheFiftiethYearEndsTheGame) {
  // 48 and 50 lie on both sides of the ending year, so the ending must test for exactly one year
  // and not for "at least".
  for (int Year : {1, 48, 50}) {
    SCOPED_TRACE(testing::Message() << "winter of year " << Year);
    State.Season = ssWinter;
    State.Year = Year;
    RunTurn();
    EXPECT_TRUE(State.Buildings.Exists());
    EXPECT_EQ(State.Year, Year + 1);
    // The spring's inflation, with no closing story and no game over (random events may add boxes).
    int InflationBoxes = 0;
    for (const TMessageBoxRecord& Box : Host.Boxes) {
      // The comparison adds 1 for a match and 0 otherwise.
      InflationBoxes += Box.Caption == "Inflace";
      EXPECT_NE(Box.Caption, "Konec");
      EXPECT_NE(Box.Caption, "GameOver");
    }
    EXPECT_EQ(InflationBoxes, 1);
    // Without this the next pass would count this winter's inflation box as well.
    Host.Boxes.clear();
  }
}

}  // namespace
