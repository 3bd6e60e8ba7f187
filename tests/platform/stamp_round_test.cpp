/*
 * Checks that RoundFileStamp, called while a TFileStampRound is alive, gives the same stamp as a
 * direct RegularFileStamp. The tests take a stamp in one round, change the file, its folders,
 * links or the current folder, and take it again in a new round. What was learned in the earlier
 * round must not hide the change. Further tests cover looks outside a round and pictures found
 * under another letter case.
 */
#include "platform/stamp_round.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "platform/files.h"
#include "support/temp_program_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Picture = "Bmp\\Menu\\stav.bmp";

// The round lasts exactly as long as this function: Round is destroyed on return, after the stamp
// has been taken. Each call is therefore a round of its own.
std::optional<TFileStamp> StampInARound() {
  const TFileStampRound Round;
  return RoundFileStamp(Picture);
}

// Makes the folders that are missing and sets the time last, as writing moves it to now. With the
// time an hour back, a later plain write is sure to differ even when the size does not.
void WriteAnHourAgo(const fs::path& File, const char* Content) {
  fs::create_directories(File.parent_path());
  std::ofstream(File, std::ios::binary) << Content;
  fs::last_write_time(File, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

// What may happen to a picture between two rebuilds. The kept stamp must be the file's stamp of
// now at the second one; the program folder may be left for another (held by Elsewhere).
struct TChange {
  const char* What;
  std::function<void(const fs::path& Dir, std::unique_ptr<TTempProgramDir>& Elsewhere)> Make;
  // Whether direct looks before and after Make must agree. It describes the row itself and not
  // what a round may have kept.
  bool SameFile;
};

TEST(FileStampRound, ARoundNoticesEveryChangeMadeSinceTheLastOne) {
  const std::vector<TChange> Changes = {
      {"nothing", [](const fs::path&, auto&) {}, true},
      {"written over, same size", [](const fs::path& Dir, auto&) { std::ofstream(Dir / "Bmp/Menu/stav.bmp") << "BMxy"; }, false},
      {"only its time changed",
       [](const fs::path& Dir, auto&) { fs::last_write_time(Dir / "Bmp/Menu/stav.bmp", fs::file_time_type::clock::now()); },
       false},
      {"removed", [](const fs::path& Dir, auto&) { fs::remove(Dir / "Bmp/Menu/stav.bmp"); }, false},
      {"another file renamed over it",
       [](const fs::path& Dir, auto&) {
         WriteAnHourAgo(Dir / "Bmp/Menu/nova.bmp", "BMzz");
         fs::rename(Dir / "Bmp/Menu/nova.bmp", Dir / "Bmp/Menu/stav.bmp");
       },
       false},
      {"its folder swapped for another",
       [](const fs::path& Dir, auto&) {
         // The picture's own file is only moved along with its folder; another of the same size
         // then appears under the old path, so the path has to be followed anew.
         fs::rename(Dir / "Bmp/Menu", Dir / "Bmp/Stara");
         WriteAnHourAgo(Dir / "Bmp/Menu/stav.bmp", "BMcd");
       },
       false},
      {"the folder above swapped for another",
       [](const fs::path& Dir, auto&) {
         fs::rename(Dir / "Bmp", Dir / "Stara");
         WriteAnHourAgo(Dir / "Bmp/Menu/stav.bmp", "BMcd");
       },
       false},
      {"the folder above, a link, pointed at another folder",
       [](const fs::path& Dir, auto&) {
         // Bmp becomes a link to its own former folder, and a round looks at the picture through
         // it. Only then is the link pointed elsewhere, so the change to notice is that of the
         // link alone.
         fs::rename(Dir / "Bmp", Dir / "Jinde");
         fs::create_directory_symlink(Dir / "Jinde", Dir / "Bmp");
         (void)StampInARound();
         WriteAnHourAgo(Dir / "Druhe/Menu/stav.bmp", "BMcd");
         // Removes the link itself; the folder Jinde and the picture in it stay.
         fs::remove(Dir / "Bmp");
         fs::create_directory_symlink(Dir / "Druhe", Dir / "Bmp");
       },
       false},
      {"a folder of another spelling made beside its own",
       [](const fs::path& Dir, auto&) { WriteAnHourAgo(Dir / "BMP/Menu/stav.bmp", "BMcd"); },
       true},
      {"the log beside its folder written", [](const fs::path& Dir, auto&) { std::ofstream(Dir / "Brumo.log", std::ios::app) << "x\r\n"; },
       true},
      {"another program folder made current",
       [](const fs::path&, auto& Elsewhere) {
         // Making this object changes the current folder, so the unchanged relative path of the
         // picture now leads to another file.
         Elsewhere = std::make_unique<TTempProgramDir>();
         WriteAnHourAgo(Elsewhere->Path() / "Bmp/Menu/stav.bmp", "BMcd");
       },
       false},
      {"written through another name of the same file",
       [](const fs::path& Dir, auto&) {
         // A second name for the same file, outside Bmp/Menu. The round that follows already sees
         // the link, so the later write through jinde.bmp is the only news, and it changes nothing
         // in the picture's folder.
         fs::create_hard_link(Dir / "Bmp/Menu/stav.bmp", Dir / "jinde.bmp");
         (void)StampInARound();
         std::ofstream(Dir / "jinde.bmp", std::ios::app) << "x";
       },
       false},
      {"linked from another folder and written there",
       [](const fs::path& Dir, auto&) {
         fs::create_directory(Dir / "Jinde");
         (void)StampInARound();
         // Here, unlike in the row above, the link is made after the last round, so no round has
         // seen the second name before the write through it.
         fs::create_hard_link(Dir / "Bmp/Menu/stav.bmp", Dir / "Jinde/kopie.bmp");
         std::ofstream(Dir / "Jinde/kopie.bmp", std::ios::app) << "x";
       },
       false},
      {"written through the file a link names",
       [](const fs::path& Dir, auto&) {
         WriteAnHourAgo(Dir / "Cil/stav.bmp", "BMcd");
         fs::remove(Dir / "Bmp/Menu/stav.bmp");
         // The picture is now a link, and its stamp is that of the file it leads to. The append
         // below changes that file but neither the link nor the folder Bmp/Menu.
         fs::create_symlink(Dir / "Cil/stav.bmp", Dir / "Bmp/Menu/stav.bmp");
         (void)StampInARound();
         std::ofstream(Dir / "Cil/stav.bmp", std::ios::app) << "x";
       },
       false},
  };
  for (const TChange& Change : Changes) {
    TTempProgramDir Dir;
    WriteAnHourAgo(Dir.Path() / "Bmp/Menu/stav.bmp", "BMab");
    const std::optional<TFileStamp> Before = StampInARound();
    // The two ways must agree before the change too; otherwise the comparison after it would prove
    // little.
    ASSERT_EQ(Before, RegularFileStamp(Picture)) << Change.What;
    // Keeps the other program folder alive until both checks below are done.
    std::unique_ptr<TTempProgramDir> Elsewhere;
    Change.Make(Dir.Path(), Elsewhere);
    // The direct look says what is true now. The new round has to match it, and the second check
    // makes sure that the row really made the change it claims, or none.
    const std::optional<TFileStamp> Now = RegularFileStamp(Picture);
    EXPECT_EQ(StampInARound(), Now) << Change.What;
    EXPECT_EQ(Now == Before, Change.SameFile) << Change.What;
  }
}

TEST(FileStampRound, APictureFoundInAnotherSpellingIsLookedUpAgainWhenItsOwnSpellingAppears) {
  TTempProgramDir Dir;
  WriteAnHourAgo(Dir.Path() / "bmp/menu/STAV.BMP", "BMab");
  // No part has the exact spelling, so the picture is found by its letters alone.
  const std::optional<TFileStamp> Before = StampInARound();
  ASSERT_EQ(Before, RegularFileStamp("bmp\\menu\\STAV.BMP"));
  // Makes a second tree in the exact spelling. It now wins, although the file found before is
  // still there and unchanged.
  WriteAnHourAgo(Dir.Path() / "Bmp/Menu/stav.bmp", "BMcd");
  EXPECT_EQ(StampInARound(), RegularFileStamp("Bmp\\Menu\\stav.bmp"));
  EXPECT_NE(StampInARound(), Before);
}

TEST(FileStampRound, OutsideARoundEveryLookIsNew) {
  TTempProgramDir Dir;
  WriteAnHourAgo(Dir.Path() / "Bmp/Menu/stav.bmp", "BMab");
  const std::optional<TFileStamp> Before = StampInARound();
  std::ofstream(Dir.Path() / "Bmp/Menu/stav.bmp") << "BMxy";
  // No round is alive here, since the one in StampInARound ended with that call; the rewrite with
  // equal size must show at once.
  const std::optional<TFileStamp> Now = RoundFileStamp(Picture);
  // Needed because an empty result would also differ from Before and pass the next check.
  ASSERT_TRUE(Now);
  EXPECT_NE(Now, Before);
  EXPECT_EQ(Now, RegularFileStamp(Picture));
}

TEST(FileStampRound, FindsThePictureWhateverTheCaseAndNothingThatIsNone) {
  TTempProgramDir Dir;
  WriteAnHourAgo(Dir.Path() / "bmp/menu/STAV.BMP", "BMab");
  fs::create_directories(Dir.Path() / "bmp/menu/slozka");
  // One round spans all three looks, so a picture, a missing name and a folder are told apart
  // within the same round.
  const TFileStampRound Round;
  EXPECT_EQ(RoundFileStamp(Picture), RegularFileStamp("bmp\\menu\\STAV.BMP"));
  EXPECT_EQ(RoundFileStamp("Bmp\\Menu\\neni.bmp"), std::nullopt);
  EXPECT_EQ(RoundFileStamp("Bmp\\Menu\\slozka"), std::nullopt);
}

}  // namespace
