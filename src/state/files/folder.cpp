#include "state/files/folder.h"


#include "platform/files.h"
#include "state/log.h"
#include "state/files/names.h"

namespace {

void MoveForeignEntries(const std::string& From, const std::string& To) {
  for (const std::string& Entry : FolderEntries(From))
    if (!IsPositionFileName(Entry)) RenameFile(From + "\\" + Entry, To + "\\" + Entry);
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
  if (FileExists(Path)) return DeleteFile(Path);
  if (!DirectoryExists(Path)) return;
  for (const TSearchRec& Found : FindFiles(Path + "\\*", faArchive)) DeleteFile(Path + "\\" + Found.Name);
  RemoveDir(Path);
}

void ReplacePositionFolder(const std::string& NewFolder, const std::string& Folder,
                           const std::string& OldFolder) {
  if (!DirectoryExists(Folder)) return RenameFile(NewFolder, Folder);
  RemoveLeftover(OldFolder);
  RenameFile(Folder, OldFolder);
  try {
    RenameFile(NewFolder, Folder);
  } catch (const EInOutError&) {
    RenameFile(OldFolder, Folder);
    throw;
  }
  // The new position stands; what is left of the old one must not undo the save.
  try {
    MoveForeignEntries(OldFolder, Folder);
    RemoveLeftover(OldFolder);
  } catch (const EInOutError& Error) {
    WriteLog(std::string("Původní pozici se nepodařilo odstranit: ") + Error.what());
  }
}
