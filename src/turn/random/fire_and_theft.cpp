// Event 20, a grass fire, and event 23, the thief: the masterpiece scares thieves to death, the
// dog fights them, and what is stolen grows with the living standard and the prices.
#include <string>

#include "platform/rtl.h"
#include "state/config.h"
#include "state/economy/money.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/grass_fire.h"
#include "state/log.h"
#include "turn/frame/boxes.h"
#include "turn/random/random_events.h"
#include "turn/random/theft_base.h"

namespace {

// Runs two random events. The fire acts on one value of r. The thief acts on seven, split into
// three cases: on 220 to 222 the masterpiece or else the dog stops him, on 223 to 225 the
// masterpiece is no help and the dog must fight, and on 226 nothing stops him. Gains are booked
// through ShowAndBook and losses through Theft; a DogAge of 0 means there is no dog.
constexpr const char* ThiefCaption = "Zloděj";
constexpr const char* NoDogEnding = "Kč. Měl by sis pořídit hlídacího psa.";
constexpr const char* UnfazedByMasterpiece =
    "Bohužel se neviděsil tvého kubistického skvostu, i když se ho před tím vyděsil každý.";

void ShowThiefBox(const std::string& Text) { ShowInformation(Text, ThiefCaption); }

void ShowAndBook(const char* Text, int64_t Money) {
  ShowThiefBox(Text);
  if (Money != 0) AddMoney(mkOther, Money);
}

// The base times Factor times the price index, in 64 bits (no division by 100).
void Theft(int64_t Factor, const char* Ending) {
  // For example, a base of 50, a factor of 4 and an index of 110 give 22000. The same amount goes
  // into the text and, negated, into the books.
  const int64_t Amount = GetTheftBase() * Factor * State.PriceIndex;
  ShowThiefBox("Zloděj ukradl věci v hodnotě " + IntToStr(Amount) + Ending);
  AddMoney(mkOther, -Amount);
}

struct TThiefEnd {
  const char* Text;
  int64_t Money;
};

// r = 220, 221, 222: the thief is dead; what he carried.
constexpr TThiefEnd ScaredToDeath[3] = {
    {"Bohužel u sebe nic neměl.", 0},
    {"Měl u sebe ještě nějaké věci z předchozích krádeží v ceně 50 000Kč, a tak sis je nepozorovaně vzal.", 50000},
    {"Policie ti oznámila, že je to celostátně hledaný lupič a jako odměnu ti dala 100 000Kč.", 100000},
};
constexpr TThiefEnd TornByDog[3] = {
    {"Bohužel u sebe nic neměl.", 0},
    {"Měl u sebe ještě nějaké věci z předchozích krádeží, i když po boji se psem v trochu horším stavu, v ceně "
     "20 000Kč, a tak sis je nepozorovaně vzal.",
     20000},
    {"Policie ti oznámila, že je to celostátně hledaný lupič, ale jako odměnu ti dala \"pouze\" 50 000Kč, protože "
     "byl v značně zdevastovaném stavu.",
     50000},
};

void ThiefMeetsGuards(int32_t r) {
  // Maps 220, 221 and 222 to 0, 1 and 2. Both tables have three entries, so the caller must keep r
  // in that range.
  const size_t Offset = static_cast<size_t>(r - 220);
  // The masterpiece is tested first, so an owner of both gets its larger rewards and the dog plays
  // no part.
  if (State.HasMasterpiece != 0) {
    ShowThiefBox("Bohudík se tak hrozně vyděsil tvého kubistického skvostu, že umřel.");
    ShowAndBook(ScaredToDeath[Offset].Text, ScaredToDeath[Offset].Money);
  } else if (State.DogAge > 0) {
    ShowThiefBox("Bohudík zasáhl tvůj pes a zloděj byl rozsápán.");
    ShowAndBook(TornByDog[Offset].Text, TornByDog[Offset].Money);
  } else {
    // Half the factor that a house without a dog suffers at the higher rolls.
    Theft(2, NoDogEnding);
  }
}

// Needs a living dog and r from 223 to 225: the dog wins, both die, or only the dog dies.
void DogFightsThief(int32_t r) {
  ShowThiefBox("Bohudík zasáhl tvůj pes a začal krutý boj.");
  if (r == 223) {
    ShowAndBook("Pes nakonec vyhrál a zloděje zabil. Zloděj měl u sebe 30 000Kč z předchozích loupeží a tak sis "
                "je vzal.",
                30000);
  } else if (r == 224) {
    ShowAndBook("Tak tohle byla krutá remíza. Pes i zloděj zemřeli. Zloděj měl u sebe z předešlých loupeží "
                "20 000Kč, a tak sis je nepozorovaně vzal.",
                20000);
    State.DogAge = 0;
  } else {
    ShowThiefBox("Ať se pes snažil, jak chtěl, zloděje nezabil. Právě naopak. Tvůj pes nežije a zloděj si něco "
                 "odnesl.");
    State.DogAge = 0;
    // Even a lost fight pays: factor 1 instead of the 4 taken where there is no dog.
    Theft(1, "Kč.");
  }
}

void ThiefFearsNothing(int32_t r) {
  if (State.HasMasterpiece != 0) ShowThiefBox(UnfazedByMasterpiece);
  if (State.DogAge > 0) {
    DogFightsThief(r);
  } else {
    Theft(4, NoDogEnding);
  }
}

// A dog sleeps through the visit and survives, but the loss is as large as without one.
void ThiefUnseen() {
  if (State.HasMasterpiece != 0) ShowThiefBox(UnfazedByMasterpiece);
  if (State.DogAge > 0)
    ShowThiefBox("Tvůj pes ho bohužel nepřistihl, protože tvrdě spal a tak si mohl zloděj v klidu krást.");
  Theft(4, "Kč. Měl by sis pořídit nového hlídacího psa.");
}

}  // namespace

void RunGrassFireEvent(int32_t r) {
  if (r != 39) return;
  // The fire burns either way; its box and its log line are a minor text together.
  if (BurnRandomGrass(1) == 0 || Config.ShowMinorEvents == 0) return;
  ShowInformation("Ať se to stalo, jak chtělo, prostě máš místo trávy spáleniště!", "Spálená tráva");
  WriteLog("Shořela ti tráva");
}

void RunThiefEvent(int32_t r) {
  if (r < 220 || r > 226) return;
  ShowThiefBox("Tvůj dům navštívil zloděj!");
  WriteLog("Tvůj dům navštívil zloděj");
  if (r <= 222) {
    ThiefMeetsGuards(r);
  } else if (r <= 225) {
    ThiefFearsNothing(r);
  } else {
    ThiefUnseen();
  }
}
