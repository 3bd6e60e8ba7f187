/*
 * Hooks the generator's draw watcher for the object's life. The watcher is a static function, so
 * Record reaches its object through RunningTrace and adds to the section opened last.
 */
#include "support/draw_trace.h"

#include <stdexcept>

namespace {

TDrawTrace* RunningTrace = nullptr;

}  // namespace

TDrawTrace::TDrawTrace() : Sections_(1) {
  if (RunningTrace) throw std::logic_error("a draw trace is already running");
  RunningTrace = this;
  Before_ = SetDrawWatcher(&TDrawTrace::Record);
}

TDrawTrace::~TDrawTrace() {
  // Unhooked first, since Record dereferences RunningTrace without a null check.
  SetDrawWatcher(Before_);
  RunningTrace = nullptr;
}

TDrawTrace* TDrawTrace::Running() { return RunningTrace; }

void TDrawTrace::BeginSection(const std::string& Name) { Sections_.push_back({Name, {}}); }

void TDrawTrace::Record(int32_t Range, int32_t Result) {
  RunningTrace->Sections_.back().Draws.push_back({Range, Result});
  if (RunningTrace->Before_) RunningTrace->Before_(Range, Result);
}
