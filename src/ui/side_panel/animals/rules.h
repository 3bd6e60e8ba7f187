#pragma once
// What the animals tab knows of each animal kind: seasons, ages, litters and texts.
#include <cstdint>

#include "state/animals/killing.h"

struct TAnimalTabRules {
  const char* Capacity;       // places of the small and the large building, "5/50ks"
  int AdultAge;               // a male or female this old or older can mate
  int FirstMatingAge;         // females counted for the litter from this age
  uint8_t MatingSeason;
  uint8_t KillYoungSeason;
  int32_t FoodPerYoung;
  const char* YoungNoun;      // "telat": the young in the texts
  // The litter of S females of mating age; draws Random as the kind needs.
  int64_t (*Litter)(int64_t Females);
};

// Kind 0..5 (TAnimalKind).
const TAnimalTabRules& AnimalTabRules(uint8_t Kind);

// The counter mating writes: the young expected where they are born later, else the young.
int32_t& MatingCounter(const TAnimalHerd& Herd);

// Which commands of the animals tab may run for Kind with the count field at Count (below 1: all
// or one) and Free places for the kind: the buttons' enabled state, and what each command checks
// again before it acts, since a button may be left enabled from a state that has changed since.
struct TAnimalCommands {
  bool Mate = false;        // SpeedButton10
  bool KillYoung = false;   // SpeedButton11
  bool BuyMale = false;     // SpeedButton12
  bool BuyFemales = false;  // SpeedButton13
  bool KillAdults = false;  // SpeedButton14
};
TAnimalCommands AllowedAnimalCommands(uint8_t Kind, int64_t Count, int64_t Free);
