// The end of the game when the fiftieth year comes.
#include <array>
#include <string>

#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "turn/frame/game_contacts.h"
#include "turn/frame/phases.h"
#include "turn/frame/boxes.h"
#include "state/screen_door.h"

namespace {

// In the spring that opens year 50, shows the farewell texts one box at a time, writes three log
// lines and calls ShowGameOver; in every other quarter it returns at once. It relies on
// AdvanceCalendar having already run in the same turn.
constexpr int FinalYear = 50;

std::array<std::string, 11> ClosingStory() {
  return {
      "Už tu máme padesátý rok. Všechno se krásně rozjíždí...",
      "...takže jak se říká, v nejlepším se má přestat!",
      "No, teď si říkáte, jak to asi zakončím. Uvidíte:...",
      "Na tvoji Brumu shodily USA atomovou bombu. Bohužel nikdo z vás nepřežil.",
      "Nemyslíte, že to je hezké zakončení?...",
      "...Já také ne! Ale co se dá dělat?...",
      "...Třeba to doprogramovat! Třeba! Tak já se teda pokusím.",
      std::string("Podívejte se tak jednou za měsíc na stránky hry ") + GameWebAddress + "...",
      "\"Určitě\" tam naleznete vylepšení! Všechny námitky pište do konference...",
      std::string("...nebo na adresu ") + GameMailAddress + ", do předmětu napište \"Brumo\".",
      "Mnohokrát vám děkuji, že jste u této hry vydrželi až do konce. Nashledanou v dalších verzích!!!",
  };
}

}  // namespace

void EndGameAtYearFifty() {
  // Spring right after the calendar step means that the year has just turned.
  if (State.Season != ssSpring || State.Year != FinalYear) return;
  for (const std::string& Text : ClosingStory()) ShowInformation(Text, "Konec");
  WriteLog("");
  WriteLog("HRA BYLA PO 50 LETECH DOKONČENA!!!");
  WriteLog("");
  // Comes last, after the texts and the log. It takes the building list away, so GameIsRunning
  // turns false and RunQuarterTurn stops before phase 3.
  ShowGameOver();
}
