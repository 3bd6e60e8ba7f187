/*
 * Holds the fixed facts of the six animal kinds and decides from them which commands a herd allows
 * at the moment. A constant table gives each kind its ages, seasons, texts and a litter function,
 * and the mating command calls that function with its count of females. AllowedAnimalCommands
 * joins the table row with the herd, season, money and free places passed in. It changes nothing,
 * so it can be asked both to enable buttons and to check a command before it runs.
 */
#include "ui/side_panel/animals/rules.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/rtl.h"
#include "state/animals/herd.h"
#include "state/game_state.h"
#include "state/internal_error.h"
#include "state/kinds.h"

namespace {

// Random(N) yields 0 to N - 1, hence the + 1 to make Highest itself possible. The cap keeps the
// cast within 32 bits.
int32_t RandomUpTo(int64_t Highest) { return Random(static_cast<int32_t>(std::min<int64_t>(Highest + 1, INT32_MAX))); }

// Whole-number division: 20 females give 20 - 2 = 18, and fewer than 8 lose nothing.
int64_t CowLitter(int64_t S) { return S - S / 8; }
int64_t GoatLitter(int64_t S) { return S + S / 8; }
int64_t PigLitter(int64_t S) { return 4 * S + RandomUpTo(S); }
// One draw serves the whole herd, and incomplete groups of five add nothing: 12 females make 2
// groups, so 14 to 24 young, while 4 females give 0.
int64_t GooseLitter(int64_t S) { return (Random(6) + 7) * (S / 5); }
int64_t HenLitter(int64_t S) { return (Random(6) + 10) * (S / 4); }
int64_t RabbitLitter(int64_t S) { return (Random(6) + 10) * (S / 3); }

// Rows are found by Kind as the index, so their order must stay that of the animal kinds.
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

// The result refers to the counter the herd points at, not to the herd object, so it stays usable
// after a local TAnimalHerd is gone.
int32_t& MatingCounter(const TAnimalHerd& Herd) { return Herd.ExpectedYoung ? *Herd.ExpectedYoung : *Herd.Young; }

namespace {

// The start is clamped to the size, so a table with fewer ages than AdultAge gives an empty range
// and false.
bool AnyAdult(std::span<const int32_t> ByAge, int AdultAge) {
  return std::any_of(ByAge.begin() + std::min<size_t>(AdultAge, ByAge.size()), ByAge.end(),
                     [](int32_t Count) { return Count > 0; });
}

}  // namespace

TAnimalCommands AllowedAnimalCommands(uint8_t Kind, int64_t Count, int64_t Free) {
  const TAnimalTabRules& Kinds = AnimalTabRules(Kind);
  const TAnimalHerd Herd = HerdOf(Kind);
  const int64_t HerdCount = HerdSize(Kind);
  const int64_t FemalePrice = State.AnimalFemalePrice[Kind];
  TAnimalCommands Allowed;
  // For a kind without ExpectedYoung the counter is the young themselves, so mating waits until
  // none are left.
  Allowed.Mate = State.Season == Kinds.MatingSeason && MatingCounter(Herd) == 0 &&
                 AnyAdult(Herd.Females, Kinds.AdultAge) && AnyAdult(Herd.Males, Kinds.AdultAge);
  // With 3 young, a count of 0 or 3 is allowed and 4 is not.
  Allowed.KillYoung =
      State.Season == Kinds.KillYoungSeason && (Count < 1 ? *Herd.Young >= 1 : Count <= *Herd.Young);
  Allowed.BuyMale = Free != 0 && State.AnimalMalePrice[Kind] <= State.Money;
  // Four females at 200 need 4 free places and 800 in money; a count below 1 needs one place and
  // the price of one.
  Allowed.BuyFemales = Count < 1 ? Free > 0 && FemalePrice <= State.Money
                                 : Free >= Count && Count * FemalePrice <= State.Money;
  Allowed.KillAdults = Count < 1 ? HerdCount > 0 : Count <= HerdCount;
  return Allowed;
}
