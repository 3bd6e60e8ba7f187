#include "turn/world/popularity_pull.h"

#include <array>
#include <climits>

#include "state/family/popularity.h"

namespace {

constexpr uint8_t MiddlePopularity = 5;
// Marks a column that sets the middle value instead of changing the old one.
constexpr int8_t ToMiddle = INT8_MIN;

using TPullRow = std::array<int8_t, 11>;  // by the old popularity 0..10

constexpr std::array<TPullRow, 4> PullTables = {{
    {+3, +3, ToMiddle, ToMiddle, ToMiddle, ToMiddle, ToMiddle, ToMiddle, ToMiddle, -3, -3},
    {+2, +2, +2, ToMiddle, ToMiddle, ToMiddle, ToMiddle, ToMiddle, -2, -2, -2},
    {+2, +1, +1, +1, ToMiddle, ToMiddle, ToMiddle, -1, -1, -1, -2},
    {+1, +1, +1, +1, 0, 0, 0, -1, -1, -1, -1},
}};

}  // namespace

uint8_t PulledPopularity(TPopularityPull Pull, uint8_t Value) {
  if (Value >= PullTables[Pull].size()) return Value;
  const int8_t Entry = PullTables[Pull][Value];
  return Entry == ToMiddle ? MiddlePopularity : ChangedPopularity(Value, Entry);
}
