// The status bar: the key figures after a change of state, and the hover text naming what lies
// under the mouse on the map view.
#include <string>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/economy/living_standard.h"
#include "state/log.h"
#include "state/land/terrain.h"
#include "ui/main_window/building_text.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/map/hit_test.h"
#include "ui/screen.h"
#include "ui/window_screen.h"

namespace {

std::string TerrainName(uint8_t Code) {
  if (IsGrass(Code)) return "Tráva";
  if (IsWater(Code)) return "Voda";
  if (IsPond(Code)) return "Jezírko";
  if (IsBurnt(Code)) return "Spáleniště";
  if (IsRock(Code)) return "Skála";
  if (IsShore(Code)) return "Břeh";
  return "Chyba!!!";
}

std::string StabilitySuffix(const TBuilding& Building) {
  return State.InspectionDone == 1 ? " Stabililita:" + IntToStr(Building.Stability) : "";
}

// The house keeps the spare electricity and water of the whole farm in its need bytes.
std::string HouseHint(const TBuilding& House) {
  return "Tvůj dům: Volná elektřina: " + IntToStr(House.ElectricityNeeded) +
         " Volná voda: " + IntToStr(House.WaterNeeded) + StabilitySuffix(House);
}

std::string HoverTextOfTile(uint8_t Tile) {
  const int32_t Index = FindBuildingAtTile(Tile);
  if (Index < 0) return TerrainName(State.TerrainMap[Tile]);
  const TBuilding& Building = State.Buildings[Index];
  if (Building.Kind == bkCottage) return "Baba Jaga";
  if (Building.Kind == bkHouse) return HouseHint(Building);
  return FormatBuildingHint(Building);
}

}  // namespace

void TWindowScreen::RefreshScreen() {
  if (!Form1) return;
  ShowStatusPanel(spMoney, IntToStr(State.Money));
  ShowStatusPanel(spCompanyValue, IntToStr(State.CompanyValue));
  ShowStatusPanel(spLivingStandard, IntToStr(GetLivingStandard()));
  ShowPlotsPanel();
  ShowStatusPanel(spFood, IntToStr(State.Food));
  Form1->ReDraw();
  Form1->A2.SetEnabled(State.PlotCount != 1);
  // The side panel rebuilds itself for the tab now selected.
  if (Form1->TabControl1.OnChange) Form1->TabControl1.OnChange(&Form1->TabControl1);
  WriteLog("Aktualizovány údaje na obrazovce");
}

void TForm1::UpdateHoverText() {
  const uint8_t Tile = TileAtViewPoint(DXDraw1.MouseX(), DXDraw1.MouseY());
  if (Tile == 0) {
    StatusBar1.SetSimplePanel(false);
    return;
  }
  StatusBar1.SetSimpleText("");
  StatusBar1.SetSimpleText(HoverTextOfTile(Tile));
  StatusBar1.SetSimplePanel(true);
}
