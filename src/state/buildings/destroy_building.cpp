#include "state/buildings/destroy_building.h"

#include <string>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/animals/adult_killing.h"
#include "state/buildings/building_state.h"
#include "state/buildings/capacity.h"
#include "state/buildings/demolition.h"
#include "state/buildings/disconnect.h"
#include "state/buildings/emptying.h"
#include "state/buildings/kind_names.h"
#include "state/buildings/registry.h"
#include "state/economy/money.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/map_file.h"
#include "state/land/terrain.h"
#include "state/log.h"
#include "state/screen_door.h"

namespace {

bool IsRepairedInstead(uint8_t Kind) { return Kind == bkDormitory || Kind == bkLargeDormitory || Kind == bkHouse; }

// What a dormitory or the house costs to put right: a plain product in 64 bits.
int64_t RepairCost(uint8_t Kind) { return int64_t{State.PriceIndex} * (Kind == bkDormitory ? 1000 : 9000); }

bool HasFeminineName(uint8_t Kind) {
  const uint8_t Small = SmallKindOf(Kind);
  return Small >= bkRabbitHutch && Small <= bkVetStation;
}

std::string LossMessage(uint8_t Kind, uint8_t Cause) {
  const bool Raid = Cause == LossByAirRaid;
  if (Kind == bkDormitory || Kind == bkLargeDormitory) {
    const std::string Cost = IntToStr(RepairCost(Kind));
    return Raid ? "Naštěstí bomba dopadla vedle ubytoven, takže je celé nezničila, ale oprava stála " + Cost + "Kč."
                : "Zaměstnanci upozornili na havarijní stav své ubytovny. Musel si jim dát " + Cost + "Kč na opravu.";
  }
  if (Kind == bkHouse) {
    const std::string Cost = IntToStr(RepairCost(Kind));
    return Raid ? "Naštěstí bomba dopadla vedle tvého domu, takže ho celý nezničila, ale oprava stála " + Cost + "Kč."
                : "Všiml sis chátrajícího stavu svého domu a tak si do něj investoval " + Cost + "Kč.";
  }
  // The cottage has no neglect text: it never wears, so only a raid takes it.
  if (Kind == bkCottage) return "Jaké štěstí! Bomba nezničila žádnou z tvých budov, ale domek Baby Jagy!";
  const std::string Name = GetBuildingKindName(Kind);
  if (HasFeminineName(Kind))
    return Raid ? "Při náletu byla sestřelena " + Name + "." : "Jelikož ses o ni nestaral, spadla ti " + Name + ".";
  return Raid ? "Při náletu byl sestřelen " + Name + "." : "Jelikož ses o něj nestaral, spadl ti " + Name + ".";
}

void Inform(const std::string& Text, const std::string& Title) {
  Application->MessageBox(Text, Title, MB_ICONINFORMATION);
}

// The animals the building held die and become food; their places go back to the building
// itself, which is about to go, and never to the buildings that stand.
void KillAnimalsInside(uint16_t Index, const std::string& Title) {
  const TBuilding& Building = State.Buildings[Index];
  const uint8_t Kind = Building.Kind;
  const int32_t Places = BuildingPlaces(Kind);
  if (Places <= Building.FreePlaces) {
    Inform("Naštěstí tam nebyla žádná zvířata.", Title);
    return;
  }
  const int32_t Dead = Places - Building.FreePlaces;
  Inform("Zemřelo " + IntToStr(Dead) + " zvířat. Dostal si z nich ale nějaké jídlo.", Title);
  const uint8_t AnimalKind = SmallKindOf(Kind);
  ShowAdultsToKill(AnimalKind, Dead);
  KillAdults(AnimalKind, Dead, Index);
}

void DisconnectEverything(uint16_t Index) {
  TBuilding& Building = State.Buildings[Index];
  if (IsBuildingInState(bsElectricityConnected, Index)) DisconnectElectricity(Building);
  if (IsBuildingInState(bsWaterConnected, Index)) DisconnectWater(Building);
  if (IsBuildingInState(bsStaffAssigned, Index)) DisconnectStaff(Building);
}

void LeaveRubble(const TBuilding& Building) {
  Randomize();
  State.TerrainMap[Building.Tile] = tcBurnt + Random(4);
  if (!IsLargeKind(Building.Kind)) return;
  // A large building stands on an inner tile; a neighbour off the plot (a damaged file) is skipped.
  const TTileEdgeFlags Edges = GetTileEdgeFlags(Building.Tile);
  for (const TBlockPos Pos : NeighbourOrder)
    if (PositionExists(Edges, Pos)) State.TerrainMap[Building.Tile + BlockOffset[Pos]] = tcBurnt + Random(4);
}

}  // namespace

void DestroyBuilding(uint16_t Index, uint8_t Cause) {
  const TBuilding Building = State.Buildings[Index];
  const uint8_t Kind = Building.Kind;
  const std::string Title = Cause == LossByAirRaid ? "Zničení budovy" : "Spadnutí budovy";
  const std::string Message = LossMessage(Kind, Cause);
  Inform(Message, Title);
  WriteLog(Title + " - " + Message);
  if (IsRepairedInstead(Kind)) {
    AddMoney(mkDwellings, -RepairCost(Kind));
    State.Buildings[Index].Stability = 100;
    return;
  }
  Inform("Všichni zaměstnanci stačili uniknout, takže nikdo nepřišel o život", Title);
  State.SelectedBuilding = Index;
  if (Kind == bkCottage) {
    DemolishSelectedBuilding();
    return;
  }
  const uint8_t Small = SmallKindOf(Kind);
  if (Small <= bkRabbitHutch) KillAnimalsInside(Index, Title);
  if (Small == bkPowerStation || Small == bkWaterworks) EmptySelectedBuilding();
  // The boxes above let the player's clicks through; the commands below work on this building.
  State.SelectedBuilding = Index;
  DisconnectEverything(Index);
  if (Building.Plot != State.CurrentPlot) SwitchToPlot(Building.Plot);
  LeaveRubble(Building);
  // The demolition's refund is taken back first: a lost building brings no money.
  if (IsSmallKind(Kind) || IsLargeKind(Kind)) AddMoney(mkDwellings, -(BuildingListPrice(Kind) / 5));
  DemolishSelectedBuilding();
}
