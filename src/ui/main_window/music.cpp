// Background music: a random file of "Hudba\", and the next one when it has played to its end.
#include "ui/main_window/music.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/rtl.h"
#include "state/config.h"
#include "state/log.h"
#include "ui/main_window/form1.h"

namespace {

constexpr std::array<const char*, 7> MusicExtensions = {"wav", "mid", "mp3", "mp2", "mp1", "wma", "rmi"};

// Takes the text after the last dot in lower case, so "Song.old.MP3" gives "mp3".
std::string LowerCaseExtension(const std::string& Name) {
  const size_t Dot = Name.rfind('.');
  if (Dot == std::string::npos) return "";
  std::string Extension = Name.substr(Dot + 1);
  // The cast to unsigned char matters: std::tolower is undefined for the negative values that
  // accented letters have where char is signed.
  for (char& C : Extension) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return Extension;
}

bool IsMusicFile(const TSearchRec& Entry) {
  if (Entry.Name == "." || Entry.Name == ".." || Entry.Attr == faDirectory) return false;
  const std::string Extension = LowerCaseExtension(Entry.Name);
  return std::ranges::any_of(MusicExtensions, [&](const char* Known) { return Extension == Known; });
}

std::vector<std::string> MusicFiles() {
  std::vector<std::string> Names;
  for (const TSearchRec& Entry : FindFiles("Hudba\\*.*", faAnyFile))
    if (IsMusicFile(Entry)) Names.push_back(Entry.Name);
  return Names;
}

}  // namespace

void PlayRandomMusic() {
  if (!Form1) return;
  // The search pattern and the file name handed to the player are both relative, so the program
  // folder must be current before either is used.
  SetCurrentDir(ProgramDir());
  const std::vector<std::string> Names = MusicFiles();
  if (Names.empty()) return;
  // The return above keeps an empty list from being indexed here.
  const std::string& Name = Names[Random(static_cast<int32_t>(Names.size()))];
  TMediaPlayer& Player = Form1->MediaPlayer1;
  Player.SetFileName("Hudba\\" + Name);
  try {
    Player.Open();
    Player.Play();
    WriteLog("Začátek přehrávání souboru hudby: " + Name);
  } catch (const std::exception&) {
    Application->MessageBox(
        "Ve složce Hudba jsou poškozené nebo nehudební soubory. Odstraňte je, pokud chcete předejít této chybě",
        "Nemůžu spustit soubor " + Name + "!", MB_ICONERROR);
    // An empty file name is what StopMediaPlayer and ChainMusicWhenFinished test for, so after a
    // failed start neither of them touches the player.
    Player.SetFileName("");
    WriteLog("Chyba při spuštění hudebního souboru " + Name);
  }
}

void TForm1::StopMediaPlayer() {
  if (!MediaPlayer1.FileName().empty()) MediaPlayer1.Stop();
}

// Polled from InGameTick. With music switched off in the configuration, a file already playing is
// left alone and nothing follows it.
void TForm1::ChainMusicWhenFinished() {
  if (MediaPlayer1.FileName().empty() || Config.PlayMusic != 1) return;
  // A player that plays nothing (no sound device) reports no length and never ends.
  const int64_t Length = MediaPlayer1.Length();
  // The length test comes first because a player reporting 0 for both length and position would
  // otherwise count as finished on every tick.
  if (Length <= 0 || MediaPlayer1.Position() != Length) return;
  MediaPlayer1.Stop();
  WriteLog("Ukončení přehrávání souboru hudby: " + MediaPlayer1.FileName());
  // Closed, a finished file cannot end again when no other music follows it.
  MediaPlayer1.Close();
  // The choice is made afresh from the whole folder, so the same file may come up twice in a row.
  PlayRandomMusic();
}
