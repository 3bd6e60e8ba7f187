// Gift buildings of the events: map commands 29..76 and BuildFreeBuilding.
#include "state/buildings/free_buildings.h"

#include "platform/rtl.h"
#include "state/animals/stock.h"
#include "state/buildings/registry.h"
#include "state/buildings/capacity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/land/map_command.h"
#include "state/economy/money.h"
#include "state/screen_door.h"

namespace {

// Command groups 29..52 and 53..76: each holds the 24 building kinds, small ones first, and
// lies this far above the build command of the same kind.
inline constexpr uint8_t EmptyGiftToBuild = mcFirstFreeEmpty - mcFirstSmallBuild;      // 24
inline constexpr uint8_t StockedGiftToBuild = mcFirstFreeStocked - mcFirstSmallBuild;  // 48

// Runs the build command of the gift's kind on the tile; true when it built. A refusal (shown by
// the build command) re-arms the gift for the next click.
bool BuildGift(uint8_t GiftCommand, uint8_t Offset, uint8_t Tile) {
  State.SavedFreeCommand = GiftCommand;
  State.MapCommand = static_cast<uint8_t>(GiftCommand - Offset);
  ApplyMapCommand(Tile);
  if (State.MapCommand == mcNone) return true;
  State.MapCommand = static_cast<uint8_t>(State.MapCommand + Offset);
  return false;
}

bool IsAnimalBuilding(uint8_t Kind) {
  return Kind <= bkRabbitHutch || (Kind >= bkLargeCowBarn && Kind <= bkLargeRabbitHutch);
}

// A stocked animal building needs a worker's units (one for a small building, five for a large
// one); with too few, a worker is hired into a free dormitory bed at the wage he asks.
bool CanStaffStockedGift(uint8_t Kind) {
  const int32_t UnitsNeeded = IsSmallKind(Kind) ? 1 : 5;
  if (State.FreeWorkUnits[ekWorker] >= UnitsNeeded) return true;
  if (GetFreeCapacity(bkDormitory) <= 0) return false;
  AddMoney(mkEmployees, -State.EmployeeWageDemand[ekWorker]);
  State.EmployeeCount[ekWorker] += 1;
  State.FreeWorkUnits[ekWorker] += WorkUnitsPerPerson[ekWorker];
  ReduceFreeCapacity(bkDormitory, 1, -1);
  return true;
}

bool CanGrantGift(uint8_t Kind, bool Full) {
  if (!IsAnimalBuilding(Kind)) return false;
  return !Full || CanStaffStockedGift(Kind);
}

// The house's spare pools are topped up to what the stations cannot give the new building.
void TopUpSparePools(const TBuilding& Gift) {
  if (GetFreeCapacity(bkPowerStation) + GetFreeElectricity() < Gift.ElectricityNeeded)
    AddFreeElectricity(static_cast<int16_t>(
        Gift.ElectricityNeeded - GetFreeCapacity(bkPowerStation) - GetFreeElectricity()));
  if (GetFreeCapacity(bkWaterworks) + GetFreeWater() < Gift.WaterNeeded)
    AddFreeWater(
        static_cast<int16_t>(Gift.WaterNeeded - GetFreeCapacity(bkWaterworks) - GetFreeWater()));
}

// Fills the animal building just connected, leaving one place free.
void StockGift(uint8_t Kind) {
  if (IsSmallKind(Kind)) {
    AddFemaleAnimals(Kind, static_cast<uint16_t>(GetMaxCapacity(Kind) - 1));
  } else {
    AddFemaleAnimals(Kind - LargeKindOffset,
                     static_cast<uint16_t>(GetMaxCapacity(Kind) * LargeCapacityFactor - 1));
  }
}

void CompletePlacedGift(uint8_t Kind) {
  State.SelectedBuilding = State.Buildings.Count() - 1;
  const TBuilding Gift = State.Buildings.Last();
  TopUpSparePools(Gift);
  ConnectSelectedBuildingToAll();
  if (IsAnimalBuilding(Kind)) StockGift(Kind);
  EnableGameControls();
}

}  // namespace

void ApplyFreeBuildingCommand(TWorkingBlock& Block) {
  const uint8_t Command = State.MapCommand;
  if (Command < mcFirstFreeStocked) {
    if (!BuildGift(Command, EmptyGiftToBuild, Block.Tile)) return;
    AddMoney(mkDwellings, BuildingListPrice(Command - mcFirstFreeEmpty));
    EnableGameControls();
    WriteLog("Postavena prázdná budova zdarma");
    return;
  }
  if (!BuildGift(Command, StockedGiftToBuild, Block.Tile)) return;
  const uint8_t Kind = Command - mcFirstFreeStocked;
  AddMoney(mkDwellings, BuildingListPrice(Kind));
  BuildFreeBuilding(Kind, true, fpCompletePlaced);
  WriteLog("Postavena plná budova zdarma");
}

bool BuildFreeBuilding(uint8_t Kind, bool Full, uint8_t Phase) {
  WriteLog("Stavba nové budovy zdarma (" + IntToStr(Phase) + ".fáze) - typ: " + IntToStr(Kind) +
           (Full ? " plná: ano" : " plná: ne"));
  if (Phase == fpCanGrant) return CanGrantGift(Kind, Full);
  if (Phase == fpCompletePlaced && Full) CompletePlacedGift(Kind);
  return false;
}
