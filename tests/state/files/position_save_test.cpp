// Saving the running game as a named position.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "files/position_fixture.h"
#include "state/files/position.h"
#include "state/files/save_progress.h"

namespace {

using PositionSaveTest = PositionTest;

// The tests save generated games under a name and check what ends up on disk, in the state, in the
// log and in the list of positions. They cover a first save, saving over a larger game, a name
// that differs only in letter case, and which folders count as positions. The names here stand in
// the order in which the save logs them, and the first test pairs them by index with its log
// texts, so the two lists must change together; folder contents are compared sorted.
const std::vector<std::string> StateFileNames = {"animals.sav", "family.sav", "children.sav", "buildings.sav",
                                                 "workers.sav", "world.sav",  "news.sav",     "money.sav",
                                                 "company.sav", "other1.sav", "other2.sav"};

// Maps come first, then the state files, so PositionFiles(3) gives 3 + 11 = 14 names. The result
// is not sorted and needs Sorted() before it is compared with a folder.
std::vector<std::string> PositionFiles(int Plots) {
  std::vector<std::string> Names;
  for (int Plot = 1; Plot <= Plots; ++Plot) Names.push_back("mapa" + std::to_string(Plot) + ".sav");
  Names.insert(Names.end(), StateFileNames.begin(), StateFileNames.end());
  return Names;
}

// Names of the files under Save/<Folder>, sorted.
std::vector<std::string> FilesOfFolder(const std::map<std::string, std::string>& Saved,
                                       const std::string& Folder) {
  std::vector<std::string> Names;
  // The added slash keeps a folder such as "Hra2" out of the files of "Hra", and is cut off with
  // the folder name: "Hra/mapa1.sav" gives "mapa1.sav".
  for (const auto& [Path, Content] : Saved)
    if (Path.starts_with(Folder + "/")) Names.push_back(Path.substr(Folder.size() + 1));
  std::sort(Names.begin(), Names.end());
  return Names;
}

std::vector<std::string> Sorted(std::vector<std::string> Names) {
  std::sort(Names.begin(), Names.end());
  return Names;
}

TEST_F(PositionSaveTest, WritesEveryPlotAndFileLogsInOrderAndShowsPlotOne) {
  MakeRichGame(1, 3);
  // Index 1 of the terrain is byte 0 of the map file. The change is only in memory, so the save
  // must write plot 2 to its working map before it reads the maps in turn; otherwise the 35 would
  // be missing from both files checked below.
  State.TerrainMap[1] = 35;  // plot 2 changed since it was shown
  NewLogTexts();

  EXPECT_TRUE(SaveGameToSlot("Hra"));

  const auto Saved = SavedFiles();
  EXPECT_EQ(FilesOfFolder(Saved, "Hra"), Sorted(PositionFiles(3)));
  EXPECT_EQ(Saved.at("Hra/mapa1.sav"), PlotMap(1, 1));
  EXPECT_EQ(Saved.at("Hra/mapa2.sav")[0], 35);
  EXPECT_EQ(Saved.at("Hra/mapa3.sav"), PlotMap(1, 3));
  EXPECT_EQ(Saved.at("Workdir/Mapa2.sav")[0], 35);
  EXPECT_EQ(State.CurrentPlot, 1);
  EXPECT_EQ(State.TerrainMap[1], static_cast<uint8_t>(PlotMap(1, 1)[0]));
  // The terms add up to 507, the position at which a finished save leaves the progress.
  EXPECT_EQ(SaveProgressPosition(), 192 + 141 + 45 + 5 + 12 + 16 + 37 + (5 + 8) + 29 + 2 + 9 + 6);
  EXPECT_TRUE(ScriptedHost.Boxes.empty());

  EXPECT_EQ(Screen.SaveProgressBars, 1);

  // The files are written beside the position and then take its place; the log names them where
  // they end up.
  const std::string Folder = "Save\\Hra\\";
  std::vector<std::string> Expected = {"Začátek ukládání hry",
                                       "Uložena mapa do soboru Save\\Workdir\\Mapa2.sav celkové uložení: ne"};
  for (int Plot = 1; Plot <= 3; ++Plot)
    Expected.push_back("Nahrána mapa ze soboru Save\\Workdir\\Mapa" + std::to_string(Plot) + ".sav");
  // Plot 1 is read a second time, after the pass over all plots, which leaves it as the plot
  // shown.
  Expected.push_back("Nahrána mapa ze soboru Save\\Workdir\\Mapa1.sav");
  // The maps of the position share one line, with "mapa" and no number.
  Expected.push_back("Uložena mapa do soboru " + Folder + "mapa celkové uložení: ano");
  const char* Texts[] = {"Uložena zvířata do souboru ",
                         "Uložena rodina do souboru ",
                         "Uloženo dítě do souboru ",
                         "Uloženy budovy do souboru ",
                         "Uloženi zaměstnanci do souboru ",
                         "Uložen příběh do souboru ",
                         "Uloženy noviny do souboru ",
                         "Uloženy peníze do souboru ",
                         "Uložena společnost do souboru ",
                         "Uloženo ostatní (1.část) do souboru ",
                         "Uloženo ostatní (2.část) do souboru "};
  // Texts is indexed without a check, so it needs an entry for each of the eleven file names.
  for (size_t i = 0; i < StateFileNames.size(); ++i)
    Expected.push_back(Texts[i] + Folder + StateFileNames[i]);
  Expected.push_back("Hra byla uložena");
  EXPECT_EQ(NewLogTexts(), Expected);
}

TEST_F(PositionSaveTest, OverwritingKeepsOnlyTheNewPlotsAndFilesOfOtherKinds) {
  MakeRichGame(1, 4);
  ASSERT_TRUE(SaveGameToSlot("Hra"));
  ProgramDir.WriteRaw("Save/Hra/poznamky.txt", "moje poznámky");
  ProgramDir.MakeFolders("Save/Hra/obrazky");
  // Two plots after four: "mapa3.sav" and "mapa4.sav" of the earlier save must be gone, while the
  // player's own file and folder stay.
  MakeRichGame(2, 2);

  ASSERT_TRUE(SaveGameToSlot("Hra"));

  const auto Saved = SavedFiles();
  std::vector<std::string> Expected = PositionFiles(2);
  Expected.push_back("poznamky.txt");
  EXPECT_EQ(FilesOfFolder(Saved, "Hra"), Sorted(Expected));
  // Checked apart from the rest, because SavedFiles() lists files and an empty folder would not
  // appear in it.
  EXPECT_TRUE(DirectoryExists("Save\\Hra\\obrazky"));
  EXPECT_EQ(Saved.at("Hra/mapa2.sav"), PlotMap(2, 2));
  EXPECT_EQ(Saved.at("Hra/poznamky.txt"), "moje poznámky");
  // Nothing of the save's own folders is left beside it.
  EXPECT_EQ(FindFiles("Save\\*", faDirectory).size(), 4u);  // ".", "..", "Hra", "Workdir"
}

TEST_F(PositionSaveTest, ANameDifferingInLetterCaseOverwritesTheSamePosition) {
  MakeRichGame(1, 2);
  ASSERT_TRUE(SaveGameToSlot("HRA"));
  MakeRichGame(2, 2);
  ASSERT_TRUE(SaveGameToSlot("hra"));
  // One entry, in the latest spelling: the second save also renames the folder from "HRA" to
  // "hra".
  EXPECT_EQ(ListSavedPositions(), std::vector<std::string>{"hra"});
  EXPECT_EQ(SavedFiles().at("hra/mapa1.sav"), PlotMap(2, 1));
}

TEST_F(PositionSaveTest, PositionsAreListedButNotTheWorkingFolderOrStrayNames) {
  // "WORKDIR2" merely begins like the working folder and must be listed; the names with a dot at
  // the start or the end must not.
  for (const char* Folder : {"Save/Zima", "Save/alfa", "Save/.ukladani.Zima", "Save/WORKDIR2", "Save/konec."})
    ProgramDir.MakeFolders(Folder);
  ProgramDir.WriteRaw("Save/soubor", "není pozice");
  // The order ignores letter case; plain byte order would put "alfa" last.
  EXPECT_EQ(ListSavedPositions(), (std::vector<std::string>{"alfa", "WORKDIR2", "Zima"}));
}

}  // namespace
