#include "files/state_files/golden.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "files/position_fixture.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/files/state_files/state_files.h"

namespace fs = std::filesystem;

const TStateFile& StateFileNamed(const std::string& Name) {
  for (const TStateFile& File : StateFiles)
    if (Name == File.Name) return File;
  throw std::logic_error("no state file " + Name);
}

// Hex byte pairs; "#" starts a comment that runs to the end of the line.
std::string ReadGolden(const std::string& FileName) {
  std::ifstream In(fs::path(__FILE__).parent_path() / "golden" / (FileName + ".hex"));
  EXPECT_TRUE(In.good()) << FileName;
  std::string Digits, Line;
  while (std::getline(In, Line))
    for (char c : Line.substr(0, Line.find('#')))
      if (std::isxdigit(static_cast<unsigned char>(c))) Digits += c;
  std::string Bytes;
  for (size_t i = 0; i + 1 < Digits.size(); i += 2)
    Bytes.push_back(static_cast<char>(std::stoi(Digits.substr(i, 2), nullptr, 16)));
  return Bytes;
}

void MakeGoldenGame() {
  TGameState& S = State;
  FillFrom(S.CowFemales, 1);
  FillFrom(S.CowMales, 12);
  FillFrom(S.GoatFemales, 23);
  FillFrom(S.GoatMales, 31);
  FillFrom(S.PigFemales, 39);
  FillFrom(S.PigMales, 48);
  FillFrom(S.GooseFemales, 57);
  FillFrom(S.GooseMales, 65);
  FillFrom(S.HenFemales, 73);
  FillFrom(S.HenMales, 77);
  FillFrom(S.RabbitFemales, 81);
  FillFrom(S.RabbitMales, 86);
  S.CowYoungExpected = 91;
  S.CowYoung = 92;
  S.GoatYoungExpected = 93;
  S.GoatYoung = 94;
  S.PigYoungExpected = 95;
  S.PigYoung = 96;
  S.GooseYoung = 97;
  S.HenYoung = 100000;
  S.RabbitYoung = 99;
  S.AnimalFemalePrice = {{4000, 1000, 1100, 150, 40, 500}};
  S.AnimalMalePrice = {{5000, 2000, 1200, 200, 50, 600}};
  S.AnimalYoungPrice = {{8000, 3000, 4100, 550, 75, 250}};
  S.LargeBuildingPrice = {
      {450000, 451000, 452000, 180000, 181000, 182000, 1800000, 1801000, 900000, 901000, 400000, 4000000}};
  S.SmallBuildingPrice = {
      {50000, 51000, 52000, 20000, 21000, 22000, 200000, 201000, 100000, 101000, 50500, 500000}};

  S.PartnerStatus = psWife;
  S.PartnerPortrait = 7;
  S.PartnerIntelligence = 8;
  S.PartnerBeauty = 9;
  S.PartnerLivingStandard = 6;
  S.Pregnancy = 3;
  S.PartnerFertility = 1;
  S.ChildCount = 2;
  S.RelativesHelpLeft = 11;
  // The free slots too hold values of their own, so that no field looks like its neighbour.
  S.ChildAge = {{18, 5, 15, 16, 17}};
  S.ChildBirthSeason = {{2, 4, 1, 3, 0}};
  S.PartnerPopularity = 10;
  S.ChildPopularity = {{4, 7, 3, 6, 2}};
  S.ChildIsMale = {{1, 0, 1, 0, 1}};
  S.ChildMarried = {{0, 1, 0, 1, 0}};
  S.ChildHelpLeft = {{3, 2, 2, 3, 2}};
  S.ChildLivingStandard = {{5, 8, 9, 10, 7}};
  S.ChildName = {{"Václav", "Růžena", "", "", ""}};
  S.FatherInLawHelpLeft = 9;
  S.DogAge = 6;

  S.Buildings.Create();
  S.Buildings.Append({bkHouse, 100, 3, 2, 4, 18, 1, 0, 7});
  S.Buildings.Append({bkHenHouse, 87, 6, 1, 2, 52, 1, 0, 50});
  S.Buildings.Append({bkLargeWarehouse, 64, 9, 8, 11, 100, 2, 0, 10000});

  S.EmployeeCount = {{3, 1, 6, 2}};
  S.FreeWorkUnits = {{0, 4, 5, 7}};
  S.EmployeeWage = {{2000, 4000, 3900, 3000}};
  S.EmployeeWageDemand = {{2200, 4400, 4100, 3300}};

  S.StoryFlag1 = 1;
  S.RussiaStoryStage = 2;
  S.EfsTaxRate = 5;
  S.GovTaxRate = 12;
  S.UsaStoryStage = 3;
  S.SanStoryStage = 4;
  S.PartyPopularity = {{6, 7, 8, 9, 10, 0, 1, 3}};
  S.KostejVisits = 2;
  S.EfsSubsidy = 1;
  // Flags side by side differ, so that two of them swapped show.
  S.DatingPlaceOpen = {{0, 1, 0, 1, 0, 1}};
  S.StoryFlag11 = 0;
  S.PartyExists = {{1, 0, 1, 0, 1, 0, 1}};
  S.EfsMember = 0;
  S.KostejBanished = 1;
  S.IljaRefused = 0;
  S.HasMasterpiece = 1;
  S.BabaJagaPresent = 0;
  S.InspectionDone = 1;
  S.AdviserPost = 0;
  S.NewsLists[ntHome] = {3, 0, 18, 19};
  S.NewsLists[ntWorld] = {4, 5, 7, 9, 12};
  S.NewsLists[ntEconomy] = {1, 2};
  S.NewsLists[ntCuriosities] = {0};
  S.NewsLists[ntSport] = {0};

  S.Money = 1234567;
  S.TotalByKind = {{150000, -20000, 35000, -4100, -100000, -6100, -70000, 800}};
  S.YearByKind = {{1000, -2000, 3000, -4000, 5000, -6000, 7000, -8000}};
  S.LastYearByKind = {{11, 22, 33, 44, 55, 66, 77, 88}};
  S.YearBalance = -4000;
  S.LastYearBalance = 396;
  S.Debt = 300000;
  S.CompanyValue = 5000000000;

  S.PlayerName = "Jiří Novák";
  S.CompanyName = "Statek U Lípy";
  S.Season = ssAutumn;
  S.Religion = rlAtheist;
  S.PlayerPortrait = 4;
  S.CurrentPlot = 1;
  S.PlotCount = 2;
  S.InterestRate = 10;
  S.FoodBuyPrice = 80;
  S.FoodSellPrice = 75;
  S.PlotPrice = 2500000;
  S.Year = 12;
  S.Food = 730;
  S.PriceIndex = 137;
  S.ElectricitySupply = 5;
  S.WaterSupply = 7;
}

void InvertGoldenFlags() {
  TGameState& S = State;
  const auto Invert = [](uint8_t& Flag) { Flag = Flag == 0 ? 1 : 0; };
  for (uint8_t& Flag : S.ChildIsMale) Invert(Flag);
  for (uint8_t& Flag : S.ChildMarried) Invert(Flag);
  for (uint8_t& Flag : S.DatingPlaceOpen) Invert(Flag);
  for (uint8_t& Flag : S.PartyExists) Invert(Flag);
  for (uint8_t* Flag : {&S.StoryFlag11, &S.EfsMember, &S.KostejBanished, &S.IljaRefused, &S.HasMasterpiece,
                        &S.BabaJagaPresent, &S.InspectionDone, &S.AdviserPost})
    Invert(*Flag);
}
