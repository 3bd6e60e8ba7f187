#pragma once
// What the placement prompts switch on the main window, in one readable line.
#include <string>

class TForm1;

// The controls that are on, in this order: "hint" (the prompt line shown), "popup" (the map popup
// opens by itself), "panel" (the side panel enabled) and the enabled actions "A1".."A8".
std::string GameControlsOn(TForm1& Window);
