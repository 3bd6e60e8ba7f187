#pragma once
// The host for players: Qt message boxes and loops, the screen, help, and the news sound.
#include "platform/host.h"

class QWidget;
class TQtHelpViewer;
class TQtWindows;
class TSdlWaves;

class TQtHost : public THost {
 public:
  TQtHost(TQtWindows& Windows, TSdlWaves& Waves, TQtHelpViewer& Help);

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
  TSdlWaves& Waves_;
  TQtHelpViewer& Help_;
};
