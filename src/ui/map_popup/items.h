#pragma once
// The build items of the map popup, reached by small kind.
#include <cstdint>

class TForm1;
class TMenuItem;

// Small building kinds 0..11 each have an item in "Malá budova" and one in "Velká budova".
inline constexpr int BuildItemCount = 12;

// The item that builds the small (or, with Large, the large) building of small kind 0..11.
TMenuItem& BuildItem(TForm1& Form, bool Large, int SmallKind);
