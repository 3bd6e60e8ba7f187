/*
 * Checks the global State against the rules a running game keeps and returns the first breach as
 * text, or nothing when all hold. BrokenInvariant runs three checks in turn: the counts, the
 * money, then the buildings. Each stops at its first finding, so one text tells of one breach even
 * when there are more. State is only read. The building check also reads the working maps of the
 * plots not on screen, so those files must be there when it runs.
 */
#include "game_invariants.h"

#include <numeric>
#include <vector>

#include "platform/files.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/map_file.h"
#include "state/land/terrain.h"

namespace {

template <typename TArray>
bool AnyNegative(const TArray& Counts) {
  for (const auto& Count : Counts)
    if (Count < 0) return true;
  return false;
}

std::optional<std::string> NegativeCount() {
  const TGameState& S = State;
  if (AnyNegative(S.CowFemales) || AnyNegative(S.CowMales) || AnyNegative(S.GoatFemales) ||
      AnyNegative(S.GoatMales) || AnyNegative(S.PigFemales) || AnyNegative(S.PigMales) ||
      AnyNegative(S.GooseFemales) || AnyNegative(S.GooseMales) || AnyNegative(S.HenFemales) ||
      AnyNegative(S.HenMales) || AnyNegative(S.RabbitFemales) || AnyNegative(S.RabbitMales))
    return "an animal count below 0";
  // The young are kept as plain numbers, not as arrays like the grown animals, so they are
  // gathered in a list here.
  for (int32_t Young : {S.CowYoungExpected, S.CowYoung, S.GoatYoungExpected, S.GoatYoung, S.PigYoungExpected,
                        S.PigYoung, S.GooseYoung, S.HenYoung, S.RabbitYoung})
    if (Young < 0) return "a count of young below 0";
  if (AnyNegative(S.EmployeeCount)) return "an employee count below 0";
  // Free units lie between 0 and persons times units per person: 3 persons at 10 units each would
  // allow 0 to 30. The counts were found not negative just above, so the upper bound cannot fall
  // below 0. The product is taken in 64 bits so that a large count does not overflow.
  for (int Kind = 0; Kind < EmployeeKindCount; ++Kind)
    if (S.FreeWorkUnits[Kind] < 0 || S.FreeWorkUnits[Kind] > int64_t{S.EmployeeCount[Kind]} * WorkUnitsPerPerson[Kind])
      return "free work units " + std::to_string(S.FreeWorkUnits[Kind]) + " of employee kind " + std::to_string(Kind) +
             " beyond what its " + std::to_string(S.EmployeeCount[Kind]) + " persons hold";
  // Food is left out: the village's food losses may take the stock below 0, as the rules say.
  if (S.ElectricitySupply < 0 || S.WaterSupply < 0) return "a bought supply below 0";
  if (S.ChildCount > 5) return "more than five children";
  return std::nullopt;
}

std::optional<std::string> UnbookedMoney() {
  const TGameState& S = State;
  if (S.Debt < 0) return "debt " + std::to_string(S.Debt) + " below 0";
  // The int64_t start value sets the type of the whole sum, so it adds up in 64 bits. Bookings of
  // -2500 and +700 sum to -1800, and the cash must then be 98200.
  const int64_t Booked = std::accumulate(S.TotalByKind.begin(), S.TotalByKind.end(), int64_t{0});
  if (S.Money != StartingMoney + Booked)
    return "money " + std::to_string(S.Money) + " is not the start plus the bookings " + std::to_string(Booked);
  const int64_t YearBooked = std::accumulate(S.YearByKind.begin(), S.YearByKind.end(), int64_t{0});
  if (S.YearBalance != YearBooked)
    return "the year's balance " + std::to_string(S.YearBalance) + " is not the sum of its bookings " +
           std::to_string(YearBooked);
  return std::nullopt;
}

// The terrain of every plot owned: the one shown from memory, the others from their working maps.
std::vector<TMapBytes> PlotTerrains() {
  std::vector<TMapBytes> Plots;
  for (int Plot = 1; Plot <= State.PlotCount; ++Plot) {
    if (Plot == State.CurrentPlot) {
      TMapBytes Shown;
      // TerrainMap counts its tiles from 1 and TMapBytes from 0, so tile 1 goes to index 0.
      for (int Tile = 1; Tile <= TileCount; ++Tile) Shown[Tile - 1] = State.TerrainMap[Tile];
      Plots.push_back(Shown);
    } else {
      Plots.push_back(ReadMapBytes(WorkingMapFileName(Plot)));
    }
  }
  return Plots;
}

// A large kind and the house cover a block, the building's tile plus each BlockOffset; any other
// kind covers its own tile alone. Near an edge the sums may leave the map, so the caller must
// check each tile before using it as an index.
std::vector<int> CoveredTiles(const TBuilding& Building) {
  if (!IsLargeKind(Building.Kind) && Building.Kind != bkHouse) return {Building.Tile};
  std::vector<int> Tiles;
  for (int Offset : BlockOffset) Tiles.push_back(Building.Tile + Offset);
  return Tiles;
}

std::optional<std::string> MisplacedBuilding() {
  const std::vector<TMapBytes> Plots = PlotTerrains();
  int Houses = 0;
  for (const TBuilding& Building : State.Buildings) {
    const std::string Where = "building of kind " + std::to_string(Building.Kind) + " at tile " +
                              std::to_string(Building.Tile) + " of plot " + std::to_string(Building.Plot);
    if (Building.Kind > bkHouse) return "a " + Where + ", a kind that does not exist";
    // This must come before the terrain lookup below, which uses Plot - 1 as an index into one map
    // per owned plot.
    if (Building.Plot < 1 || Building.Plot > State.PlotCount) return "a " + Where + ", a plot not owned";
    if (Building.Kind == bkHouse) ++Houses;
    const bool Waterworks = Building.Kind == bkWaterworks || Building.Kind == bkLargeWaterworks;
    for (int Tile : CoveredTiles(Building)) {
      if (Tile < 1 || Tile > TileCount) return "a " + Where + " reaching off the map";
      const uint8_t Terrain = Plots[Building.Plot - 1][Tile - 1];
      // Rock is refused for the waterworks too; only the water test below makes an exception for
      // them.
      if (IsRock(Terrain)) return "a " + Where + " on rock";
      if (IsWater(Terrain) && !Waterworks) return "a " + Where + " on water";
    }
  }
  // Counted over all plots together. An empty building list ends here as well, as "0 houses".
  if (Houses != 1) return std::to_string(Houses) + " houses";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> BrokenInvariant() {
  if (auto Broken = NegativeCount()) return Broken;
  if (auto Broken = UnbookedMoney()) return Broken;
  return MisplacedBuilding();
}
