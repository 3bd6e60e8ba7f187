#pragma once
// A failing disk on demand, for the tests that prove saves and loads whole at every fault. Each
// file call counts as one operation per step that touches the disk (opening, reading, writing,
// closing, flushing, listing, making, removing, renaming). A fault makes the chosen steps on paths
// under a given folder fail as the disk would, with the effects such a failure has (a file opened
// for writing stays truncated). Without a fault set nothing changes.
#include <cstdint>
#include <string>
#include <vector>

enum TDiskStep : unsigned {
  dsOpen = 1u << 0,    // a file opened for reading
  dsCreate = 1u << 1,  // a file opened for writing (made or truncated)
  dsRead = 1u << 2,
  dsWrite = 1u << 3,
  dsClose = 1u << 4,   // a written file closed: where a full disk may show only then
  dsFlush = 1u << 5,   // a file or folder forced out to the disk
  dsList = 1u << 6,
  dsMakeFolder = 1u << 7,
  dsRemove = 1u << 8,  // a file deleted or an empty folder removed
  dsRename = 1u << 9,  // a move or an exchange, counted on its first path
};
// Steps that need room on the disk, and steps that change a folder's entries.
inline constexpr unsigned dsNeedingRoom = dsWrite | dsClose | dsMakeFolder;
inline constexpr unsigned dsChangingFolders = dsCreate | dsMakeFolder | dsRemove | dsRename;

// The Nth operation (1 = the next) on a game path beginning with Prefix (letter case aside) fails
// with the error its step meets on a full or failing disk; operations on other paths are neither
// counted nor failed. Nth = 0 only counts.
void FailDiskOperation(int64_t Nth, const std::string& Prefix);
// Every step of the kinds in Steps on a path under Prefix fails with the system error Error
// (ENOSPC with dsNeedingRoom: a full disk; EACCES with dsChangingFolders: a folder that cannot be
// written).
void FailDiskSteps(unsigned Steps, int Error, const std::string& Prefix);
void StopDiskFaults();
// Operations on paths under the prefix counted since the fault was set.
int64_t CountedDiskOperations();
// Whether the fault has struck since it was set.
bool DiskFaultStruck();

// While recording, every step on a path under the prefix of the fault set (FailDiskOperation(0,
// "") counts all) is noted in order.
struct TDiskStepRecord {
  TDiskStep Step;
  std::string GamePath;
};
void RecordDiskSteps(bool Recording);
const std::vector<TDiskStepRecord>& RecordedDiskSteps();

// Called by the file calls before each step: the error number the step is to fail with, or 0.
// DiskError is what the step meets on a failing disk.
int DiskStepError(TDiskStep Step, const std::string& GamePath, int DiskError);
