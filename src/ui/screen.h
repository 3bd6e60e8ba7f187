#pragma once
// The narrow door through which rules reach the screen. Without a main window (rule tests) there
// is no screen: the calls then change nothing but the game state they name.
#include <string>

// The second window's pages: ShowDialogPage, AnnounceNews, ChangeCharacterPicture.
#include "ui/second_window/dialog_pages.h"

// The ten panels of the status bar.
enum TStatusPanelIndex {
  spYear, spSeason, spMoney, spCompanyValue, spLivingStandard, spPlots, spFood, spPlayerName,
  spCompanyName, spReligion
};

// Status panels, map, the A2 action and the side panel brought up to date after a change of state.
void RefreshScreen();
// The whole map view redrawn from TerrainMap and Buildings (TForm1::ReDraw).
void ReDrawMap();
// Text of one of the ten status-bar panels (0..9).
void ShowStatusPanel(int Panel, const std::string& Text);
// Panel spPlots: CurrentPlot + "/" + PlotCount.
void ShowPlotsPanel();
// Position of the save page's progress bar.
void SetSaveProgress(int Position);
// Ends a lost game: the game-over box, music stopped, building list released, menu after the
// game-over screen. The caller returns at once afterwards.
void ShowGameOver();

// The prompt modes of placing buildings by map clicks: the starting buildings of a new game and
// the gift buildings of the events. While one is open the prompt line above the map tells what
// to do and the controls that could disturb it are switched off.

// The side panel takes input (it is switched off while buildings wait to be placed). There is no
// side panel without a main window.
bool SidePanelEnabled();
// The prompt line shown with Caption, or hidden.
void ShowPlacementPrompt(const std::string& Caption);
void HidePlacementPrompt();
// The confirmed character choice of a new game: side panel, turn and saving switched off and the
// house asked for.
void BeginHousePlacement();
// The last starting building stands: side panel, turn and saving back on, the map popup attached
// and the first tab selected.
void HandOverGameControls();
// A gift waits in MapCommand (29..76): the placement prompt, with everything but the map switched
// off. EnableGameControls is its exact reverse.
void BeginFreeBuildingPlacement();
void EnableGameControls();
// A click on the prompt line: while a gift waits, the gift is given up and the controls come
// back; at any other time nothing happens.
void CancelFreeBuildingPlacement();
// The game screen is left (menu, game over): whatever placement was open ends, so that the next
// game starts with every control in its normal state and no building waiting for a click.
void EndPlacementPrompts();
// The map popup's connect-all run on SelectedBuilding: electricity, water and staff.
void ConnectSelectedBuildingToAll();
