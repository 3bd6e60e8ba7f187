// The media player over a scripted backend, and the silent backend of a process without sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/control.h"
#include "platform/media/media_player.h"
#include "platform/media/scripted_media_backend.h"
#include "support/temp_program_dir.h"

namespace {

using TCalls = std::vector<std::string>;

class MediaTest : public testing::Test {
 protected:
  MediaTest() { Player.SetBackend(&Backend); }
  // Declared before Player, so it is built first and destroyed last; the player holds its address
  // for its whole life.
  TScriptedMediaBackend Backend;
  TMediaPlayer Player{nullptr, "MediaPlayer1"};
};

TEST_F(MediaTest, OpenPlayAndReadPositionThroughTheBackend) {
  TControl Display(nullptr, "DXDraw1");
  Player.SetDisplay(&Display);
  Player.SetFileName("Hudba\\pisen.mp3");
  Player.Open();
  Player.Rewind();
  Player.Play();
  // Puts the position at the end of a song of three minutes, 180000 milliseconds, without any
  // waiting.
  Backend.LengthMs = 180000;
  Backend.PositionMs = 180000;
  EXPECT_EQ(Player.Position(), Player.Length());  // played to its end
  Player.Stop();
  // The display set beforehand is handed on right after the open. Asking for position and length
  // leaves no entry in the list.
  EXPECT_EQ(Backend.Calls, (TCalls{"open Hudba\\pisen.mp3", "display DXDraw1", "rewind", "play", "stop"}));
}

// The backend must see the close before the second open. With no display set, each open is
// followed by display none.
TEST_F(MediaTest, OpeningAnotherFileClosesTheFirst) {
  Player.SetFileName("Animace\\Intro.wav");
  Player.Open();
  Player.SetFileName("Hudba\\b.mid");
  EXPECT_EQ(Player.FileName(), "Hudba\\b.mid");
  Player.Open();
  EXPECT_EQ(Backend.Calls,
            (TCalls{"open Animace\\Intro.wav", "display none", "close", "open Hudba\\b.mid", "display none"}));
}

TEST_F(MediaTest, FailedOpenLeavesThePlayerClosed) {
  Backend.FailOpen = true;
  // Not zero, so that Length() giving 0 below shows that a closed player does not pass on the
  // backend's value.
  Backend.LengthMs = 5;
  Player.SetFileName("Hudba\\rozbita.mp3");
  EXPECT_THROW(Player.Open(), EMediaError);
  EXPECT_FALSE(Player.IsOpen());
  EXPECT_THROW(Player.Play(), EMediaError);
  EXPECT_EQ(Player.Length(), 0);
  Player.Stop();
  Player.Rewind();
  EXPECT_EQ(Backend.Calls, (TCalls{"open Hudba\\rozbita.mp3"}));  // stop and rewind reach nothing
}

TEST_F(MediaTest, FailedPlayIsAMediaError) {
  Backend.FailPlay = true;
  Player.SetFileName("Hudba\\a.wav");
  Player.Open();
  EXPECT_THROW(Player.Play(), EMediaError);
}

TEST_F(MediaTest, EmptyFileNameCannotBeOpened) {
  EXPECT_THROW(Player.Open(), EMediaError);
  // The empty name is refused before the backend is called at all.
  EXPECT_TRUE(Backend.Calls.empty());
}

TEST(SilentMedia, OpensExistingFilesOnlyAndReportsNothingPlaying) {
  TTempProgramDir Dir;
  Dir.MakeFolders("Hudba");
  Dir.WriteRaw("Hudba/Pisen.MP3", "ID3");
  // No SetBackend here, so the player works with the silent backend.
  TMediaPlayer Player(nullptr, "MediaPlayer1");
  // Spelt otherwise than on disk, so opening also has to match the name without regard to letter
  // case.
  Player.SetFileName("hudba\\pisen.mp3");
  Player.Open();
  Player.Play();
  EXPECT_EQ(Player.Length(), 0);
  EXPECT_EQ(Player.Position(), 0);
  Player.SetFileName("Hudba\\chybi.mp3");
  EXPECT_THROW(Player.Open(), EMediaError);
  // The failed open must not leave the first file open, although that one was opened successfully.
  EXPECT_FALSE(Player.IsOpen());
}

}  // namespace
