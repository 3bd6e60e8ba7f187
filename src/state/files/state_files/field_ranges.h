#pragma once
// The lowest and highest value of every field of the state files: what the game's own rules can
// leave in it, with room where a rule sets no bound, and never so much that the turn's products of
// money, prices and counts could leave 64 bits. Every layout reads each field through its entry
// here, so a loaded value outside it is refused naming the file and the field.
#include <cstdint>

struct TFieldRange {
  const char* Field;
  int64_t Low;
  int64_t High;
};

namespace FieldRange {

// Wide enough for any farm that fits on 255 plots, narrow enough that a count times a price times
// a count of quarters stays far inside 64 bits.
inline constexpr int64_t MaxCount = 1000000;
inline constexpr int64_t MaxPrice = 1000000000;
inline constexpr int64_t MaxCrowns = 1000000000000000;  // 10^15 Kč

// "animals.sav"
inline constexpr TFieldRange CowFemales{"CowFemales", 0, MaxCount};
inline constexpr TFieldRange CowMales{"CowMales", 0, MaxCount};
inline constexpr TFieldRange GoatFemales{"GoatFemales", 0, MaxCount};
inline constexpr TFieldRange GoatMales{"GoatMales", 0, MaxCount};
inline constexpr TFieldRange PigFemales{"PigFemales", 0, MaxCount};
inline constexpr TFieldRange PigMales{"PigMales", 0, MaxCount};
inline constexpr TFieldRange GooseFemales{"GooseFemales", 0, MaxCount};
inline constexpr TFieldRange GooseMales{"GooseMales", 0, MaxCount};
inline constexpr TFieldRange HenFemales{"HenFemales", 0, MaxCount};
inline constexpr TFieldRange HenMales{"HenMales", 0, MaxCount};
inline constexpr TFieldRange RabbitFemales{"RabbitFemales", 0, MaxCount};
inline constexpr TFieldRange RabbitMales{"RabbitMales", 0, MaxCount};
inline constexpr TFieldRange CowYoungExpected{"CowYoungExpected", 0, MaxCount};
inline constexpr TFieldRange CowYoung{"CowYoung", 0, MaxCount};
inline constexpr TFieldRange GoatYoungExpected{"GoatYoungExpected", 0, MaxCount};
inline constexpr TFieldRange GoatYoung{"GoatYoung", 0, MaxCount};
inline constexpr TFieldRange PigYoungExpected{"PigYoungExpected", 0, MaxCount};
inline constexpr TFieldRange PigYoung{"PigYoung", 0, MaxCount};
inline constexpr TFieldRange GooseYoung{"GooseYoung", 0, MaxCount};
inline constexpr TFieldRange HenYoung{"HenYoung", 0, MaxCount};
inline constexpr TFieldRange RabbitYoung{"RabbitYoung", 0, MaxCount};
inline constexpr TFieldRange AnimalFemalePrice{"AnimalFemalePrice", 0, MaxPrice};
inline constexpr TFieldRange AnimalMalePrice{"AnimalMalePrice", 0, MaxPrice};
inline constexpr TFieldRange AnimalYoungPrice{"AnimalYoungPrice", 0, MaxPrice};
inline constexpr TFieldRange LargeBuildingPrice{"LargeBuildingPrice", 0, MaxPrice};
inline constexpr TFieldRange SmallBuildingPrice{"SmallBuildingPrice", 0, MaxPrice};

// "workers.sav"
inline constexpr TFieldRange EmployeeCount{"EmployeeCount", 0, MaxCount};
inline constexpr TFieldRange FreeWorkUnits{"FreeWorkUnits", -MaxPrice, MaxPrice};
inline constexpr TFieldRange EmployeeWage{"EmployeeWage", 0, MaxPrice};
inline constexpr TFieldRange EmployeeWageDemand{"EmployeeWageDemand", 0, MaxPrice};

// "family.sav"
inline constexpr TFieldRange PartnerStatus{"PartnerStatus", 0, 2};
inline constexpr TFieldRange PartnerPortrait{"PartnerPortrait", 0, 255};
inline constexpr TFieldRange PartnerIntelligence{"PartnerIntelligence", 0, 10};
inline constexpr TFieldRange PartnerBeauty{"PartnerBeauty", 0, 10};
inline constexpr TFieldRange PartnerLivingStandard{"PartnerLivingStandard", 0, 10};
inline constexpr TFieldRange Pregnancy{"Pregnancy", 0, 4};
inline constexpr TFieldRange PartnerFertility{"PartnerFertility", 0, 2};
inline constexpr TFieldRange ChildCount{"ChildCount", 0, 5};
inline constexpr TFieldRange RelativesHelpLeft{"RelativesHelpLeft", 0, 255};
inline constexpr TFieldRange ChildAge{"ChildAge", 0, 255};
inline constexpr TFieldRange ChildBirthSeason{"ChildBirthSeason", 0, 4};  // 0 in a free slot
inline constexpr TFieldRange PartnerPopularity{"PartnerPopularity", 0, 10};
inline constexpr TFieldRange ChildPopularity{"ChildPopularity", 0, 10};
inline constexpr TFieldRange ChildHelpLeft{"ChildHelpLeft", 0, 3};
inline constexpr TFieldRange ChildLivingStandard{"ChildLivingStandard", 0, 10};

// "world.sav"
inline constexpr TFieldRange StoryFlag1{"StoryFlag1", 0, 1};
inline constexpr TFieldRange RussiaStoryStage{"RussiaStoryStage", 0, 3};
inline constexpr TFieldRange EfsTaxRate{"EfsTaxRate", 0, 255};
inline constexpr TFieldRange GovTaxRate{"GovTaxRate", 0, 255};
inline constexpr TFieldRange UsaStoryStage{"UsaStoryStage", 0, 5};
inline constexpr TFieldRange SanStoryStage{"SanStoryStage", 0, 6};
inline constexpr TFieldRange PartyPopularity{"PartyPopularity", 0, 10};
inline constexpr TFieldRange KostejVisits{"KostejVisits", 0, 255};
inline constexpr TFieldRange EfsSubsidy{"EfsSubsidy", 0, 2};

// "money.sav"
inline constexpr TFieldRange Money{"Money", -MaxCrowns, MaxCrowns};
inline constexpr TFieldRange YearBalance{"YearBalance", -MaxCrowns, MaxCrowns};
inline constexpr TFieldRange LastYearBalance{"LastYearBalance", -MaxCrowns, MaxCrowns};
inline constexpr TFieldRange TotalByKind{"TotalByKind", -MaxCrowns, MaxCrowns};
inline constexpr TFieldRange YearByKind{"YearByKind", -MaxCrowns, MaxCrowns};
inline constexpr TFieldRange LastYearByKind{"LastYearByKind", -MaxCrowns, MaxCrowns};
inline constexpr TFieldRange Debt{"Debt", 0, MaxCrowns};
inline constexpr TFieldRange CompanyValue{"CompanyValue", -MaxCrowns, MaxCrowns};

// "other1.sav"
inline constexpr TFieldRange Season{"Season", 1, 4};
inline constexpr TFieldRange Religion{"Religion", 0, 8};
inline constexpr TFieldRange PlayerPortrait{"PlayerPortrait", 0, 255};
inline constexpr TFieldRange CurrentPlot{"CurrentPlot", 1, 255};
inline constexpr TFieldRange PlotCount{"PlotCount", 1, 255};  // and at least CurrentPlot
inline constexpr TFieldRange InterestRate{"InterestRate", 0, 255};
inline constexpr TFieldRange DogAge{"DogAge", 0, 10};
inline constexpr TFieldRange FoodBuyPrice{"FoodBuyPrice", 0, 255};
inline constexpr TFieldRange FoodSellPrice{"FoodSellPrice", 0, 255};

// "other2.sav": the index starts at 100 and rises by at most 10 points a year for 50 years.
inline constexpr TFieldRange PlotPrice{"PlotPrice", 0, MaxPrice};
inline constexpr TFieldRange Year{"Year", 1, 50};
// The village's food losses have no lower bound: a store may stand below 0.
inline constexpr TFieldRange Food{"Food", -MaxPrice, MaxPrice};
inline constexpr TFieldRange PriceIndex{"PriceIndex", 100, 1000};
inline constexpr TFieldRange ElectricitySupply{"ElectricitySupply", 0, 10 * MaxCount};
inline constexpr TFieldRange WaterSupply{"WaterSupply", 0, 10 * MaxCount};

// "buildings.sav", each record
inline constexpr TFieldRange BuildingKind{"Kind", 0, 25};
inline constexpr TFieldRange Stability{"Stability", 0, 100};
inline constexpr TFieldRange Tile{"Tile", 1, 192};
inline constexpr TFieldRange Plot{"Plot", 1, 255};  // and at most PlotCount

// "news.sav": the story publishes items 0..21.
inline constexpr TFieldRange NewsCount{"počet zpráv", 0, 65535};
inline constexpr TFieldRange NewsItem{"číslo zprávy", 0, 21};

}  // namespace FieldRange
