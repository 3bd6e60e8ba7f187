/*
 * Runs map commands through ApplyMapCommand and compares everything they may change: terrain,
 * money, company value, the building list, message boxes and the log. Most of this is a table of
 * cases that one test walks through, setting the plot up anew for each row. The tests after it
 * cover the price index, booking without enough money, a command that stays armed after a refusal,
 * building on another plot and tiles off the map. The commands act on the global State, so its
 * fields must be set before each call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "state/game_state.h"
#include "state/internal_error.h"
#include "state/kinds.h"
#include "state/land/map_command.h"
#include "support/state_fixture.h"

namespace {

// A range of terrain codes a tile must end in.
struct TCodes {
  // Both ends are included. A range is needed where the game may choose among several variants of
  // the same ground.
  uint8_t Lo, Hi;
};
// For shore pieces, where the corners determine a single code.
TCodes Code(uint8_t C) { return {C, C}; }
const TCodes Grass{0, 3}, Water{4, 7}, Pond{8, 11}, Burnt{12, 15};

// The box texts are compared whole, so spelling, accents and the encoding of this source file all
// matter.
const std::string GrassText = "Nelze postavit budovu. Na každém políčku musí být tráva.";
const std::string WaterText = "Nelze postavit budovu. Na každém políčku musí být voda.";
const std::string ReligionText = "Nemůžeš stavět chrámy, když nevyznáváš žádné náboženství.";

void SetTile(int Tile, uint8_t C) { State.TerrainMap[Tile] = C; }
// Adds a finished building on plot 1 directly, without payment, log lines or a look at the
// terrain. This lets a case put a building where a command would have refused it. The list must
// already exist.
void Put(uint8_t Kind, uint8_t Tile) {
  State.Buildings.Append(TBuilding{Kind, 100, 0, 0, 0, Tile, 1, 0, 0});
}
// A row has 16 tiles, so 16 less is the tile above and 16 more the one below. Around 100 this
// fills 83 to 85, 99 to 101 and 115 to 117. The centre must not lie on the edge of the map, or the
// offsets reach into another row or off the map.
void FillBlock(int Centre, uint8_t C) {
  for (int Offset : {-17, -16, -15, -1, 0, 1, 15, 16, 17}) SetTile(Centre + Offset, C);
}
// Shore 21 (water along the south) at tile 100 with the water and shore that fit it.
void SouthShoreAt100() {
  // When 100 turns to grass its two wet southern corners dry out, and the tiles sharing them must
  // follow. Tile 99 keeps only its south-west corner wet and becomes 31, and 101 only its
  // south-east one and becomes 29. Water tile 116 loses both northern corners and becomes 21,
  // while 115 and 117 lose one each and become 27 and 25.
  SetTile(100, 21);
  SetTile(99, 21);
  SetTile(101, 21);
  for (int Tile : {115, 116, 117}) SetTile(Tile, 4);
}

// A braced list cannot stand beside the + operator, so this gives it a type first.
std::vector<std::string> Lines(std::initializer_list<std::string> Texts) { return Texts; }
// The log of a search that finds no building on the tile.
const std::vector<std::string> FindOnTile100 = {"Zjištování existence budovy na políčku 100?",
                                                "Vyvrácena"};
// Answer tells whether a building was found around the tile, and Verdict whether the work is
// allowed. They can differ: next to rock no building is found, yet the verdict is a refusal. A
// waterworks also brings a refusal in the log, but irrigation beside it is still carried out and
// paid for.
std::vector<std::string> IrrigationCheck100(const char* Answer, const char* Verdict) {
  return {"Zavodnění políčka 100", "Zjištování existence budovy kolem políčka 100?", Answer,
          Verdict};
}
// The left side is taken by value, so joining lines to a shared constant such as FindOnTile100
// does not change it.
std::vector<std::string> operator+(std::vector<std::string> A, const std::vector<std::string>& B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

struct TCommandCase {
  const char* Name;
  // 1 lays grass, 2 blasts, 3 irrigates and 4 burns. From 5 on the commands build, and the
  // building kind is the command less 5: command 9 gives kind 4, a small hen house, and command 21
  // gives kind 16, the large one.
  uint8_t Command;
  uint8_t Tile;
  // Runs after SetUp and before the state is recorded, so what it changes does not count as an
  // effect of the command.
  std::function<void()> Arrange;
  // Written as a positive amount; the books and the log show it with a minus. Zero means that
  // nothing may be booked.
  int64_t Cost;
  // Work on the land is booked under 0 and building under 4. Refused cases leave it at 0, which
  // checks that this kind stayed empty.
  uint8_t MoneyKind;
  std::map<int, TCodes> Terrain;  // every other tile stays as it was
  // The whole record expected at the end of the list, or empty when the command must not build.
  std::optional<TBuilding> Built;
  std::string Box;  // empty: no box
  // Compared only when Box has a text.
  int BoxFlags;
  std::vector<std::string> Log;  // between the frame's opening and closing lines
};

// Several rows sit right at a limit. Money of 49999 against a price of 50000 does nothing and
// shows no box, while exactly 50000 is enough. Tile 8 has no row above it for a large building,
// and tile 64 ends its row, so the block would run on into the next one. Tile 1 has just 2, 17 and
// 18 as neighbours on the map. The house on 150 also covers 134 and 151, so building there is
// refused although its centre lies elsewhere.
const TCommandCase Cases[] = {
    // Grass over
    {"grass over burnt ground", 1, 100, [] { SetTile(100, 13); }, 5000, 0, {{100, Grass}}, {}, "", 0,
     Lines({"Zatravňování", "Odečteno -5000 Kč, druh číslo 0"})},
    {"grass over water", 1, 100, [] { SetTile(100, 6); }, 0, 0, {}, {},
     "Není přístup k vodě. Začni zatravňovat od břehu.", 16, Lines({"Zatravňování"})},
    {"grass over rock", 1, 100, [] { SetTile(100, 17); }, 0, 0, {}, {},
     "Abys mohl zatravnit skálu, musíš ji nejprve odstřelit.", 16, Lines({"Zatravňování"})},
    {"grass over a shore retiles its water corners", 1, 100, SouthShoreAt100, 50000, 0,
     {{100, Grass}, {99, Code(31)}, {101, Code(29)}, {115, Code(27)}, {116, Code(21)},
      {117, Code(25)}},
     {}, "", 0,
     Lines({"Zatravňování"}) + IrrigationCheck100("Vyvrácena", "Povoleno") +
         Lines({"Odečteno -50000 Kč, druh číslo 0"})},
    {"grass over a pond does not retile", 1, 100, [] { SetTile(100, 9); SetTile(101, 4); }, 50000, 0,
     {{100, Grass}}, {}, "", 0,
     Lines({"Zatravňování"}) + IrrigationCheck100("Vyvrácena", "Povoleno") +
         Lines({"Odečteno -50000 Kč, druh číslo 0"})},
    {"grass over a shore one crown short", 1, 100, [] { SouthShoreAt100(); State.Money = 49999; }, 0,
     0, {}, {}, "", 0, Lines({"Zatravňování"}) + IrrigationCheck100("Vyvrácena", "Povoleno")},
    {"grass over a shore with exactly the price", 1, 100,
     [] { SouthShoreAt100(); State.Money = 50000; }, 50000, 0,
     {{100, Grass}, {99, Code(31)}, {101, Code(29)}, {115, Code(27)}, {116, Code(21)},
      {117, Code(25)}},
     {}, "", 0,
     Lines({"Zatravňování"}) + IrrigationCheck100("Vyvrácena", "Povoleno") +
         Lines({"Odečteno -50000 Kč, druh číslo 0"})},
    {"grass over a shore by a waterworks", 1, 100, [] { SouthShoreAt100(); Put(bkWaterworks, 116); },
     0, 0, {}, {}, "V cestě leží vodárna. Nejdříve ji musíš zbourat.", 16,
     Lines({"Zatravňování"}) + IrrigationCheck100("Potvrzena", "Zakázáno")},
    {"grass over grass", 1, 100, [] {}, 0, 0, {}, {}, "", 0,
     Lines({"Zatravňování"}) + IrrigationCheck100("Vyvrácena", "Povoleno")},
    // Blast
    {"blast rock", 2, 100, [] { SetTile(100, 19); }, 100000, 0, {{100, Burnt}}, {}, "", 0,
     Lines({"Skála odstřelena", "Odečteno -100000 Kč, druh číslo 0"})},
    {"blast grass", 2, 100, [] {}, 0, 0, {}, {}, "Nelze odstřelovat nic jiného než skály.", 48, {}},
    // Irrigate
    {"irrigate grass", 3, 100, [] {}, 50000, 0,
     {{100, Water}, {83, Code(29)}, {84, Code(21)}, {85, Code(31)}, {99, Code(22)}, {101, Code(23)},
      {115, Code(28)}, {116, Code(20)}, {117, Code(30)}},
     {}, "", 0,
     Lines({"Zavodnění"}) + IrrigationCheck100("Vyvrácena", "Povoleno") +
         Lines({"Odečteno -50000 Kč, druh číslo 0"})},
    {"irrigate next to a barn", 3, 100, [] { Put(bkCowBarn, 101); }, 0, 0, {}, {},
     "V cestě leží kravín. Nejdříve ho musíš zbourat.", 16,
     Lines({"Zavodnění"}) + IrrigationCheck100("Potvrzena", "Zakázáno")},
    {"irrigate next to a waterworks", 3, 100, [] { Put(bkWaterworks, 101); SetTile(101, 5); }, 50000, 0,
     {{100, Water}, {83, Code(29)}, {84, Code(21)}, {85, Code(31)}, {99, Code(22)},
      {115, Code(28)}, {116, Code(20)}, {117, Code(30)}},
     {}, "", 0,
     Lines({"Zavodnění"}) + IrrigationCheck100("Potvrzena", "Zakázáno") +
         Lines({"Odečteno -50000 Kč, druh číslo 0"})},
    {"irrigate next to rock", 3, 100, [] { SetTile(84, 18); }, 0, 0, {}, {},
     "Nelze zavodnit skálu. Nejdříve ji odstřel.", 16,
     Lines({"Zavodnění"}) + IrrigationCheck100("Vyvrácena", "Zakázáno")},
    {"irrigate open water", 3, 100, [] { SetTile(100, 4); }, 0, 0, {}, {}, "", 0,
     Lines({"Zavodnění"}) + IrrigationCheck100("Vyvrácena", "Povoleno")},
    {"irrigate a corner tile keeps off-plot positions off the map", 3, 1, [] {}, 50000, 0,
     {{1, Water}, {2, Code(23)}, {17, Code(20)}, {18, Code(30)}}, {}, "", 0,
     Lines({"Zavodnění", "Zavodnění políčka 1", "Zjištování existence budovy kolem políčka 1?",
            "Vyvrácena", "Povoleno", "Odečteno -50000 Kč, druh číslo 0"})},
    // Burn
    {"burn grass", 4, 100, [] {}, 1000, 0, {{100, Burnt}}, {}, "", 0,
     FindOnTile100 + Lines({"Tráva byla spálena", "Odečteno -1000 Kč, druh číslo 0"})},
    {"burn water", 4, 100, [] { SetTile(100, 4); }, 0, 0, {}, {}, "", 0, {}},
    {"burn a building's tile", 4, 100, [] { Put(bkHenHouse, 100); }, 0, 0, {}, {}, "", 0,
     Lines({"Zjištování existence budovy na políčku 100?", "Potvrzena"})},
    // Small buildings
    {"small hen house", 9, 100, [] {}, 20000, 4, {}, TBuilding{4, 100, 1, 1, 1, 100, 1, 0, 50}, "", 0,
     FindOnTile100 + Lines({"Odečteno -20000 Kč, druh číslo 4",
                            "Vytvořena budova - typ: 4 stabilita: 100 elektřina: 1 voda: 1 "
                            "zaměstnanci: 1 pozemek: 1 volné: 50",
                            "Postavena malá budova"})},
    {"small dormitory", 14, 100, [] {}, 100000, 4, {}, TBuilding{9, 100, 2, 2, 0, 100, 1, 0, 3}, "", 0,
     FindOnTile100 + Lines({"Odečteno -100000 Kč, druh číslo 4",
                            "Vytvořena budova - typ: 9 stabilita: 100 elektřina: 2 voda: 2 "
                            "zaměstnanci: 0 pozemek: 1 volné: 3",
                            "Postavena malá budova"})},
    {"small power station", 11, 100, [] {}, 200000, 4, {}, TBuilding{6, 100, 0, 0, 1, 100, 1, 0, 10},
     "", 0,
     FindOnTile100 + Lines({"Odečteno -200000 Kč, druh číslo 4",
                            "Vytvořena budova - typ: 6 stabilita: 100 elektřina: 0 voda: 0 "
                            "zaměstnanci: 1 pozemek: 1 volné: 10",
                            "Postavena malá budova"})},
    {"small waterworks on water", 12, 100, [] { SetTile(100, 7); }, 200000, 4, {},
     TBuilding{7, 100, 0, 0, 1, 100, 1, 0, 10}, "", 0,
     FindOnTile100 + Lines({"Odečteno -200000 Kč, druh číslo 4",
                            "Vytvořena budova - typ: 7 stabilita: 100 elektřina: 0 voda: 0 "
                            "zaměstnanci: 1 pozemek: 1 volné: 10",
                            "Postavena malá budova"})},
    {"small waterworks on grass", 12, 100, [] {}, 0, 0, {}, {}, WaterText, 16, FindOnTile100},
    {"small barn on water", 5, 100, [] { SetTile(100, 5); }, 0, 0, {}, {}, GrassText, 16, FindOnTile100},
    {"small barn on a shore", 5, 100, [] { SetTile(100, 25); }, 0, 0, {}, {}, GrassText, 16, FindOnTile100},
    {"small barn on a pond", 5, 100, [] { SetTile(100, 10); }, 0, 0, {}, {}, GrassText, 16, FindOnTile100},
    {"small barn on burnt ground", 5, 100, [] { SetTile(100, 14); }, 0, 0, {}, {}, GrassText, 16,
     FindOnTile100},
    {"small barn on rock", 5, 100, [] { SetTile(100, 16); }, 0, 0, {}, {}, GrassText, 16, FindOnTile100},
    {"small barn on the house's block", 5, 151, [] {}, 0, 0, {}, {}, GrassText, 16,
     Lines({"Zjištování existence budovy na políčku 151?", "Potvrzena"})},
    {"small temple without religion", 16, 100, [] { State.Religion = 0; }, 0, 0, {}, {}, ReligionText,
     16, FindOnTile100},
    {"small temple of an atheist", 16, 100, [] { State.Religion = 8; }, 0, 0, {}, {}, ReligionText, 16,
     FindOnTile100},
    {"small temple on water", 16, 100, [] { SetTile(100, 4); }, 0, 0, {}, {}, GrassText, 16,
     FindOnTile100},
    {"small temple", 16, 100, [] {}, 500000, 4, {}, TBuilding{11, 100, 1, 1, 1, 100, 1, 0, 1}, "", 0,
     FindOnTile100 + Lines({"Odečteno -500000 Kč, druh číslo 4",
                            "Vytvořena budova - typ: 11 stabilita: 100 elektřina: 1 voda: 1 "
                            "zaměstnanci: 1 pozemek: 1 volné: 1",
                            "Postavena malá budova"})},
    // Large buildings
    {"large barn on the top row", 17, 8, [] {}, 0, 0, {}, {},
     "Nelze postavit budovu nebo její část mimo mapu.", 16, {}},
    {"large barn in column 15", 17, 64, [] {}, 0, 0, {}, {},
     "Nelze postavit budovu nebo její část mimo mapu.", 16, {}},
    {"large hen house", 21, 100, [] {}, 180000, 4, {}, TBuilding{16, 100, 10, 10, 5, 100, 1, 0, 500},
     "", 0,
     Lines({"Postavení velké budovy na políčku 100", "Zjištování existence budovy kolem políčka 100?",
            "Vyvrácena", "Povoleno", "Odečteno -180000 Kč, druh číslo 4",
            "Vytvořena budova - typ: 16 stabilita: 100 elektřina: 10 voda: 10 zaměstnanci: 5 "
            "pozemek: 1 volné: 500",
            "Postavena velká budova"})},
    {"large warehouse", 27, 100, [] {}, 400000, 4, {}, TBuilding{22, 100, 10, 10, 5, 100, 1, 0, 10000},
     "", 0,
     Lines({"Postavení velké budovy na políčku 100", "Zjištování existence budovy kolem políčka 100?",
            "Vyvrácena", "Povoleno", "Odečteno -400000 Kč, druh číslo 4",
            "Vytvořena budova - typ: 22 stabilita: 100 elektřina: 10 voda: 10 zaměstnanci: 5 "
            "pozemek: 1 volné: 10000",
            "Postavena velká budova"})},
    {"large dormitory", 26, 100, [] {}, 900000, 4, {}, TBuilding{21, 100, 20, 20, 0, 100, 1, 0, 30}, "",
     0,
     Lines({"Postavení velké budovy na políčku 100", "Zjištování existence budovy kolem políčka 100?",
            "Vyvrácena", "Povoleno", "Odečteno -900000 Kč, druh číslo 4",
            "Vytvořena budova - typ: 21 stabilita: 100 elektřina: 20 voda: 20 zaměstnanci: 0 "
            "pozemek: 1 volné: 30",
            "Postavena velká budova"})},
    {"large barn over one shore piece", 17, 100, [] { SetTile(117, 29); }, 0, 0, {}, {}, GrassText, 16,
     Lines({"Postavení velké budovy na políčku 100", "Zjištování existence budovy kolem políčka 100?",
            "Vyvrácena", "Zakázáno"})},
    {"large waterworks on water", 24, 100, [] { FillBlock(100, 6); }, 1800000, 4, {},
     TBuilding{19, 100, 0, 0, 5, 100, 1, 0, 100}, "", 0,
     Lines({"Postavení velké budovy na políčku 100", "Zjištování existence budovy kolem políčka 100?",
            "Vyvrácena", "Povoleno", "Odečteno -1800000 Kč, druh číslo 4",
            "Vytvořena budova - typ: 19 stabilita: 100 elektřina: 0 voda: 0 zaměstnanci: 5 "
            "pozemek: 1 volné: 100",
            "Postavena velká budova"})},
    {"large waterworks on grass", 24, 100, [] {}, 0, 0, {}, {}, WaterText, 16,
     Lines({"Postavení velké budovy na políčku 100", "Zjištování existence budovy kolem políčka 100?",
            "Vyvrácena", "Zakázáno"})},
    {"large temple without religion", 28, 100, [] { State.Religion = 0; }, 0, 0, {}, {}, ReligionText,
     16,
     Lines({"Postavení velké budovy na políčku 100", "Zjištování existence budovy kolem políčka 100?",
            "Vyvrácena", "Povoleno"})},
    {"large temple by the house", 28, 134, [] {}, 0, 0, {}, {}, GrassText, 16,
     Lines({"Postavení velké budovy na políčku 134", "Zjištování existence budovy kolem políčka 134?",
            "Potvrzena", "Zakázáno"})},
    // Commands past the table
    {"command 77", 77, 100, [] {}, 0, 0, {}, {}, "", 0, {}},
    {"command 255", 255, 100, [] {}, 0, 0, {}, {}, "", 0, {}},
};

// The table test calls SetUp again for each row, so everything a command can change has to be
// restored there.
class MapCommandTest : public StateTest {
 protected:
  // The fixture plot: all grass, the house centred on tile 150, the new-game prices.
  void SetUp() override {
    StateTest::SetUp();
    State.PriceIndex = 100;
    // Enough for each piece of land work and each building that the table expects to succeed; the
    // dearest costs 1800000.
    State.Money = 3000000;
    State.CompanyValue = 200820;
    State.CurrentPlot = 1;
    State.PlotCount = 1;
    // Temples need a religion. The cases for their refusal change this to 0 or 8.
    State.Religion = 1;
    State.InitialBuildingsLeft = 0;
    // Twelve prices in the order of the building kinds: command 14 builds kind 9 and pays the
    // tenth price, 100000.
    State.SmallBuildingPrice.Items = {50000, 50000, 50000, 20000, 20000, 20000,
                                      200000, 200000, 100000, 100000, 50000, 500000};
    // The large kinds start at 12, so kind 16 pays the fifth price here, 180000.
    State.LargeBuildingPrice.Items = {450000, 450000, 450000, 180000, 180000, 180000,
                                      1800000, 1800000, 900000, 900000, 400000, 4000000};
    // A fresh state has no building list, so it must be created before the house is put in.
    State.Buildings.Create();
    Put(bkHouse, 150);
  }

  // The log texts between the frame's opening and closing lines of the last command.
  std::vector<std::string> CommandLog() {
    // Fetching the texts also uses them up, so this can be called only once for each command.
    const std::vector<std::string> Texts = NewLogTexts();
    const auto Open = std::find(Texts.begin(), Texts.end(), "Úprava terénu - inicializace");
    // The search starts at the opening line, so a closing line left by something earlier cannot
    // match.
    const auto Close = std::find(Open, Texts.end(), "Úprava terénu - dokončení");
    EXPECT_NE(Open, Texts.end());
    EXPECT_NE(Close, Texts.end());
    // Without both lines there is nothing to cut out, and Open + 1 could step past the end.
    // Returning the full log lets the failure show what was written.
    if (Open == Texts.end() || Close == Texts.end()) return Texts;
    return {Open + 1, Close};
  }
};

TEST_F(MapCommandTest, EveryCommandOnTheFixturePlot) {
  for (const TCommandCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // GoogleTest has run this only once for the whole table. Without the call here the money,
    // terrain and buildings of one row would carry over into the next.
    SetUp();
    Case.Arrange();
    // A copy, since the command changes the map in place and the untouched tiles are compared with
    // it afterwards.
    const TIndexedArray<uint8_t, 1, 192> TerrainBefore = State.TerrainMap;
    const int64_t MoneyBefore = State.Money, ValueBefore = State.CompanyValue;
    const int32_t CountBefore = State.Buildings.Count();
    State.MapCommand = Case.Command;
    // Throws away what the preparation logged, so that only the command's own lines remain.
    NewLogTexts();

    ApplyMapCommand(Case.Tile);

    EXPECT_EQ(CommandLog(), Case.Log);
    EXPECT_EQ(State.Money, MoneyBefore - Case.Cost);
    // Compared with the cost of this one command, so the yearly sums must start from zero in each
    // row.
    EXPECT_EQ(State.YearByKind[Case.MoneyKind], -Case.Cost);
    for (int Tile = 1; Tile <= 192; ++Tile) {
      const auto Expected = Case.Terrain.find(Tile);
      const uint8_t Got = State.TerrainMap[Tile];
      // A tile that the row does not name must keep its exact code, so retiling too far is caught
      // as well.
      if (Expected == Case.Terrain.end())
        EXPECT_EQ(Got, TerrainBefore[Tile]) << "tile " << Tile;
      else
        EXPECT_TRUE(Got >= Expected->second.Lo && Got <= Expected->second.Hi)
            << "tile " << Tile << ": " << int(Got);
    }
    if (Case.Built) {
      // An assertion and not an expectation, because Last is read next. A failure here ends the
      // whole table, not just this row.
      ASSERT_EQ(State.Buildings.Count(), CountBefore + 1);
      EXPECT_EQ(State.Buildings.Last(), *Case.Built);
      // A building adds its price to the company's value. Work on the land costs money but leaves
      // the value as it was, as the other branch checks.
      EXPECT_EQ(State.CompanyValue, ValueBefore + Case.Cost);
      // A building command is used up once it succeeds. Land commands, refused ones and unknown
      // numbers stay set.
      EXPECT_EQ(State.MapCommand, 0);
    } else {
      EXPECT_EQ(State.Buildings.Count(), CountBefore);
      EXPECT_EQ(State.CompanyValue, ValueBefore);
      EXPECT_EQ(State.MapCommand, Case.Command);
    }
    EXPECT_EQ(ScriptedHost.Boxes.size(), Case.Box.empty() ? 0u : 1u);
    // The count is tested again because the expectation above does not stop the test, and Boxes[0]
    // must exist.
    if (!Case.Box.empty() && ScriptedHost.Boxes.size() == 1) {
      EXPECT_EQ(ScriptedHost.Boxes[0].Text, Case.Box);
      EXPECT_EQ(ScriptedHost.Boxes[0].Caption, "Terén");
      EXPECT_EQ(ScriptedHost.Boxes[0].Flags, Case.BoxFlags);
    }
    // Otherwise this row's box would be counted in the next one.
    ScriptedHost.Boxes.clear();
  }
}

TEST_F(MapCommandTest, TerrainPricesFollowThePriceIndex) {
  struct TPriceCase {
    uint8_t Command;
    // The terrain code laid on tile 100 before the command: 12 is burnt ground, 28 a shore, 8 a
    // pond, 16 rock and 0 grass.
    uint8_t Centre;
    int64_t At100, At103;
  };
  // At index 103 a price is 103 hundredths of its base, so 5000 becomes 5150. Laying grass has two
  // prices: burnt ground costs 5000, a shore or a pond 50000.
  const TPriceCase Prices[] = {
      {1, 12, 5000, 5150}, {1, 28, 50000, 51500}, {1, 8, 50000, 51500},
      {2, 16, 100000, 103000}, {3, 0, 50000, 51500}, {4, 0, 1000, 1030},
  };
  for (const TPriceCase& Price : Prices) {
    for (const auto& [Index, Cost] : {std::pair{100, Price.At100}, std::pair{103, Price.At103}}) {
      SCOPED_TRACE(testing::Message() << "command " << int(Price.Command) << " on "
                                      << int(Price.Centre) << " at " << Index);
      SetUp();
      // Has to follow SetUp, which puts the index back to 100.
      State.PriceIndex = Index;
      SetTile(100, Price.Centre);
      State.MapCommand = Price.Command;
      ApplyMapCommand(100);
      EXPECT_EQ(State.Money, 3000000 - Cost);
      // The running total is checked here, where the table checks the yearly one.
      EXPECT_EQ(State.TotalByKind[0], -Cost);
    }
  }
}

// Building may push the money below zero, here to -19990. Laying grass over a shore differs: the
// table expects it to do nothing when one crown is missing.
TEST_F(MapCommandTest, BuildingCommandsBookWithoutAMoneyTest) {
  State.Money = 10;
  State.MapCommand = 9;
  ApplyMapCommand(100);
  EXPECT_EQ(State.Money, 10 - 20000);
  EXPECT_EQ(State.MapCommand, 0);
}

// Water refuses the small barn but the command remains, so a second call on grass tile 101 builds
// it without choosing it again. Only that success sets the command to 0.
TEST_F(MapCommandTest, ARefusedCommandStaysArmedForTheNextTile) {
  SetTile(100, 4);
  State.MapCommand = 5;
  ApplyMapCommand(100);
  EXPECT_EQ(State.MapCommand, 5);
  ApplyMapCommand(101);
  EXPECT_EQ(State.MapCommand, 0);
  EXPECT_EQ(State.Buildings.Last().Tile, 101);
}

TEST_F(MapCommandTest, BuildingsStandOnTheCurrentPlot) {
  State.PlotCount = 3;
  State.CurrentPlot = 3;
  State.MapCommand = 5;
  // The same tile is taken on plot 1 but free on plot 3, so the search for buildings must go by
  // plot as well as by tile.
  ApplyMapCommand(150);  // the house stands on plot 1
  EXPECT_EQ(State.Buildings.Last(), (TBuilding{0, 100, 1, 1, 1, 150, 3, 0, 5}));
}

// Tiles run from 1 to 192, so 0 and 193 are the nearest values outside. The error must come before
// the first log line and before any change to the map.
TEST_F(MapCommandTest, ATileOffTheMapNeverReachesIt) {
  const TIndexedArray<uint8_t, 1, 192> Before = State.TerrainMap;
  NewLogTexts();
  // One command each for laying grass, irrigating, a small building and a large one.
  for (uint8_t Command : {1, 3, 5, 17}) {
    State.MapCommand = Command;
    EXPECT_THROW(ApplyMapCommand(0), EInternalError);
    EXPECT_THROW(ApplyMapCommand(193), EInternalError);
  }
  EXPECT_EQ(State.TerrainMap, Before);
  // Just the house from SetUp.
  EXPECT_EQ(State.Buildings.Count(), 1);
  EXPECT_TRUE(NewLogTexts().empty());
}

}  // namespace
