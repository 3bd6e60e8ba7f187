#pragma once
// The map popup's "&Vyprázdnit" on SelectedBuilding, also run by the loss of a building.

// Animals, residents or consumers move to the other working buildings of the kind; a station's
// consumers that find no other station get bought supply. The screen is refreshed.
void EmptySelectedBuilding();
