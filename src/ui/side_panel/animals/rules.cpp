#include "ui/side_panel/animals/rules.h"

#include <algorithm>
#include <array>

#include "platform/rtl.h"
#include "state/internal_error.h"
#include "state/kinds.h"

namespace {

int32_t RandomUpTo(int64_t Highest) { return Random(static_cast<int32_t>(std::min<int64_t>(Highest + 1, INT32_MAX))); }

int64_t CowLitter(int64_t S) { return S - S / 8; }
int64_t GoatLitter(int64_t S) { return S + S / 8; }
int64_t PigLitter(int64_t S) { return 4 * S + RandomUpTo(S); }
int64_t GooseLitter(int64_t S) { return (Random(6) + 7) * (S / 5); }
int64_t HenLitter(int64_t S) { return (Random(6) + 10) * (S / 4); }
int64_t RabbitLitter(int64_t S) { return (Random(6) + 10) * (S / 3); }

constexpr std::array<TAnimalTabRules, AnimalKindCount> Rules{{
    {"5/50ks", 3, 3, ssSummer, ssWinter, 10, "telat",
     "Opravdu chcete zabít všechny býky, krávy a tím i nenarozená telata?", CowLitter},
    {"6/60ks", 3, 2, ssWinter, ssAutumn, 10, "kůzlat",
     "Opravdu chcete zabít všechny kozly, kozy a tím i nenarozená kůzlata?", GoatLitter},
    {"5/50ks", 2, 2, ssWinter, ssAutumn, 10, "selat",
     "Opravdu chcete zabít všechny prasata, bachyně a tím i nenarozená selata?", PigLitter},
    {"40/400ks", 2, 2, ssSpring, ssAutumn, 1, "housat", "Opravdu chcete zabít všechny housery a husy?",
     GooseLitter},
    {"50/500ks", 1, 1, ssSpring, ssSummer, 1, "kuřat", "Opravdu chcete zabít všechny kohouty a slepice?",
     HenLitter},
    {"50/500ks", 1, 1, ssSpring, ssAutumn, 1, "králíčků", "Opravdu chcete zabít všechny samce i samice králíka?",
     RabbitLitter},
}};

}  // namespace

const TAnimalTabRules& AnimalTabRules(uint8_t Kind) {
  if (Kind >= AnimalKindCount) RaiseIndexError(Kind, 0, AnimalKindCount - 1);
  return Rules[Kind];
}

int32_t& MatingCounter(const TAnimalHerd& Herd) { return Herd.ExpectedYoung ? *Herd.ExpectedYoung : *Herd.Young; }
