#pragma once
// The save page's progress bar while a position is written: range 0..766, one step per record or
// line written. The position is kept here and shown through the screen.
inline constexpr int SaveProgressMax = 766;

// Puts the bar at Position (0..766).
void SetSaveProgressPosition(int Position);
// One step: position + 1, never beyond 766.
void StepSaveProgress();
int SaveProgressPosition();
