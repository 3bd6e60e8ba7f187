#pragma once
// The screen door of the two windows: what rules ask of the screen, carried out on the main and
// second window (each call checks that its window exists).
#include "state/screen_door.h"

class TWindowScreen : public TScreenDoor {
 public:
  void RefreshScreen() override;
  void ReDrawMap() override;
  void ShowStatusPanel(int Panel, const std::string& Text) override;
  void ShowSaveProgressBar() override;
  void SetSaveProgress(int Position) override;
  void ShowGameOverScreen() override;
  bool SidePanelEnabled() override;
  void ShowPlacementPrompt(const std::string& Caption) override;
  void HidePlacementPrompt() override;
  void HandOverGameControls() override;
  void BeginFreeBuildingPlacement() override;
  void EnableGameControls() override;
  void ConnectSelectedBuildingToAll() override;
  void ShowAdultsToKill(uint8_t Kind, int32_t Count) override;
  void LockGameWhileChildIsNamed() override;
  void ShowDialogPage(int Page) override;
  void RebuildSidePanel() override;
  void ShowFamilyTab() override;
  void OpenChildNameBox() override;
  void ShowPartnerPortrait() override;
  void OfferCharacterChange() override;
};

// Held by each window while it exists: the first window made installs the door, the last one
// destroyed takes it away.
class TWindowScreenHold {
 public:
  TWindowScreenHold();
  ~TWindowScreenHold();
  TWindowScreenHold(const TWindowScreenHold&) = delete;
  TWindowScreenHold& operator=(const TWindowScreenHold&) = delete;
};
