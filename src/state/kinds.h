#pragma once
// The kind tables that index the state's arrays, and their texts.
#include <array>
#include <cstdint>
#include <string_view>

// TAnimalKind: index of the animal price tables and of the stock.
enum TAnimalKind : uint8_t { akCow, akGoat, akPig, akGoose, akHen, akRabbit };
inline constexpr int AnimalKindCount = 6;
extern const std::array<std::string_view, AnimalKindCount> AnimalKindText;
// Number of age classes (0..n-1) of each kind.
extern const std::array<int, AnimalKindCount> AnimalAgeClasses;

// TEmployeeKind
enum TEmployeeKind : uint8_t { ekWorker, ekPowerStaff, ekWaterStaff, ekVet };
inline constexpr int EmployeeKindCount = 4;
extern const std::array<std::string_view, EmployeeKindCount> EmployeeKindText;
extern const std::array<int, EmployeeKindCount> WorkUnitsPerPerson;

// TParty: index of PartyPopularity (0..7) and PartyExists (1..7).
enum TParty : uint8_t { ptVillage, ptGovernment, ptEfs, ptChurch, ptRussia, ptUsa, ptSan, ptUfo };
inline constexpr int PartyCount = 8;
extern const std::array<std::string_view, PartyCount> PartyText;

// TReligion: temples exist only for 1..7.
enum TReligion : uint8_t {
  rlNone, rlCatholic, rlOrthodox, rlJewish, rlMuslim, rlHindu, rlBuddhist, rlPagan, rlAtheist
};
inline constexpr int ReligionCount = 9;
extern const std::array<std::string_view, ReligionCount> ReligionText;
bool ReligionHasTemples(uint8_t Religion);

// TSeason 1..4 (index 0 unused).
enum TSeason : uint8_t { ssSpring = 1, ssSummer, ssAutumn, ssWinter };
extern const std::array<std::string_view, 5> SeasonText;         // status bar
extern const std::array<std::string_view, 5> SeasonHeadingText;  // log turn headings

// TNewsTopic: index of NewsLists.
enum TNewsTopic : uint8_t { ntHome, ntWorld, ntEconomy, ntCuriosities, ntSport };
inline constexpr int NewsTopicCount = 5;
extern const std::array<std::string_view, NewsTopicCount> NewsTopicText;

// TPartnerStatus
enum TPartnerStatus : uint8_t { psSingle, psFiancee, psWife };
extern const std::array<std::string_view, 3> PartnerStatusText;  // "" for single

// TDatingPlace: places 0 and 1 are always open.
enum TDatingPlace : uint8_t {
  dpPub, dpNeighbours, dpBusStop, dpShop, dpPark, dpCinema, dpParty, dpExhibition
};
inline constexpr int DatingPlaceCount = 8;
extern const std::array<std::string_view, DatingPlaceCount> DatingPlaceText;

// TChildGift, with prices at PriceIndex 100.
enum TChildGift : uint8_t { cgClothes, cgCdPlayer, cgBike, cgHifi, cgPentium3, cgPentium4 };
inline constexpr int ChildGiftCount = 6;
extern const std::array<std::string_view, ChildGiftCount> ChildGiftText;
extern const std::array<int32_t, ChildGiftCount> ChildGiftBasePrice;

// TMoneyKind: index of TotalByKind, YearByKind, LastYearByKind.
enum TMoneyKind : uint8_t {
  mkTerrain, mkAnimalPurchase, mkAnimalSale, mkAnimalFeed, mkDwellings, mkFamily, mkEmployees,
  mkOther
};
inline constexpr int MoneyKindCount = 8;
extern const std::array<std::string_view, MoneyKindCount> MoneyKindLabel;

// TBuildingKind: small kinds 0..11, the same large 12..23, then the cottage and the house.
enum TBuildingKind : uint8_t {
  bkCowBarn, bkGoatBarn, bkPigBarn, bkGooseHouse, bkHenHouse, bkRabbitHutch, bkPowerStation,
  bkWaterworks, bkVetStation, bkDormitory, bkWarehouse, bkTemple,
  bkLargeCowBarn, bkLargeGoatBarn, bkLargePigBarn, bkLargeGooseHouse, bkLargeHenHouse,
  bkLargeRabbitHutch, bkLargePowerStation, bkLargeWaterworks, bkLargeVetStation,
  bkLargeDormitory, bkLargeWarehouse, bkLargeTemple,
  bkCottage, bkHouse
};
inline constexpr uint8_t LargeKindOffset = 12;
inline constexpr int LargeCapacityFactor = 10;
inline bool IsSmallKind(uint8_t Kind) { return Kind <= bkTemple; }
inline bool IsLargeKind(uint8_t Kind) { return Kind >= bkLargeCowBarn && Kind <= bkLargeTemple; }
// The small kind of a large kind; every other kind is itself.
inline uint8_t SmallKindOf(uint8_t Kind) { return IsLargeKind(Kind) ? Kind - LargeKindOffset : Kind; }
// Places of one small building of the kind; large kinds give their small kind's value, the
// cottage, the house and unknown kinds 0.
int32_t SmallCapacity(uint8_t Kind);
