#pragma once
// A full disk while the object lives: every write, close of a written file and new folder fails
// with ENOSPC, anywhere.
#include <cerrno>

#include "platform/disk_faults.h"

class TFullDisk {
 public:
  TFullDisk() { FailDiskSteps(dsNeedingRoom, ENOSPC, ""); }
  ~TFullDisk() { StopDiskFaults(); }
  TFullDisk(const TFullDisk&) = delete;
  TFullDisk& operator=(const TFullDisk&) = delete;
};
