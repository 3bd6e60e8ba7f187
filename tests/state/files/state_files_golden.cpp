/*
 * Supplies the expected bytes and the matching game for the state file tests. ReadGolden turns a
 * commented hex listing into raw bytes, and MakeGoldenGame assigns the same game to the global
 * State, so a test can save State and compare it with the listing, or load the listing and compare
 * the fields. The two must be changed together: a new value here needs new bytes in the listing,
 * and the tests that patch single bytes rely on the same offsets.
 */
#include "state_files_golden.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include "position_fixture.h"
#include "state/game_state.h"
#include "state/kinds.h"

namespace fs = std::filesystem;

// Hex byte pairs; "#" starts a comment that runs to the end of the line.
std::string ReadGolden(const std::string& FileName) {
  // The folder is found from this source file's own path, so the tests do not depend on the
  // working directory.
  std::ifstream In(fs::path(__FILE__).parent_path() / "golden" / (FileName + ".hex"));
  // An ASSERT cannot be used in a function that returns a value. A file that does not open is
  // reported here and gives an empty string.
  EXPECT_TRUE(In.good()) << FileName;
  std::string Digits, Line;
  // Digits are collected across lines and everything else is dropped, so spacing is free: "2f 01 #
  // kind" gives the digits 2f01 and then the bytes 2F and 01. A last digit without a partner is
  // ignored.
  while (std::getline(In, Line))
    for (char c : Line.substr(0, Line.find('#')))
      if (std::isxdigit(static_cast<unsigned char>(c))) Digits += c;
  std::string Bytes;
  for (size_t i = 0; i + 1 < Digits.size(); i += 2)
    Bytes.push_back(static_cast<char>(std::stoi(Digits.substr(i, 2), nullptr, 16)));
  return Bytes;
}

// Assigns only the fields listed and leaves others as they are, so a test that compares whole
// states resets State first.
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
  // Above 65535, so a count cut to 16 bits would change the bytes.
  S.HenYoung = 100000;
  S.RabbitYoung = 99;
  S.AnimalFemalePrice = {{4000, 1000, 1000, 150, 40, 500}};
  S.AnimalMalePrice = {{5000, 2000, 1000, 200, 50, 500}};
  S.AnimalYoungPrice = {{8000, 3000, 4000, 500, 75, 200}};
  S.LargeBuildingPrice = {
      {450000, 450000, 450000, 180000, 180000, 180000, 1800000, 1800000, 900000, 900000, 400000, 4000000}};
  S.SmallBuildingPrice = {
      {50000, 50000, 50000, 20000, 20000, 20000, 200000, 200000, 100000, 100000, 50000, 500000}};

  S.PartnerStatus = psWife;
  S.PartnerPortrait = 7;
  S.PartnerIntelligence = 8;
  S.PartnerBeauty = 9;
  S.PartnerLivingStandard = 4;
  S.Pregnancy = 3;
  S.PartnerFertility = 1;
  S.ChildCount = 2;
  S.RelativesHelpLeft = 1;
  // ChildCount is 2, so the child arrays are filled for two children and zero in the other three
  // places.
  S.ChildAge = {{18, 5, 0, 0, 0}};
  S.ChildBirthSeason = {{2, 4, 0, 0, 0}};
  S.PartnerPopularity = 10;
  S.ChildPopularity = {{6, 7, 0, 0, 0}};
  S.ChildIsMale = {{1, 0, 0, 0, 0}};
  S.ChildMarried = {{1, 0, 0, 0, 0}};
  S.ChildHelpLeft = {{3, 0, 0, 0, 0}};
  S.ChildLivingStandard = {{5, 0, 0, 0, 0}};
  S.ChildName = {{"Václav", "Růžena", "", "", ""}};
  S.FatherInLawHelpLeft = 9;
  S.DogAge = 4;

  S.Buildings.Create();
  S.Buildings.Append({bkHouse, 100, 3, 2, 0, 18, 1, 0, 0});
  S.Buildings.Append({bkHenHouse, 87, 0, 1, 2, 52, 1, 0, 50});
  // 10000 is 0x2710, stored as 10 27, so the order of the two bytes shows.
  S.Buildings.Append({bkLargeWarehouse, 64, 0, 0, 0, 100, 2, 0, 10000});

  S.EmployeeCount = {{3, 1, 1, 2}};
  S.FreeWorkUnits = {{0, 2, 2, 1}};
  S.EmployeeWage = {{2000, 4000, 4000, 3000}};
  S.EmployeeWageDemand = {{2200, 4400, 4100, 3300}};

  S.StoryFlag1 = 1;
  S.RussiaStoryStage = 2;
  S.EfsTaxRate = 5;
  S.GovTaxRate = 5;
  S.UsaStoryStage = 3;
  S.SanStoryStage = 4;
  S.PartyPopularity = {{5, 6, 7, 8, 9, 10, 0, 5}};
  S.KostejVisits = 2;
  S.EfsSubsidy = 1;
  S.DatingPlaceOpen = {{1, 1, 0, 1, 0, 0}};
  S.StoryFlag11 = 0;
  S.PartyExists = {{1, 1, 0, 1, 1, 0, 0}};
  S.EfsMember = 1;
  S.KostejBanished = 0;
  S.IljaRefused = 1;
  S.HasMasterpiece = 0;
  S.BabaJagaPresent = 1;
  S.InspectionDone = 0;
  S.AdviserPost = 1;
  // Element 0 is the number of items after it, here three: 0, 18 and 19. Item 0 is a real item,
  // not an end mark.
  S.NewsLists[ntHome] = {3, 0, 18, 19};
  S.NewsLists[ntWorld] = {4, 3, 4, 6, 12};
  S.NewsLists[ntEconomy] = {1, 2};
  S.NewsLists[ntCuriosities] = {0};
  S.NewsLists[ntSport] = {0};

  S.Money = 1234567;
  S.TotalByKind = {{150000, -20000, 35000, -4000, -100000, -6000, -70000, 800}};
  S.YearByKind = {{1000, -2000, 3000, -4000, 5000, -6000, 7000, -8000}};
  S.LastYearByKind = {{11, 22, 33, 44, 55, 66, 77, 88}};
  // The balances are the sums of the yearly arrays: the eight YearByKind values give -4000 and
  // those of LastYearByKind 396.
  S.YearBalance = -4000;
  S.LastYearBalance = 396;
  S.Debt = 300000;
  // Too large for 32 bits, so it needs the full eight-byte record.
  S.CompanyValue = 5000000000;

  S.PlayerName = "Jiří Novák";
  S.CompanyName = "Statek U Lípy";
  S.Season = ssAutumn;
  S.Religion = rlAtheist;
  S.PlayerPortrait = 4;
  // Must lie between 1 and PlotCount, or the reader refuses other1.sav.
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
