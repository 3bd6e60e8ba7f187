#pragma once
// Where players reach the makers of the game; shown in the closing story of year 50.
inline constexpr const char* GameWebAddress = "http://www.brumo.example/";
inline constexpr const char* GameMailAddress = "brumo@brumo.example";
