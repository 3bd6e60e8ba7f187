/*
 * Turns a gift of money into popularity with a party. DonateMoney measures the amount in the
 * party's unit, RaiseFavour turns the resulting band into a rise, and the money is booked and the
 * new popularity shown afterwards. Russia and the USA follow a more generous scale while their
 * story stage is low, and a gift to the USA in that time may cost popularity with the EFS.
 */
#include "state/economy/donation.h"

#include <array>
#include <string>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/economy/money.h"
#include "state/family/popularity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"

namespace {

struct TRecipient {
  int32_t Unit;
  const char* Message;
  const char* Log;
};

// Indexed by party, so the rows must stay in the order of the party constants.
constexpr std::array<TRecipient, PartyCount> Recipients{{
    {1000, "Obliba u obce je nyní: ", "Zvednuta obliba u obce na "},
    {10000, "Obliba u vlády je nyní: ", "Zvednuta obliba u vlády na "},
    {10000, "Obliba u EFS je nyní: ", "Zvednuta obliba u na EFS"},
    {1000, "Obliba u církve je nyní: ", "Zvednuta obliba u církve na "},
    {100000, "Obliba u Ruska je nyní: ", "Zvednuta obliba u Ruska na "},
    {100000, "Obliba u USA je nyní: ", "Zvednuta obliba u USA na "},
    {100000, "Obliba u SAN je nyní: ", "Zvednuta obliba u SAN na "},
    {100000, "Obliba u UFa je nyní: ", "Zvednuta obliba u UFa na "},
}};

// Size bands in units: below 1, below 10, 50, 100, 150, 200, and 200 or more.
constexpr std::array<int64_t, 6> BandFloors{1, 10, 50, 100, 150, 200};
constexpr int TopBand = 6;
constexpr uint8_t FullFavour = 10;

int BandOf(int64_t Amount, int32_t Unit) {
  // A gift of 60000 at a unit of 1000 passes the floors 1, 10 and 50 and stops below 100, which is
  // band 3. The TopBand test comes first because BandFloors has no seventh entry.
  int Band = 0;
  while (Band < TopBand && Amount >= BandFloors[Band] * Unit) ++Band;
  return Band;
}

// The usual favour: a popular party is harder to please.
int UsualRise(int Band, uint8_t Popularity) { return PopularityValue(Popularity) < 5 ? Band : Band - 1; }

// Russia and the USA early in their stories: +2, +4, then full favour from 50 units.
int WarTimeRise(int Band) { return Band == 1 ? 2 : 4; }
constexpr int WarTimeFullBand = 3;

// The USA at war: the EFS finds out with a chance by the band, and how much it minds.
struct TEfsNotice {
  int32_t Draws, Hit;
  int Cut;
};
// Random(Draws) gives 0 to Draws - 1, so the chance is one in Draws: one in six for band 1, one in
// two for the top band. RaiseFavour returns before row 0 could be used.
constexpr std::array<TEfsNotice, TopBand + 1> EfsNotices{{
    {0, 0, 0}, {6, 2, 2}, {6, 2, 4}, {5, 2, 4}, {4, 1, 4}, {3, 0, 4}, {2, 0, 6},
}};

void EfsMayNotice(int Band) {
  const TEfsNotice& Notice = EfsNotices[Band];
  Randomize();
  if (Random(Notice.Draws) != Notice.Hit) return;
  ChangePopularity(State.PartyPopularity[ptEfs], -Notice.Cut);
  Application->MessageBox("EFS zjistila, že dotuješ USA při válce proti Číně a Japonsku. Obliba EFS se snižuje o " +
                              IntToStr(Notice.Cut) + ".",
                          "Obliba", MB_ICONINFORMATION);
}

bool AtWar(uint8_t Party) {
  return (Party == ptRussia && State.RussiaStoryStage < 3) || (Party == ptUsa && State.UsaStoryStage < 5);
}

void RaiseFavour(uint8_t Party, int Band) {
  uint8_t& Popularity = State.PartyPopularity[Party];
  if (Band == 0) return;
  const bool WarTime = AtWar(Party);
  // Outside war, band 1 adds 1 below popularity 5 and nothing from 5 up, while the top band sets
  // 10 at once.
  if (Band == TopBand || (WarTime && Band >= WarTimeFullBand))
    Popularity = FullFavour;
  else
    ChangePopularity(Popularity, WarTime ? WarTimeRise(Band) : UsualRise(Band, Popularity));
  if (WarTime && Party == ptUsa) EfsMayNotice(Band);
}

}  // namespace

void DonateMoney(int32_t Amount, uint8_t Party) {
  const TRecipient& Recipient = Recipients[Party];
  RaiseFavour(Party, BandOf(Amount, Recipient.Unit));
  AddMoney(mkOther, -int64_t{Amount});
  // Read after RaiseFavour, so the box and the log give the new value.
  const std::string Popularity = IntToStr(State.PartyPopularity[Party]);
  Application->MessageBox(Recipient.Message + Popularity + ".", "Obliba", MB_ICONINFORMATION);
  WriteLog(Recipient.Log + Popularity);
}
