#pragma once
// How an election, a leader's death or the quarterly drift pulls a popularity toward the middle.
#include <cstdint>

enum TPopularityPull : uint8_t {
  ppVillageElection,
  ppGovernmentElection,
  ppEfsElectionOrLeaderDeath,
  ppDrift,
};

// The new popularity after the pull. The tables cover 0..10 only: any other byte (a turn left
// early by an error, before the footer's clamp) stays as it is.
uint8_t PulledPopularity(TPopularityPull Pull, uint8_t Value);
