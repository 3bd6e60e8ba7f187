#pragma once
// The main window showing the game screen as a started game leaves it for the state that
// SetUpNewGameState made. Header-only, so that the benchmark can use it too.
#include <string>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/economy/living_standard.h"
#include "ui/main_window/form1.h"

inline void ShowGameScreen(TForm1& Window) {
  Window.GroupBox1.Show();
  Window.TabControl1.Show();
  Window.StatusBar1.Show();
  Window.DXDraw1.SetPopupMenu(&Window.PopupMenu1);
  Window.A2.SetEnabled(State.PlotCount >= 2);
  const std::string Panels[] = {IntToStr(State.Year),         std::string(SeasonText[State.Season]),
                                IntToStr(State.Money),        IntToStr(State.CompanyValue),
                                IntToStr(GetLivingStandard()),
                                IntToStr(State.CurrentPlot) + "/" + IntToStr(State.PlotCount),
                                IntToStr(State.Food),         State.PlayerName,
                                State.CompanyName,            std::string(ReligionText[State.Religion])};
  for (int Panel = 0; Panel < 10; ++Panel) Window.StatusBar1.Panels(Panel).SetText(Panels[Panel]);
}
