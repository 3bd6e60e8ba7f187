#include "state/economy/price_index.h"

#include "platform/rtl.h"
#include "state/game_state.h"

int64_t IndexedAmount(int32_t Base) {
  // The product is formed in 64 bits: the same value as the 32-bit product wherever that fits.
  const int64_t Product = static_cast<int64_t>(Base) * State.PriceIndex;
  return Round(static_cast<double>(Product) / 100.0);
}
