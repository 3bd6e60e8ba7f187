/*
 * Ties each state file's name to its writer and reader in one table, so that callers can save or
 * load a position by walking it.
 */
#include "state/files/state_files/state_files.h"

namespace {

// Gives a writer that takes a const state the signature the table needs, as function pointer types
// must match exactly.
template <void (*Writer)(const std::string&, const TGameState&)>
void SaveFrom(const std::string& FileName, TGameState& Source) {
  Writer(FileName, Source);
}

}  // namespace

// SaveNewsFile goes in unwrapped because it changes its source, storing the counts in the lists.
const std::array<TStateFile, StateFileCount> StateFiles = {{
    {"animals.sav", SaveFrom<SaveAnimalsFile>, LoadAnimalsFile},
    {"family.sav", SaveFrom<SaveFamilyFile>, LoadFamilyFile},
    {"children.sav", SaveFrom<SaveChildNamesFile>, LoadChildNamesFile},
    {"buildings.sav", SaveFrom<SaveBuildingsFile>, LoadBuildingsFile},
    {"workers.sav", SaveFrom<SaveWorkersFile>, LoadWorkersFile},
    {"world.sav", SaveFrom<SaveWorldFile>, LoadWorldFile},
    {"news.sav", SaveNewsFile, LoadNewsFile},
    {"money.sav", SaveFrom<SaveMoneyFile>, LoadMoneyFile},
    {"company.sav", SaveFrom<SaveCompanyFile>, LoadCompanyFile},
    {"other1.sav", SaveFrom<SaveOther1File>, LoadOther1File},
    {"other2.sav", SaveFrom<SaveOther2File>, LoadOther2File},
}};
