#pragma once
// How a side-panel button looks and latches on a tab: group index, hint and picture.
#include <string>

class TForm1;
class TSpeedButton;

// The button picture "Bmp\Menu\" + Name + ".bmp", loaded anew. A picture that cannot be loaded is
// logged through the application's error hook and the button keeps its old one, so that the
// rebuild that asked for it goes on.
void LoadMenuPicture(TSpeedButton& Button, const std::string& Name);

struct TButtonLook {
  int Button;  // n of SpeedButton n
  int GroupIndex;
  const char* Hint;
  const char* Picture;
};
// Group index, hint and picture of the button the look names.
void ApplyButtonLook(TForm1& Form, const TButtonLook& Look);
