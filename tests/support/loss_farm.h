#pragma once
// A farm for the loss of a building: grass, the house as record 0 and new-game prices.
#include <cstdint>

#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/terrain.h"

inline constexpr uint8_t LostTile = 100;
inline constexpr int64_t MoneyBefore = 1000000, ValueBefore = 5000000;

// A farm on grass with the house as record 0 and new-game prices.
inline void PrepareFarm() {
  State.SmallBuildingPrice.Items = {50000,  50000,  50000,  20000,  20000, 20000,
                                    200000, 200000, 100000, 100000, 50000, 500000};
  State.LargeBuildingPrice.Items = {450000,  450000,  450000, 180000, 180000, 180000,
                                    1800000, 1800000, 900000, 900000, 400000, 4000000};
  State.AnimalFemalePrice.Items = {4000, 1000, 1000, 150, 40, 500};
  State.AnimalMalePrice.Items = {5000, 2000, 1000, 200, 50, 500};
  State.PriceIndex = 100;
  State.Money = MoneyBefore;
  State.CompanyValue = ValueBefore;
  State.CurrentPlot = State.PlotCount = 1;
  State.BabaJagaPresent = 1;
  State.TerrainMap.Fill(tcGrass);
  State.Buildings.Create();
  State.Buildings.Append(TBuilding{bkHouse, 100, 0, 0, 0, 18, 1, 0, 0});
}

