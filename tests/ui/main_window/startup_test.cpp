/*
 * Runs the main window's creation in a temporary program folder, with a scripted host and a fixed
 * clock in place of the real ones. A test first prepares the files and folders it needs and then
 * calls Start, because FormCreate looks at them while it runs. Results are read from the form, the
 * global State and Config, the host's recorded boxes and the log. Host, program folder and
 * exception handler are global, so TearDown resets them for the next test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/scripted_host.h"
#include "state/config.h"
#include "state/game_state.h"
#include "support/fixed_clock.h"
#include "support/log_reader.h"
#include "support/temp_program_dir.h"
#include "ui/main_window/form1.h"

namespace {

class StartupTest : public testing::Test {
 protected:
  void SetUp() override {
    SetHost(&Host);
    SetProgramDir(Folder.Path().string());
    Clock.When = {2026, 12, 19, 8, 30, 0, 0};
    State = TGameState{};
  }
  void TearDown() override {
    // Start installs a handler on the global Application. It is removed here because the form is
    // destroyed after TearDown and the Application lives on.
    Application->OnException = nullptr;
    SetProgramDir("");
    SetHost(nullptr);
  }
  void Start() {
    Form = std::make_unique<TForm1>();
    Form->FormCreate(Form.get());
  }

  // Members are destroyed in reverse order, so the form goes first, while the host, the clock and
  // the folder still exist.
  TTempProgramDir Folder;
  TFixedClock Clock;
  TScriptedHost Host;
  std::unique_ptr<TForm1> Form;
};

TEST_F(StartupTest, BringsUpTheMenuSizedWindowAndStartsTheScreenSequence) {
  Start();
  EXPECT_EQ(Form->Caption(), "Brumo");
  EXPECT_EQ(Form->ClientWidth(), 520);
  EXPECT_EQ(Form->ClientHeight(), 428);
  // Centred on the 1024 x 768 screen of the scripted host by the outer size.
  EXPECT_EQ(Form->Left(), 1024 / 2 - Form->Width() / 2);
  EXPECT_EQ(Form->Top(), 768 / 2 - Form->Height() / 2);
  EXPECT_EQ(State.ScreenStage, 1);
  EXPECT_TRUE(Form->DXTimer1.Enabled());
  EXPECT_EQ(Form->DXTimer1.Interval(), 1);
  EXPECT_TRUE(Host.Boxes.empty());
}

TEST_F(StartupTest, WritesTheRunHeaderThenTheSettingsAndTheWindowLines) {
  Start();
  const std::vector<std::string> Expected{"",
                                          "Zápis aplikace Brumo, spuštěné dne 19.12.2026 v 08:30:00.",
                                          std::string(56, '-'),
                                          "",
                                          "Nastaveno základní nastavení",
                                          "Formulář hry vytvořen"};
  EXPECT_EQ(LogTexts(), Expected);
  // Falling back to the default settings does not write a settings file.
  EXPECT_FALSE(FileExists(ConfigFileName));
}

TEST_F(StartupTest, ReadsTheSettingsFile) {
  // The length is given because the third byte is zero; without it the string would end after two
  // bytes. That zero is the one PlayMusic reads.
  Folder.WriteRaw("config.sav", std::string("\x01\x01\x00\x01", 4));
  Start();
  EXPECT_EQ(Config.ShowMinorEvents, 1);
  EXPECT_EQ(Config.AutoRaiseWages, 1);
  EXPECT_EQ(Config.PlayMusic, 0);
  EXPECT_EQ(Config.NewsNotice, 1);
  EXPECT_EQ(LogTexts().at(4), "Načteno nastavení");
}

TEST_F(StartupTest, HelpIsOfferedOnlyWhenTheHelpFileExists) {
  // The case without the file has to come first, as the file written for the second stays in the
  // folder. The second Start replaces the form.
  for (const bool HelpExists : {false, true}) {
    SCOPED_TRACE(HelpExists);
    if (HelpExists) Folder.WriteRaw("help.HLP", "<html></html>");
    Start();
    EXPECT_EQ(Form->A7.Enabled(), HelpExists);
    EXPECT_EQ(Form->BitBtn5.Enabled(), HelpExists);
  }
}

TEST_F(StartupTest, MakesTheCurrentDirectoryTheProgramFolder) {
  Folder.MakeFolders("elsewhere");
  // Moves away from the program folder, so that Start has to change the directory back.
  SetCurrentDir("elsewhere");
  Start();
  EXPECT_EQ(GetCurrentDir(), Folder.Path().string());
}

TEST_F(StartupTest, AMissingProgramFolderIsFatal) {
  SetProgramDir((Folder.Path() / "gone").string());
  Start();
  ASSERT_EQ(Host.Boxes.size(), 1u);
  EXPECT_EQ(Host.Boxes[0].Text, "Nenalezen adresář!");
  EXPECT_EQ(Host.Boxes[0].Caption, "Fatální chyba!");
  EXPECT_EQ(Host.Boxes[0].Flags, 16);
  // The scripted host records the request to terminate and the test goes on.
  EXPECT_TRUE(Host.TerminateCalled);
}

TEST_F(StartupTest, CreatesTheSaveFoldersWhenMissing) {
  Start();
  EXPECT_TRUE(DirectoryExists("Save"));
  EXPECT_TRUE(DirectoryExists("Save\\Workdir"));
}

TEST_F(StartupTest, KeepsExistingSaveFoldersAndTheirFiles) {
  // The folders are made in lower case while the program names them Save\Workdir, so they must be
  // recognised whatever their case.
  Folder.MakeFolders("save/workdir");
  Folder.WriteRaw("save/workdir/Mapa1.sav", "x");
  Start();
  EXPECT_EQ(Folder.ReadRaw("save/workdir/Mapa1.sav"), "x");
}

TEST_F(StartupTest, ExceptionsReachingTheApplicationAreLoggedAndTheProgramGoesOn) {
  Start();
  // Drops the lines of the start, so that the exception's line can be compared as the whole log.
  ClearLog();
  Application->HandleException(std::runtime_error("Soubor nenalezen"));
  EXPECT_EQ(LogTexts(), std::vector<std::string>{"V aplikaci nastala chyba: Soubor nenalezen"});
  EXPECT_TRUE(Host.Boxes.empty());
}

}  // namespace
