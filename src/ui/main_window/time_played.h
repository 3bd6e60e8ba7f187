#pragma once
// How long the player has sat at the game today.
#include <cstdint>
#include <string>

// "Dnes si strávil u Brumy H hodin, M minut a S sekund." for a span of milliseconds; the hours
// are counted in a byte, as the game has always shown them.
std::string TimePlayedText(uint32_t Milliseconds);

// The text for the time since GameStartTicks, in an information box captioned "Konec".
void ShowTimePlayed();
