// Before the map popup opens: the tile and building under the mouse, and which commands fit
// them, the money and the free staff.
#include <cstdint>

#include "platform/rtl.h"
#include "state/buildings/capacity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/land/placement.h"
#include "state/land/terrain.h"
#include "state/buildings/building_state.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/map/hit_test.h"
#include "ui/map_popup/items.h"

namespace {

void HideTopLevelItems(TForm1& Form) {
  for (TMenuItem* Item : {&Form.PMT, &Form.PMO, &Form.PMS, &Form.PMV, &Form.PMP, &Form.PMP2,
                          &Form.PMV2, &Form.PMO2, &Form.PMB, &Form.PMR})
    Item->SetVisible(false);
}

// Each build item is enabled exactly when its building is affordable.
void EnableAffordableBuildItems(TForm1& Form) {
  for (int Kind = 0; Kind < BuildItemCount; ++Kind) {
    BuildItem(Form, false, Kind).SetEnabled(State.SmallBuildingPrice[Kind] <= State.Money);
    BuildItem(Form, true, Kind).SetEnabled(State.LargeBuildingPrice[Kind] <= State.Money);
  }
}

void OfferGroundCommands(TForm1& Form, uint8_t Tile) {
  WriteLog("Na tomto políčku není budova");
  EnableAffordableBuildItems(Form);
  const uint8_t Code = State.TerrainMap[Tile];
  if (IsGrass(Code)) {
    Form.PMS.SetVisible(true);
    Form.PMP.SetVisible(true);
    Form.PMPMV.SetEnabled(false);
    Form.PMPVV.SetEnabled(false);
    Form.PMPV.SetVisible(CanPlaceLargeBuilding(Tile, false));
    if (CheckIrrigation(Tile) == ocFree) Form.PMV.SetVisible(true);
  } else if (IsWater(Code)) {
    Form.PMP.SetVisible(true);
    Form.PMPV.SetVisible(CanPlaceLargeBuilding(Tile, true));
    for (int Kind = 0; Kind < BuildItemCount; ++Kind) {
      if (Kind == bkWaterworks) continue;
      BuildItem(Form, false, Kind).SetEnabled(false);
      BuildItem(Form, true, Kind).SetEnabled(false);
    }
  } else if (IsPond(Code) || IsBurnt(Code)) {
    Form.PMT.SetVisible(true);
    const uint8_t Obstacle = CheckIrrigation(Tile);
    if (Obstacle == ocFree || Obstacle == ocWaterworks) Form.PMV.SetVisible(true);
  } else if (IsRock(Code)) {
    Form.PMO.SetVisible(true);
  } else if (IsShore(Code)) {
    const uint8_t Obstacle = CheckIrrigation(Tile);
    if (Obstacle != ocWaterworks && Obstacle != ocWaterworksAndOther) Form.PMT.SetVisible(true);
    if (Obstacle == ocFree || Obstacle == ocWaterworks) Form.PMV.SetVisible(true);
  }
}

// Connecting: each missing part; staff only when enough units of its category are free, and all
// at once only when every part can be connected.
void OfferConnecting(TForm1& Form, const TBuilding& Building) {
  if (IsWorking(Building)) return;
  Form.PMP2.SetVisible(true);
  Form.PMP2E.SetVisible(Building.ElectricityNeeded > 0);
  Form.PMP2E.SetEnabled(true);
  Form.PMP2O.SetVisible(Building.WaterNeeded > 0);
  Form.PMP2O.SetEnabled(true);
  Form.PMP2Z.SetVisible(Building.StaffNeeded > 0);
  bool StaffAvailable = true;
  if (Building.StaffNeeded > 0) {
    const uint8_t Category = RequireStaffCategory(Building.Kind);
    StaffAvailable = Building.StaffNeeded <= State.FreeWorkUnits[Category - 1];
  }
  Form.PMP2Z.SetEnabled(StaffAvailable);
  Form.PMP2V.SetEnabled(Form.PMP2E.Enabled() && Form.PMP2O.Enabled() && Form.PMP2Z.Enabled());
}

// An empty building is disconnected first and only then offered for demolition.
void OfferDisconnectingOrDemolition(TForm1& Form, int32_t Index) {
  const bool Electricity = IsBuildingInState(bsElectricityConnected, Index);
  const bool Water = IsBuildingInState(bsWaterConnected, Index);
  const bool Staff = IsBuildingInState(bsStaffAssigned, Index);
  if (!Electricity && !Water && !Staff) {
    Form.PMB.SetVisible(true);
    return;
  }
  Form.PMO2.SetVisible(true);
  Form.PMO2E.SetVisible(Electricity);
  Form.PMO2O.SetVisible(Water);
  Form.PMO2Z.SetVisible(Staff);
}

// Animals and residents may move only where other buildings of the kind have room; the
// consumers of a station can always go, to bought supply if need be.
bool CanBeEmptied(const TBuilding& Building) {
  const uint8_t Kind = Building.Kind;
  if (Kind <= bkRabbitHutch || Kind == bkDormitory)
    return GetFreeCapacity(Kind) - Building.FreePlaces > 0;
  if ((Kind >= bkLargeCowBarn && Kind <= bkLargeRabbitHutch) || Kind == bkLargeDormitory)
    return GetFreeCapacity(Kind - LargeKindOffset) - Building.FreePlaces > 0;
  return Kind == bkPowerStation || Kind == bkWaterworks || Kind == bkLargePowerStation ||
         Kind == bkLargeWaterworks;
}

void OfferBuildingCommands(TForm1& Form, int32_t Index) {
  WriteLog("Na tomto políčku je budova č." + IntToStr(Index));
  const TBuilding& Building = State.Buildings[Index];
  if (Building.Kind >= bkCottage) {
    if (Building.Kind == bkHouse && Building.Stability < 100) Form.PMR.SetVisible(true);
    return;
  }
  OfferConnecting(Form, Building);
  if (IsBuildingInState(bsEmpty, Index))
    OfferDisconnectingOrDemolition(Form, Index);
  else if (CanBeEmptied(Building))
    Form.PMV2.SetVisible(true);
  if (Building.Stability < 100) Form.PMR.SetVisible(true);
}

}  // namespace

// Opened without a tile under the mouse (from the keyboard, say), the menu offers nothing.
void TForm1::PopupMenu1Popup(TObject*) {
  WriteLog("Zobrázení menu pozemku");
  State.SelectedTile = TileAtViewPoint(DXDraw1.MouseX(), DXDraw1.MouseY());
  HideTopLevelItems(*this);
  State.SelectedBuilding = -1;
  if (State.SelectedTile == 0) return;
  State.SelectedBuilding = FindBuildingAtTile(State.SelectedTile);
  if (State.SelectedBuilding < 0)
    OfferGroundCommands(*this, State.SelectedTile);
  else
    OfferBuildingCommands(*this, State.SelectedBuilding);
}
