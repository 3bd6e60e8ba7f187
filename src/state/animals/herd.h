#pragma once
// The stock of one animal kind: males and females by age and the kind's young counters.
#include <cstdint>
#include <span>

// Males and females by age (index = age) and the kind's young counters.
struct TAnimalHerd {
  std::span<int32_t> Males, Females;
  int32_t* ExpectedYoung;  // young announced by mating; nullptr where they are born at once
  int32_t* Young;          // the counter that "Zabití mláďat" kills
};
// Kind 0..5 (TAnimalKind); any other kind throws EInternalError.
TAnimalHerd HerdOf(uint8_t Kind);
// All animals of the kind, males and females of every age.
int64_t HerdSize(uint8_t Kind);
