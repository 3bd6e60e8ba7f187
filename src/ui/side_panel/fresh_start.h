#pragma once
// The side panel as a new game finds it.
class TForm1;

// As the window starts it: the first tab, nothing built on it and no command latched (the small
// size chosen for building), whatever the game before left there.
void ResetSidePanel(TForm1& Form);
