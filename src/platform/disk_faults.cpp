/*
 * Keeps one armed fault and one step log in file-wide state, which DiskStepError consults and
 * updates before a disk step. Arming another fault replaces the old one and restarts its count,
 * but leaves the log alone.
 */
#include "platform/disk_faults.h"

#include "platform/name_match.h"

namespace {

struct TDiskFault {
  bool Set = false;
  int64_t Nth = 0;      // with Steps 0
  unsigned Steps = 0;   // every step of these kinds fails with Error
  int Error = 0;
  std::string Prefix;
  int64_t Counted = 0;
  bool Struck = false;
};

TDiskFault Fault;
bool Recording = false;
std::vector<TDiskStepRecord> Recorded;

}  // namespace

void FailDiskOperation(int64_t Nth, const std::string& Prefix) {
  Fault = {true, Nth, 0, 0, FoldCase(Prefix), 0, false};
}

void FailDiskSteps(unsigned Steps, int Error, const std::string& Prefix) {
  Fault = {true, 0, Steps, Error, FoldCase(Prefix), 0, false};
}

void StopDiskFaults() {
  Fault = {};
  Recording = false;
  Recorded.clear();
}

int64_t CountedDiskOperations() { return Fault.Counted; }

bool DiskFaultStruck() { return Fault.Struck; }

void RecordDiskSteps(bool On) {
  Recording = On;
  Recorded.clear();
}

const std::vector<TDiskStepRecord>& RecordedDiskSteps() { return Recorded; }

int DiskStepError(TDiskStep Step, const std::string& GamePath, int DiskError) {
  if (!Fault.Set || FoldCase(GamePath.substr(0, Fault.Prefix.size())) != Fault.Prefix) return 0;
  if (Recording) Recorded.push_back({Step, GamePath});
  ++Fault.Counted;
  if (Fault.Steps != 0) {
    if ((Fault.Steps & Step) == 0) return 0;
    Fault.Struck = true;
    return Fault.Error;
  }
  // With Nth = 3 the third step under the prefix gets DiskError and the fourth gets 0 again,
  // because Counted has moved past. Nth = 0 never matches, as Counted is at least 1 here.
  if (Fault.Counted != Fault.Nth) return 0;
  Fault.Struck = true;
  return DiskError;
}
