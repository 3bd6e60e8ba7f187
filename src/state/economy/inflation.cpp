/*
 * Moves the price index by some points and carries the price tables, wage demands, food and plot
 * prices and the company value along by the ratio of the new index to the old. The state is fully
 * updated before the box opens.
 */
#include "state/economy/inflation.h"

#include <algorithm>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/log.h"

namespace {

struct TRescale {
  int32_t Old, New;
  // Round(X x 100 / Old x (New / 100)) in double, halves to even.
  int64_t operator()(int64_t X) const {
    // From index 100 to 104 a price of 250 becomes 250 x 100 / 100 x 1.04 = 260. Old is a divisor
    // and must not be 0.
    return Round(static_cast<double>(X) * 100.0 / Old * (New / 100.0));
  }
};

template <typename TArray>
void RescaleAll(TArray& Prices, const TRescale& Rescale) {
  for (auto& Price : Prices) Price = static_cast<int32_t>(Rescale(Price));
}

// The food prices are saved as bytes: a price past 255 stays at 255 rather than wrapping to a
// near-zero price.
uint8_t RescaleBytePrice(uint8_t Price, const TRescale& Rescale) {
  // From index 100 to 110 a byte price of 250 would be 275 and is held at 255.
  return static_cast<uint8_t>(std::clamp<int64_t>(Rescale(Price), 0, 255));
}

}  // namespace

void ApplyInflation(int16_t Percent) {
  if (Percent == 0) return;
  const int32_t New = State.PriceIndex + Percent;
  const TRescale Rescale{New - Percent, New};
  State.PriceIndex = New;

  RescaleAll(State.AnimalMalePrice, Rescale);
  RescaleAll(State.AnimalFemalePrice, Rescale);
  RescaleAll(State.AnimalYoungPrice, Rescale);
  RescaleAll(State.LargeBuildingPrice, Rescale);
  RescaleAll(State.SmallBuildingPrice, Rescale);
  State.FoodSellPrice = RescaleBytePrice(State.FoodSellPrice, Rescale);
  State.FoodBuyPrice = RescaleBytePrice(State.FoodBuyPrice, Rescale);
  // Stored without the cast to 32 bits that the prices around it get.
  State.CompanyValue = Rescale(State.CompanyValue);
  RescaleAll(State.EmployeeWageDemand, Rescale);
  State.PlotPrice = static_cast<int32_t>(Rescale(State.PlotPrice));

  if (Percent > 0)
    Application->MessageBox("Nastala " + IntToStr(Percent) + "% inflace.", "Inflace",
                            MB_ICONINFORMATION);
  else
    Application->MessageBox("Nastala " + IntToStr(-Percent) + "% deflace (opak inflace).",
                            "Deflace", MB_ICONINFORMATION);
  WriteLog("Inflace: " + IntToStr(Percent) + "%");
}
