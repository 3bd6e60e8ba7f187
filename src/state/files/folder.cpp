/*
 * Swaps a finished position folder into place by renaming, so the old position is still whole on
 * disk until the new one stands. ReplacePositionFolder sets the old folder aside, renames the new
 * one in, and only then lets ClearOldPosition empty the old one. A failure before that point goes
 * to the caller, a later one is only logged.
 */
#include "state/files/folder.h"

#include <utility>

#include "platform/files.h"
#include "state/log.h"
#include "state/files/names.h"

namespace {

void RemoveFolderOf(const std::string& Path, const std::vector<TSearchRec>& Files) {
  for (const TSearchRec& Found : Files) DeleteFile(Path + "\\" + Found.Name);
  RemoveDir(Path);
}

// The old position's folder, listed once: files of other kinds move over into the new position,
// then the rest of it goes.
void ClearOldPosition(const std::string& OldFolder, const std::string& Folder) {
  std::vector<TSearchRec> PositionFiles;
  for (TSearchRec& Entry : FindFiles(OldFolder + "\\*", faDirectory)) {
    if (Entry.Name == "." || Entry.Name == "..") continue;
    // This rename carries a foreign file or subfolder over whole, so it is not lost with the old
    // folder.
    if (!IsPositionFileName(Entry.Name)) RenameFile(OldFolder + "\\" + Entry.Name, Folder + "\\" + Entry.Name);
    else if ((Entry.Attr & faDirectory) == 0) PositionFiles.push_back(std::move(Entry));
  }
  RemoveFolderOf(OldFolder, PositionFiles);
}

}  // namespace

std::vector<std::string> FolderEntries(const std::string& Folder) {
  std::vector<std::string> Names;
  for (const TSearchRec& Found : FindFiles(Folder + "\\*", faDirectory))
    if (Found.Name != "." && Found.Name != "..") Names.push_back(Found.Name);
  return Names;
}

std::string NewPositionFolder(const std::string& Name) { return "Save\\.ukladani." + Name; }

std::string OldPositionFolder(const std::string& Name) { return "Save\\.puvodni." + Name; }

void RemoveLeftover(const std::string& Path) {
  const TEntryKind Kind = EntryKind(Path);
  // When nothing stands at Path neither test matches and the call does nothing.
  if (Kind == TEntryKind::File) return DeleteFile(Path);
  if (Kind == TEntryKind::Directory) RemoveFolderOf(Path, FindFiles(Path + "\\*", faArchive));
}

void ReplacePositionFolder(const std::string& NewFolder, const std::string& Folder,
                           const std::string& OldFolder) {
  // With no old position there is nothing to set aside or bring back.
  if (!DirectoryExists(Folder)) return RenameFile(NewFolder, Folder);
  // Remains of an earlier save under this name would block the rename that follows.
  RemoveLeftover(OldFolder);
  RenameFile(Folder, OldFolder);
  try {
    RenameFile(NewFolder, Folder);
  } catch (const EInOutError&) {
    // Puts the old position back under its own name before the caller hears of the failure.
    RenameFile(OldFolder, Folder);
    throw;
  }
  // The new position stands; what is left of the old one must not undo the save.
  try {
    ClearOldPosition(OldFolder, Folder);
  } catch (const EInOutError& Error) {
    WriteLog(std::string("Původní pozici se nepodařilo odstranit: ") + Error.what());
  }
}
