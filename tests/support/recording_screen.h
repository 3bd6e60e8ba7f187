#pragma once
// A screen door that shows nothing and keeps what the rules asked of it, for rule and turn tests
// that run with no window.
#include <array>
#include <string>
#include <vector>

#include "state/screen_door.h"

class TRecordingScreen : public TScreenDoor {
 public:
  void RefreshScreen() override { ++Refreshes; }
  void ReDrawMap() override { ++Redraws; }
  void ShowStatusPanel(int Panel, const std::string& Text) override { Panels.at(Panel) = Text; }
  void ShowSaveProgressBar() override { ++SaveProgressBars; }
  void ShowGameOverScreen() override { ++GameOverScreens; }
  void BeginFreeBuildingPlacement() override { ++GiftPrompts; }
  void LockGameWhileChildIsNamed() override { ++ChildNameLocks; }
  void ShowDialogPage(int Page) override { Pages.push_back(Page); }

  std::array<std::string, 10> Panels;
  int Refreshes = 0;
  int Redraws = 0;
  int SaveProgressBars = 0;
  int GameOverScreens = 0;
  int GiftPrompts = 0;
  int ChildNameLocks = 0;
  std::vector<int> Pages;
};

// Installs a recording screen for the life of a test.
class TInstalledRecordingScreen : public TRecordingScreen {
 public:
  TInstalledRecordingScreen() { InstallScreenDoor(this); }
  ~TInstalledRecordingScreen() override { InstallScreenDoor(nullptr); }
  TInstalledRecordingScreen(const TInstalledRecordingScreen&) = delete;
  TInstalledRecordingScreen& operator=(const TInstalledRecordingScreen&) = delete;
};
