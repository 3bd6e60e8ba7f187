#pragma once
// Money given to a party for its favour.
#include <cstdint>

// Raises the party's popularity by the donation's size in the party's unit, books the money
// (never refused: the balance may go below zero) and tells the player. The USA's favour during
// their war may cost the EFS's.
void DonateMoney(int32_t Amount, uint8_t Party);
