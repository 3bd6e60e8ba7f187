/*
 * Keeps one row of breeding rules for each animal kind, which AnimalTabRules hands out after
 * checking the kind's range. A row also points to its litter formula, so a caller gets the young
 * from the number of females without knowing the kind. The first two formulas give a fixed result,
 * the other four draw from Random.
 */
#include "ui/side_panel/animals/rules.h"

#include <algorithm>
#include <array>

#include "platform/rtl.h"
#include "state/internal_error.h"
#include "state/kinds.h"

namespace {

// Random(N) gives 0 to N - 1, hence the added 1 that lets Highest itself come up.
int32_t RandomUpTo(int64_t Highest) { return Random(static_cast<int32_t>(std::min<int64_t>(Highest + 1, INT32_MAX))); }

int64_t CowLitter(int64_t S) { return S - S / 8; }
int64_t GoatLitter(int64_t S) { return S + S / 8; }
int64_t PigLitter(int64_t S) { return 4 * S + RandomUpTo(S); }
// Only whole fives count: 23 females make 4 groups of 7 to 12 young, so 28 to 48.
int64_t GooseLitter(int64_t S) { return (Random(6) + 7) * (S / 5); }
int64_t HenLitter(int64_t S) { return (Random(6) + 10) * (S / 4); }
int64_t RabbitLitter(int64_t S) { return (Random(6) + 10) * (S / 3); }

// The position in the table is the kind, so rows must keep the order of the kinds.
constexpr std::array<TAnimalTabRules, AnimalKindCount> Rules{{
    {"5/50ks", 3, 3, ssSummer, ssWinter, 10, "telat", CowLitter},
    {"6/60ks", 3, 2, ssWinter, ssAutumn, 10, "kůzlat", GoatLitter},
    {"5/50ks", 2, 2, ssWinter, ssAutumn, 10, "selat", PigLitter},
    {"40/400ks", 2, 2, ssSpring, ssAutumn, 1, "housat", GooseLitter},
    {"50/500ks", 1, 1, ssSpring, ssSummer, 1, "kuřat", HenLitter},
    {"50/500ks", 1, 1, ssSpring, ssAutumn, 1, "králíčků", RabbitLitter},
}};

}  // namespace

const TAnimalTabRules& AnimalTabRules(uint8_t Kind) {
  if (Kind >= AnimalKindCount) RaiseIndexError(Kind, 0, AnimalKindCount - 1);
  return Rules[Kind];
}

int32_t& MatingCounter(const TAnimalHerd& Herd) { return Herd.ExpectedYoung ? *Herd.ExpectedYoung : *Herd.Young; }
