// Map commands 1..4: grass over, blast, irrigate, burn.
#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/land/map_command.h"
#include "state/land/map_command_parts.h"
#include "state/economy/money.h"
#include "state/land/placement.h"
#include "state/economy/price_index.h"
#include "state/land/shore.h"

namespace {

// Base amounts at price index 100; IndexedAmount scales them before they are booked.
constexpr int32_t BurntGrassOverCost = 5000;
constexpr int32_t ShoreGrassOverCost = 50000;
constexpr int32_t BlastCost = 100000;
constexpr int32_t BurnCost = 1000;

void GrassOver(TWorkingBlock& Block) {
  WriteLog("Zatravňování");
  const uint8_t Centre = Block.Centre();
  // Open water is refused because grass has to grow inwards from the shore, where the neighbours
  // already have land corners to join.
  if (IsWater(Centre)) return RefuseTerrain("Není přístup k vodě. Začni zatravňovat od břehu.");
  if (IsRock(Centre))
    return RefuseTerrain("Abys mohl zatravnit skálu, musíš ji nejprve odstřelit.");
  if (IsBurnt(Centre)) return MakeCentreGrass(Block, BurntGrassOverCost);
  const uint8_t Obstacle = CheckIrrigation(Block.Tile);
  if (Obstacle == ocWaterworks || Obstacle == ocWaterworksAndOther)
    return RefuseTerrain("V cestě leží vodárna. Nejdříve ji musíš zbourat.");
  // Shore pieces and ponds cost more and are only done when the money is there.
  if (!IsShore(Centre) && !IsPond(Centre)) return;
  // Compares the indexed price with the money at hand and gives up without a message. Burnt
  // ground, handled above, is grassed over without this check.
  if (IndexedAmount(ShoreGrassOverCost) > State.Money) return;
  MakeCentreGrass(Block, ShoreGrassOverCost);
  // Centre is the copy taken before MakeCentreGrass replaced the code, so it still tells which
  // corners were water. A pond has none, so no neighbour is touched.
  RetileNeighbours(Block, *WaterCornersOf(Centre), TShoreDirection::ToGrass);
}

void Blast(TWorkingBlock& Block) {
  if (!IsRock(Block.Centre()))
    return RefuseTerrain("Nelze odstřelovat nic jiného než skály.", MB_ICONWARNING);
  WriteLog("Skála odstřelena");
  // Blasting leaves burnt ground (12..15), which can then be grassed over at the lower price.
  Block.Centre() = static_cast<uint8_t>(tcBurnt + Random(4));
  AddMoney(mkTerrain, -IndexedAmount(BlastCost));
}

void Irrigate(TWorkingBlock& Block) {
  WriteLog("Zavodnění");
  // A waterworks stands on water already and does not stop the irrigation.
  const uint8_t Obstacle = CheckIrrigation(Block.Tile);
  if (Obstacle != ocFree && Obstacle != ocWaterworks) {
    std::string Text;
    GetObstacleMessage(Obstacle, Text);
    return RefuseTerrain(Text);
  }
  const uint8_t Centre = Block.Centre();
  // Water gets this far without an obstacle and ends here, unpaid. The test also guarantees that
  // WaterCornersOf has a value to dereference below.
  if (!IsLand(Centre) && !IsShore(Centre)) return;
  // The corners that are still land will change. Shore 20 has water corners 3, leaving 12, the two
  // southern ones; grass gives 15, so all eight neighbours are examined. This must be worked out
  // before the centre is overwritten.
  const uint8_t LandCorners = ~*WaterCornersOf(Centre) & AllWaterCorners;
  MakeCentreWater(Block, true);
  RetileNeighbours(Block, LandCorners, TShoreDirection::ToWater);
}

void Burn(TWorkingBlock& Block) {
  // Only the tile itself has to be free; buildings on neighbouring tiles do not prevent the
  // burning.
  if (!IsGrass(Block.Centre()) || FindBuildingAt(Block.Tile, false) != ocFree) return;
  WriteLog("Tráva byla spálena");
  Block.Centre() = static_cast<uint8_t>(tcBurnt + Random(4));
  AddMoney(mkTerrain, -IndexedAmount(BurnCost));
}

}  // namespace

void ApplyTerrainCommand(uint8_t Command, TWorkingBlock& Block) {
  switch (Command) {
    case mcGrassOver: return GrassOver(Block);
    case mcBlast: return Blast(Block);
    case mcIrrigate: return Irrigate(Block);
    case mcBurn: return Burn(Block);
    default: return;
  }
}
