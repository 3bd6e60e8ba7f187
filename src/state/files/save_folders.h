#pragma once

// Creates "Save" and "Save\Workdir" when they are missing, so that a new game always has its
// working directory.
void EnsureSaveFolders();
