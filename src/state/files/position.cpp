#include "state/files/position.h"

#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/name_match.h"
#include "platform/rtl.h"
#include "state/kinds.h"
#include "state/economy/living_standard.h"
#include "state/log.h"
#include "state/land/map_file.h"
#include "state/files/folder.h"
#include "state/files/logged_names.h"
#include "state/files/staging.h"
#include "state/files/save_progress.h"
#include "state/files/state_files/state_files.h"
#include "state/land/terrain.h"
#include "state/screen_door.h"

namespace {

constexpr const char* SaveCaption = "Uložení";

// The box of a folder that cannot be made for the position, with the cause under it.
void ShowCannotCreateFolder(const std::string& Name, const std::string& Reason) {
  WriteLog("Uložení hry se nezdařilo: " + Reason);
  Application->MessageBox("Nemohu vytvořit adresář \"" + Name +
                              "\"! Uložení nebylo provedeno! Zkuste změnit název pozice!\n" + Reason,
                          SaveCaption, MB_ICONERROR);
}

void ShowSaveFailure(const std::string& Name, const std::string& Reason) {
  WriteLog("Uložení hry se nezdařilo: " + Reason);
  Application->MessageBox(
      "Pozici \"" + Name +
          "\" se nepodařilo uložit! Uložení nebylo provedeno, dříve uložené pozice zůstaly beze změny.\n" +
          Reason,
      SaveCaption, MB_ICONERROR);
}

enum class TLoadFault { NoValidPosition, Disk };

// What a failure while reading the position says of it: a file missing, or one the game cannot
// have written (no system error), make it no valid position; anything else is the disk's fault.
TLoadFault FaultOfPosition(const EInOutError& Error) {
  const int Number = Error.ErrorNumber();
  return Number == 0 || Number == ENOENT || Number == EISDIR ? TLoadFault::NoValidPosition : TLoadFault::Disk;
}

// The cause is named under the box's text.
bool RefuseLoad(const std::string& Reason, TLoadFault Fault) {
  const std::string Text = Fault == TLoadFault::Disk ? "Uloženou hru se nepodařilo nahrát!"
                                                     : "V této složce se nenachází platná uložená pozice této hry!!!";
  Application->MessageBox(Text + "\n" + Reason, "Nemohu nahrát hru!", MB_ICONERROR);
  WriteLog(Reason);
  WriteLog("Nelze nahrát uložená hra!");
  return false;
}

// Names the game writes into Folder that a player's entry of another kind holds.
std::optional<std::string> NameTakenByPlayer(const std::string& Folder, const std::vector<std::string>& Written) {
  if (!DirectoryExists(Folder)) return std::nullopt;
  for (const std::string& Entry : PlayersEntries(Folder))
    for (const std::string& Name : Written)
      if (FoldCase(Entry) == FoldCase(Name)) return Entry;
  return std::nullopt;
}

// The empty folder the new position is written into, beside the old one; leftovers of saves cut
// short go first, the player's entries in them back to the position.
void PrepareNewFolder(const std::string& NewFolder, const std::string& Folder, const std::string& Name) {
  RemovePositionLeftover(OldPositionFolder(Name), Folder);
  RemovePositionLeftover(NewFolder, Folder);
  CreateDir(NewFolder);
}

void DiscardQuietly(const std::string& Folder, const std::string& Position) {
  try {
    RemovePositionLeftover(Folder, Position);
  } catch (const EInOutError& Error) {
    WriteLog(std::string("Nedokončenou pozici se nepodařilo odstranit: ") + Error.what());
  }
}

// The names of the files of a position of the running game.
std::vector<std::string> WrittenNames() {
  std::vector<std::string> Names;
  for (int Plot = 1; Plot <= State.PlotCount; ++Plot) Names.push_back("mapa" + IntToStr(Plot) + ".sav");
  for (const TStateFile& File : StateFiles) Names.push_back(File.Name);
  return Names;
}

// The plot maps (after which plot 1 is current) and the eleven state files, in their order, each
// on the disk before the folder may take the position's place.
void WritePosition(const std::string& Folder, const std::vector<std::string>& Names) {
  const TFreshFolder Fresh(Folder);
  SaveMapFile(Folder + "\\mapa", true);
  SetSaveProgressPosition(static_cast<int>(MapFileSize));  // where the maps leave the bar
  for (const TStateFile& File : StateFiles) File.Save(Folder + "\\" + File.Name, State);
  FlushFolder(Folder, Names);
}

// The checked position becomes the running game: the working maps first, since they may still
// fail to be written, then the state, showing plot 1.
void TakeOver(TStagedPosition&& Staged) {
  ReplaceWorkingMaps(Staged.Maps);
  // Tiles count from 1 and map bytes from 0, so tile 1 takes byte 0. Maps[0] is plot 1, so the
  // position must hold at least one plot.
  for (int Tile = 1; Tile <= TileCount; ++Tile) Staged.State.TerrainMap[Tile] = Staged.Maps[0][Tile - 1];
  Staged.State.CurrentPlot = 1;
  State = std::move(Staged.State);
}

void ShowLoadedStatusBar() {
  ShowStatusPanel(spYear, IntToStr(State.Year));
  ShowStatusPanel(spSeason, std::string(SeasonText[State.Season]));
  ShowStatusPanel(spMoney, IntToStr(State.Money));
  ShowStatusPanel(spCompanyValue, IntToStr(State.CompanyValue));
  ShowStatusPanel(spLivingStandard, IntToStr(GetLivingStandard()));
  // The 1 is fixed because TakeOver has just made plot 1 current.
  ShowStatusPanel(spPlots, "1/" + IntToStr(State.PlotCount));
  ShowStatusPanel(spFood, IntToStr(State.Food));
  ShowStatusPanel(spPlayerName, State.PlayerName);
  ShowStatusPanel(spCompanyName, State.CompanyName);
  ShowStatusPanel(spReligion, std::string(ReligionText[State.Religion]));
}

}  // namespace

bool SaveGameToSlot(const std::string& Name) {
  const std::optional<std::string> Folder = PositionFolder(Name);
  if (!Folder || !IsValidPositionName(Name)) {
    ShowCannotCreateFolder(Name, "Neplatné jméno pozice.");
    return false;
  }
  if (FileExists(*Folder)) {
    ShowCannotCreateFolder(Name, "Na místě složky pozice je soubor " + *Folder + ".");
    return false;
  }
  const std::string NewFolder = NewPositionFolder(Name);
  const std::vector<std::string> Names = WrittenNames();
  try {
    // What the game could not read back is not written at all.
    CheckStateForSave(State);
    if (const auto Taken = NameTakenByPlayer(*Folder, Names))
      throw EInOutError("Ve složce " + *Folder + " je " + *Taken + ", co není soubor hry, a hra to jméno potřebuje.");
  } catch (const EInOutError& Error) {
    ShowSaveFailure(Name, Error.what());
    return false;
  }
  try {
    PrepareNewFolder(NewFolder, *Folder, Name);
  } catch (const EInOutError& Error) {
    if (DirectoryExists(*Folder)) ShowSaveFailure(Name, Error.what());
    else ShowCannotCreateFolder(Name, Error.what());
    return false;
  }
  ShowSaveProgressBar();
  WriteLog("Začátek ukládání hry");
  SetSaveProgressPosition(0);
  const TGameState Before = State;
  try {
    const TLoggedAsFolder LoggedAsPosition(NewFolder, *Folder);
    WritePosition(NewFolder, Names);
    ReplacePositionFolder(NewFolder, *Folder);
  } catch (const EInOutError& Error) {
    State = Before;
    ReDrawMap();
    DiscardQuietly(NewFolder, *Folder);
    ShowSaveFailure(Name, Error.what());
    return false;
  }
  WriteLog("Hra byla uložena");
  ReDrawMap();
  ShowPlotsPanel();
  return true;
}

bool LoadGameFromSlot(const std::string& Name, const TLoadedGameStart& StartLoadedGame) {
  WriteLog("");
  WriteLog("ZAČÁTEK ULOŽENÉ HRY");
  WriteLog("-------------------");
  const std::optional<std::string> Folder = PositionFolder(Name);
  if (!Folder) return RefuseLoad("Neplatné jméno pozice: " + Name, TLoadFault::NoValidPosition);
  std::optional<TStagedPosition> Staged;
  try {
    Staged = StagePosition(*Folder, State);
  } catch (const EInOutError& Error) {
    return RefuseLoad(Error.what(), FaultOfPosition(Error));
  }
  try {
    TakeOver(std::move(*Staged));
  } catch (const EInOutError& Error) {
    return RefuseLoad(Error.what(), TLoadFault::Disk);
  }
  ShowLoadedStatusBar();
  // Plot 1 is already in TerrainMap, read with the position: nothing can fail once it stands.
  ReDrawMap();
  LogMapLoaded(WorkingMapFileName(1));
  if (StartLoadedGame) StartLoadedGame();
  return true;
}

void DeleteSavedPosition(const std::string& Name) {
  const std::optional<std::string> Folder = PositionFolder(Name);
  if (!Folder || !DirectoryExists(*Folder)) return;
  // Stops at the first gap: with maps 1, 2 and 4 on disk, map 4 stays, and the folder with it.
  for (int Plot = 1; FileExists(PositionMapFileName(*Folder, Plot)); ++Plot)
    DeleteFile(PositionMapFileName(*Folder, Plot));
  for (const TStateFile& File : StateFiles) {
    const std::string FileName = *Folder + "\\" + File.Name;
    if (FileExists(FileName)) DeleteFile(FileName);
  }
  // Files that do not belong to the position keep the folder alive.
  if (FolderEntries(*Folder).empty()) RemoveDir(*Folder);
  WriteLog("Uložená pozice hry byla smazána");
}
