// The buildings tab's terrain tools, and the build tool with its size toggle (both tabs): they
// only arm MapCommand, which the next click on the map carries out.
#include <array>

#include "state/game_state.h"
#include "state/log.h"
#include "state/land/map_command.h"
#include "ui/main_window/form1.h"
#include "ui/side_panel/tabs/commands.h"

namespace {

struct TTerrainToolCommand {
  int Button;
  uint8_t Command;
  const char* Log;
};

// Button is the number of the speed button on the form, and it is also what RunBuildingsTabButton
// searches for, so each may stand here only once.
constexpr std::array<TTerrainToolCommand, 4> TerrainToolCommands{{
    {10, mcGrassOver, "Přepnuto na zatravnění"},
    {11, mcBlast, "Přepnuto na odstřelení skály"},
    {12, mcBurn, "Přepnuto na spálení trávy"},
    {13, mcIrrigate, "Přepnuto na zavodnění"},
}};

void ToggleTerrainTool(TForm1& Form, const TTerrainToolCommand& Tool) {
  WriteLog(Tool.Log);
  // Down is read after the click has changed it, so a second click on the same tool releases it
  // and disarms the map.
  State.MapCommand = Form.SpeedButton(Tool.Button)->Down() ? Tool.Command : mcNone;
}

}  // namespace

void RunBuildingsTabButton(TForm1& Form, int Button, TObject*) {
  for (const TTerrainToolCommand& Tool : TerrainToolCommands)
    if (Tool.Button == Button) return ToggleTerrainTool(Form, Tool);
  // Reached only when no terrain tool matched. Buttons 9 and 14 fall through both tests and do
  // nothing.
  if (Button == 15) ToggleBuildTool(Form, false);
  if (Button == 16) ToggleLargeSize(Form);
}

void ToggleBuildTool(TForm1& Form, bool AnimalsTab) {
  WriteLog(AnimalsTab ? "Přepnuto na stavení budov pro zvířata" : "Přepnuto na stavení budov");
  if (!Form.SpeedButton15.Down()) {
    State.MapCommand = mcNone;
    return;
  }
  const int Item = Form.RadioGroup1.ItemIndex();
  // Building kinds run on from the animals' six, so item 1 of the buildings tab is kind 7 while
  // item 1 of the animals tab stays 1. The size then picks the first command to count from.
  const int SmallKind = AnimalsTab ? Item : Item + 6;
  const uint8_t First = Form.SpeedButton16.Down() ? mcFirstLargeBuild : mcFirstSmallBuild;
  State.MapCommand = static_cast<uint8_t>(First + SmallKind);
}

// Arms nothing directly: the kind list's click handler runs with the size button as its sender.
void ToggleLargeSize(TForm1& Form) { Form.RadioGroup1Click(&Form.SpeedButton16); }
