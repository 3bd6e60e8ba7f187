/*
 * Asks the window's controls one by one and joins the names of those that are on with single
 * spaces, giving an empty string for none.
 */
#include "support/windows/game_controls_probe.h"

#include "ui/main_window/form1.h"

std::string GameControlsOn(TForm1& Window) {
  std::string On;
  const auto Add = [&](bool Flag, const std::string& Name) {
    if (Flag) On += (On.empty() ? "" : " ") + Name;
  };
  Add(Window.LabelHint.Visible(), "hint");
  Add(Window.PopupMenu1.AutoPopup(), "popup");
  Add(Window.TabControl1.Enabled(), "panel");
  for (int N = 1; N <= 8; ++N) Add(Window.A(N)->Enabled(), "A" + std::to_string(N));
  return On;
}
