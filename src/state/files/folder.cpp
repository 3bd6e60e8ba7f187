/*
 * Puts a newly written position folder in the place of the saved one and clears away folders left
 * behind. The position functions sort entries by IsGamesFile: files it accepts may be deleted,
 * while the rest count as the player's and are moved along. A folder that still holds something
 * after the clearing is renamed, so its remaining contents survive.
 */
#include "state/files/folder.h"

#include <utility>

#include "platform/files.h"
#include "platform/rtl.h"
#include "state/log.h"
#include "state/files/names.h"

namespace {

std::string Inside(const std::string& Folder, const std::string& Name) { return Folder + "\\" + Name; }

std::string ParentOf(const std::string& Folder) { return Folder.substr(0, Folder.find_last_of('\\')); }

// A subfolder counts as the player's even if its name looks like a position file.
bool IsGamesFile(const TSearchRec& Entry) {
  return (Entry.Attr & faDirectory) == 0 && IsPositionFileName(Entry.Name);
}

std::vector<TSearchRec> EntriesOf(const std::string& Folder) {
  std::vector<TSearchRec> Entries = ListFolder(Inside(Folder, "*"), faDirectory);
  std::erase_if(Entries, [](const TSearchRec& Entry) { return Entry.Name == "." || Entry.Name == ".."; });
  return Entries;
}

// A folder that could not be emptied moves out of the way, to the first free name beside it.
void RemoveOrSetAside(const std::string& Folder) {
  if (FolderEntries(Folder).empty()) return RemoveDir(Folder);
  std::string Aside;
  // Aside starts empty, so the loop runs at least once; if "X.zbytek1" exists, "X.zbytek2" is
  // tried next.
  for (int N = 1; Aside.empty() || EntryKind(Aside) != TEntryKind::None; ++N) Aside = Folder + ".zbytek" + IntToStr(N);
  RenameFile(Folder, Aside);
  WriteLog("Nedokončená složka " + Folder + " odložena jako " + Aside);
}

void RemoveGamesFiles(const std::string& Folder) {
  for (const TSearchRec& Entry : EntriesOf(Folder))
    if (IsGamesFile(Entry)) DeleteFile(Inside(Folder, Entry.Name));
}

}  // namespace

std::vector<std::string> FolderEntries(const std::string& Folder) {
  std::vector<std::string> Names;
  for (const TSearchRec& Found : FindFiles(Inside(Folder, "*"), faDirectory))
    if (Found.Name != "." && Found.Name != "..") Names.push_back(Found.Name);
  return Names;
}

std::vector<std::string> PlayersEntries(const std::string& Folder) {
  std::vector<std::string> Names;
  for (TSearchRec& Entry : EntriesOf(Folder))
    if (!IsGamesFile(Entry)) Names.push_back(std::move(Entry.Name));
  return Names;
}

std::string NewPositionFolder(const std::string& Name) { return "Save\\.ukladani." + Name; }

std::string OldPositionFolder(const std::string& Name) { return "Save\\.puvodni." + Name; }

void RemoveLeftover(const std::string& Path) {
  const TEntryKind Kind = EntryKind(Path);
  if (Kind == TEntryKind::File) return DeleteFile(Path);
  if (Kind != TEntryKind::Directory) return;
  for (const TSearchRec& Found : ListFolder(Inside(Path, "*"), faArchive)) DeleteFile(Inside(Path, Found.Name));
  RemoveOrSetAside(Path);
}

// Returns stranded player's entries to Folder, such as those moved by ReplacePositionFolder before
// a swap that never happened.
void RemovePositionLeftover(const std::string& Leftover, const std::string& Folder) {
  const TEntryKind Kind = EntryKind(Leftover);
  if (Kind == TEntryKind::File) return DeleteFile(Leftover);
  if (Kind != TEntryKind::Directory) return;
  RemoveGamesFiles(Leftover);
  // An entry whose name is already taken in Folder stays in the leftover, as do all of them when
  // Folder does not exist; the leftover is then set aside instead of removed.
  if (DirectoryExists(Folder))
    for (const std::string& Name : PlayersEntries(Leftover))
      if (EntryKind(Inside(Folder, Name)) == TEntryKind::None) RenameFile(Inside(Leftover, Name), Inside(Folder, Name));
  RemoveOrSetAside(Leftover);
}

// The files are flushed before the folder that lists them.
void FlushFolder(const std::string& Folder, const std::vector<std::string>& Files) {
  for (const std::string& Name : Files) FlushToDisk(Inside(Folder, Name));
  FlushToDisk(Folder);
}

void ReplacePositionFolder(const std::string& NewFolder, const std::string& Folder) {
  if (!DirectoryExists(Folder)) {
    RenameFile(NewFolder, Folder);
  } else {
    const std::vector<std::string> Players = PlayersEntries(Folder);
    // The player's entries move before the exchange, so they are already inside the folder that
    // takes over the name.
    for (const std::string& Name : Players) RenameFile(Inside(Folder, Name), Inside(NewFolder, Name));
    if (!Players.empty()) {
      FlushToDisk(Folder);
      FlushToDisk(NewFolder);
    }
    // From here on the path NewFolder names the old position, which is why the clean-up below
    // works on NewFolder.
    ExchangePaths(NewFolder, Folder);
  }
  // The new position stands; what follows must not undo the save. A swap not yet on the disk
  // comes back after a power cut as the old position, which is whole.
  try {
    RespellEntry(Folder, Folder.substr(Folder.find_last_of('\\') + 1));  // the name as typed
    FlushToDisk(ParentOf(Folder));
  } catch (const EInOutError& Error) {
    WriteLog(std::string("Uložení pozice se nepodařilo zapsat na disk: ") + Error.what());
  }
  // After a plain rename nothing is left under this path.
  if (!DirectoryExists(NewFolder)) return;
  try {
    RemoveGamesFiles(NewFolder);
    RemoveOrSetAside(NewFolder);
  } catch (const EInOutError& Error) {
    WriteLog(std::string("Původní pozici se nepodařilo odstranit: ") + Error.what());
  }
}
