#pragma once
// A main window made for one test in an empty program folder: fixed clock, scripted host,
// recorded drawing and a scripted media player. Form1, Form2 and AboutBox point at its windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/draw/recording_backend.h"
#include "platform/media/scripted_media_backend.h"
#include "platform/scripted_host.h"
#include "support/fixed_clock.h"
#include "support/temp_program_dir.h"
#include "ui/about_box/about_box.h"
#include "ui/main_window/form1.h"
#include "ui/second_window/form2.h"

class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Moves the clock on and runs the timers that are due then.
  void Tick(uint32_t Milliseconds);
  // Log texts written since the last call (the log is emptied).
  std::vector<std::string> NewLogTexts();
  // Draw calls since the last call (the record is emptied).
  std::vector<std::string> NewDrawCalls();
  // A file of the program folder, its folders made as needed ("/" between parts).
  void WriteFile(const std::string& RealPath, const std::string& Content = "x");
  // The game screen as a started game leaves it: toolbar, side panel and status bar shown,
  // stage 7 on 200 ms ticks, an empty building list.
  void EnterGameScreen();

  TTempProgramDir Folder;
  TFixedClock Clock;
  TScriptedHost Host;
  TRecordingDrawBackend Draw;
  TScriptedMediaBackend Media;
  std::unique_ptr<TForm1> Form;
  std::unique_ptr<TForm2> Second;
  std::unique_ptr<TAboutBox> About;
};
