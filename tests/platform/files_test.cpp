/*
 * Runs the file functions on real files in a temporary program folder, giving them game paths with
 * backslashes and varying letter case. FilesTest lays out the same small tree before each of its
 * tests, which check how ResolvePath chooses among the names on disk and how reading, writing,
 * folder calls and FindFiles act through such paths. Results are often checked on the disk itself
 * as well, so that the functions' own tolerance of letter case cannot hide a wrongly spelt name.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <errno.h>
#include <sys/stat.h>

#include <functional>
#include <vector>

#include "support/temp_program_dir.h"

namespace fs = std::filesystem;

namespace {

// Reads the folder without the functions under test. The names are sorted because
// directory_iterator promises no order; the sort compares bytes, so capitals come before small
// letters.
std::vector<std::string> NamesOnDisk(const fs::path& Folder) {
  std::vector<std::string> Names;
  for (const auto& Entry : fs::directory_iterator(Folder)) Names.push_back(Entry.path().filename().string());
  std::sort(Names.begin(), Names.end());
  return Names;
}

// Every test gets a new fixture object and so a new folder; what one test writes or deletes is not
// seen by the next.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir.MakeFolders("Save/Workdir");
    Dir.MakeFolders("Mapy");
    Dir.MakeFolders("Data");
    Dir.WriteRaw("Save/Workdir/Mapa1.sav", "abc");
    Dir.WriteRaw("Mapy/Louka.map", "");
    Dir.WriteRaw("Data/Žluťoučký kůň.dat", "");
  }
  TTempProgramDir Dir;
};

TEST_F(FilesTest, GameSpellingsOfOneFileNameTheSameFile) {
  const std::vector<uint8_t> Bytes = {1, 2, 3, 4};
  WriteFileBytes("save\\WORKDIR\\mapa1.sav", Bytes);
  EXPECT_EQ(ReadFileBytes("Save\\Workdir\\Mapa1.sav"), Bytes);
  // A third spelling and a shorter content: one byte must replace all four, and a tail left over
  // from the first write would show in the read.
  WriteFileBytes("SAVE\\workdir\\MAPA1.SAV", {9});
  EXPECT_EQ(ReadFileBytes("save\\workdir\\mapa1.sav"), std::vector<uint8_t>{9});
  // A single name, still spelt as SetUp made it, shows that neither write created a second file.
  EXPECT_EQ(NamesOnDisk(Dir.Path() / "Save/Workdir"), std::vector<std::string>{"Mapa1.sav"});
}

struct TResolveCase {
  const char* GamePath;
  const char* Expected;
};

TEST_F(FilesTest, ResolvesEachExistingPartWithoutRegardToCase) {
  // Dots are matched as parts of their own and not worked out: .\save\..\MAPY gives ./Save/../Mapy
  // and not Mapy. Comparing two fs::path values does not normalise them either, so the rows check
  // the parts as they stand.
  const std::vector<TResolveCase> Cases = {
      {"save\\workdir\\MAPA1.SAV", "Save/Workdir/Mapa1.sav"},
      {"SAVE\\Nova\\Mapa1.sav", "Save/Nova/Mapa1.sav"},  // parts after a missing one keep their spelling
      {"mapy\\nova.map", "Mapy/nova.map"},
      {"data\\ŽLUŤOUČKÝ KŮŇ.DAT", "Data/Žluťoučký kůň.dat"},
      {"Mapy/louka.map", "Mapy/Louka.map"},
      {".\\save\\..\\MAPY", "./Save/../Mapy"},
      {"Save\\\\Workdir\\", "Save/Workdir"},
  };
  for (const TResolveCase& Case : Cases) EXPECT_EQ(ResolvePath(Case.GamePath), fs::path(Case.Expected)) << Case.GamePath;
}

// Needs a file system that tells letter case apart, since the three folders have to stand side by
// side.
TEST_F(FilesTest, ExactSpellingWinsAmongNamesThatDifferOnlyInCase) {
  Dir.MakeFolders("pozice");
  Dir.MakeFolders("Pozice");
  Dir.MakeFolders("POZICE");
  EXPECT_EQ(ResolvePath("pozice"), fs::path("pozice"));
  EXPECT_EQ(ResolvePath("Pozice"), fs::path("Pozice"));
  EXPECT_EQ(ResolvePath("POZICE"), fs::path("POZICE"));
  EXPECT_EQ(ResolvePath("pOZICE"), fs::path("POZICE"));  // none exact: the first in name order
}

// Save and SAVE exist together here, but only Save holds Workdir and the file.
TEST_F(FilesTest, APathSpeltOtherwiseThanOnDiskFallsBackPartByPart) {
  Dir.WriteRaw("Save/Workdir/Mapa1.sav", "");
  Dir.MakeFolders("SAVE");
  // In the last row no part is spelt as on disk. SAVE sorts before Save and is taken for the first
  // part; it is empty, so workdir and mapa1.sav keep their spelling. The search does not go back
  // to try Save, although the file is there.
  const std::vector<TResolveCase> Cases = {
      {"Save\\Workdir\\Mapa1.sav", "Save/Workdir/Mapa1.sav"},  // exactly as on disk
      {"SAVE\\Workdir\\Mapa1.sav", "SAVE/Workdir/Mapa1.sav"},  // the other folder, without it
      {"Save\\WORKDIR\\mapa1.SAV", "Save/Workdir/Mapa1.sav"},
      {"save\\workdir\\mapa1.sav", "SAVE/workdir/mapa1.sav"},  // none exact: the first in name order
  };
  for (const TResolveCase& Case : Cases) EXPECT_EQ(ResolvePath(Case.GamePath), fs::path(Case.Expected)) << Case.GamePath;
  EXPECT_FALSE(FileExists("save\\WORKDIR\\MAPA1.sav"));  // "SAVE" comes first and has none
  EXPECT_TRUE(FileExists("Save\\WORKDIR\\MAPA1.sav"));
}

TEST_F(FilesTest, AbsolutePathKeepsItsHeadEvenWithBackslashesInFolderNames) {
  // On disk this is one folder whose name contains a backslash, with Save inside it, not a folder
  // hra holding another one.
  Dir.MakeFolders("hra\\verze 2/Save");
  const std::string Program = (Dir.Path() / "hra\\verze 2").string();
  // Only the tail is split at backslashes and matched: the existing head stays whole, SAVE becomes
  // Save, and the missing x.sav is kept as spelt.
  EXPECT_EQ(ResolvePath(Program + "\\SAVE\\x.sav"), Dir.Path() / "hra\\verze 2" / "Save" / "x.sav");
  SetCurrentDir(Program);
  // The canonical path has the links on the way to the temporary folder resolved, so a link there
  // does not upset the comparison.
  EXPECT_EQ(fs::path(GetCurrentDir()), fs::canonical(Program));
  EXPECT_TRUE(DirectoryExists("save"));
}

TEST_F(FilesTest, NamesFoundOnDiskAreNotSplitAtBackslashes) {
  Dir.WriteRaw("Mapy/Jih\\sever.map", "x");
  const std::vector<TSearchRec> Found = FindFiles("mapy\\jih*", 0);
  ASSERT_EQ(Found.size(), 1u);
  // The backslash belongs to the name found, so the name comes back whole and not as sever.map.
  EXPECT_EQ(Found[0].Name, "Jih\\sever.map");
  EXPECT_EQ(Found[0].Size, 1);
}

// Inside a folder the program has just made nothing is searched for, and only there: a name put
// in it behind the program's back in another letter case is not found while the folder is fresh.
TEST_F(FilesTest, AFreshFolderTakesThePathsInsideItAsSpelt) {
  Dir.MakeFolders("Save/Nova");
  Dir.MakeFolders("Save/Nova2");
  Dir.WriteRaw("Save/Nova/MAPA1.SAV", "");
  Dir.WriteRaw("Save/Nova2/MAPA1.SAV", "");
  {
    // The folder counts as fresh for the lifetime of this object, hence the inner block. The
    // spelling given here is the one that later paths must begin with.
    const TFreshFolder Fresh("save\\nova");
    // MAPA1.SAV is on disk, yet save\nova\mapa1.sav resolves to mapa1.sav, as nothing is searched
    // below the fresh folder. The folder's own part still gets its spelling on disk, Save/Nova.
    // SAVE\NOVA does not match the spelling given to Fresh, so that path is searched and finds
    // MAPA1.SAV.
    const std::vector<TResolveCase> Cases = {
        {"save\\nova\\mapa1.sav", "Save/Nova/mapa1.sav"},
        {"save\\nova\\\\Data\\x.dat", "Save/Nova/Data/x.dat"},
        {"save\\nova/mapa2.sav", "Save/Nova/mapa2.sav"},
        {"save\\nova", "Save/Nova"},
        {"save\\nova2\\mapa1.sav", "Save/Nova2/MAPA1.SAV"},  // a longer name is another folder
        {"SAVE\\NOVA\\mapa1.sav", "Save/Nova/MAPA1.SAV"},    // spelt otherwise than it was made
    };
    for (const TResolveCase& Case : Cases) EXPECT_EQ(ResolvePath(Case.GamePath), fs::path(Case.Expected)) << Case.GamePath;
    EXPECT_FALSE(FileExists("save\\nova\\mapa1.sav"));
  }
  // Fresh is gone, so the same path is searched again and now leads to the file.
  EXPECT_EQ(ResolvePath("save\\nova\\mapa1.sav"), fs::path("Save/Nova/MAPA1.SAV"));
  EXPECT_TRUE(FileExists("save\\nova\\mapa1.sav"));
}

TEST_F(FilesTest, ExistenceTestsTellFilesFromFolders) {
  EXPECT_TRUE(FileExists("save\\workdir\\mapa1.sav"));
  EXPECT_FALSE(FileExists("save\\workdir"));
  EXPECT_TRUE(DirectoryExists("SAVE\\WORKDIR"));
  EXPECT_FALSE(DirectoryExists("save\\workdir\\mapa1.sav"));
  EXPECT_FALSE(FileExists("Save\\Workdir\\Mapa2.sav"));
  EXPECT_FALSE(DirectoryExists("Chybi"));
}

TEST_F(FilesTest, CreateAndRemoveOneFolderLevel) {
  CreateDir("save\\Pozice 1");
  EXPECT_EQ(NamesOnDisk(Dir.Path() / "Save"), (std::vector<std::string>{"Pozice 1", "Workdir"}));
  EXPECT_TRUE(DirectoryExists("Save\\POZICE 1"));
  // Removes the folder through a spelling that differs from the one it was created with.
  RemoveDir("SAVE\\pozice 1");
  EXPECT_FALSE(DirectoryExists("Save\\Pozice 1"));
}

TEST_F(FilesTest, DeleteFileRemovesTheFileWhateverItsSpelling) {
  DeleteFile("SAVE\\WORKDIR\\MAPA1.SAV");
  EXPECT_TRUE(NamesOnDisk(Dir.Path() / "Save/Workdir").empty());
}

TEST_F(FilesTest, SetCurrentDirMatchesCaseAndGetCurrentDirIsAbsolute) {
  SetCurrentDir("save\\workdir");
  EXPECT_EQ(fs::path(GetCurrentDir()), fs::canonical(Dir.Path() / "Save/Workdir"));
  // The program folder has no Mapa1.sav directly in it, so this holds only if relative paths now
  // start in Save/Workdir.
  EXPECT_TRUE(FileExists("mapa1.sav"));
}

TEST_F(FilesTest, ProgramDirIsTheFolderOfTheRunningExecutable) {
  const fs::path Program = ProgramDir();
  EXPECT_TRUE(Program.is_absolute());
  // The C library takes this name from the last part of argv[0], so the test expects the
  // executable to be started under its own file name.
  EXPECT_TRUE(fs::is_regular_file(Program / program_invocation_short_name)) << Program;
}

struct TFailureCase {
  const char* What;
  std::function<void()> Run;
  // The reason, a colon and the path as the caller spelt it: CreateDir("SAVE") runs into the
  // folder Save and still reports SAVE.
  const char* Message;
};

TEST_F(FilesTest, FailuresThrowNamingTheFileAndTheReason) {
  Dir.WriteRaw("Save/notes.txt", "");
  const std::vector<TFailureCase> Cases = {
      {"delete a missing file", [] { DeleteFile("Save\\x\\money.sav"); }, "Soubor nenalezen: Save\\x\\money.sav"},
      {"delete a folder", [] { DeleteFile("save\\workdir"); }, "Je to adresář: save\\workdir"},
      {"create an existing folder", [] { CreateDir("SAVE"); }, "Již existuje: SAVE"},
      {"create two levels", [] { CreateDir("Nova\\Pozice"); }, "Soubor nenalezen: Nova\\Pozice"},
      {"remove a folder with files", [] { RemoveDir("Save\\Workdir"); }, "Adresář není prázdný: Save\\Workdir"},
      {"remove a missing folder", [] { RemoveDir("Save\\Nic"); }, "Soubor nenalezen: Save\\Nic"},
      {"remove a file as a folder", [] { RemoveDir("Save\\notes.txt"); }, "Cesta nenalezena: Save\\notes.txt"},
      {"enter a missing folder", [] { SetCurrentDir("Nikde"); }, "Soubor nenalezen: Nikde"},
      {"read a missing file", [] { ReadFileBytes("config.sav"); }, "Soubor nenalezen: config.sav"},
      {"read a folder", [] { ReadFileBytes("Mapy"); }, "Je to adresář: Mapy"},
      {"write into a missing folder", [] { WriteFileBytes("Chybi\\a.sav", {1}); }, "Soubor nenalezen: Chybi\\a.sav"},
  };
  for (const TFailureCase& Case : Cases) {
    // A row that throws nothing is reported and the loop goes on; an exception that is not an
    // EInOutError leaves the test.
    try {
      Case.Run();
      ADD_FAILURE() << Case.What << ": no exception";
    } catch (const EInOutError& Error) {
      EXPECT_STREQ(Error.what(), Case.Message) << Case.What;
    }
  }
}

struct TFindCase {
  const char* Pattern;
  // With 0 the folders are left out. faDirectory adds them to the plain files and does not select
  // folders alone.
  int Attr;
  std::vector<std::string> Expected;
};

TEST_F(FilesTest, FindFilesMatchesTheLastPartAndSortsByName) {
  Dir.WriteRaw("Mapy/HORY.MAP", "");
  Dir.WriteRaw("Mapy/Stará.map", "");
  Dir.WriteRaw("Mapy/readme.txt", "");
  Dir.MakeFolders("Mapy/Sub.map");
  Dir.MakeFolders("Save/Pozice1");
  Dir.WriteRaw("Save/notes.txt", "");
  // The order ignores letter case: readme.txt comes before Stará.map, where a comparison of bytes
  // would put it last. The pattern *.* also takes names without a dot, such as Workdir, while
  // Louka without its ending matches nothing. A missing folder gives an empty list and no
  // exception.
  const std::vector<TFindCase> Cases = {
      {"Mapy\\*.map", 0, {"HORY.MAP", "Louka.map", "Stará.map"}},
      {"mapy\\*.MAP", faAnyFile, {"HORY.MAP", "Louka.map", "Stará.map", "Sub.map"}},
      {"Save\\*.*", faDirectory, {".", "..", "notes.txt", "Pozice1", "Workdir"}},
      {"Save\\*.*", 0, {"notes.txt"}},
      {"Save\\*", faDirectory, {".", "..", "notes.txt", "Pozice1", "Workdir"}},
      {"Mapy\\?ouka.*", 0, {"Louka.map"}},
      {"Mapy\\star?.map", 0, {"Stará.map"}},  // "?" stands for one letter, however many bytes
      {"Mapy\\*a*.*", 0, {"HORY.MAP", "Louka.map", "readme.txt", "Stará.map"}},
      {"Mapy\\Louka", 0, {}},
      {"Chybi\\*.*", faAnyFile, {}},
  };
  for (const TFindCase& Case : Cases) {
    std::vector<std::string> Names;
    for (const TSearchRec& Rec : FindFiles(Case.Pattern, Case.Attr)) Names.push_back(Rec.Name);
    EXPECT_EQ(Names, Case.Expected) << Case.Pattern << " attr " << Case.Attr;
  }
}

TEST_F(FilesTest, FindFilesReportsAttributesAndSize) {
  Dir.WriteRaw("Save/zamceno.txt", "12345");
  // Replaces all permissions by reading for owner and group; with no right to write left, the file
  // must be reported as faReadOnly.
  fs::permissions(Dir.Path() / "Save/zamceno.txt", fs::perms::owner_read | fs::perms::group_read);
  Dir.WriteRaw("Save/volno.txt", "12");
  std::vector<TSearchRec> Found = FindFiles("save\\*.*", faDirectory);
  // The two dot entries, Workdir and the two files written above.
  ASSERT_EQ(Found.size(), 5u);
  // Dereferences what the search finds, so it may be asked only for names that are in Found.
  const auto Find = [&](const std::string& Name) {
    return *std::find_if(Found.begin(), Found.end(), [&](const TSearchRec& R) { return R.Name == Name; });
  };
  EXPECT_EQ(Find("Workdir").Attr, faDirectory);
  EXPECT_EQ(Find("..").Attr, faDirectory);
  EXPECT_EQ(Find("volno.txt").Attr, faArchive);
  EXPECT_EQ(Find("volno.txt").Size, 2);
  EXPECT_EQ(Find("zamceno.txt").Attr, faArchive | faReadOnly);
  EXPECT_EQ(Find("zamceno.txt").Size, 5);
}

}  // namespace

TEST(RenameFileTest, MovesAFileFoundInAnyCaseAndRefusesAMissingOne) {
  TTempProgramDir Folder;
  Folder.MakeFolders("Save");
  Folder.WriteRaw("Save/Mapa1.sav", "abc");
  RenameFile("save\\MAPA1.SAV", "Save\\Mapa2.sav");
  EXPECT_EQ(Folder.ReadRaw("Save/Mapa2.sav"), "abc");
  // The old name must be gone: the file is moved, not copied.
  EXPECT_FALSE(FileExists("Save\\Mapa1.sav"));
  // The source was moved away above, so this second rename has nothing to start from and must
  // throw.
  EXPECT_THROW(RenameFile("Save\\Mapa1.sav", "Save\\Mapa3.sav"), EInOutError);
}
