/*
 * Picks the joining fee by half the living standard: 7 gives index 3 and 100000, and anything
 * above 10 takes the last fee.
 */
#include "state/economy/efs_entry.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Standards 0-1, 2-3, 4-5, 6-7, 8-9 and 10.
constexpr std::array<int64_t, 6> FeeByPair{100, 1000, 10000, 100000, 500000, 1000000};

}  // namespace

int64_t EfsEntryFee(uint8_t LivingStandard) { return FeeByPair[std::min<size_t>(LivingStandard / 2, FeeByPair.size() - 1)]; }
