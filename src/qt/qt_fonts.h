#pragma once
// The font families the game asks for, mapped to the metric-compatible Liberation fonts.
#include <QString>
#include <string>

QString QtFontFamily(const std::string& GameFamily);
