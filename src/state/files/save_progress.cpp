/*
 * Keeps the bar's position in one file-wide variable and hands each new value to the screen.
 */
#include "state/files/save_progress.h"

#include <algorithm>

#include "state/screen_door.h"

namespace {

int Position = 0;

}  // namespace

void SetSaveProgressPosition(int NewPosition) {
  Position = std::clamp(NewPosition, 0, SaveProgressMax);
  SetSaveProgress(Position);
}

void StepSaveProgress() {
  // At 766 further steps are dropped.
  if (Position < SaveProgressMax) SetSaveProgressPosition(Position + 1);
}

int SaveProgressPosition() { return Position; }
