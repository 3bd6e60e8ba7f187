// The text data files and the pages that read them, of any bytes: the input, cut at its NUL
// bytes, is "Data\Newsn.dat", "Data\Newst.dat", "Data\Intro.dat" and "config.sav" (a part left
// out is a missing file). The headlines' lines, written back in code page 1250, read again as the
// same lines; then the newspaper page shows every topic and item and deletes one, the intro
// scrolls to the menu, and the settings page opens and saves.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game_harness.h"
#include "platform/files.h"
#include "state/config.h"
#include "state/files/state_files/field_ranges.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/screen_door.h"
#include "state/screen_stage.h"

namespace {

const char* const Parts[] = {"Data/Newsn.dat", "Data/Newst.dat", "Data/Intro.dat", "config.sav"};

void WriteParts(TGameHarness& Harness, const uint8_t* Data, size_t Size) {
  const std::string Input(reinterpret_cast<const char*>(Data), Size);
  size_t Start = 0;
  for (const char* Part : Parts) {
    if (Start > Input.size()) break;
    const size_t End = std::min(Input.find('\0', Start), Input.size());
    Harness.WriteFile(Part, Input.substr(Start, End - Start));
    Start = End + 1;
  }
}

void CheckHeadlinesReadBack() {
  std::vector<std::string> Lines;
  try {
    Lines = ReadTextLines("Data\\Newsn.dat");
  } catch (const EInOutError&) {
    return;  // left out of the input
  }
  for (const std::string& Line : Lines)
    if (Line.find('\n') != std::string::npos) Broken("a line held a line break");
  WriteTextLines("Data\\Again.dat", Lines);
  if (ReadTextLines("Data\\Again.dat") != Lines) Broken("the lines did not read back as written");
}

// Every topic holds every item the story publishes, so that each line of the files is shown.
void ReadTheNewspaper(TGameHarness& Harness) {
  for (std::vector<uint16_t>& Items : State.NewsLists) {
    Items = {0};
    for (uint16_t Item = 0; Item <= FieldRange::NewsItem.High; ++Item) Items.push_back(Item);
  }
  Harness.Host.QueueModal([&Harness](TForm&) {
    TForm2& Page = Harness.Second;
    for (int Topic = 0; Topic < Page.ListBox1.Items().Count(); ++Topic) {
      Page.ListBox1.UserSelect(Topic);
      for (int Item = 0; Item < Page.ListBox2.Items().Count(); ++Item) Page.ListBox2.UserSelect(Item);
    }
    if (Page.Button2.Enabled()) Page.Button2.Click();
    Page.Button1.Click();
  });
  ShowDialogPage(NewspaperPage);
}

// The intro from its start: the first lines scrolled, then the last step to the menu.
void ScrollTheIntro(TGameHarness& Harness) {
  State.ScreenStage = ssIntroStart;
  for (int Tick = 0; Tick < 3; ++Tick) Harness.Window.DXTimer1Timer(nullptr);
  State.IntroScroll = -619;  // one line above the end
  Harness.Window.DXTimer1Timer(nullptr);
  if (State.ScreenStage != ssMenu) Broken("the intro did not end in the menu");
}

void SaveTheSettings(TGameHarness& Harness) {
  LoadConfig();
  Harness.Host.QueueModal([&Harness](TForm&) { Harness.Second.Button6.Click(); });
  Harness.Window.A4Execute(nullptr);
  const TConfig Saved = Config;
  LoadConfig();
  if (Config.ShowMinorEvents != Saved.ShowMinorEvents || Config.NewsNotice != Saved.NewsNotice)
    Broken("the settings page's save did not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static TGameHarness Harness;
  Harness.StartNewGame();
  for (const char* Part : Parts) std::filesystem::remove(Part);  // the harness works in its own folder
  WriteParts(Harness, Data, Size);
  CheckHeadlinesReadBack();
  ReadTheNewspaper(Harness);
  ScrollTheIntro(Harness);
  SaveTheSettings(Harness);
  return 0;
}
