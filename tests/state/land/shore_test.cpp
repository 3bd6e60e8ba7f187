/*
 * Checks how the eight tiles around a changed tile get new shore pieces when it turns to grass or
 * water. AdaptNeighbour rewrites one position of a nine-tile block; RetileNeighbours chooses which
 * positions to adapt, and with which side, from the corners that change. A text table holds the
 * expected results, ParseRows turns a row into a map, and AdaptNeighbour is run against it for
 * codes 0 to 35. Pond and water codes are drawn with Random, so RandSeed is set and compared to
 * prove when a draw happens.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>

#include "platform/rtl.h"
#include "state/internal_error.h"
#include "state/land/shore.h"

namespace {

constexpr auto ToGrass = TShoreDirection::ToGrass;
constexpr auto ToWater = TShoreDirection::ToWater;
// Negative, so it cannot be mistaken for a tile code in the expected values.
constexpr int PondResult = -8;   // 8 + Random(4)
constexpr int WaterResult = -4;  // 4 + Random(4)

struct TShoreRow {
  const char* Routine;
  TBlockPos Pos;
  TShoreDirection Direction;
  // Edge neighbours share two corners with the centre: 1 changes both, 2 and 3 one each. For the
  // north tile, 2 is its south-west corner, as in 23 to 30, and 3 its south-east, as in 22 to 28.
  uint8_t Side;      // 0 for the corner neighbours
  const char* Rows;  // "old -> new; ..." where old is a code or a range and new a code, "pond" or "water"
};

// The whole behaviour of the sixteen neighbour routines; a code not listed stays unchanged.
const TShoreRow ShoreTable[] = {
    {"AdaptNWToGrass", bpNW, ToGrass, 0, "4-7 26; 21 31; 22 28; 24 20; 25 32; 27 23; 29 pond; 33 30"},
    {"AdaptNToGrass", bpN, ToGrass, 1, "4-7 20; 21 pond; 25 28; 27 30"},
    {"AdaptNToGrass", bpN, ToGrass, 2, "23 30; 26 20; 31 pond; 32 28"},
    {"AdaptNToGrass", bpN, ToGrass, 3, "22 28; 24 20; 29 pond; 33 30"},
    {"AdaptNEToGrass", bpNE, ToGrass, 0, "4-7 24; 21 29; 23 30; 25 22; 26 20; 27 33; 31 pond; 32 28"},
    {"AdaptWToGrass", bpW, ToGrass, 1, "4-7 23; 22 pond; 24 30; 25 31"},
    {"AdaptWToGrass", bpW, ToGrass, 2, "21 31; 27 23; 29 pond; 33 30"},
    {"AdaptWToGrass", bpW, ToGrass, 3, "20 30; 26 23; 28 pond; 32 31"},
    {"AdaptEToGrass", bpE, ToGrass, 1, "4-7 22; 23 pond; 26 28; 27 29"},
    {"AdaptEToGrass", bpE, ToGrass, 2, "20 28; 24 22; 30 pond; 33 29"},
    {"AdaptEToGrass", bpE, ToGrass, 3, "21 29; 25 22; 31 pond; 32 28"},
    {"AdaptSWToGrass", bpSW, ToGrass, 0, "4-7 27; 20 30; 22 29; 24 33; 25 21; 26 23; 28 pond; 32 31"},
    {"AdaptSToGrass", bpS, ToGrass, 1, "4-7 21; 20 pond; 24 29; 26 31"},
    {"AdaptSToGrass", bpS, ToGrass, 2, "22 29; 25 21; 28 pond; 32 31"},
    {"AdaptSToGrass", bpS, ToGrass, 3, "23 31; 27 21; 30 pond; 33 29"},
    {"AdaptSEToGrass", bpSE, ToGrass, 0, "4-7 25; 20 28; 23 31; 24 22; 26 32; 27 21; 30 pond; 33 29"},
    {"AdaptNWToWater", bpNW, ToWater, 0, "0-3 29; 8-15 29; 20 24; 23 27; 26 water; 28 22; 30 33; 31 21; 32 25"},
    {"AdaptNToWater", bpN, ToWater, 1, "0-3 21; 8-15 21; 20 water; 28 25; 30 27"},
    {"AdaptNToWater", bpN, ToWater, 2, "22 25; 24 water; 29 21; 33 27"},
    {"AdaptNToWater", bpN, ToWater, 3, "23 27; 26 water; 31 21; 32 25"},
    {"AdaptNEToWater", bpNE, ToWater, 0, "0-3 31; 8-15 31; 20 26; 22 25; 24 water; 28 32; 29 21; 30 23; 33 27"},
    {"AdaptWToWater", bpW, ToWater, 1, "0-3 22; 8-15 22; 23 water; 30 24; 31 25"},
    {"AdaptWToWater", bpW, ToWater, 2, "20 24; 26 water; 28 22; 32 25"},
    {"AdaptWToWater", bpW, ToWater, 3, "21 25; 27 water; 29 22; 33 24"},
    {"AdaptEToWater", bpE, ToWater, 1, "0-3 23; 8-15 23; 22 water; 28 26; 29 27"},
    {"AdaptEToWater", bpE, ToWater, 2, "21 27; 25 water; 31 23; 32 26"},
    {"AdaptEToWater", bpE, ToWater, 3, "20 26; 24 water; 30 23; 33 27"},
    {"AdaptSWToWater", bpSW, ToWater, 0, "0-3 28; 8-15 28; 21 25; 23 26; 27 water; 29 22; 30 20; 31 32; 33 24"},
    {"AdaptSToWater", bpS, ToWater, 1, "0-3 20; 8-15 20; 21 water; 29 24; 31 26"},
    {"AdaptSToWater", bpS, ToWater, 2, "23 26; 27 water; 30 20; 33 24"},
    {"AdaptSToWater", bpS, ToWater, 3, "22 24; 25 water; 28 20; 32 26"},
    {"AdaptSEToWater", bpSE, ToWater, 0, "0-3 30; 8-15 30; 21 27; 22 24; 25 water; 28 20; 29 33; 31 23; 32 26"},
};

// old code -> expected new code (or PondResult / WaterResult)
std::map<int, int> ParseRows(const std::string& Rows) {
  std::map<int, int> Expected;
  std::istringstream In(Rows);
  std::string Item;
  while (std::getline(In, Item, ';')) {
    std::istringstream Parts(Item);
    std::string Old, New;
    Parts >> Old >> New;
    // For "4-7 26" the dash is at 1, First is 4 and Last 7, giving four entries with 26. Without a
    // dash substr takes the whole text, as its length is then npos.
    const size_t Dash = Old.find('-');
    const int First = std::stoi(Old.substr(0, Dash));
    const int Last = Dash == std::string::npos ? First : std::stoi(Old.substr(Dash + 1));
    const int Result = New == "pond" ? PondResult : New == "water" ? WaterResult : std::stoi(New);
    for (int Code = First; Code <= Last; ++Code) Expected[Code] = Result;
  }
  return Expected;
}

// A block of grass (code 2) with Code at Pos.
TWorkingBlock BlockWith(TBlockPos Pos, uint8_t Code) {
  TWorkingBlock Block;
  Block.Codes.fill(2);
  Block.Codes[Pos] = Code;
  return Block;
}

TEST(ShoreTest, EveryRoutineFollowsItsTableRowForEveryCode) {
  for (const TShoreRow& Row : ShoreTable) {
    const std::map<int, int> Expected = ParseRows(Row.Rows);
    for (int Code = 0; Code <= 35; ++Code) {
      SCOPED_TRACE(testing::Message() << Row.Routine << " side " << int(Row.Side) << " code " << Code);
      TWorkingBlock Block = BlockWith(Row.Pos, static_cast<uint8_t>(Code));
      const TWorkingBlock Before = Block;
      // A fixed seed makes a draw visible as a changed RandSeed and lets it be repeated below.
      RandSeed = 12345;
      AdaptNeighbour(Block, Row.Pos, Row.Direction, Row.Side);
      const uint8_t Result = Block.Codes[Row.Pos];

      // A code missing from the row, such as rock 16 or 34, is expected back unchanged.
      const auto Found = Expected.find(Code);
      const int Want = Found == Expected.end() ? Code : Found->second;
      if (Want == PondResult) {
        EXPECT_TRUE(Result >= 8 && Result <= 11) << int(Result);
      } else if (Want == WaterResult) {
        EXPECT_TRUE(Result >= 4 && Result <= 7) << int(Result);
      } else {
        EXPECT_EQ(Result, Want);
      }
      // One draw, and only for a pond or water.
      const bool Drew = RandSeed != 12345;
      EXPECT_EQ(Drew, Want == PondResult || Want == WaterResult);
      if (Drew) {
        // Rewinding the seed repeats the draw r. Both 8 + r and 4 + r leave r modulo 4, so one
        // check serves both ranges.
        RandSeed = 12345;
        EXPECT_EQ(Result % 4, Random(4));
      }
      // Only its own position is touched.
      for (int Pos = 0; Pos < BlockSize; ++Pos)
        if (Pos != Row.Pos) {
          EXPECT_EQ(Block.Codes[Pos], Before.Codes[Pos]) << "position " << Pos;
        }
    }
  }
}

// Sides 1 to 3 are the valid ones for an edge position; the others tried here must raise before
// the block is touched.
TEST(ShoreTest, AnEdgeRoutineWithAnotherSideIsAnInternalErrorWithItsLabel) {
  const std::pair<TBlockPos, const char*> Edges[] = {{bpN, "2"}, {bpW, "4"}, {bpE, "6"}, {bpS, "8"}};
  for (const auto& [Pos, Number] : Edges) {
    for (auto Direction : {ToGrass, ToWater}) {
      for (uint8_t Side : {0, 4, 255}) {
        // Side 1 towards grass would change a 5, to 20 in the north for example, so finding it
        // intact shows that the error left the block alone.
        TWorkingBlock Block = BlockWith(Pos, 5);
        const std::string Label = (Direction == ToGrass ? "T" : "V") + std::string(Number);
        try {
          AdaptNeighbour(Block, Pos, Direction, Side);
          // ADD_FAILURE lets the loops go on, where FAIL would return from the test.
          ADD_FAILURE() << Label << " side " << int(Side) << " raised nothing";
        } catch (const EInternalError& Error) {
          EXPECT_EQ(std::string(Error.what()),
                    "Vnitřní chyba " + Label + "! Restartujte aplikaci a uvědomte autora!");
        }
        EXPECT_EQ(Block.Codes[Pos], 5);
      }
    }
  }
}

struct TRetileCase {
  const char* Name;
  TShoreDirection Direction;
  // Corners of the centre tile that switch; neighbours touching none of them are left as they are.
  uint8_t ChangingCorners;
  // Listed row by row from north-west to south-east, with the centre at index 4.
  std::array<uint8_t, BlockSize> Before;
  std::array<int, BlockSize> After;  // PondResult / WaterResult for a drawn code
};

TEST(ShoreTest, RetilingCallsTheNeighboursOfTheChangingCornersWithTheirSides) {
  // A neighbour touching two changing corners is adapted with side 1, an edge neighbour touching
  // just one with side 2 or 3. In the third case NW changes, so the north tile gets side 2 and 29
  // becomes 21, while NE and SW do not, so codes 4 and 5 there stay. In the last case just the
  // south-west tile has a matching row: 23 to 26.
  const TRetileCase Cases[] = {
      // Grass that becomes water: every neighbour gets the piece with water towards it.
      {"grass to water", ToWater, AllWaterCorners,
       {0, 1, 2, 3, 4, 0, 9, 13, 15},
       {29, 21, 31, 22, 4, 23, 28, 20, 30}},
      // Shore 28 (water only north-east) to grass: N side 3, NE, E side 2.
      {"shore 28 to grass", ToGrass, cnNE,
       {2, 29, 4, 2, 28, 30, 2, 2, 2},
       {2, PondResult, 24, 2, 28, PondResult, 2, 2, 2}},
      // Shore 32 to water: its land corners NW and SE change.
      {"shore 32 to water", ToWater, cnNW | cnSE,
       {0, 29, 4, 29, 32, 30, 5, 30, 0},
       {29, 21, 4, 22, 32, 23, 5, 20, 30}},
      // Neighbours that do not fit the old corners, and rock, stay as they are.
      {"inconsistent and rock", ToWater, AllWaterCorners,
       {16, 21, 19, 4, 0, 34, 23, 35, 20},
       {16, 21, 19, 4, 0, 34, 26, 35, 20}},
  };
  for (const TRetileCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TWorkingBlock Block;
    Block.Codes = Case.Before;
    // No seed is set here, so drawn codes are checked by range alone. The centre must come back as
    // it was, even the 28 in the second case.
    RetileNeighbours(Block, Case.ChangingCorners, Case.Direction);
    for (int Pos = 0; Pos < BlockSize; ++Pos) {
      const int Want = Case.After[Pos];
      const int Got = Block.Codes[Pos];
      if (Want == PondResult)
        EXPECT_TRUE(Got >= 8 && Got <= 11) << "position " << Pos << ": " << Got;
      else if (Want == WaterResult)
        EXPECT_TRUE(Got >= 4 && Got <= 7) << "position " << Pos << ": " << Got;
      else
        EXPECT_EQ(Got, Want) << "position " << Pos;
    }
  }
}

}  // namespace
