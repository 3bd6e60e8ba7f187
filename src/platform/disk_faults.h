#pragma once
// A failing disk on demand, for the tests that prove saves and loads whole at every fault. Each
// file call counts as one operation per step that touches the disk (opening, reading, writing,
// closing, listing, making, removing, renaming); when a fault is set, the chosen operation on a
// path under the given folder fails as a full disk would, with the effects such a failure has
// (a file opened for writing stays truncated). Without a fault set nothing changes.
#include <cstdint>
#include <string>

// The Nth operation (1 = the next) on a game path beginning with Prefix (letter case aside) fails;
// operations on other paths are neither counted nor failed.
void FailDiskOperation(int64_t Nth, const std::string& Prefix);
void StopDiskFaults();
// Operations on paths under the prefix counted since the fault was set.
int64_t CountedDiskOperations();
// Whether the fault has struck since it was set.
bool DiskFaultStruck();

// Called by the file calls before each step: true when this step is to fail.
bool DiskOperationFails(const std::string& GamePath);
