#include "support/draw_trace.h"

#include <stdexcept>

#include "platform/rtl.h"

namespace {

TDrawTrace* RunningTrace = nullptr;

}  // namespace

TDrawTrace::TDrawTrace() : Sections_(1) {
  if (RunningTrace) throw std::logic_error("a draw trace is already running");
  RunningTrace = this;
  SetDrawWatcher(&TDrawTrace::Record);
}

TDrawTrace::~TDrawTrace() {
  SetDrawWatcher(nullptr);
  RunningTrace = nullptr;
}

TDrawTrace* TDrawTrace::Running() { return RunningTrace; }

void TDrawTrace::BeginSection(const std::string& Name) { Sections_.push_back({Name, {}}); }

void TDrawTrace::Record(int32_t Range, int32_t Result) { RunningTrace->Sections_.back().Draws.push_back({Range, Result}); }
