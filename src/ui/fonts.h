#pragma once
// The fonts the windows ask for, all in the central European character set of the game's texts.
#include <string>

#include "platform/controls/types.h"

inline TFont CzechFont(const std::string& Name, int Height, TColor Color = clBlack, bool Bold = false) {
  TFont Font;
  Font.Name = Name;
  Font.Height = Height;
  Font.Color = Color;
  Font.Bold = Bold;
  Font.Charset = EASTEUROPE_CHARSET;
  return Font;
}
