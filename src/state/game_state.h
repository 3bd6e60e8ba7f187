#pragma once
// The whole state of the running game: every variable with the game's name, type and width.
// Member defaults are the program-start values; a new game and a load set the rest.
#include <cstdint>
#include <string>
#include <vector>

#include "state/buildings/building_record.h"
#include "state/indexed_array.h"

struct TGameState {
  // Screen and start-up values
  uint8_t PreviewIsSavedGame = 0;
  uint8_t ScreenStage = 0;
  int32_t IntroScroll = 0;
  std::vector<std::string> IntroText;
  uint32_t GameStartTicks = 0;

  // Animal stock, by age in years
  TIndexedArray<int32_t, 0, 10> CowFemales, CowMales;
  TIndexedArray<int32_t, 0, 7> GoatFemales, GoatMales;
  TIndexedArray<int32_t, 0, 8> PigFemales, PigMales;
  TIndexedArray<int32_t, 0, 7> GooseFemales, GooseMales;
  TIndexedArray<int32_t, 0, 3> HenFemales, HenMales;
  TIndexedArray<int32_t, 0, 4> RabbitFemales, RabbitMales;
  int32_t CowYoungExpected = 0;
  int32_t CowYoung = 0;
  int32_t GoatYoungExpected = 0;
  int32_t GoatYoung = 0;
  int32_t PigYoungExpected = 0;
  int32_t PigYoung = 0;
  int32_t GooseYoung = 0;
  int32_t HenYoung = 0;
  int32_t RabbitYoung = 0;

  // Price tables, by TAnimalKind and by building kind 0..11
  TIndexedArray<int32_t, 0, 5> AnimalFemalePrice, AnimalMalePrice, AnimalYoungPrice;
  TIndexedArray<int32_t, 0, 11> LargeBuildingPrice, SmallBuildingPrice;

  TBuildingList Buildings;

  // Employees, by TEmployeeKind
  TIndexedArray<int32_t, 0, 3> EmployeeCount, FreeWorkUnits, EmployeeWage, EmployeeWageDemand;

  // Partner and children
  uint8_t PartnerStatus = 0;
  uint8_t PartnerPortrait = 0;
  uint8_t PartnerIntelligence = 0;
  uint8_t PartnerBeauty = 0;
  uint8_t PartnerLivingStandard = 0;
  uint8_t Pregnancy = 0;
  uint8_t PartnerFertility = 0;
  uint8_t ChildCount = 0;
  uint8_t RelativesHelpLeft = 0;
  TIndexedArray<uint8_t, 0, 4> ChildAge, ChildBirthSeason;
  uint8_t PartnerPopularity = 0;
  TIndexedArray<uint8_t, 0, 4> ChildPopularity, ChildIsMale, ChildMarried, ChildHelpLeft,
      ChildLivingStandard;
  TIndexedArray<std::string, 0, 4> ChildName;
  uint8_t FatherInLawHelpLeft = 0;
  uint8_t DogAge = 0;

  // World and story
  uint8_t StoryFlag1 = 0;
  uint8_t RussiaStoryStage = 0;
  uint8_t EfsTaxRate = 0;
  uint8_t GovTaxRate = 0;
  uint8_t UsaStoryStage = 0;
  uint8_t SanStoryStage = 0;
  TIndexedArray<uint8_t, 0, 7> PartyPopularity;  // by TParty
  uint8_t KostejVisits = 0;
  uint8_t EfsSubsidy = 0;
  TIndexedArray<uint8_t, 2, 7> DatingPlaceOpen;  // by TDatingPlace
  uint8_t StoryFlag11 = 0;
  TIndexedArray<uint8_t, 1, 7> PartyExists;  // by TParty
  uint8_t EfsMember = 0;
  uint8_t KostejBanished = 0;
  uint8_t IljaRefused = 0;
  uint8_t HasMasterpiece = 0;
  uint8_t BabaJagaPresent = 0;
  uint8_t InspectionDone = 0;
  uint8_t AdviserPost = 0;
  TIndexedArray<std::vector<uint16_t>, 0, 4> NewsLists;  // by TNewsTopic; element 0 a placeholder

  // Money, whole crowns
  int64_t Money = 0;
  int64_t YearBalance = 0;
  int64_t LastYearBalance = 0;
  TIndexedArray<int64_t, 0, 7> TotalByKind, YearByKind, LastYearByKind;  // by TMoneyKind
  int64_t Debt = 0;
  int64_t CompanyValue = 0;

  // Player, calendar, plots and rates
  std::string PlayerName;
  std::string CompanyName;
  uint8_t Religion = 0;
  uint8_t PlayerPortrait = 0;
  uint8_t Season = 0;
  int32_t Year = 0;
  uint8_t CurrentPlot = 0;
  uint8_t PlotCount = 0;
  uint8_t InterestRate = 0;
  uint8_t FoodBuyPrice = 0;
  uint8_t FoodSellPrice = 0;
  int32_t PlotPrice = 0;
  int32_t Food = 0;
  int32_t PriceIndex = 0;
  int32_t ElectricitySupply = 0;
  int32_t WaterSupply = 0;
  TIndexedArray<uint8_t, 1, 192> TerrainMap;  // TTerrainCode of each tile of the current plot

  // Commands and selections of the running game
  uint8_t MapCommand = 0;  // TMapCommand
  uint8_t InitialBuildingsLeft = 0;
  uint8_t SavedFreeCommand = 0;
  uint8_t SelectedTile = 0;
  int32_t SelectedBuilding = 0;
  uint8_t ProfilePortrait = 0;
  uint8_t PlayerPortraitCount = 0;
  uint8_t PartnerPortraitCount = 0;
  TIndexedArray<uint8_t, 0, 2> CandidatePortraits;
  uint8_t AnnouncedNewsTopic = 0;
};

extern TGameState State;
