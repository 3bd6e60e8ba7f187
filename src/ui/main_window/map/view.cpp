// The map view: the current plot's terrain and, during a game or a saved-position preview, its
// buildings.
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/economy/living_standard.h"
#include "state/log.h"
#include "state/land/terrain.h"
#include "ui/main_window/form1.h"
#include "ui/screen.h"
#include "ui/window_screen.h"

namespace {

// Positions of the sheets in DXImageList1.
enum TSheet { shTerrain, shSmallBuildings, shLargeBuildings, shCottage, shHouse };

constexpr int TileSize = 32;
// The temples' patterns follow the ten other kinds, one per religion 1..7.
constexpr int TemplePatternBase = 10;

struct TSpritePlace {
  TSheet Sheet;
  int Pattern;
  bool Large;  // 96-pixel picture centred on the building's tile
};

bool SpriteOf(const TBuilding& Building, TSpritePlace& Place) {
  const uint8_t Kind = Building.Kind;
  // Without a religion of their own (a saved position's preview knows none) temples show nothing
  // rather than another kind's picture.
  if ((Kind == bkTemple || Kind == bkLargeTemple) && !ReligionHasTemples(State.Religion)) return false;
  if (Kind == bkTemple) Place = {shSmallBuildings, TemplePatternBase + State.Religion, false};
  else if (IsSmallKind(Kind)) Place = {shSmallBuildings, Kind, false};
  else if (Kind == bkLargeTemple) Place = {shLargeBuildings, TemplePatternBase + State.Religion, true};
  else if (IsLargeKind(Kind)) Place = {shLargeBuildings, Kind - LargeKindOffset, true};
  else if (Kind == bkCottage) Place = {shCottage, 0, false};
  else if (Kind == bkHouse) Place = {shHouse, GetLivingStandard(), true};
  else return false;
  return true;
}

}  // namespace

void TForm1::ReDraw() {
  TDXSurface& Surface = DXDraw1.Surface();
  Surface.Fill(clBlack);
  const TSpriteSheet& Terrain = DXImageList1.Items(shTerrain);
  for (int Row = 0; Row < MapRows; ++Row)
    for (int Column = 0; Column < MapColumns; ++Column)
      Terrain.Draw(Surface, Column * TileSize, Row * TileSize,
                   State.TerrainMap[Row * MapColumns + Column + 1]);

  const bool ShowBuildings = TabControl1.Visible() || (ListBox2.Visible() && State.PreviewIsSavedGame == 1);
  if (ShowBuildings) {
    for (const TBuilding& Building : State.Buildings) {
      TSpritePlace Place;
      if (Building.Plot != State.CurrentPlot || !SpriteOf(Building, Place)) continue;
      const int Row = (Building.Tile - 1) / MapColumns;
      const int Column = Building.Tile - Row * MapColumns - 1;
      const int Shift = Place.Large ? 1 : 0;
      DXImageList1.Items(Place.Sheet)
          .Draw(Surface, (Column - Shift) * TileSize, (Row - Shift) * TileSize, Place.Pattern);
    }
  }
  DXDraw1.Flip();
  WriteLog("Překleslen pozemek");
}

void TWindowScreen::ReDrawMap() {
  if (Form1) Form1->ReDraw();
}
