/*
 * Creates the parent folder before the working folder inside it.
 */
#include "state/files/save_folders.h"

#include "platform/files.h"

void EnsureSaveFolders() {
  for (const char* Folder : {"Save", "Save\\Workdir"}) {
    if (!DirectoryExists(Folder)) CreateDir(Folder);
  }
}
