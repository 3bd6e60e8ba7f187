/*
 * Sets up a game that runs without a screen in a temporary folder, and offers the means to compare
 * and report its state. The constructor points the global clock, host and forms at the harness's
 * own members, and the destructor takes them back, so one harness at a time can be in use.
 * StartNewGame may be called again and again on the same harness. SavedEntries and StateDigest
 * turn the saved files and the running state into values that can be compared.
 */
#include "game_harness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/draw/timer.h"
#include "platform/files.h"
#include "state/config.h"
#include "state/files/state_files/state_files.h"
#include "state/game_state.h"
#include "state/log.h"
#include "support/new_game_state.h"
#include "support/windows/game_screen.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

}  // namespace

int TPlayHost::MessageBox(const std::string& Text, const std::string& Caption, int Flags) {
  RunDueTimers();
  return TScriptedHost::MessageBox(Text, Caption, Flags);
}

void TPlayHost::ProcessMessages() {
  TScriptedHost::ProcessMessages();
  // The queued input runs once; a pump inside what it started delivers nothing more.
  if (DuringPump && !Pumping_) {
    Pumping_ = true;
    DuringPump();
    Pumping_ = false;
  }
}

// Previous_ is taken before the working folder changes, so that the destructor can go back to it.
// mkdtemp writes the real name over the X's, and Template then holds the folder made.
TGameHarness::TGameHarness() : Previous_(fs::current_path().string()) {
  std::string Template = (fs::temp_directory_path() / "brumo-play-XXXXXX").string();
  if (!::mkdtemp(Template.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
  Folder_ = Template;
  fs::current_path(Folder_);
  SetProgramDir(Folder_);
  // The first portrait of each kind, which a game started from the menu requires.
  for (const char* Portrait : {"Bmp/Lidi/H1.jpg", "Bmp/Lidi/M1.jpg"}) WriteFile(Portrait, "");
  SetClock(&Time);
  SetHost(&Host);
  Form1 = &Window;
  Form2 = &Second;
}

TGameHarness::~TGameHarness() {
  // The globals are cleared while the members they point to still exist, since members are
  // destroyed after this body.
  Form1 = nullptr;
  Form2 = nullptr;
  SetHost(nullptr);
  SetClock(nullptr);
  SetProgramDir("");
  std::error_code Error;
  // The working folder is left before it is removed. The error code forms keep a failure here from
  // throwing out of the destructor.
  fs::current_path(Previous_, Error);
  fs::remove_all(Folder_, Error);
}

void TGameHarness::StartNewGame() {
  // Whatever the last game left open on the screen ends with it ("Konec" leaves it standing here,
  // where the program does not quit).
  Window.HideGameScreen();
  std::error_code Error;
  fs::remove_all(fs::path(Folder_) / "Save", Error);
  fs::remove(fs::path(Folder_) / LogFileName, Error);
  Host.Boxes.clear();
  Host.ModalForms.clear();
  // Settings changed during the last game must not carry over into the next one.
  Config = TConfig{};
  SetUpNewGameState();
  WriteFirstWorkingMap();
  ShowGameScreen(Window);
}

std::map<std::string, std::string> TGameHarness::SavedEntries() const {
  std::map<std::string, std::string> Entries;
  const fs::path Root = fs::path(Folder_) / "Save";
  // Throws when there is no "Save" folder. A file "Save/A/news.sav" gets the key "A/news.sav", and
  // its folder the key "A".
  for (const auto& Entry : fs::recursive_directory_iterator(Root)) {
    const std::string Name = fs::relative(Entry.path(), Root).generic_string();
    Entries[Name] = Entry.is_directory() ? "/" : ReadAll(Entry.path());
  }
  return Entries;
}

std::string TGameHarness::StateDigest() const {
  // The save functions get a copy, so taking a digest leaves the running game as it was.
  TGameState Copy = State;
  std::string Digest;
  for (const TStateFile& File : StateFiles) {
    const std::string Name = std::string("digest.") + File.Name;
    File.Save(Name, Copy);
    Digest += ReadAll(fs::path(Folder_) / Name) + "|";
    fs::remove(fs::path(Folder_) / Name);
  }
  Digest.append(State.TerrainMap.begin(), State.TerrainMap.end());
  // These values are not in the state files. The bar before each keeps neighbours apart: 1 and 23
  // give "|1|23", 12 and 3 give "|12|3".
  for (const int Value : {int(State.CurrentPlot), int(State.FatherInLawHelpLeft), int(State.ScreenStage),
                          int(State.MapCommand), int(State.InitialBuildingsLeft), int(State.SelectedBuilding)})
    Digest += "|" + std::to_string(Value);
  return Digest;
}

void TGameHarness::MakeFolder(const std::string& RealPath) const {
  fs::create_directories(fs::path(Folder_) / RealPath);
}

void TGameHarness::WriteFile(const std::string& RealPath, const std::string& Content) const {
  const fs::path Path = fs::path(Folder_) / RealPath;
  fs::create_directories(Path.parent_path());
  std::ofstream(Path, std::ios::binary) << Content;
}

void ReportBroken(const std::string& What) {
  std::fprintf(stderr, "BROKEN: %s\nThe log's last lines:\n", What.c_str());
  try {
    const std::vector<std::string> Lines = ReadTextLines(LogFileName);
    // The test keeps the unsigned subtraction from wrapping: 50 lines start at index 30, 12 lines
    // at 0. A log that cannot be read is passed over, as the message itself is already out.
    for (size_t Line = Lines.size() > 20 ? Lines.size() - 20 : 0; Line < Lines.size(); ++Line)
      std::fprintf(stderr, "  %s\n", Lines[Line].c_str());
  } catch (const EInOutError&) {
  }
}

void Broken(const std::string& What) {
  ReportBroken(What);
  // abort raises SIGABRT, which libFuzzer records as a crash together with the input that led to
  // it.
  std::abort();
}
