/*
 * Ties each state file's name to its save, load and check routines in one table, so that code can
 * walk the files without naming them.
 */
#include "state/files/state_files/state_files.h"

namespace {

// A pointer to a function taking a const state does not convert to the table's Save type, so this
// wraps such a writer. SaveNewsFile changes its Source and fits as it is.
template <void (*Writer)(const std::string&, const TGameState&)>
void SaveFrom(const std::string& FileName, TGameState& Source) {
  Writer(FileName, Source);
}

}  // namespace

const std::array<TStateFile, StateFileCount> StateFiles = {{
    {"animals.sav", SaveFrom<SaveAnimalsFile>, LoadAnimalsFile, CheckAnimalsFile},
    {"family.sav", SaveFrom<SaveFamilyFile>, LoadFamilyFile, CheckFamilyFile},
    {"children.sav", SaveFrom<SaveChildNamesFile>, LoadChildNamesFile, nullptr},
    {"buildings.sav", SaveFrom<SaveBuildingsFile>, LoadBuildingsFile, CheckBuildingsFile},
    {"workers.sav", SaveFrom<SaveWorkersFile>, LoadWorkersFile, CheckWorkersFile},
    {"world.sav", SaveFrom<SaveWorldFile>, LoadWorldFile, CheckWorldFile},
    {"news.sav", SaveNewsFile, LoadNewsFile, CheckNewsFile},
    {"money.sav", SaveFrom<SaveMoneyFile>, LoadMoneyFile, CheckMoneyFile},
    {"company.sav", SaveFrom<SaveCompanyFile>, LoadCompanyFile, nullptr},
    {"other1.sav", SaveFrom<SaveOther1File>, LoadOther1File, CheckOther1File},
    {"other2.sav", SaveFrom<SaveOther2File>, LoadOther2File, CheckOther2File},
}};

void CheckStateForSave(const TGameState& Source) {
  // Entries without a check are skipped, and the first refusal ends the walk by its exception.
  for (const TStateFile& File : StateFiles)
    if (File.Check) File.Check(File.Name, Source);
}
