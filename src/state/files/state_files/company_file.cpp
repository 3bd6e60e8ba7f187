// "company.sav": two lines, the player's name and the company's.
#include "state/files/logged_names.h"
#include "state/log.h"
#include "state/files/state_files/state_file_io.h"
#include "state/files/state_files/state_files.h"

void SaveCompanyFile(const std::string& FileName, const TGameState& Source) {
  // The order of the two lines is the format; LoadCompanyFile picks them by index.
  WriteStateLines(FileName, {Source.PlayerName, Source.CompanyName});
  WriteLog("Uložena společnost do souboru " + LoggedFileName(FileName));
}

void LoadCompanyFile(const std::string& FileName, TGameState& Target) {
  // ReadStateLines returns exactly two lines or throws, so both indexes exist and Target is
  // untouched when the file is too short.
  const std::vector<std::string> Lines = ReadStateLines(FileName, 2);
  Target.PlayerName = Lines[0];
  Target.CompanyName = Lines[1];
  WriteLog("Nahrána společnost ze souboru " + FileName);
}
