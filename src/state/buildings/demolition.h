#pragma once
// The map popup's "Z&bourat" on SelectedBuilding, also run by the loss of a building.

// A fifth of the price comes back (kind 4) and the price leaves CompanyValue; for the witch's
// cottage BabaJagaPresent is cleared and no money moves. The record goes and the screen is
// refreshed.
void DemolishSelectedBuilding();
