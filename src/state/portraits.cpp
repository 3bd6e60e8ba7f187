/*
 * Finds out how many numbered portrait files exist for the player and for partners, and stops the
 * start-up when the first of either series is missing. CountPortraits checks both first files
 * before it counts, using the same file name functions that callers use to load a picture.
 */
#include "state/portraits.h"

#include "platform/files.h"
#include "platform/host.h"
#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/log.h"

namespace {

const char* const PortraitFolder = "Bmp\\Lidi\\";

bool RequireFirstPortrait(const char* Letter) {
  const std::string Name = std::string(Letter) + "1.jpg";
  if (FileExists(PortraitFolder + Name)) return true;
  Application->MessageBox("V adresári \"Bmp\\Lidi\" se nenachází žádný obrázek se jménem \"" +
                              Name + "\". Program se ukončuje.",
                          "Fatální chyba!", MB_ICONERROR);
  WriteLog("Nenalezen soubor " + Name + "!");
  Application->Terminate();
  return false;
}

// The portraits 1, 2, ... up to the first one missing, at most 255 (the count is a byte).
uint8_t CountFrom(std::string (*FileName)(int)) {
  // The limit is tested before the file: a byte at 255 would wrap to 0 and the loop could run on
  // without end.
  uint8_t Count = 0;
  while (Count < 255 && FileExists(FileName(Count + 1))) ++Count;
  return Count;
}

}  // namespace

std::string PlayerPortraitFileName(int N) {
  return PortraitFolder + std::string("H") + IntToStr(N) + ".jpg";
}
std::string PartnerPortraitFileName(int N) {
  return PortraitFolder + std::string("M") + IntToStr(N) + ".jpg";
}

bool CountPortraits() {
  // Stays 0 when a required file is missing.
  State.PlayerPortraitCount = 0;
  // The second test is skipped when the first fails, so the player sees one fatal box at most.
  if (!RequireFirstPortrait("H") || !RequireFirstPortrait("M")) return false;
  State.PlayerPortraitCount = CountFrom(PlayerPortraitFileName);
  State.PartnerPortraitCount = CountFrom(PartnerPortraitFileName);
  // Too few partner portraits are only logged; the start-up goes on and the result is still true.
  if (State.PartnerPortraitCount < MinPartnerPortraits)
    WriteLog("Málo obrázků dívek: " + IntToStr(State.PartnerPortraitCount) +
             ", hledání dívky jich potřebuje " + IntToStr(MinPartnerPortraits));
  return true;
}
