#pragma once
// The son in slot Son takes the farm over and the player plays him from now on: his brothers and
// sisters leave the household, and Mode (TPartnerStatus) says whether he brings a fiancée or a
// wife, whose traits are drawn.
#include <cstdint>

void SetUpHeirFamily(uint8_t Mode, int Son);
