// The settings page: opened with the settings in force, saved to "config.sav" or left unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "state/config.h"

namespace {

using Lines = std::vector<std::string>;

// The settings in the byte order of "config.sav". It serves as the expected file content, as the
// base of the comparison below and as the trace label, so the order here must stay that of the
// file.
std::string Bytes(const TConfig& Settings) {
  return {char(Settings.ShowMinorEvents), char(Settings.AutoRaiseWages), char(Settings.PlayMusic),
          char(Settings.NewsNotice)};
}

// Compares only what Bytes writes out; a setting missing there would differ without being noticed.
bool operator==(const TConfig& A, const TConfig& B) { return Bytes(A) == Bytes(B); }

class SettingsPageTest : public MainWindowTest {
 protected:
  // "Nastavení" (F3) with Script run while the page is open.
  void OpenSettings(std::function<void()> Script) {
    // Queued before the key is pressed, since KeyDown comes back only after the page has been
    // left. The log is emptied in between, so it starts with the key press.
    Host.QueueModal([Script](TForm&) { Script(); });
    NewLogTexts();
    ASSERT_TRUE(Form->KeyDown(VK_F3));
  }
  // A click turns a check box over, so only those that differ from the wanted state are clicked.
  // The result is the same whatever the page opened with.
  void Choose(const TConfig& Settings) {
    TCheckBox* Boxes[] = {&Second->CheckBox1, &Second->CheckBox2, &Second->CheckBox3};
    const uint8_t Wanted[] = {Settings.ShowMinorEvents, Settings.AutoRaiseWages, Settings.PlayMusic};
    for (int I = 0; I < 3; ++I)
      if (Boxes[I]->Checked() != (Wanted[I] == 1)) Boxes[I]->Click();
    Second->RadioGroup1.UserSelect(Settings.NewsNotice);
  }
};

// Taken together, the rows have each check box both on and off and the news notice at 0, 1 and 2.
const TConfig Settings[] = {{0, 0, 0, 0}, {1, 0, 1, 2}, {0, 1, 0, 1}, {1, 1, 1, 0}};

TEST_F(SettingsPageTest, ThePageOpensWithTheSettingsInForce) {
  for (const TConfig& InForce : Settings) {
    SCOPED_TRACE(testing::PrintToString(Bytes(InForce)));
    Config = InForce;
    OpenSettings([&] {
      EXPECT_EQ(Second->Caption(), "Nastavení");
      EXPECT_EQ(Second->CheckBox1.Checked(), InForce.ShowMinorEvents == 1);
      EXPECT_EQ(Second->CheckBox2.Checked(), InForce.AutoRaiseWages == 1);
      EXPECT_EQ(Second->CheckBox3.Checked(), InForce.PlayMusic == 1);
      EXPECT_EQ(Second->RadioGroup1.ItemIndex(), InForce.NewsNotice);
      Second->Button7.Click();
    });
    EXPECT_EQ(NewLogTexts(),
              (Lines{"Kliknuto na tlačítko nastavení", "Formulář 2 nastaven", "Nastavení nebylo uloženo",
                     "Formulář 2 ukončen"}));
  }
}

TEST_F(SettingsPageTest, SavedSettingsComeBackFromConfigSav) {
  for (const TConfig& Chosen : Settings) {
    SCOPED_TRACE(testing::PrintToString(Bytes(Chosen)));
    // Differs from every row of Settings, so a save that did nothing would show in each of them.
    Config = TConfig{1, 1, 0, 1};
    OpenSettings([&] {
      Choose(Chosen);
      Second->Button6.Click();
      EXPECT_FALSE(Second->Visible());
    });
    EXPECT_EQ(Folder.ReadRaw("config.sav"), Bytes(Chosen));
    EXPECT_TRUE(Config == Chosen);
    const Lines Log = NewLogTexts();
    EXPECT_NE(std::find(Log.begin(), Log.end(), "Nastavení uloženo"), Log.end());

    // Puts the settings in memory back to their defaults, so that what is compared next comes from
    // LoadConfig reading the file.
    Config = TConfig{};
    LoadConfig();
    EXPECT_TRUE(Config == Chosen);
  }
}

TEST_F(SettingsPageTest, LeavingWithoutSavingChangesNothing) {
  Config = TConfig{0, 1, 1, 2};
  OpenSettings([&] {
    // All four values differ from those in force, so any one taken over without saving would be
    // seen.
    Choose(TConfig{1, 0, 0, 0});
    Second->Button7.Click();
  });
  EXPECT_TRUE(Config == (TConfig{0, 1, 1, 2}));
  EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "config.sav"));
}

// The order of the two rounds counts: the second switches off what the first left on. It expects
// no call to the player at all, not even a stop.
TEST_F(SettingsPageTest, MusicSwitchedOnStartsAFileAndSwitchedOffStopsNone) {
  WriteFile("Hudba/pisen.mp3");
  for (const uint8_t PlayMusic : {1, 0}) {
    SCOPED_TRACE(int(PlayMusic));
    Media.Calls.clear();
    OpenSettings([&] {
      Choose(TConfig{0, 0, PlayMusic, 2});
      Second->Button6.Click();
    });
    const Lines Expected = PlayMusic ? Lines{"open Hudba\\pisen.mp3", "display DXDraw1", "play"} : Lines{};
    EXPECT_EQ(Media.Calls, Expected);
  }
}

TEST_F(SettingsPageTest, AFileThatCannotBeWrittenKeepsThePageOpen) {
  // A folder under the settings file's own name makes the save fail, while the rest of the program
  // folder stays writable.
  Folder.MakeFolders("config.sav");
  const TConfig Before = Config;
  OpenSettings([&] {
    Choose(TConfig{1, 1, 0, 0});
    Second->Button6.Click();
    EXPECT_TRUE(Second->Visible());
    // Leaving by Button7 after the failure must not bring a second box; the count below covers
    // both clicks.
    Second->Button7.Click();
  });
  // The box says why; the settings in use stay those on the disk.
  ASSERT_EQ(Host.Boxes.size(), 1u);
  EXPECT_EQ(Host.Boxes[0].Caption, "Nastavení");
  EXPECT_EQ(Host.Boxes[0].Text, "Nastavení nebylo uloženo!\nJe to adresář: config.sav.new");
  EXPECT_EQ(Config.ShowMinorEvents, Before.ShowMinorEvents);
  EXPECT_EQ(Config.NewsNotice, Before.NewsNotice);
  const Lines Log = NewLogTexts();
  // The log holds the same message on one line: a space stands where the box has a line break.
  EXPECT_NE(std::find(Log.begin(), Log.end(), "Nastavení nebylo uloženo! Je to adresář: config.sav.new"), Log.end());
  EXPECT_EQ(std::find(Log.begin(), Log.end(), "Nastavení uloženo"), Log.end());
}

}  // namespace
