/*
 * Checks the elections, the drift of popularity and the deaths of party leaders by calling each
 * phase directly on the game State. A test sets the flags and popularities it needs, chooses
 * RandSeed so that the wanted draws come out, runs the phase and compares what changed. The final
 * RandSeed also counts the draws, because one too many or too few leaves the generator at a
 * different value. Boxes and log lines are read through functions that return what is new since
 * the last read, so a loop has to read them in every round or they turn up in a later one.
 */
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/log_reader.h"
#include "support/rigged_draws.h"
#include "turn/frame/guard.h"
#include "turn/frame/quarter_turn.h"
#include "turn/frame/phases.h"
#include "turn_fixture.h"

namespace {

using Texts = std::vector<std::string>;
using TPopularities = std::array<uint8_t, 8>;

class ElectionsTest : public TurnTest {
 protected:
  // Only the village exists; every popularity starts at Start.
  void VillageAlone(uint8_t Start) {
    // This sets no flag for the village either. The drift test still expects the village to drift
    // with every flag at 0, so its presence does not hang on PartyExists.
    State.PartyExists.Fill(0);
    State.PartyPopularity.Fill(Start);
  }
  void Popularities(const TPopularities& Values) { State.PartyPopularity.Items = Values; }
  TPopularities Popularities() const { return State.PartyPopularity.Items; }
  std::vector<std::string> NewCaptions() {
    std::vector<std::string> Captions;
    for (; CaptionsSeen_ < Host.Boxes.size(); ++CaptionsSeen_) Captions.push_back(Host.Boxes[CaptionsSeen_].Caption);
    return Captions;
  }

 private:
  // Index of the first box whose caption has not been returned yet. It only grows, so clearing
  // Host.Boxes in a test that uses NewCaptions would make it skip new boxes until the list is
  // longer than before.
  size_t CaptionsSeen_ = 0;
};

const char* const VillageVote = "Proběhly volby do obecního zastupitelstva.";
const char* const ParliamentVote = "Proběhly volby do parlamentu.";
const char* const EfsVote = "Proběhly volby do vedení EFS.";

// One quarter and its outcome. The popularities are indexed by party number. Each election that
// takes place adds one draw, one log line and two boxes, the announcement and the result, so a
// quarter without elections has Draws, Boxes and Log all empty.
struct TElectionCase {
  int32_t Year;
  uint8_t Season;
  bool Government, Efs;
  TPopularities Before;
  std::vector<int32_t> Draws;  // Random(2) of each election that takes place, in order
  TPopularities After;
  Texts Boxes, Log;
};

// The rows fit a village vote in years divisible by 4, a parliament vote by 5 and an EFS vote by
// 9, in spring, the last two only if their party exists. Year 20 thus holds two votes and year 45
// another two. A draw of 1 changes the leadership and pulls the popularity through that election's
// table, for example 9 to 6 in the village; a draw of 0 leaves it alone.
TEST_F(ElectionsTest, SpringElectionsByTheYearDrawOnlyWhenTheyTakePlace) {
  const TElectionCase Cases[] = {
      {4, ssSpring, true, true, {1, 5, 5, 5, 5, 5, 5, 5}, {1}, {4, 5, 5, 5, 5, 5, 5, 5},
       {VillageVote, "Starosta se změnil, a proto je teď máš oblibu u obce 4."},
       {"Proběhly volby do obecního zastupitelstva"}},
      {4, ssSpring, false, false, {9, 5, 5, 5, 5, 5, 5, 5}, {1}, {6, 5, 5, 5, 5, 5, 5, 5},
       {VillageVote, "Starosta se změnil, a proto je teď máš oblibu u obce 6."},
       {"Proběhly volby do obecního zastupitelstva"}},
      {4, ssSpring, false, false, {9, 5, 5, 5, 5, 5, 5, 5}, {0}, {9, 5, 5, 5, 5, 5, 5, 5},
       {VillageVote, "Starosta zůstal stejný, takže máš u obce stále stejnou oblibu."},
       {"Proběhly volby do obecního zastupitelstva"}},
      // A byte outside 0..10 is left as it is, and the box tells it as it stands.
      {8, ssSpring, false, false, {12, 5, 5, 5, 5, 5, 5, 5}, {1}, {12, 5, 5, 5, 5, 5, 5, 5},
       {VillageVote, "Starosta se změnil, a proto je teď máš oblibu u obce 12."},
       {"Proběhly volby do obecního zastupitelstva"}},
      {5, ssSpring, true, true, {5, 3, 5, 5, 5, 5, 5, 5}, {1}, {5, 5, 5, 5, 5, 5, 5, 5},
       {ParliamentVote, "Vláda se celá změnila, a proto máš teď oblibu u vlády 5."}, {"Proběhly volby do parlamentu"}},
      {5, ssSpring, false, true, {5, 3, 5, 5, 5, 5, 5, 5}, {}, {5, 3, 5, 5, 5, 5, 5, 5}, {}, {}},
      {9, ssSpring, true, true, {5, 5, 0, 5, 5, 5, 5, 5}, {1}, {5, 5, 2, 5, 5, 5, 5, 5},
       {EfsVote, "Vedení EFS se podstatně změnilo, a proto máš teď oblibu u EFS 2."}, {"Proběhly volby do vedení EFS"}},
      {9, ssSpring, true, false, {5, 5, 0, 5, 5, 5, 5, 5}, {}, {5, 5, 0, 5, 5, 5, 5, 5}, {}, {}},
      {20, ssSpring, true, true, {10, 8, 5, 5, 5, 5, 5, 5}, {1, 1}, {7, 6, 5, 5, 5, 5, 5, 5},
       {VillageVote, "Starosta se změnil, a proto je teď máš oblibu u obce 7.", ParliamentVote,
        "Vláda se celá změnila, a proto máš teď oblibu u vlády 6."},
       {"Proběhly volby do obecního zastupitelstva", "Proběhly volby do parlamentu"}},
      {36, ssSpring, true, true, {0, 5, 10, 5, 5, 5, 5, 5}, {0, 1}, {0, 5, 8, 5, 5, 5, 5, 5},
       {VillageVote, "Starosta zůstal stejný, takže máš u obce stále stejnou oblibu.", EfsVote,
        "Vedení EFS se podstatně změnilo, a proto máš teď oblibu u EFS 8."},
       {"Proběhly volby do obecního zastupitelstva", "Proběhly volby do vedení EFS"}},
      {45, ssSpring, true, true, {5, 0, 10, 5, 5, 5, 5, 5}, {1, 0}, {5, 2, 10, 5, 5, 5, 5, 5},
       {ParliamentVote, "Vláda se celá změnila, a proto máš teď oblibu u vlády 2.", EfsVote,
        "Vedení zůstalo prakticky stejné, takže máš u EFS stále stejnou oblibu."},
       {"Proběhly volby do parlamentu", "Proběhly volby do vedení EFS"}},
      {10, ssSpring, false, true, {0, 0, 0, 5, 5, 5, 5, 5}, {}, {0, 0, 0, 5, 5, 5, 5, 5}, {}, {}},
      {20, ssSummer, true, true, {0, 0, 0, 5, 5, 5, 5, 5}, {}, {0, 0, 0, 5, 5, 5, 5, 5}, {}, {}},
      {36, ssWinter, true, true, {0, 0, 0, 5, 5, 5, 5, 5}, {}, {0, 0, 0, 5, 5, 5, 5, 5}, {}, {}},
  };
  for (const TElectionCase& Case : Cases) {
    // The cast makes the season print as a number; a uint8_t would be streamed as a character.
    SCOPED_TRACE(testing::Message() << "year " << Case.Year << ", season " << int(Case.Season));
    State.Year = Case.Year;
    State.Season = Case.Season;
    State.PartyExists[ptGovernment] = Case.Government;
    State.PartyExists[ptEfs] = Case.Efs;
    Popularities(Case.Before);
    const int Draws = static_cast<int>(Case.Draws.size());
    // Without an election any seed will do, since the check is that it stays put. Otherwise each
    // entry gives the draw's position, its range and the wanted value. At most two draws are fixed
    // here, so a row with three elections would need another branch.
    RandSeed = Draws == 0 ? 4711 : Draws == 1 ? SeedForDraws({{0, 2, Case.Draws[0]}})
                                              : SeedForDraws({{0, 2, Case.Draws[0]}, {1, 2, Case.Draws[1]}});
    const uint32_t Seed = RandSeed;

    HoldElections();

    EXPECT_EQ(Popularities(), Case.After);
    EXPECT_EQ(NewBoxTexts(), Case.Boxes);
    EXPECT_EQ(NewCaptions(), Texts(Case.Boxes.size(), "Volby"));
    EXPECT_EQ(NewLogTexts(), Case.Log);
    EXPECT_EQ(RandSeed, SeedAfterDraws(Seed, Draws));
  }
}

// Each election: its box, then its log line, then its draw, then the box with the outcome.
TEST_F(ElectionsTest, AnElectionsBoxComesBeforeItsLogLineAndItsDraw) {
  // Year 20 is divisible by both 4 and 5, so two elections fall in one quarter. The season is not
  // set: the test depends on the fixture's game standing in spring, as the same year in summer
  // holds no vote.
  State.Year = 20;
  State.PartyExists[ptGovernment] = 1;
  const uint32_t Seed = RandSeed = SeedForDraws({{0, 2, 1}, {1, 2, 0}});
  ClearLog();
  struct TSeen {
    std::string Box;
    Texts Log;
    uint32_t Generator;
  };
  std::vector<TSeen> Seen;
  // Takes the whole log and the generator at the moment each box opens, which shows the order of
  // steps that a check after the call could not. The log was cleared above so that it holds these
  // elections alone.
  Host.OnBox = [&](const TMessageBoxRecord& Box) { Seen.push_back({Box.Text, LogTexts(), RandSeed}); };
  HoldElections();
  // The handler refers to the local Seen, so it is dropped once the elections are over.
  Host.OnBox = nullptr;
  const Texts Village = {"Proběhly volby do obecního zastupitelstva"};
  const Texts Both = {"Proběhly volby do obecního zastupitelstva", "Proběhly volby do parlamentu"};
  // The 5 in the second text needs the fixture's village popularity to lie between 2 and 8, the
  // values that the village table pulls to 5.
  const std::vector<TSeen> Expected = {
      {VillageVote, {}, Seed},
      {"Starosta se změnil, a proto je teď máš oblibu u obce 5.", Village, SeedAfterDraws(Seed, 1)},
      {ParliamentVote, Village, SeedAfterDraws(Seed, 1)},
      {"Vláda zůstala prakticky stejná, takže u ní máš stále stejnou oblibu.", Both, SeedAfterDraws(Seed, 2)},
  };
  // Stops the test on a wrong number of boxes, because the loop below indexes both lists by the
  // same counter.
  ASSERT_EQ(Seen.size(), Expected.size());
  for (size_t Box = 0; Box < Seen.size(); ++Box) {
    SCOPED_TRACE(Expected[Box].Box);
    EXPECT_EQ(Seen[Box].Box, Expected[Box].Box);
    EXPECT_EQ(Seen[Box].Log, Expected[Box].Log);
    EXPECT_EQ(Seen[Box].Generator, Expected[Box].Generator);
  }
}

// Position is the place of the party's draw among the drift's eight, Range the bound of that draw,
// and Hit the one value that moves the party.
struct TDriftRow {
  uint8_t Party;
  int Position;
  int32_t Range, Hit;
};

// In the drift's own order, which is not the parties' numbers.
constexpr TDriftRow DriftRows[] = {
    {ptVillage, 0, 5, 1}, {ptGovernment, 1, 10, 3}, {ptEfs, 2, 30, 7}, {ptRussia, 3, 30, 12},
    {ptChurch, 4, 30, 16}, {ptUsa, 5, 30, 21},     {ptSan, 6, 30, 24}, {ptUfo, 7, 30, 28},
};

TEST_F(ElectionsTest, TheDriftMovesAPartyOneStepTowardTheMiddleOnItsOwnHitOnly) {
  for (const TDriftRow& Row : DriftRows) {
    for (const bool Exists : {true, false}) {
      if (Row.Party == ptVillage && !Exists) continue;  // the village is always there
      // The hit, the draw above it and the top of the range.
      for (const int32_t Draw : {Row.Hit, (Row.Hit + 1) % Row.Range, Row.Range - 1}) {
        // One start on each side of the middle, so both directions are tried: a hit takes 2 to 3
        // and 8 to 7.
        for (const uint8_t Start : {2, 8}) {
          SCOPED_TRACE(testing::Message() << "party " << int(Row.Party) << ", exists " << Exists << ", r " << Draw
                                          << ", from " << int(Start));
          VillageAlone(Start);
          // The other parties stay absent, so their unfixed draws cannot change anything. Only the
          // village could interfere, which is why its draw is set to 0, a miss, when another party
          // is tried.
          if (Exists && Row.Party != ptVillage) State.PartyExists[Row.Party] = 1;
          const bool Hit = Draw == Row.Hit;
          // The village always drifts on its own hit, so its draw misses unless it is the one tried.
          RandSeed = Row.Party == ptVillage ? SeedForDraws({{0, 5, Draw}})
                                            : SeedForDraws({{0, 5, 0}, {Row.Position, Row.Range, Draw}});
          const uint32_t Seed = RandSeed;
          TPopularities Expected;
          Expected.fill(Start);
          if (Exists && Hit) Expected[Row.Party] = Start == 2 ? 3 : 7;

          DriftPopularity();

          EXPECT_EQ(Popularities(), Expected);
          EXPECT_EQ(RandSeed, SeedAfterDraws(Seed, 8));
          EXPECT_EQ(NewBoxTexts(), Texts{});
        }
      }
    }
  }
}

// The hit is a value of Random(100). The row's index serves as the position of its draw, so the
// table has to keep the order in which the deaths are rolled.
struct TDeathRow {
  uint8_t Party;
  int32_t Hit;
  const char* Caption;
  const char* Text;  // with the successor's popularity 8
  const char* Log;
};

const TDeathRow DeathRows[] = {
    {ptRussia, 18, "Rusko",
     "Zemřel mocný car veliké Rusi! Na pohřeb mu přišly milióny lidí. U jeho nástupce máš teď oblibu 8.",
     "Zemřel ruský car"},
    {ptUsa, 37, "USA",
     "Zemřel americký prezident! Po celé Evropě vypukly mohutné oslavy. Ale jeho nástupce bude stejně tvrdý, máš teď "
     "u něj oblibu 8.",
     "Zemřel americký prezident"},
    {ptChurch, 59, "Církev",
     "Zemřel hlavní představitel církve! Na pohřeb se sešly milióny věřících. U jeho nástupce máš teď oblibu 8.",
     "Zemřel hlavní představitel církve"},
    {ptSan, 79, "SAN", "Zemřel vůdce celého SANu! Celou Afriku zaplavila vlna smutku. U jeho nástupce máš teď oblibu 8.",
     "Zemřel vůdce SANu"},
    {ptUfo, 96, "UFO",
     "Zemřel hlavní vůdce mimozemšťanů! Tělo bylo převezeno na jeho rodnou planetu, kde byl pohřben. U jeho nástupce "
     "máš teď oblibu 8.",
     "Zemřel vůdce mimozemšťanů"},
};

TEST_F(ElectionsTest, ALeaderDiesOnHisPartysHitAndHisSuccessorPullsThePopularity) {
  for (int Position = 0; Position < 5; ++Position) {
    const TDeathRow& Row = DeathRows[Position];
    for (const bool Exists : {true, false}) {
      for (const int32_t Draw : {Row.Hit, Row.Hit - 1, Row.Hit + 1, 99}) {
        SCOPED_TRACE(testing::Message() << "party " << int(Row.Party) << ", exists " << Exists << ", r " << Draw);
        // A successor pulls 10 down to 8, the number written into the expected texts. Another
        // start, such as 5, would stay at 5 and not show the pull.
        VillageAlone(10);
        State.PartyExists[Row.Party] = Exists;
        RandSeed = SeedForDraws({{Position, 100, Draw}});
        const uint32_t Seed = RandSeed;
        const bool Dies = Exists && Draw == Row.Hit;
        TPopularities Expected;
        Expected.fill(10);
        if (Dies) Expected[Row.Party] = 8;

        RollLeaderDeaths();

        EXPECT_EQ(Popularities(), Expected);
        EXPECT_EQ(NewBoxTexts(), Dies ? Texts{Row.Text} : Texts{});
        EXPECT_EQ(NewCaptions(), Dies ? Texts{Row.Caption} : Texts{});
        EXPECT_EQ(NewLogTexts(), Dies ? Texts{Row.Log} : Texts{});
        EXPECT_EQ(RandSeed, SeedAfterDraws(Seed, 5));
      }
    }
  }
}

TEST_F(ElectionsTest, TheDriftAndTheDeathsDrawForEveryPartyWhetherItExistsOrNot) {
  for (const bool AllExist : {false, true}) {
    SCOPED_TRACE(AllExist ? "all parties" : "the village alone");
    VillageAlone(5);
    if (AllExist) State.PartyExists.Fill(1);
    RandSeed = 99;
    DriftPopularity();
    EXPECT_EQ(RandSeed, SeedAfterDraws(99, 8));
    RollLeaderDeaths();
    // Counted from the same seed as the check above: eight draws of the drift and five of the
    // deaths make 13.
    EXPECT_EQ(RandSeed, SeedAfterDraws(99, 13));
  }
}

TEST_F(ElectionsTest, AnotherTurnAskedForFromTheDriftsMessagePumpIsRefused) {
  int Pumps = 0;
  Host.OnProcessMessages = [&] {
    ++Pumps;
    RunQuarterTurn();
  };
  const int32_t Year = State.Year;
  const uint8_t Season = State.Season;
  {
    // Marks a turn as running while the block lasts, so that the RunQuarterTurn calls made from
    // the message pump meet a turn in progress.
    TRunningTurn Turn;
    DriftPopularity();
  }
  // One pump for each party's draw. It also proves that the handler ran, without which the
  // unchanged year, season and log would say nothing about a refusal.
  EXPECT_EQ(Pumps, 8);
  EXPECT_EQ(State.Year, Year);
  EXPECT_EQ(State.Season, Season);
  EXPECT_EQ(NewLogTexts(), Texts{});
}

}  // namespace
