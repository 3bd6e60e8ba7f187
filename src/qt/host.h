#pragma once
// The host for players: Qt message boxes and loops, the screen, help, and sound through SDL.
#include "platform/host.h"

class QWidget;
class TQtHelpViewer;
class TQtWindows;
class TSdlAudio;

class TQtHost : public THost {
 public:
  TQtHost(TQtWindows& Windows, TSdlAudio& Audio, TQtHelpViewer& Help);

  int MessageBox(const std::string& Text, const std::string& Caption, int Flags) override;
  void ProcessMessages() override;
  void Terminate() override;
  int ScreenWidth() override;
  int ScreenHeight() override;
  void ShowModal(TForm& Form) override;
  void ShowHelpContents(const std::string& HelpFile) override;
  void PlayWaveAsync(const std::string& FileName) override;

 private:
  TQtWindows& Windows_;
  TSdlAudio& Audio_;
  TQtHelpViewer& Help_;
};
