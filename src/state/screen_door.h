#pragma once
// The narrow door through which rules reach the screen. The windows install theirs while they
// exist; with none installed (rule tests) the calls change nothing but the game state they name.
#include <cstdint>
#include <string>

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
// The save page's "Ukládá se..." and progress bar shown, once the position's folder is made.
void ShowSaveProgressBar();
// Position of the save page's progress bar.
void SetSaveProgress(int Position);
// Ends a lost game: the game-over box, the building list released and the game-over stage, then
// on the screen the music stopped and the small game-over window. The caller returns at once.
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
// The last starting building stands: side panel, turn and saving back on, the map popup attached
// and the first tab selected.
void HandOverGameControls();
// A gift waits in MapCommand (29..76): the placement prompt, with everything but the map switched
// off. EnableGameControls is its exact reverse.
void BeginFreeBuildingPlacement();
void EnableGameControls();
// The map popup's connect-all run on SelectedBuilding: electricity, water and staff.
void ConnectSelectedBuildingToAll();
// The animals tab set as the loss of an animal building leaves it before the kill: tab 0,
// SpinEdit1 := Count and RadioGroup1 := Kind (0..5), their own change handlers run.
void ShowAdultsToKill(uint8_t Kind, int32_t Count);
// A birth during the turn shows the child-name box: nothing else goes on until the child is
// named, and naming it undoes exactly this.
void LockGameWhileChildIsNamed();

// The pages of the second window (ShowDialogPage's argument).
inline constexpr int NewspaperPage = 1, CharacterPage = 2, SavePage = 3, SettingsPage = 4;

// Shows one page of the second window modally and returns when the page is left. Without a second
// window (rule tests) nothing is shown.
void ShowDialogPage(int Page);

// A new newspaper item of Topic (0..4) told to the player as the setting NewsNotice says: a box,
// the news sound, or the newspaper opened on that topic.
void AnnounceNews(uint8_t Topic);

// The family's calls to the screen.
// The side panel rebuilt for the tab in front (TabControl1's change handler).
void RebuildSidePanel();
// The family tab brought to the front (the rebuild follows with RefreshScreen).
void ShowFamilyTab();
// After a birth: the child-name box shown and the turn, plot, save and settings actions off.
void OpenChildNameBox();
// The partner's portrait PartnerPortrait shown on the family tab.
void ShowPartnerPortrait();
// The character page opened on the current name, company, religion and portrait, to change them.
void OfferCharacterChange();

// What a screen does for the calls above. Every call does nothing by default, so a door carries
// only what its screen shows; the connect-all default connects the record as the rules do.
class TScreenDoor {
 public:
  virtual ~TScreenDoor() = default;
  virtual void RefreshScreen() {}
  virtual void ReDrawMap() {}
  virtual void ShowStatusPanel(int /*Panel*/, const std::string& /*Text*/) {}
  virtual void ShowSaveProgressBar() {}
  virtual void SetSaveProgress(int /*Position*/) {}
  // The window's part of ShowGameOver, after the rules' part.
  virtual void ShowGameOverScreen() {}
  virtual bool SidePanelEnabled() { return false; }
  virtual void ShowPlacementPrompt(const std::string& /*Caption*/) {}
  virtual void HidePlacementPrompt() {}
  virtual void HandOverGameControls() {}
  virtual void BeginFreeBuildingPlacement() {}
  virtual void EnableGameControls() {}
  virtual void ConnectSelectedBuildingToAll();
  virtual void ShowAdultsToKill(uint8_t /*Kind*/, int32_t /*Count*/) {}
  virtual void LockGameWhileChildIsNamed() {}
  virtual void ShowDialogPage(int /*Page*/) {}
  virtual void RebuildSidePanel() {}
  virtual void ShowFamilyTab() {}
  virtual void OpenChildNameBox() {}
  virtual void ShowPartnerPortrait() {}
  virtual void OfferCharacterChange() {}
};

// The door the calls go through from now on; nullptr takes the installed one away.
void InstallScreenDoor(TScreenDoor* Door);
TScreenDoor* InstalledScreenDoor();
