/*
 * Measures the time since the game started in clock ticks and shows it in a message box as hours,
 * minutes and seconds.
 */
#include "ui/main_window/time_played.h"

#include "platform/clock.h"
#include "platform/host.h"
#include "platform/rtl.h"
#include "state/game_state.h"

std::string TimePlayedText(uint32_t Milliseconds) {
  const uint8_t Hours = static_cast<uint8_t>(Milliseconds / 3600000);
  // For 3,725,000 ms the hours are 1, the minutes 62 % 60 = 2 and the seconds 3725 % 60 = 5.
  const uint32_t Minutes = Milliseconds / 60000 % 60;
  const uint32_t Seconds = Milliseconds / 1000 % 60;
  return "Dnes si strávil u Brumy " + IntToStr(Hours) + " hodin, " + IntToStr(Minutes) + " minut a " +
         IntToStr(Seconds) + " sekund.";
}

void ShowTimePlayed() {
  // Unsigned difference: right across the tick counter's wrap.
  const uint32_t Played = Clock().TickCount() - State.GameStartTicks;
  Application->MessageBox(TimePlayedText(Played), "Konec", MB_ICONINFORMATION);
}
