// Background music: choosing a file of "Hudba\", reporting one that cannot play, and chaining
// the next file when one has played to its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include <ostream>

#include "main_window_fixture.h"
#include "platform/rtl.h"
#include "state/config.h"
#include "state/game_state.h"
#include "ui/main_window/music.h"
#include "support/printed_name.h"

namespace {

using Lines = std::vector<std::string>;

// Plays files from a test folder through a recording media device and checks the device calls, the
// player's file name, the log and the message boxes. PlayRandomMusic makes one choice and starts
// it at once. Chaining hangs on the window's timer instead, so those tests switch music on, enter
// the game screen, set the length and position that the device reports, and move the clock with
// Tick.
struct TMusicFolder {
  const char* Name;
  Lines Files;       // real names under Hudba/
  Lines Folders;     // folders under Hudba/
  std::string Chosen;  // file opened, empty for none
};

void PrintTo(const TMusicFolder& Case, std::ostream* Out) { *Out << Case.Name; }

class MusicChoiceTest : public MainWindowTest, public testing::WithParamInterface<TMusicFolder> {};

TEST_P(MusicChoiceTest, PlaysOnlyFilesWithAMusicExtension) {
  // The folder is made even when the case has no files, so "Empty" means an empty folder and not a
  // missing one.
  Folder.MakeFolders("Hudba");
  for (const std::string& File : GetParam().Files) WriteFile("Hudba/" + File);
  for (const std::string& Sub : GetParam().Folders) Folder.MakeFolders("Hudba/" + Sub);
  RandSeed = 0;
  PlayRandomMusic();
  const std::string& Chosen = GetParam().Chosen;
  // With nothing to play the call stays silent: no device call, no log line and no message box.
  if (Chosen.empty()) {
    EXPECT_EQ(Media.Calls, Lines{});
    EXPECT_EQ(NewLogTexts(), Lines{});
  } else {
    EXPECT_EQ(Media.Calls, (Lines{"open Hudba\\" + Chosen, "display DXDraw1", "play"}));
    // The player keeps the name with its folder, while the log line has the bare file name.
    EXPECT_EQ(Form->MediaPlayer1.FileName(), "Hudba\\" + Chosen);
    EXPECT_EQ(NewLogTexts(), Lines{"Začátek přehrávání souboru hudby: " + Chosen});
  }
  EXPECT_TRUE(Host.Boxes.empty());
}

// "sub.mp3" is a folder with a music extension and must not be picked. "Song.MP3" shows that
// letter case in the extension does not matter and that the name is passed on as written.
INSTANTIATE_TEST_SUITE_P(
    Folders, MusicChoiceTest,
    testing::Values(TMusicFolder{"Empty", {}, {}, ""},
                    TMusicFolder{"OtherFilesOnly", {"readme.txt", "video.mp4", "noextension"}, {"sub.mp3"}, ""},
                    TMusicFolder{"CapitalExtension", {"Song.MP3", "video.mp4"}, {}, "Song.MP3"},
                    TMusicFolder{"EveryKnownExtension", {"a.wav"}, {}, "a.wav"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

class MusicTest : public MainWindowTest {
 protected:
  void WriteMusic(const Lines& Names) {
    for (const std::string& Name : Names) WriteFile("Hudba/" + Name);
  }
};

TEST_F(MusicTest, PicksWithTheGameGeneratorInDirectoryOrder) {
  // Written out of order, so a pick by order of creation would differ from the sorted one.
  WriteMusic({"c.rmi", "a.wav", "b.mid"});
  for (const uint32_t Seed : {1u, 7u, 12345u, 99999u}) {
    SCOPED_TRACE(Seed);
    RandSeed = Seed;
    const Lines Sorted{"a.wav", "b.mid", "c.rmi"};
    // Random(3) gives 0, 1 or 2, an index into the sorted names.
    const std::string Expected = Sorted[Random(3)];
    // Winds the generator back so that the player draws the same number. An extra draw before its
    // pick would choose by another number.
    RandSeed = Seed;
    PlayRandomMusic();
    EXPECT_EQ(Form->MediaPlayer1.FileName(), "Hudba\\" + Expected);
  }
}

struct TBrokenMusic {
  bool FailOpen;
  bool FailPlay;
};

void PrintTo(const TBrokenMusic& Case, std::ostream* Out) { *Out << (Case.FailOpen ? "open fails" : "play fails"); }

class BrokenMusicTest : public MusicTest, public testing::WithParamInterface<TBrokenMusic> {};

TEST_P(BrokenMusicTest, IsReportedOnceAndLeavesThePlayerWithoutAFile) {
  WriteMusic({"zlomena.mp3"});
  Media.FailOpen = GetParam().FailOpen;
  Media.FailPlay = GetParam().FailPlay;
  // Music is on and the game screen entered, so the timer really could start another file in the
  // loop below.
  Config.PlayMusic = 1;
  EnterGameScreen();
  PlayRandomMusic();
  ASSERT_EQ(Host.Boxes.size(), 1u);
  EXPECT_EQ(Host.Boxes[0].Text,
            "Ve složce Hudba jsou poškozené nebo nehudební soubory. Odstraňte je, pokud chcete předejít této chybě");
  EXPECT_EQ(Host.Boxes[0].Caption, "Nemůžu spustit soubor zlomena.mp3!");
  EXPECT_EQ(Host.Boxes[0].Flags, 16);
  // The name is cleared whether opening or playing failed, so no broken file counts as loaded.
  EXPECT_EQ(Form->MediaPlayer1.FileName(), "");
  EXPECT_EQ(NewLogTexts(), Lines{"Chyba při spuštění hudebního souboru zlomena.mp3"});
  // The game goes on and does not try again by itself.
  for (int N = 0; N < 10; ++N) Tick(200);
  // Ten ticks of 200 ms, 2000 ms in all, add no second box.
  EXPECT_EQ(Host.Boxes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(OpenOrPlay, BrokenMusicTest,
                         testing::Values(TBrokenMusic{true, false}, TBrokenMusic{false, true}), TPrintedName());

struct TChainCase {
  const char* Name;
  uint8_t PlayMusic;
  int64_t Length;
  int64_t Position;
  bool Chains;
};

void PrintTo(const TChainCase& Case, std::ostream* Out) { *Out << Case.Name; }

class MusicChainTest : public MusicTest, public testing::WithParamInterface<TChainCase> {};

TEST_P(MusicChainTest, TheNextFileFollowsOnlyAFinishedOneWhileMusicIsOn) {
  const TChainCase& Case = GetParam();
  WriteMusic({"a.wav"});
  Config.PlayMusic = Case.PlayMusic;
  EnterGameScreen();
  PlayRandomMusic();
  // Drops the log of the first start, as the next line drops its device calls, so only the
  // chaining is compared.
  NewLogTexts();
  Media.Calls.clear();
  Media.LengthMs = Case.Length;
  Media.PositionMs = Case.Position;
  // 199 ms and then 1 ms: the check of the player falls exactly on the 200th millisecond.
  Tick(199);
  EXPECT_EQ(Media.Calls, Lines{}) << "no tick before 200 ms";
  Tick(1);
  if (Case.Chains) {
    // The finished file is stopped and closed before the next one is opened. The folder holds a
    // single file, so the next one is the same again.
    EXPECT_EQ(Media.Calls, (Lines{"stop", "close", "open Hudba\\a.wav", "display DXDraw1", "play"}));
    EXPECT_EQ(NewLogTexts(), (Lines{"Ukončení přehrávání souboru hudby: Hudba\\a.wav",
                                    "Začátek přehrávání souboru hudby: a.wav"}));
  } else {
    EXPECT_EQ(Media.Calls, Lines{});
    EXPECT_EQ(NewLogTexts(), Lines{});
  }
}

// Position 1000 of 1000 is finished, 400 of 1000 is not. With 0 of 0 the two are equal as well, so
// equality alone must not count as finished.
INSTANTIATE_TEST_SUITE_P(
    Cases, MusicChainTest,
    testing::Values(TChainCase{"Finished", 1, 1000, 1000, true}, TChainCase{"StillPlaying", 1, 1000, 400, false},
                    TChainCase{"MusicOff", 0, 1000, 1000, false},
                    // A player without a sound device reports nothing and must not chain every tick.
                    TChainCase{"NoSoundDevice", 1, 0, 0, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(MusicTest, AFinishedFileWithNoMusicLeftToFollowEndsOnce) {
  WriteMusic({"a.wav"});
  Config.PlayMusic = 1;
  EnterGameScreen();
  PlayRandomMusic();
  // The file goes away after it was started, so at its end the folder is empty.
  std::filesystem::remove(Folder.Path() / "Hudba" / "a.wav");
  Media.LengthMs = Media.PositionMs = 1000;
  NewLogTexts();
  // The first tick ends the file. The other four must find nothing left to end, or the line would
  // be logged again every 200 ms.
  for (int N = 0; N < 5; ++N) Tick(200);
  EXPECT_EQ(NewLogTexts(), Lines{"Ukončení přehrávání souboru hudby: Hudba\\a.wav"});
}

}  // namespace
