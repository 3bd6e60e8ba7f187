#pragma once
// Popularity bytes back within 0..10: a value that ran below 0 wrapped above 240 and reads 0, a
// value above 10 reads 10.
#include <cstdint>

uint8_t ClampedPopularity(uint8_t Value);
// The partner's (while there is one), each child's, the village's and each existing party's.
void ClampPopularities();
