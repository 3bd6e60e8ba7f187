#pragma once
// The window sizes of the main window's frame-timer stages.
#include "state/screen_stage.h"

// Client sizes: logos, intro, credits and game over; the main menu; the running game.
inline constexpr int SmallScreenWidth = 520, SmallScreenHeight = 428;
inline constexpr int MenuScreenWidth = 789, MenuScreenHeight = 428;
inline constexpr int GameScreenWidth = 789, GameScreenHeight = 448;
