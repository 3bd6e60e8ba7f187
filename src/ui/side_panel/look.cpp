/*
 * Loads button pictures and dresses one button for a tab; the picture goes last, so a failed load,
 * caught when it derives from std::exception, leaves group and hint set.
 */
#include "ui/side_panel/look.h"

#include <exception>

#include "platform/host.h"
#include "ui/main_window/form1.h"

void LoadMenuPicture(TSpeedButton& Button, const std::string& Name) {
  try {
    Button.LoadGlyphFromFile("Bmp\\Menu\\" + Name + ".bmp");
  } catch (const std::exception& E) {
    Application->HandleException(E);
  }
}

void ApplyButtonLook(TForm1& Form, const TButtonLook& Look) {
  TSpeedButton& Button = *Form.SpeedButton(Look.Button);
  Button.SetGroupIndex(Look.GroupIndex);
  Button.SetHint(Look.Hint);
  LoadMenuPicture(Button, Look.Picture);
}
