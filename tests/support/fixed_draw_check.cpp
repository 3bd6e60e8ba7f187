#include "support/fixed_draw_check.h"

#include <iterator>
#include <map>

#include <gtest/gtest.h>

#include "platform/rtl.h"

namespace {

struct TExpectedDraw {
  TFixedDraw Draw;
  bool Once;  // reseeded: used up by the first draw that reaches it
  bool Made = false;
};

// The fixing in force, by the state each of its draws leaves.
std::map<uint32_t, std::vector<TExpectedDraw>>& Expected() {
  static std::map<uint32_t, std::vector<TExpectedDraw>> Draws;
  return Draws;
}

std::string Named(int32_t Range) { return "Random(" + std::to_string(Range) + ")"; }

// The draw meant at a state: the first that is not a reseeded one already made.
TExpectedDraw* MeantAt(std::vector<TExpectedDraw>& Draws) {
  for (TExpectedDraw& Draw : Draws)
    if (!Draw.Once || !Draw.Made) return &Draw;
  return nullptr;
}

void CheckDraw(int32_t Range, int32_t Result) {
  const auto Found = Expected().find(RandSeed);
  if (Found == Expected().end()) return;
  TExpectedDraw* Meant = MeantAt(Found->second);
  if (!Meant) return;
  Meant->Made = true;
  if (Range != Meant->Draw.Range)
    ADD_FAILURE() << Named(Range) << " drawn (result " << Result << ") where the test fixed "
                  << Named(Meant->Draw.Range) << " = " << Meant->Draw.Value << " (" << Meant->Draw.Where << ")";
}

// A test may hold one fixing of each kind at a time.
enum class TFixings { Seeded, Reseeded, Both };

// Ends the fixings in force: each of their draws must have been made.
void EndFixings(TFixings Which) {
  for (auto Found = Expected().begin(); Found != Expected().end();) {
    std::vector<TExpectedDraw>& Draws = Found->second;
    for (auto Draw = Draws.begin(); Draw != Draws.end();) {
      if (Which != TFixings::Both && Draw->Once != (Which == TFixings::Reseeded)) {
        ++Draw;
        continue;
      }
      if (!Draw->Made)
        ADD_FAILURE() << "the test fixed " << Named(Draw->Draw.Range) << " = " << Draw->Draw.Value << " ("
                      << Draw->Draw.Where << "), but no such draw was made";
      Draw = Draws.erase(Draw);
    }
    Found = Draws.empty() ? Expected().erase(Found) : std::next(Found);
  }
}

class TFixedDrawListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    Expected().clear();
    SetDrawWatcher(&CheckDraw);
  }
  // End events reach the listeners last to first, so a failure added here still counts for the test.
  void OnTestEnd(const testing::TestInfo&) override {
    SetDrawWatcher(nullptr);
    EndFixings(TFixings::Both);
  }
};

const bool ListenerAdded = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new TFixedDrawListener);
  return true;
}();

}  // namespace

void ExpectFixedDraws(const std::vector<TFixedDraw>& Draws, bool Reseeded) {
  (void)ListenerAdded;
  EndFixings(Reseeded ? TFixings::Reseeded : TFixings::Seeded);
  for (const TFixedDraw& Draw : Draws) Expected()[Draw.StateAfter].push_back({Draw, Reseeded});
}
