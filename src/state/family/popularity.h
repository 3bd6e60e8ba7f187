#pragma once
// Popularity bytes (partner, children, village and parties) kept within 0..10. A byte above 240
// stands for a value that ran below 0; a value from 11 to 240 reads 10.
#include <cstdint>

uint8_t ClampedPopularity(uint8_t Value);
// The partner's (while there is one), each child's, the village's and each existing party's.
void ClampPopularities();

// The signed value a popularity byte stands for: above 240 it ran below 0 (254 is -2).
int PopularityValue(uint8_t Value);
// Value changed by Delta and clamped: a wrapped byte counts as below 0 first, so 254 + 3 gives 1
// and a cut never leaves less than 0.
uint8_t ChangedPopularity(uint8_t Value, int Delta);
// Changes the byte in place (ChangedPopularity).
void ChangePopularity(uint8_t& Value, int Delta);
