#pragma once
// A net worth that gives each living standard 0..10 at price index 100.
#include <array>
#include <cstdint>

inline int64_t WorthAtLivingStandard(int Level) {
  constexpr std::array<int64_t, 11> Worth{0,        20000,    100000,   300000,    700000,    2000000,
                                          7000000,  20000000, 70000000, 200000000, 1000000000};
  return Worth[Level];
}
