/*
 * Carries out the effects that event rows have in common: money, price changes and animals gained
 * or lost. The values a text needs go into the shared TurnEvents first, then the box is shown, and
 * only then are money or prices changed. The random animal routines show no box themselves; they
 * leave the drawn kind and its name in TurnEvents for the caller's text.
 */
#include "turn/events/event_routines.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/rtl.h"
#include "state/animals/herd.h"
#include "state/animals/stock.h"
#include "state/economy/money.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/events/event_texts.h"
#include "turn/frame/boxes.h"
#include "turn/frame/event_context.h"

namespace {

void ShowEventText(uint8_t Id, const std::string& Caption) {
  std::string Text;
  FormatEventText(Id, Text);
  ShowInformation(Text, Caption);
}

// The product is taken in 64 bits, so that a large price cannot overflow; a price pushed past
// the 32-bit range stays at its bound.
void ChangeByPercent(int32_t& Price, int16_t Percent) {
  // A price of 1010 changed by -25 % gives -25250 / 100 = -252, so 758 remains.
  const int64_t Changed = Price + int64_t{Percent} * Price / 100;
  Price = static_cast<int32_t>(std::clamp<int64_t>(Changed, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
}

void ShowPriceEvent(int16_t Percent, uint8_t Id, const std::string& Caption, bool Young) {
  // The sign is dropped because the text itself says dearer or cheaper; {K} shows only the size.
  TurnEvents.EventKind = static_cast<uint8_t>(Percent < 0 ? -Percent : Percent);
  ShowEventText(Id, Caption);
  for (int Kind = 0; Kind < AnimalKindCount; ++Kind) {
    if (Young) {
      ChangeByPercent(State.AnimalYoungPrice[Kind], Percent);
    } else {
      ChangeByPercent(State.AnimalMalePrice[Kind], Percent);
      ChangeByPercent(State.AnimalFemalePrice[Kind], Percent);
    }
  }
}

void DrawAnimalKind() {
  TurnEvents.EventKind = static_cast<uint8_t>(Random(AnimalKindCount));
  GetAnimalGenitivePlural(TurnEvents.EventKind, TurnEvents.EventName);
}

}  // namespace

void ShowMoneyEvent(uint8_t Id, const std::string& Caption, int64_t Amount) {
  // Must precede the box, whose {A} reads EventAmount. The booking below keeps the sign.
  TurnEvents.EventAmount = Amount < 0 ? -Amount : Amount;
  ShowEventText(Id, Caption);
  AddMoney(mkOther, Amount);
}

void ShowBuyPriceEvent(int16_t Percent, uint8_t Id, const std::string& Caption) {
  ShowPriceEvent(Percent, Id, Caption, false);
}

void ShowSellPriceEvent(int16_t Percent, uint8_t Id, const std::string& Caption) {
  ShowPriceEvent(Percent, Id, Caption, true);
}

uint16_t AddRandomAnimals(uint16_t Count) {
  DrawAnimalKind();
  return AddFemaleAnimals(TurnEvents.EventKind, Count);
}

uint16_t RemoveRandomAnimals(uint16_t Count) {
  DrawAnimalKind();
  return RemoveFemaleAnimals(TurnEvents.EventKind, Count);
}

void RemoveAnimalsPercent(uint8_t Kind, uint8_t Percent) {
  // A herd of 230 at 15 % gives 34.5, which rounds to the even 34.
  int64_t Left = Round(static_cast<double>(HerdSize(Kind)) * Percent / 100);
  // Removal goes by 16-bit counts: a herd that large is taken in parts.
  for (;;) {
    const uint16_t Part = static_cast<uint16_t>(std::min<int64_t>(Left, 0xFFFF));
    Left -= Part;
    // Fewer removed than asked means the females have run out, so the rest is dropped. Otherwise
    // 100000 goes as 65535 and then 34465.
    if (RemoveFemaleAnimals(Kind, Part) < Part || Left == 0) return;
  }
}

void GetAnimalGenitivePlural(uint8_t Kind, std::string& Name) {
  static constexpr std::array<const char*, AnimalKindCount> Names = {"krav", "koz", "bachyní",
                                                                       "hus", "slepic", "králíků"};
  if (Kind < Names.size()) Name = Names[Kind];
}
