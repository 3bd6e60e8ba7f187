#pragma once
// The stages of the main window's frame timer, kept in ScreenStage: rules read and end them.
#include <cstdint>

enum TScreenStageNumber : uint8_t {
  ssIdle, ssCompanyLogo, ssGameLogo, ssIntroStart, ssIntroScroll, ssMenu, ssGameOver, ssInGame
};
