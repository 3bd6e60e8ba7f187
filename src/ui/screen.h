#pragma once
// The narrow door through which rules reach the screen.
#include <string>

// Status panels, map, the A2 action and the side panel brought up to date after a change of state.
void RefreshScreen();
// The whole map view redrawn from TerrainMap and Buildings (TForm1::ReDraw).
void ReDrawMap();
// Text of one of the ten status-bar panels (0..9).
void ShowStatusPanel(int Panel, const std::string& Text);
// Position of the save page's progress bar.
void SetSaveProgress(int Position);
// Ends a lost game: the game-over box, music stopped, building list released, menu after the
// game-over screen. The caller returns at once afterwards.
void ShowGameOver();
