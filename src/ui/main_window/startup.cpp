// Start-up of the main window and the application-wide exception hook.
#include <exception>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/rtl.h"
#include "state/config.h"
#include "state/game_state.h"
#include "state/log.h"
#include "state/files/save_folders.h"
#include "ui/main_window/form1.h"

namespace {

// Creating the save folders is a convenience; a read-only program folder must not stop start-up.
void EnsureSaveFoldersQuietly() {
  try {
    EnsureSaveFolders();
  } catch (const std::exception& E) {
    Application->HandleException(E);
  }
}

}  // namespace

void TForm1::FormCreate(TObject*) {
  Randomize();
  // Installed before the steps that may fail, so that exceptions handled by the application reach
  // the log through AppException.
  Application->OnException = [this](const std::exception& E) { AppException(nullptr, E); };

  SetClientSize(520, 428);
  CenterOnScreen();
  TabControl1.SetColor(clBtnFace);

  try {
    // The help file below is looked up by a relative path, so the program folder has to be current
    // first.
    SetCurrentDir(ProgramDir());
  } catch (const std::exception&) {
    Application->MessageBox("Nenalezen adresář!", "Fatální chyba!", MB_ICONERROR);
    Application->Terminate();
  }

  const bool HelpExists = FileExists("Help.hlp");
  A7.SetEnabled(HelpExists);
  BitBtn5.SetEnabled(HelpExists);

  WriteLogHeader();
  LoadConfig();
  EnsureSaveFoldersQuietly();
  LoadButtonPictures();

  // Stage and interval are set before the timer is enabled, so the first tick already finds the
  // sequence at its start.
  State.ScreenStage = 1;
  DXTimer1.SetInterval(1);
  DXTimer1.SetEnabled(true);
  WriteLog("Formulář hry vytvořen");
}

// The error is only written to the log; this handler shows the player nothing.
void TForm1::AppException(TObject*, const std::exception& E) {
  WriteLog(std::string("V aplikaci nastala chyba: ") + E.what());
}
