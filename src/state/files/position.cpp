/*
 * Saves, loads and deletes named positions so that a failed save or load does not cost the player
 * anything. A save writes the maps and state files into a temporary folder, which
 * ReplacePositionFolder then puts in place; on failure the state copied beforehand comes back and
 * the temporary folder is discarded. A load goes the other way: StagePosition builds a checked
 * copy, and TakeOver makes it the running game. Disk and format errors travel as EInOutError up to
 * SaveGameToSlot and LoadGameFromSlot, which turn them into a message box, a log line and false.
 */
#include "state/files/position.h"

#include <optional>
#include <utility>

#include "platform/files.h"
#include "platform/host.h"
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

void ShowCannotCreateFolder(const std::string& Name) {
  Application->MessageBox(
      "Nemohu vytvořit adresář \"" + Name + "\"! Uložení nebylo provedeno! Zkuste změnit název pozice!",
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

// Returns false in every case, so LoadGameFromSlot can refuse and leave in one statement.
bool RefuseLoad(const std::string& Reason) {
  Application->MessageBox("V této složce se nenachází platná uložená pozice této hry!!!",
                          "Nemohu nahrát hru!", MB_ICONERROR);
  WriteLog(Reason);
  WriteLog("Nelze nahrát uložená hra!");
  return false;
}

// The empty folder the new position is written into, beside the old one.
bool PrepareNewFolder(const std::string& NewFolder) {
  try {
    // Remains of a save cut short would otherwise be in the way of CreateDir.
    RemoveLeftover(NewFolder);
    CreateDir(NewFolder);
    return true;
  } catch (const EInOutError&) {
    return false;
  }
}

// Runs while a failed save is being handled, so its own disk error is only logged; thrown on, it
// would hide the reason the player is to be shown.
void DiscardQuietly(const std::string& Folder) {
  try {
    RemoveLeftover(Folder);
  } catch (const EInOutError& Error) {
    WriteLog(std::string("Nedokončenou pozici se nepodařilo odstranit: ") + Error.what());
  }
}

// The plot maps (after which plot 1 is current) and the eleven state files, in their order.
void WritePosition(const std::string& Folder) {
  const TFreshFolder Fresh(Folder);
  SaveMapFile(Folder + "\\mapa", true);
  SetSaveProgressPosition(static_cast<int>(MapFileSize));  // where the maps leave the bar
  for (const TStateFile& File : StateFiles) File.Save(Folder + "\\" + File.Name, State);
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
  const std::string NewFolder = NewPositionFolder(Name);
  // PositionFolder also accepts names that only older positions may carry, so the stricter rule
  // for new names is asked separately. A plain file with the position's name would block the
  // folder. PrepareNewFolder comes last since it changes the disk, and runs only when the other
  // tests pass.
  if (!Folder || !IsValidPositionName(Name) || FileExists(*Folder) || !PrepareNewFolder(NewFolder)) {
    ShowCannotCreateFolder(Name);
    return false;
  }
  ShowSaveProgressBar();
  WriteLog("Začátek ukládání hry");
  SetSaveProgressPosition(0);
  // Writing the maps changes the current plot, so a failed save needs this copy to return to the
  // plot the player was on.
  const TGameState Before = State;
  try {
    // Lives until the try block ends, so the log lines of WritePosition show the final folder,
    // while those written in the handler show real paths again.
    const TLoggedAsFolder LoggedAsPosition(NewFolder, *Folder);
    WritePosition(NewFolder);
    ReplacePositionFolder(NewFolder, *Folder, OldPositionFolder(Name));
  } catch (const EInOutError& Error) {
    // Restored before the redraw, so the map shows the earlier plot again.
    State = Before;
    ReDrawMap();
    DiscardQuietly(NewFolder);
    ShowSaveFailure(Name, Error.what());
    return false;
  }
  WriteLog("Hra byla uložena");
  ReDrawMap();
  // After a successful save plot 1 stays current, so the panel has to follow the map.
  ShowPlotsPanel();
  return true;
}

bool LoadGameFromSlot(const std::string& Name, const TLoadedGameStart& StartLoadedGame) {
  WriteLog("");
  WriteLog("ZAČÁTEK ULOŽENÉ HRY");
  WriteLog("-------------------");
  const std::optional<std::string> Folder = PositionFolder(Name);
  if (!Folder) return RefuseLoad("Neplatné jméno pozice: " + Name);
  try {
    // Staging works on a copy of State, and TakeOver replaces State only after the working maps
    // are written, so an error from either step can be answered by a plain refusal.
    TakeOver(StagePosition(*Folder, State));
  } catch (const EInOutError& Error) {
    return RefuseLoad(Error.what());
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
