#pragma once
// The stages of the main window's frame timer (ScreenStage) and the window sizes they use.
#include <cstdint>

enum TScreenStageNumber : uint8_t {
  ssIdle, ssCompanyLogo, ssGameLogo, ssIntroStart, ssIntroScroll, ssMenu, ssGameOver, ssInGame
};

// Client sizes: logos, intro, credits and game over; the main menu; the running game.
inline constexpr int SmallScreenWidth = 520, SmallScreenHeight = 428;
inline constexpr int MenuScreenWidth = 789, MenuScreenHeight = 428;
inline constexpr int GameScreenWidth = 789, GameScreenHeight = 448;
