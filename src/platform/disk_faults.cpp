/*
 * Counts matching disk operations against one armed fault, kept in a single record for the whole
 * program, and makes one of them fail.
 */
#include "platform/disk_faults.h"

#include "platform/name_match.h"

namespace {

struct TDiskFault {
  bool Set = false;
  int64_t Nth = 0;
  std::string Prefix;
  int64_t Counted = 0;
  bool Struck = false;
};

TDiskFault Fault;

}  // namespace

void FailDiskOperation(int64_t Nth, const std::string& Prefix) { Fault = {true, Nth, FoldCase(Prefix), 0, false}; }

void StopDiskFaults() { Fault = {}; }

int64_t CountedDiskOperations() { return Fault.Counted; }

bool DiskFaultStruck() { return Fault.Struck; }

bool DiskOperationFails(const std::string& GamePath) {
  if (!Fault.Set || FoldCase(GamePath.substr(0, Fault.Prefix.size())) != Fault.Prefix) return false;
  // The count equals Nth only once: with Nth 3 the third matching operation fails, and later ones
  // succeed but are still counted.
  if (++Fault.Counted != Fault.Nth) return false;
  Fault.Struck = true;
  return true;
}
