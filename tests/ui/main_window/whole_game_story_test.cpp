// A whole game from the menu to year 50: the story tells every step once, each in its years.
#include <cstdint>
#include <map>
#include <vector>

#include "game_start_fixture.h"
#include "platform/rtl.h"
#include "state/config.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/frame/guard.h"

namespace {

struct TPublished {
  uint8_t Topic;
  int Quarter;  // turns played before it, counting from 0
  int32_t Year;
  uint8_t Season;
};

struct TItemWindow {
  uint8_t Topic;
  int32_t FirstYear, LastYear;  // 0: no window
};

// By item number.
const std::map<uint16_t, TItemWindow> ItemWindows = {
    {0, {ntHome, 3, 5}},   {1, {ntCuriosities, 3, 6}}, {2, {ntEconomy, 5, 10}}, {3, {ntWorld, 15, 25}},
    {4, {ntWorld, 17, 27}}, {5, {ntWorld, 19, 29}},   {6, {ntWorld, 15, 21}},  {7, {ntWorld, 21, 26}},
    {8, {ntWorld, 0, 0}},   {9, {ntWorld, 0, 0}},     {10, {ntWorld, 0, 0}},   {11, {ntCuriosities, 0, 0}},
    {12, {ntWorld, 10, 13}}, {13, {ntWorld, 11, 16}}, {14, {ntWorld, 16, 18}}, {15, {ntWorld, 19, 21}},
    {16, {ntWorld, 22, 23}}, {17, {ntWorld, 23, 27}}, {18, {ntHome, 2, 4}},    {19, {ntHome, 6, 8}},
    {20, {ntHome, 10, 12}}, {21, {ntHome, 15, 17}},
};

using WholeGameStoryTest = GameStartTest;

TEST_F(WholeGameStoryTest, EveryStepIsToldOnceAndInItsWindowByYearFifty) {
  StartNewGame();
  PlaceStartingBuildings();
  ASSERT_TRUE(GameIsRunning());
  Config.NewsNotice = 0;
  State.Money = 50000000;  // enough for fifty years of wages and taxes without a trade
  RandSeed = 20261219;

  std::map<uint16_t, std::vector<TPublished>> Published;
  int Quarter = 0;
  for (; Quarter < 200 && GameIsRunning(); ++Quarter) {
    std::vector<size_t> Before;
    for (const auto& Topic : State.NewsLists) Before.push_back(Topic.size());
    Form->A1.Execute();
    for (uint8_t Topic = ntHome; Topic <= ntSport; ++Topic)
      for (size_t I = Before[Topic]; I < State.NewsLists[Topic].size(); ++I)
        Published[State.NewsLists[Topic][I]].push_back({Topic, Quarter, State.Year, State.Season});
  }
  EXPECT_EQ(Quarter, 196);  // year 50 ends the game in its first quarter
  EXPECT_FALSE(GameIsRunning());

  for (const auto& [Item, Times] : Published) {
    SCOPED_TRACE(testing::Message() << "item " << Item);
    ASSERT_EQ(ItemWindows.count(Item), 1u);
    ASSERT_EQ(Times.size(), 1u);
    const TItemWindow& Window = ItemWindows.at(Item);
    EXPECT_EQ(Times[0].Topic, Window.Topic);
    if (Window.FirstYear != 0) {
      EXPECT_GE(Times[0].Year, Window.FirstYear);
      // At the latest in the first quarter of the last year.
      EXPECT_TRUE(Times[0].Year < Window.LastYear || (Times[0].Year == Window.LastYear && Times[0].Season == ssSpring));
    }
  }
  for (const auto& [Item, Window] : ItemWindows) {
    if (Window.FirstYear != 0) {
      EXPECT_EQ(Published.count(Item), 1u) << "item " << Item;
    }
  }
  // The USA's later stages come in the two quarters after the USA appear.
  ASSERT_EQ(Published.count(7), 1u);
  ASSERT_EQ(Published.count(8), 1u);
  ASSERT_EQ(Published.count(9), 1u);
  EXPECT_EQ(Published[8][0].Quarter, Published[7][0].Quarter + 1);
  EXPECT_EQ(Published[9][0].Quarter, Published[7][0].Quarter + 2);
  if (Published.count(10)) {
    EXPECT_GT(Published[10][0].Quarter, Published[9][0].Quarter);
  }

  EXPECT_EQ(State.NewsLists[ntSport], std::vector<uint16_t>{0});
  for (uint8_t Party : {ptGovernment, ptEfs, ptRussia, ptUsa, ptSan}) EXPECT_EQ(State.PartyExists[Party], 1) << int(Party);
  for (uint8_t Party : {ptChurch, ptUfo}) EXPECT_EQ(State.PartyExists[Party], 0) << int(Party);
}

}  // namespace
