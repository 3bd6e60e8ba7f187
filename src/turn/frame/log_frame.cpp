// The log lines that open and close a turn, the closing refresh and the naming lock.
#include <string>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "turn/frame/phases.h"
#include "state/screen_door.h"

void WriteQuarterLogHeader() {
  WriteLog("");
  WriteLog("ROK: " + IntToStr(State.Year) + " OBDOBÍ: " + std::string(SeasonHeadingText[State.Season]));
  WriteLog("");
}

void WriteQuarterLogFooter() {
  WriteLog("Stav peněz: " + IntToStr(State.Money) + " Kč");
  WriteLog("Stav jídla: " + IntToStr(State.Food) + " ks");
  WriteLog("Hodnota podniku: " + IntToStr(State.CompanyValue) + " Kč");
  WriteLog("KONEC ZÁPISU Z PŘECHODU ČTVRTLETÍ");
  RefreshScreen();
  LockGameWhileChildIsNamed();
}
