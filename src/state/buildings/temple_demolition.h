#pragma once
// Giving up religion (the character choice, an heir's conversion) takes every temple down.

// Every temple taken down from the last building to the first, a fifth of its price booked back.
void DemolishTemplesOfGivenUpReligion();
