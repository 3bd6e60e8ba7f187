#pragma once
// The eleven state files of a saved position. Each routine takes the full file name. A writer
// creates or overwrites its file, steps the save progress once per record or line and logs; a
// reader refuses a file that the writer cannot have made (EInOutError) and logs when it has read.
// A refused file may leave Target partly read: a load reads into a staging copy of the state.
#include <array>
#include <string>
#include <vector>

#include "state/files/state_files/field_ranges.h"

#include "state/game_state.h"

void SaveAnimalsFile(const std::string& FileName, const TGameState& Source = State);
void LoadAnimalsFile(const std::string& FileName, TGameState& Target = State);

void SaveFamilyFile(const std::string& FileName, const TGameState& Source = State);
void LoadFamilyFile(const std::string& FileName, TGameState& Target = State);

void SaveChildNamesFile(const std::string& FileName, const TGameState& Source = State);
void LoadChildNamesFile(const std::string& FileName, TGameState& Target = State);

// The reader makes a new building list of the file's records; the file holds at least the house.
void SaveBuildingsFile(const std::string& FileName, const TGameState& Source = State);
void LoadBuildingsFile(const std::string& FileName, TGameState& Target = State);

void SaveWorkersFile(const std::string& FileName, const TGameState& Source = State);
void LoadWorkersFile(const std::string& FileName, TGameState& Target = State);

void SaveWorldFile(const std::string& FileName, const TGameState& Source = State);
void LoadWorldFile(const std::string& FileName, TGameState& Target = State);

// Both leave each topic's element 0 holding the topic's count of items.
void SaveNewsFile(const std::string& FileName, TGameState& Source = State);
void LoadNewsFile(const std::string& FileName, TGameState& Target = State);

void SaveMoneyFile(const std::string& FileName, const TGameState& Source = State);
void LoadMoneyFile(const std::string& FileName, TGameState& Target = State);

void SaveCompanyFile(const std::string& FileName, const TGameState& Source = State);
void LoadCompanyFile(const std::string& FileName, TGameState& Target = State);

void SaveOther1File(const std::string& FileName, const TGameState& Source = State);
void LoadOther1File(const std::string& FileName, TGameState& Target = State);

void SaveOther2File(const std::string& FileName, const TGameState& Source = State);
void LoadOther2File(const std::string& FileName, TGameState& Target = State);

// The checks a save runs before anything is written: each refuses, naming the file and the field,
// a value that the file's reader would refuse (EInOutError).
void CheckAnimalsFile(const std::string& FileName, const TGameState& Source);
void CheckFamilyFile(const std::string& FileName, const TGameState& Source);
void CheckBuildingsFile(const std::string& FileName, const TGameState& Source);
void CheckWorkersFile(const std::string& FileName, const TGameState& Source);
void CheckWorldFile(const std::string& FileName, const TGameState& Source);
void CheckNewsFile(const std::string& FileName, const TGameState& Source);
void CheckMoneyFile(const std::string& FileName, const TGameState& Source);
void CheckOther1File(const std::string& FileName, const TGameState& Source);
void CheckOther2File(const std::string& FileName, const TGameState& Source);

// The eleven files in the order of every save and load. The text files have no check: any line
// that a name field holds reads back.
struct TStateFile {
  const char* Name;
  void (*Save)(const std::string& FileName, TGameState& Source);
  void (*Load)(const std::string& FileName, TGameState& Target);
  void (*Check)(const std::string& FileName, const TGameState& Source);
};
inline constexpr int StateFileCount = 11;
extern const std::array<TStateFile, StateFileCount> StateFiles;

// Every file's check on Source, in the order of the files.
void CheckStateForSave(const TGameState& Source);

// The range of each record of the files of fixed layout, in order; a flag's entry is null.
std::vector<const TFieldRange*> AnimalsFileFields();
std::vector<const TFieldRange*> FamilyFileFields();
std::vector<const TFieldRange*> WorkersFileFields();
std::vector<const TFieldRange*> WorldFileFields();
std::vector<const TFieldRange*> MoneyFileFields();
std::vector<const TFieldRange*> Other1FileFields();
std::vector<const TFieldRange*> Other2FileFields();
