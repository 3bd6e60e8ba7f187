/*
 * Checks how terrain moves between State.TerrainMap and raw map files of 192 bytes, one code per
 * tile with tile 1 first. The map in memory holds the shown plot, while files in Save/Workdir hold
 * the plots between visits. The cases build file contents as byte strings, so disk and memory can
 * be compared whole, and read NewLogTexts for the order of file operations behind a call.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "state/game_state.h"
#include "state/land/map_file.h"
#include "support/state_fixture.h"

namespace {

// Tiles count from 1 but bytes from 0, so tile 101 ends up at offset 100 of the result.
std::string MapBytes(uint8_t (*CodeOf)(int Tile)) {
  std::string Bytes;
  for (int Tile = 1; Tile <= 192; ++Tile) Bytes.push_back(static_cast<char>(CodeOf(Tile)));
  return Bytes;
}

std::string FilledMap(uint8_t Code) { return std::string(192, static_cast<char>(Code)); }

std::string CurrentTerrain() {
  std::string Bytes;
  for (uint8_t Code : State.TerrainMap) Bytes.push_back(static_cast<char>(Code));
  return Bytes;
}

class MapFileTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ProgramDir.MakeFolders("Mapy");
    ProgramDir.MakeFolders("Save/Workdir");
  }
};

TEST_F(MapFileTest, TemplateLoadsInTileOrderAndWritesBackIdentically) {
  const std::string Template = MapBytes([](int Tile) { return uint8_t((Tile - 1) % 36); });
  // Created as Louka.map but loaded as louka.MAP with a backslash, so the lookup must accept that
  // separator and ignore letter case, while the log keeps the caller's spelling.
  ProgramDir.WriteRaw("Mapy/Louka.map", Template);
  LoadMapFile("Mapy\\louka.MAP");
  EXPECT_EQ(State.TerrainMap[1], 0);
  EXPECT_EQ(State.TerrainMap[36], 35);
  EXPECT_EQ(State.TerrainMap[192], 191 % 36);
  SaveMapFile("Save\\Workdir\\Mapa1.sav", false);
  EXPECT_EQ(ProgramDir.ReadRaw("Save/Workdir/Mapa1.sav"), Template);
  EXPECT_EQ(NewLogTexts(), (std::vector<std::string>{
                               "Nahrána mapa ze soboru Mapy\\louka.MAP",
                               "Uložena mapa do soboru Save\\Workdir\\Mapa1.sav celkové uložení: ne"}));
}

TEST_F(MapFileTest, ShortMissingAndDamagedFilesAreRefusedAndLeaveTheMap) {
  // The 3s occur in none of the files, so a load that copied codes before it had checked the whole
  // file would show up as zeros among them.
  State.TerrainMap.Fill(3);
  std::string Damaged = FilledMap(0);
  Damaged[100] = 36;
  std::string Wild = FilledMap(0);
  // As a signed char 255 would be -1 and slip under an upper limit alone.
  Wild[0] = static_cast<char>(255);
  ProgramDir.WriteRaw("Mapy/short.map", FilledMap(0).substr(0, 191));
  ProgramDir.WriteRaw("Mapy/damaged.map", Damaged);
  ProgramDir.WriteRaw("Mapy/wild.map", Wild);
  for (const char* Name : {"Mapy\\short.map", "Mapy\\damaged.map", "Mapy\\wild.map",
                           "Mapy\\missing.map"}) {
    EXPECT_THROW(LoadMapFile(Name), EInOutError) << Name;
    EXPECT_EQ(CurrentTerrain(), FilledMap(3)) << Name;
  }
  EXPECT_TRUE(NewLogTexts().empty());
}

TEST_F(MapFileTest, DamagedMapIsNamedInTheError) {
  std::string Damaged = FilledMap(0);
  Damaged[100] = 40;
  ProgramDir.WriteRaw("Mapy/damaged.map", Damaged);
  try {
    LoadMapFile("Mapy\\damaged.map");
    FAIL() << "no error";
  } catch (const EInOutError& Error) {
    EXPECT_EQ(std::string(Error.what()),
              "Mapa Mapy\\damaged.map je poškozená: políčko 101 má neplatný kód 40.");
  }
}

TEST_F(MapFileTest, WritingIntoAMissingFolderFails) {
  EXPECT_THROW(SaveMapFile("Save\\Nowhere\\mapa1.sav", false), EInOutError);
}

TEST_F(MapFileTest, FullSaveCopiesEveryPlotAndEndsOnPlotOne) {
  for (int Plot = 1; Plot <= 3; ++Plot)
    ProgramDir.WriteRaw("Save/Workdir/Mapa" + std::to_string(Plot) + ".sav", FilledMap(Plot));
  ProgramDir.MakeFolders("Save/Pozice");
  State.PlotCount = 3;
  State.CurrentPlot = 2;
  State.TerrainMap.Fill(12);  // plot 2 as shown, not yet in its working file
  NewLogTexts();

  // With the full flag the path is a prefix that gets the plot number and .sav. The 12s must reach
  // Mapa2.sav before the plots are loaded in turn; otherwise loading plot 1 would overwrite them
  // in memory and the old 2s would be copied.
  SaveMapFile("Save\\Pozice\\mapa", true);

  EXPECT_EQ(ProgramDir.ReadRaw("Save/Workdir/Mapa2.sav"), FilledMap(12));
  EXPECT_EQ(ProgramDir.ReadRaw("Save/Pozice/mapa1.sav"), FilledMap(1));
  EXPECT_EQ(ProgramDir.ReadRaw("Save/Pozice/mapa2.sav"), FilledMap(12));
  EXPECT_EQ(ProgramDir.ReadRaw("Save/Pozice/mapa3.sav"), FilledMap(3));
  EXPECT_FALSE(FileExists("Save\\Pozice\\mapa4.sav"));
  EXPECT_EQ(State.CurrentPlot, 1);
  EXPECT_EQ(CurrentTerrain(), FilledMap(1));
  EXPECT_EQ(NewLogTexts(),
            (std::vector<std::string>{
                "Uložena mapa do soboru Save\\Workdir\\Mapa2.sav celkové uložení: ne",
                "Nahrána mapa ze soboru Save\\Workdir\\Mapa1.sav",
                "Nahrána mapa ze soboru Save\\Workdir\\Mapa2.sav",
                "Nahrána mapa ze soboru Save\\Workdir\\Mapa3.sav",
                "Nahrána mapa ze soboru Save\\Workdir\\Mapa1.sav",
                "Uložena mapa do soboru Save\\Pozice\\mapa celkové uložení: ano"}));
}

TEST_F(MapFileTest, SwitchingPlotsKeepsTheLeftPlotsTerrain) {
  ProgramDir.WriteRaw("Save/Workdir/Mapa1.sav", FilledMap(1));
  ProgramDir.WriteRaw("Save/Workdir/mapa2.sav", FilledMap(2));
  State.PlotCount = 2;
  State.CurrentPlot = 1;
  // Differs from the 1s on disk, so getting 5s back proves that leaving plot 1 wrote memory to its
  // working file.
  State.TerrainMap.Fill(5);
  SwitchToPlot(2);
  EXPECT_EQ(State.CurrentPlot, 2);
  EXPECT_EQ(CurrentTerrain(), FilledMap(2));
  SwitchToPlot(1);
  EXPECT_EQ(CurrentTerrain(), FilledMap(5));
}

}  // namespace
