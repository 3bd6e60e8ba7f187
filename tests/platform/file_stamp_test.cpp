/*
 * Takes a file's stamp with RegularFileStamp, changes something on disk, takes the stamp again and
 * compares the two. Every test makes its own TTempProgramDir first, because the relative game
 * paths are looked up inside it. An empty optional stands for no regular file under that name.
 */
#include "platform/file_stamp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "support/temp_program_dir.h"

namespace fs = std::filesystem;

namespace {

// What a picture's stamp must tell apart: a view that trusts an equal stamp shows the old picture.
struct TChange {
  const char* What;
  std::function<void(const TTempProgramDir&)> Make;
  // True when the stamps taken before and after Make must be equal, false when they must differ.
  bool SameFile;
};

TEST(FileStamp, TellsEveryChangeOfTheFileUnderItsNameFromNone) {
  // An hour back, so that a plain write during the test gets a clearly different time even where
  // file times are coarse.
  const fs::file_time_type Written = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // Sets the time after writing, since the write itself moves it to now. A row can thus change the
  // size or swap the file while the time stays equal.
  auto WriteAt = [&](const TTempProgramDir& Dir, const char* Name, const char* Content) {
    Dir.WriteRaw(Name, Content);
    fs::last_write_time(Dir.Path() / Name, Written);
  };
  const std::vector<TChange> Changes = {
      {"nothing", [](const TTempProgramDir&) {}, true},
      {"read only", [](const TTempProgramDir& Dir) { (void)Dir.ReadRaw("Bmp/Menu/stav.bmp"); }, true},
      {"written over later, same size", [](const TTempProgramDir& Dir) { Dir.WriteRaw("Bmp/Menu/stav.bmp", "BMxy"); }, false},
      {"another size, same time", [&](const TTempProgramDir& Dir) { WriteAt(Dir, "Bmp/Menu/stav.bmp", "BMxyz"); }, false},
      {"another file renamed over it, same size and time",
       [&](const TTempProgramDir& Dir) {
         // Four bytes and the time Written, just like the picture it replaces, so neither size nor
         // time can tell the two apart.
         WriteAt(Dir, "Bmp/Menu/nova.bmp", "BMzz");
         fs::rename(Dir.Path() / "Bmp/Menu/nova.bmp", Dir.Path() / "Bmp/Menu/stav.bmp");
       },
       false},
  };
  for (const TChange& Change : Changes) {
    TTempProgramDir Dir;
    Dir.MakeFolders("Bmp/Menu");
    WriteAt(Dir, "Bmp/Menu/stav.bmp", "BMab");
    const std::optional<TFileStamp> Before = RegularFileStamp("Bmp\\Menu\\stav.bmp");
    ASSERT_TRUE(Before) << Change.What;
    Change.Make(Dir);
    const std::optional<TFileStamp> After = RegularFileStamp("Bmp\\Menu\\stav.bmp");
    ASSERT_TRUE(After) << Change.What;
    EXPECT_EQ(*After == *Before, Change.SameFile) << Change.What;
  }
}

TEST(FileStamp, FindsTheFileWhateverTheCaseAndNothingThatIsNoFile) {
  TTempProgramDir Dir;
  Dir.MakeFolders("Bmp/Menu/slozka");
  Dir.WriteRaw("Bmp/Menu/Stav.bmp", "BM");
  const std::optional<TFileStamp> Exact = RegularFileStamp("Bmp\\Menu\\Stav.bmp");
  ASSERT_TRUE(Exact);
  EXPECT_EQ(RegularFileStamp("BMP\\menu\\stav.BMP"), Exact);
  EXPECT_EQ(RegularFileStamp("Bmp\\Menu\\neni.bmp"), std::nullopt);
  EXPECT_EQ(RegularFileStamp("Bmp\\Menu\\slozka"), std::nullopt);
  fs::remove(Dir.Path() / "Bmp/Menu/Stav.bmp");
  EXPECT_EQ(RegularFileStamp("Bmp\\Menu\\Stav.bmp"), std::nullopt);
}

}  // namespace
