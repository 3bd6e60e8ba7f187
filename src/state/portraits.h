#pragma once
// The portraits of the player ("Bmp\Lidi\H" + n + ".jpg") and of partners and girls
// ("Bmp\Lidi\M" + n + ".jpg"), numbered from 1 without gaps.
#include <cstdint>
#include <string>

// The girl search shows three different girls at once; with fewer partner portraits it cannot.
inline constexpr uint8_t MinPartnerPortraits = 3;

std::string PlayerPortraitFileName(int N);
std::string PartnerPortraitFileName(int N);

// Sets PlayerPortraitCount and PartnerPortraitCount: the portraits found from number 1 up to the
// first gap, at most 255. Without "H1.jpg" or "M1.jpg" the game cannot go on: the fatal box is
// shown, the application told to end, and false returned so that the caller goes no further.
// Too few partner portraits for the girl search are named in the log.
bool CountPortraits();
