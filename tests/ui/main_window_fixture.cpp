/*
 * Builds the three program windows around a fixed clock, a scripted host and recording backends,
 * and takes them down again. SetUp installs the host and the program folder first, then resets the
 * global state, makes the windows and runs FormCreate by hand. It replaces the windows and the
 * state whole, so a test can call it again between cases without TearDown. NewLogTexts and
 * NewDrawCalls empty what they return, so a call also marks where the next reading starts.
 */
#include "main_window_fixture.h"

#include <filesystem>

#include "platform/draw/timer.h"
#include "platform/files.h"
#include "platform/host.h"
#include "state/config.h"
#include "state/game_state.h"
#include "support/log_reader.h"

void MainWindowTest::SetUp() {
  SetHost(&Host);
  SetProgramDir(Folder.Path().string());
  Clock.When = {2026, 12, 19, 8, 30, 0, 0};
  Clock.Ticks = 1000;
  State = TGameState{};
  Config = TConfig{};
  Application->HelpFile = "Help.hlp";
  Application->ResetTerminated();
  Form = std::make_unique<TForm1>();
  Form1 = Form.get();
  Second = std::make_unique<TForm2>();
  Form2 = Second.get();
  About = std::make_unique<TAboutBox>();
  AboutBox = About.get();
  // The backends go in before FormCreate, so drawing or playing started there already reaches the
  // recorders.
  Form->DXDraw1.SetBackend(&Draw);
  Form->MediaPlayer1.SetBackend(&Media);
  Form->FormCreate(Form.get());
  NewLogTexts();
}

void MainWindowTest::TearDown() {
  // The globals are cleared while the windows still exist, so they are not left pointing at
  // destroyed ones.
  Form1 = nullptr;
  Form2 = nullptr;
  AboutBox = nullptr;
  About.reset();
  Second.reset();
  Form.reset();
  Application->OnException = nullptr;
  Application->ResetTerminated();
  SetProgramDir("");
  SetHost(nullptr);
}

void MainWindowTest::Tick(uint32_t Milliseconds) {
  Clock.Ticks += Milliseconds;
  RunDueTimers();
}

std::vector<std::string> MainWindowTest::NewLogTexts() {
  std::vector<std::string> Texts = LogTexts();
  ClearLog();
  return Texts;
}

std::vector<std::string> MainWindowTest::NewDrawCalls() {
  std::vector<std::string> Lines = Draw.Lines();
  Draw.Clear();
  return Lines;
}

void MainWindowTest::WriteFile(const std::string& RealPath, const std::string& Content) {
  const std::filesystem::path Parent = std::filesystem::path(RealPath).parent_path();
  if (!Parent.empty()) Folder.MakeFolders(Parent.string());
  Folder.WriteRaw(RealPath, Content);
}

void MainWindowTest::EnterGameScreen() {
  Form->GroupBox1.Show();
  Form->TabControl1.Show();
  Form->StatusBar1.Show();
  State.Buildings.Create();
  State.ScreenStage = 7;
  Form->DXTimer1.SetInterval(200);
  Form->DXTimer1.SetEnabled(true);
}
