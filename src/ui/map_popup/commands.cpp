// The terrain and build items of the map popup, and the prompt line's click.
#include "state/game_state.h"
#include "state/land/map_command.h"
#include "ui/main_window/form1.h"
#include "ui/screen.h"

// The menu was made for the tile under the mouse, so the command runs there at once; an armed
// side-panel tool is put down with it.
void TForm1::MapCommandItemClick(TObject* Sender) {
  const auto* Item = dynamic_cast<TMenuItem*>(Sender);
  if (!Item || State.SelectedTile == 0) return;
  State.MapCommand = static_cast<uint8_t>(Item->Tag());
  ApplyMapCommand(State.SelectedTile);
  State.MapCommand = mcNone;
}

void TForm1::LabelHintClick(TObject*) { CancelFreeBuildingPlacement(); }
