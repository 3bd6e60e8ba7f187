// "children.sav": the five children's names, one line per slot; a free slot is an empty line.
#include <algorithm>

#include "state/files/logged_names.h"
#include "state/log.h"
#include "state/files/state_files/state_file_io.h"
#include "state/files/state_files/state_files.h"

void SaveChildNamesFile(const std::string& FileName, const TGameState& Source) {
  WriteStateLines(FileName, std::vector<std::string>(Source.ChildName.begin(), Source.ChildName.end()));
  WriteLog("Uloženo dítě do souboru " + LoggedFileName(FileName));
}

void LoadChildNamesFile(const std::string& FileName, TGameState& Target) {
  const std::vector<std::string> Lines = ReadStateLines(FileName, Target.ChildName.Count);
  std::copy(Lines.begin(), Lines.end(), Target.ChildName.begin());
  WriteLog("Nahráno dítě ze souboru " + FileName);
}
