#pragma once
// The fiancée's wedding in three sizes; the wealthier her family, the less the player pays.
#include <cstdint>

enum TFamilyChoice : uint8_t { fcSmall, fcMedium, fcLarge };

// The unscaled crowns the choice button asks for before "Vzít se" is enabled.
int64_t WeddingThreshold(TFamilyChoice Size);
// The wedding message, the player's cost (returned, not booked), a wife from now on.
int64_t HoldWedding(TFamilyChoice Size);
// "Vzít se" with the chosen size: she may leave over a small wedding, or be offended and marry.
void MarryFiancee(TFamilyChoice Size);
