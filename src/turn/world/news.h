#pragma once
// Newspaper items: what the world publishes lands in NewsLists and is told to the player.
#include <cstdint>

// Appends Item to the topic's list, logs it and announces it (AnnounceNews). With the newspaper
// announced by opening it, the player may delete items before this returns.
void PublishNews(uint8_t Topic, uint16_t Item);
