#pragma once
// What a running game promises after every input and every quarter.
#include <optional>
#include <string>

// The money a new game starts with; every change since goes through the bookings.
inline constexpr long long StartingMoney = 100000;

// The first broken promise of the running game, or none: no negative count nor debt, the cash equal to
// the start plus every booking, the year's balance equal to the year's bookings by kind, every
// building of a known kind on an owned plot, never on rock nor (but a waterworks) on water, and
// one house.
std::optional<std::string> BrokenInvariant();
