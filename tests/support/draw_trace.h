#pragma once
// Every draw of the generator while a trace lives, with its range and result, in the sections a
// test opens as it goes (one for each phase of a turn, for instance). One trace at a time; each
// draw still reaches the watcher that was there before (the check of a test's fixed draws).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl.h"

struct TTracedDraw {
  int32_t Range;
  int32_t Result;
};

struct TDrawSection {
  std::string Name;
  std::vector<TTracedDraw> Draws;
};

class TDrawTrace {
 public:
  // Starts with one unnamed section for the draws made before the first one opened.
  TDrawTrace();
  ~TDrawTrace();
  TDrawTrace(const TDrawTrace&) = delete;
  TDrawTrace& operator=(const TDrawTrace&) = delete;

  // The trace that is watching, or nullptr.
  static TDrawTrace* Running();
  void BeginSection(const std::string& Name);
  const std::vector<TDrawSection>& Sections() const { return Sections_; }

 private:
  static void Record(int32_t Range, int32_t Result);
  std::vector<TDrawSection> Sections_;
  TDrawWatcher Before_ = nullptr;
};
