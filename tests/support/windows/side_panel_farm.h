#pragma once
// The farm that the side panel's tests start from: year 1 in spring, 100000 in cash, one plot
// with the house on it, and known prices of animals and buildings.
void SetUpSidePanelFarm();
