/*
 * Tells what stands on or around a tile and whether a large building or water may go there. The
 * buildings of the current plot are spread into a table of occupant codes, the codes of the tiles
 * in question are merged into one, and GetObstacleMessage turns such a code into a text. Terrain
 * is read from State.TerrainMap, so that map must belong to State.CurrentPlot when these checks
 * run.
 */
#include "state/land/placement.h"

#include <array>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/land/terrain.h"

namespace {

using TOccupancy = std::array<uint8_t, TileCount + 1>;  // index 1..192

void Mark(TOccupancy& Table, int Tile, uint8_t Code) {
  // A record from a damaged file may name tiles off the map; they are not marked.
  if (Tile >= 1 && Tile <= TileCount) Table[Tile] = Code;
}

// Later records overwrite earlier ones.
TOccupancy OccupancyOfCurrentPlot() {
  // Starts with every tile at zero, which stands for free; slot 0 is unused so that tile numbers
  // index directly.
  TOccupancy Table{};
  for (const TBuilding& Building : State.Buildings) {
    if (Building.Plot != State.CurrentPlot) continue;
    const uint8_t Kind = Building.Kind;
    if (IsSmallKind(Kind)) {
      // The added one keeps zero for free tiles: the cow barn, kind 0, becomes 1 and the temple,
      // kind 11, becomes 12.
      Mark(Table, Building.Tile, Kind + 1);
    } else if (Kind == bkCottage) {
      Mark(Table, Building.Tile, ocCottage);
    } else if (IsLargeKind(Kind) || Kind == bkHouse) {
      // Large kinds get the same codes as their small ones: 12 - 11 = 1 for a cow barn, 23 - 11 =
      // 12 for a temple. The house, 25, becomes 14. The cottage covers a single tile and has its
      // branch above.
      for (int Offset : BlockOffset) Mark(Table, Building.Tile + Offset, Kind - 11);
    }
  }
  return Table;
}

// A waterworks together with any other building gives 16; otherwise the last code wins.
uint8_t MergeOccupantCode(uint8_t Result, uint8_t Code) {
  // The mixed code is final. Codes 8 then 3, or 3 then 8, give 16, and nothing read later changes
  // that; 3 then 5 gives 5.
  if (Result == ocWaterworksAndOther) return ocWaterworksAndOther;
  if (Result == ocWaterworks && Code != ocWaterworks) return ocWaterworksAndOther;
  if (Code == ocWaterworks && Result != ocFree && Result != ocWaterworks)
    return ocWaterworksAndOther;
  return Code;
}

}  // namespace

uint8_t FindBuildingAt(uint8_t Tile, bool Around) {
  CheckTile(Tile);
  WriteLog(Around ? "Zjištování existence budovy kolem políčka " + IntToStr(Tile) + "?"
                  : "Zjištování existence budovy na políčku " + IntToStr(Tile) + "?");
  uint8_t Result = ocFree;
  // Without buildings the table is not built and the answer stays free.
  if (State.Buildings.Count() > 0) {
    const TOccupancy Table = OccupancyOfCurrentPlot();
    const auto Fold = [&](int At) {
      if (Table[At] != ocFree) Result = MergeOccupantCode(Result, Table[At]);
    };
    if (Around) {
      // On the map's edge some neighbours do not exist; their offsets would lead out of the table
      // or onto a tile that is not adjacent.
      const TTileEdgeFlags Flags = GetTileEdgeFlags(Tile);
      for (TBlockPos Pos : NeighbourOrder)
        if (PositionExists(Flags, Pos)) Fold(Tile + BlockOffset[Pos]);
    }
    // Folded last, so the tile's own building decides the code over its neighbours, unless a
    // waterworks mixed with another building gives 16.
    Fold(Tile);
  }
  WriteLog(Result > 0 ? "Potvrzena" : "Vyvrácena");
  return Result;
}

bool CanPlaceLargeBuilding(uint8_t Tile, bool OnWater) {
  CheckTile(Tile);
  WriteLog("Postavení velké budovy na políčku " + IntToStr(Tile));
  const bool Inner = IsInner(GetTileEdgeFlags(Tile));
  // The building search comes first in the condition, so it runs and logs even for an edge tile
  // that is refused anyway.
  bool Allowed = FindBuildingAt(Tile, true) == ocFree && Inner;
  // Only an inner tile has its whole block on the map; elsewhere an offset could leave 1..192 and
  // make TerrainMap throw.
  if (Inner) {
    for (int Offset : BlockOffset) {
      const uint8_t Code = State.TerrainMap[Tile + Offset];
      if (!(OnWater ? IsWater(Code) : IsGrass(Code))) Allowed = false;
    }
  }
  WriteLog(Allowed ? "Povoleno" : "Zakázáno");
  return Allowed;
}

uint8_t CheckIrrigation(uint8_t Tile) {
  CheckTile(Tile);
  WriteLog("Zavodnění políčka " + IntToStr(Tile));
  // Starts with the code of any building on the tile or around it. Rock found in the loop below
  // replaces that code, so rock is reported ahead of a building.
  uint8_t Result = FindBuildingAt(Tile, true);
  const TTileEdgeFlags Flags = GetTileEdgeFlags(Tile);
  for (int Pos = 0; Pos < BlockSize; ++Pos) {
    const auto Position = static_cast<TBlockPos>(Pos);
    if (PositionExists(Flags, Position) && IsRock(State.TerrainMap[Tile + BlockOffset[Pos]]))
      Result = ocRock;
  }
  WriteLog(Result == ocFree ? "Povoleno" : "Zakázáno");
  return Result;
}

void GetObstacleMessage(uint8_t Code, std::string& Text) {
  // The position is the occupant code: 1..12 for the building kinds, 13 the cottage, 14 the house,
  // 15 rock and 16 a waterworks with another building.
  static const std::array<const char*, 17> Messages = {
      nullptr,
      "V cestě leží kravín. Nejdříve ho musíš zbourat.",
      "V cestě leží kozín. Nejdříve ho musíš zbourat.",
      "V cestě leží prasečák. Nejdříve ho musíš zbourat.",
      "V cestě leží obydlí pro husy. Nejdříve ho musíš zbourat.",
      "V cestě leží kurník. Nejdříve ho musíš zbourat.",
      "V cestě leží králíkárna. Nejdříve ji musíš zbourat.",
      "V cestě leží elektrárna. Nejdříve ji musíš zbourat.",
      nullptr,  // the waterworks: the grass-over command has its own text
      "V cestě leží veterina. Nejdříve ji musíš zbourat.",
      "V cestě leží ubytovna. Nejdříve ji musíš zbourat.",
      "V cestě leží sklad. Nejdříve ji musíš zbourat.",
      "V cestě leží chrám. Nejdříve ji musíš zbourat.",
      "V cestě leží domek Baby Jagy. Nejdříve ji od tamtud musíš dostat.",
      "V cestě leží tvůj dům. Ten nejde zbourat.",
      "Nelze zavodnit skálu. Nejdříve ji odstřel.",
      "V cestě leží nějaká budova. Nejdříve ji musíš zbourat.",
  };
  // Text keeps its old content for code 0, for the waterworks, 8, and for codes above 16, so the
  // caller must set it beforehand.
  if (Code < Messages.size() && Messages[Code] != nullptr) Text = Messages[Code];
}
