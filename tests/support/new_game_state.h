#pragma once
// A game as it stands right after a new game has been set up and its five starting buildings
// placed: the new-game values of every state variable and the first plot's working map on disk.
// Header-only, so that the benchmark can use it too.
#include <string>

#include "platform/rtl.h"
#include "state/buildings/registry.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/map_file.h"
#include "state/files/save_folders.h"

inline void SetUpNewGameState() {
  State = TGameState{};
  TGameState& S = State;
  S.ScreenStage = 7;

  S.HenFemales.Items = {10, 5, 3, 0};
  S.HenMales.Items = {1, 0, 1, 0};
  S.RabbitFemales.Items = {10, 5, 3, 0, 0};
  S.RabbitMales.Items = {1, 0, 1, 0, 0};

  S.AnimalFemalePrice.Items = {4000, 1000, 1000, 150, 40, 500};
  S.AnimalMalePrice.Items = {5000, 2000, 1000, 200, 50, 500};
  S.AnimalYoungPrice.Items = {8000, 3000, 4000, 500, 75, 200};
  S.LargeBuildingPrice.Items = {450000, 450000, 450000, 180000, 180000, 180000,
                                1800000, 1800000, 900000, 900000, 400000, 4000000};
  S.SmallBuildingPrice.Items = {50000, 50000, 50000, 20000, 20000, 20000,
                                200000, 200000, 100000, 100000, 50000, 500000};

  S.EmployeeCount.Items = {1, 0, 0, 0};
  S.FreeWorkUnits.Items = {2, 0, 0, 0};
  S.EmployeeWage.Items = {2000, 4000, 4000, 3000};
  S.EmployeeWageDemand.Items = {2000, 4000, 4000, 3000};

  S.PartyPopularity.Fill(5);
  for (auto& Topic : S.NewsLists) Topic = {0};

  S.Money = 100000;
  S.CompanyValue = 200820;

  S.PlayerName = "Jan Novák";
  S.CompanyName = "Statek pod lesem";
  S.Religion = rlCatholic;
  S.PlayerPortrait = 1;
  S.Season = ssSpring;
  S.Year = 1;
  S.CurrentPlot = 1;
  S.PlotCount = 1;
  S.InterestRate = 10;
  S.FoodBuyPrice = 80;
  S.FoodSellPrice = 75;
  S.PlotPrice = 2500000;
  S.Food = 500;
  S.PriceIndex = 100;
  S.ElectricitySupply = 5;
  S.WaterSupply = 5;
  S.ProfilePortrait = 255;

  // The five starting buildings as the first five map clicks place them on an all-grass plot.
  S.Buildings.Create();
  AddBuilding(bkHouse, 100, 0, 0, 0, 18, 1, 0);
  AddBuilding(bkHenHouse, 83, 0, 0, 0, 53, 1, 30);
  AddBuilding(bkRabbitHutch, 67, 0, 0, 0, 55, 1, 30);
  AddBuilding(bkDormitory, 91, 0, 0, 0, 57, 1, 2);
  AddBuilding(bkWarehouse, 58, 0, 0, 0, 59, 1, 1000);
  S.InitialBuildingsLeft = 0;
}

// Needs the program folder as the current directory.
inline void WriteFirstWorkingMap() {
  EnsureSaveFolders();
  SaveMapFile(WorkingMapFileName(1), false);
}
