/*
 * Puts the global State into the condition a game starts from. The constant tables hold the
 * opening prices, animals and staff, and small helpers copy them into State or clear groups of
 * fields. ResetStateForNewGame runs these helpers in a fixed order, because some results are
 * computed from values set earlier, and passes the main figures to the status panels as it goes.
 * PrepareGameStart handles the news and building lists separately, since a loaded game needs them
 * fresh as well.
 */
#include "state/new_game.h"

#include <array>
#include <cstdint>

#include "platform/files.h"
#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/economy/living_standard.h"
#include "state/log.h"
#include "state/land/map_command.h"
#include "state/land/map_file.h"
#include "state/screen_door.h"

namespace {

// Prices at the start of a game, before any inflation.
constexpr std::array<int32_t, AnimalKindCount> StartFemalePrice = {4000, 1000, 1000, 150, 40, 500};
constexpr std::array<int32_t, AnimalKindCount> StartMalePrice = {5000, 2000, 1000, 200, 50, 500};
constexpr std::array<int32_t, AnimalKindCount> StartYoungPrice = {8000, 3000, 4000, 500, 75, 200};
constexpr std::array<int32_t, 12> StartLargeBuildingPrice = {450000, 450000, 450000,  180000,
                                                             180000, 180000, 1800000, 1800000,
                                                             900000, 900000, 400000,  4000000};
// Same kind order as the large prices. A large building costs nine times the small one for the
// first ten kinds and eight times for the last two.
constexpr std::array<int32_t, 12> StartSmallBuildingPrice = {
    50000, 50000, 50000, 20000, 20000, 20000, 200000, 200000, 100000, 100000, 50000, 500000};

// The starting flock and the starting hutch: females and males by age.
constexpr std::array<int32_t, 3> StartFemalesByAge = {10, 5, 3};
// Together with the females this makes 18 females and 2 males, used once for the hens and once for
// the rabbits.
constexpr std::array<int32_t, 3> StartMalesByAge = {1, 0, 1};

// The staff tables share one index, the employee kind: the game opens with one employee of the
// first kind, who has two free work units.
constexpr std::array<int32_t, EmployeeKindCount> StartEmployeeCount = {1, 0, 0, 0};
constexpr std::array<int32_t, EmployeeKindCount> StartFreeWorkUnits = {2, 0, 0, 0};
constexpr std::array<int32_t, EmployeeKindCount> StartWage = {2000, 4000, 4000, 3000};

// Copies as many entries as Values has, starting at the first one. Target must be at least that
// long, and further entries would keep their old contents.
template <typename TArray, typename TValues>
void Assign(TArray& Target, const TValues& Values) {
  for (size_t I = 0; I < Values.size(); ++I) Target.Items[I] = Values[I];
}

template <typename TValue, typename... TArrays>
void FillAll(const TValue& Value, TArrays&... Arrays) {
  (Arrays.Fill(Value), ...);
}

// Assigns to each variable separately, so fields of different number types can share one call.
template <typename TValue, typename... TVariables>
void SetAll(const TValue& Value, TVariables&... Variables) {
  ((Variables = Value), ...);
}

// Empties the stock of all six animal kinds, including the two that SetStartingAnimals fills
// again, so it has to run before that.
void ClearAnimalStock() {
  FillAll(0, State.CowFemales, State.CowMales, State.GoatFemales, State.GoatMales, State.PigFemales,
          State.PigMales, State.GooseFemales, State.GooseMales, State.HenFemales, State.HenMales,
          State.RabbitFemales, State.RabbitMales);
  SetAll(0, State.CowYoungExpected, State.CowYoung, State.GoatYoungExpected, State.GoatYoung,
         State.PigYoungExpected, State.PigYoung, State.GooseYoung, State.HenYoung,
         State.RabbitYoung);
}

// These go into State because prices change during play. StartingCompanyValue reads them from
// there, so it has to run afterwards.
void SetStartingPrices() {
  Assign(State.AnimalFemalePrice, StartFemalePrice);
  Assign(State.AnimalMalePrice, StartMalePrice);
  Assign(State.AnimalYoungPrice, StartYoungPrice);
  Assign(State.SmallBuildingPrice, StartSmallBuildingPrice);
  Assign(State.LargeBuildingPrice, StartLargeBuildingPrice);
}

void SetStartingAnimals() {
  Assign(State.HenFemales, StartFemalesByAge);
  Assign(State.HenMales, StartMalesByAge);
  Assign(State.RabbitFemales, StartFemalesByAge);
  Assign(State.RabbitMales, StartMalesByAge);
}

int32_t Sum(const std::array<int32_t, 3>& Counts) { return Counts[0] + Counts[1] + Counts[2]; }

// The list prices of what the five starting buildings hold and of the four small ones among them
// (the house counts nothing).
int32_t StartingCompanyValue() {
  const auto& Small = State.SmallBuildingPrice;
  int32_t Value =
      Small[bkHenHouse] + Small[bkRabbitHutch] + Small[bkDormitory] + Small[bkWarehouse];
  // Each of the two kinds adds 18 times its female price and 2 times its male price.
  for (uint8_t Kind : {akHen, akRabbit})
    Value += Sum(StartFemalesByAge) * State.AnimalFemalePrice[Kind] +
             Sum(StartMalesByAge) * State.AnimalMalePrice[Kind];
  return Value;
}

// Clears the running year, the last year and the overall totals together, so that no comparison
// reaches back into an earlier game.
void ResetBookings() {
  SetAll(0, State.YearBalance, State.LastYearBalance);
  FillAll(0, State.TotalByKind, State.YearByKind, State.LastYearByKind);
}

// The partner's portrait, looks and family stay: they are drawn again when the next one accepts.
void ResetFamily() {
  SetAll(0, State.PartnerStatus, State.PartnerPopularity, State.Pregnancy, State.PartnerFertility);
  FillAll(0, State.DatingPlaceOpen, State.ChildPopularity, State.ChildIsMale, State.ChildAge,
          State.ChildBirthSeason, State.ChildMarried, State.ChildHelpLeft,
          State.ChildLivingStandard);
  // Names are text and need their own fill value, apart from the numeric arrays above.
  State.ChildName.Fill("");
  State.ChildCount = 0;
}

void ResetStory() {
  SetAll(0, State.StoryFlag1, State.RussiaStoryStage, State.EfsTaxRate, State.GovTaxRate,
         State.UsaStoryStage, State.SanStoryStage, State.StoryFlag11);
}

void SetStartingEmployees() {
  Assign(State.EmployeeCount, StartEmployeeCount);
  Assign(State.FreeWorkUnits, StartFreeWorkUnits);
  Assign(State.EmployeeWage, StartWage);
  // The demand starts equal to the wage, so no employee kind begins the game asking for more than
  // it gets.
  Assign(State.EmployeeWageDemand, StartWage);
}

// The working maps of an earlier game, plot 1 upwards as long as they follow one another.
void ClearWorkingMaps() {
  // The first missing number ends the loop, so no plot count is needed; State.PlotCount already
  // belongs to the new game by then.
  for (int Plot = 1; FileExists(WorkingMapFileName(Plot)); ++Plot)
    DeleteFile(WorkingMapFileName(Plot));
}

void ResetWorld() {
  State.PartyExists.Fill(0);
  State.EfsMember = 0;
  // Unlike the other values here, popularity does not start at zero: each party begins at 5.
  State.PartyPopularity.Fill(5);
  SetAll(0, State.KostejVisits, State.EfsSubsidy, State.FatherInLawHelpLeft, State.DogAge,
         State.BabaJagaPresent, State.HasMasterpiece, State.KostejBanished, State.IljaRefused,
         State.AdviserPost, State.RelativesHelpLeft);
}

}  // namespace

void PrepareGameStart() {
  // Each list is cut to a single entry of 0, whatever it held before.
  for (auto& Items : State.NewsLists) Items.assign(1, 0);
  State.Buildings.Create();
}

// The order matters in several places: stock is cleared before the starting animals go in, prices
// precede the company value, and old map files go before the new one is written. Each panel is
// refreshed after its value is set, because it receives the finished text.
void ResetStateForNewGame() {
  WriteLog("");
  WriteLog("ZAČÁTEK NOVÉ HRY");
  WriteLog("----------------");
  ClearAnimalStock();
  SetStartingPrices();
  State.ElectricitySupply = 5;
  State.WaterSupply = 5;
  State.InspectionDone = 0;
  SetStartingAnimals();

  State.MapCommand = mcNone;
  State.Year = 1;
  ShowStatusPanel(spYear, IntToStr(State.Year));
  State.Season = ssSpring;
  ShowStatusPanel(spSeason, std::string(SeasonText[State.Season]));

  State.Money = 100000;
  State.Debt = 0;
  // At 100 an indexed amount equals its base price, so terrain work starts at the listed costs.
  State.PriceIndex = 100;
  State.InterestRate = 10;
  ShowStatusPanel(spMoney, IntToStr(State.Money));
  // Needs the price tables filled by SetStartingPrices above; with prices left from an earlier
  // game the value would be wrong.
  State.CompanyValue = StartingCompanyValue();
  ShowStatusPanel(spCompanyValue, IntToStr(State.CompanyValue));
  ShowStatusPanel(spLivingStandard, IntToStr(GetLivingStandard()));

  State.Food = 500;
  State.FoodBuyPrice = 80;
  State.FoodSellPrice = 75;
  ShowStatusPanel(spFood, IntToStr(State.Food));
  ResetBookings();
  ResetFamily();
  ResetStory();
  SetStartingEmployees();

  State.CurrentPlot = 1;
  State.PlotCount = 1;
  // Reads both plot fields, so it follows them and shows 1/1.
  ShowPlotsPanel();
  State.PlotPrice = 2500000;
  // Must come before the save below, or the new map of plot 1 would be deleted with the old ones.
  ClearWorkingMaps();
  SaveMapFile(WorkingMapFileName(1), false);

  ResetWorld();
  // Matches the five buildings that the player still has to place.
  State.InitialBuildingsLeft = 5;
  State.ProfilePortrait = 255;
}
