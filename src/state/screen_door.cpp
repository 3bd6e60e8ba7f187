// The screen door's calls, passed to the installed door or to the do-nothing one.
#include "state/screen_door.h"

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/log.h"
#include "state/screen_stage.h"

namespace {

// Stands in while no door is installed, so the rules can call the screen functions without
// checking for one.
TScreenDoor NoScreen;
TScreenDoor* Installed = nullptr;

// The choice is made anew at each call, so installing or removing a door takes effect at once.
TScreenDoor& Door() { return Installed ? *Installed : NoScreen; }

}  // namespace

// Keeps the bare pointer without taking ownership: the door must outlive its installation. Passing
// null returns to the do-nothing door.
void InstallScreenDoor(TScreenDoor* Door) { Installed = Door; }
TScreenDoor* InstalledScreenDoor() { return Installed; }

void RefreshScreen() { Door().RefreshScreen(); }
void ReDrawMap() { Door().ReDrawMap(); }
void ShowStatusPanel(int Panel, const std::string& Text) { Door().ShowStatusPanel(Panel, Text); }
// Shows the current plot and the count, such as 2/3. Call it after either one changes.
void ShowPlotsPanel() { ShowStatusPanel(spPlots, IntToStr(State.CurrentPlot) + "/" + IntToStr(State.PlotCount)); }
void ShowSaveProgressBar() { Door().ShowSaveProgressBar(); }
void SetSaveProgress(int Position) { Door().SetSaveProgress(Position); }

// The message box goes straight to the application, so it appears even without an installed door.
// The building list is released here and has to be created again by PrepareGameStart before
// another game.
void ShowGameOver() {
  Application->MessageBox("No a je tu konec hry. Pro tebe ovšem ten špatný. Zkus to znovu!", "GameOver",
                          MB_ICONINFORMATION);
  WriteLog("Gameover");
  State.Buildings.Release();
  // Set before the door is called, so the screen finds the new stage when it draws.
  State.ScreenStage = ssGameOver;
  Door().ShowGameOverScreen();
}

// Unlike its neighbours this one returns an answer; without an installed door it comes from the
// do-nothing one.
bool SidePanelEnabled() { return Door().SidePanelEnabled(); }
void ShowPlacementPrompt(const std::string& Caption) { Door().ShowPlacementPrompt(Caption); }
void HidePlacementPrompt() { Door().HidePlacementPrompt(); }
void HandOverGameControls() { Door().HandOverGameControls(); }
void BeginFreeBuildingPlacement() { Door().BeginFreeBuildingPlacement(); }
void EnableGameControls() { Door().EnableGameControls(); }
void ConnectSelectedBuildingToAll() { Door().ConnectSelectedBuildingToAll(); }
void ShowAdultsToKill(uint8_t Kind, int32_t Count) { Door().ShowAdultsToKill(Kind, Count); }
void LockGameWhileChildIsNamed() { Door().LockGameWhileChildIsNamed(); }
void ShowDialogPage(int Page) { Door().ShowDialogPage(Page); }
void RebuildSidePanel() { Door().RebuildSidePanel(); }
void ShowFamilyTab() { Door().ShowFamilyTab(); }
void OpenChildNameBox() { Door().OpenChildNameBox(); }
void ShowPartnerPortrait() { Door().ShowPartnerPortrait(); }
void OfferCharacterChange() { Door().OfferCharacterChange(); }
