#pragma once
// The pending map command (TMapCommand) carried out on one tile of the plot on screen.
#include <cstdint>

// TMapCommand codes.
inline constexpr uint8_t mcNone = 0;  // also the next initial building while those are placed
inline constexpr uint8_t mcGrassOver = 1;
inline constexpr uint8_t mcBlast = 2;
inline constexpr uint8_t mcIrrigate = 3;
inline constexpr uint8_t mcBurn = 4;
inline constexpr uint8_t mcFirstSmallBuild = 5;   // + small kind
inline constexpr uint8_t mcFirstLargeBuild = 17;  // + small kind of the large building
inline constexpr uint8_t mcFirstFreeEmpty = 29;   // + building kind
inline constexpr uint8_t mcFirstFreeStocked = 53;  // + building kind
inline constexpr uint8_t mcLastFreeStocked = 76;

// Runs MapCommand on Tile (1..192). Every command ends with the common tail: the log line, the
// working copy written back, the money panel, a redraw and, once the initial buildings stand, a
// screen refresh. A successful build resets MapCommand to 0; a refusal leaves it armed.
void ApplyMapCommand(uint8_t Tile);
