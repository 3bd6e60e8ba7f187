// Which steps of a frame reach the canvas when the frame before it is on screen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/draw/frame_repeat.h"

namespace {

// A frame as words: "F3" a fill with colour 3, "S5" a sprite of pattern 5, "T" a step that is
// not compared (text or a picture file), "?" the half-drawn frame looked at.
class TFrameRunner {
 public:
  // Draws the frame and flips it; what reached the canvas, in the same words.
  std::string Run(const std::string& Frame) {
    Drawn_.clear();
    std::istringstream Words(Frame);
    for (std::string Word; Words >> Word;) {
      const int Number = Word.size() > 1 ? std::stoi(Word.substr(1)) : 0;
      if (Word[0] == 'F') {
        if (!Repeat.HoldFill(static_cast<TColor>(Number), Draw_)) Draw_(TFrameStep{true, static_cast<TColor>(Number), {}});
      } else if (Word[0] == 'S') {
        if (!Repeat.HoldSprite(Sprite(Number), Draw_)) Draw_(TFrameStep{false, clBlack, Sprite(Number)});
      } else if (Word == "T") {
        Repeat.DrawUncompared(Draw_);
        Drawn_.push_back("T");
      } else {
        Repeat.DrawHeld(Draw_);
      }
    }
    Repeated = Repeat.FlipRepeats(Draw_);
    std::string Joined;
    for (const std::string& Step : Drawn_) Joined += (Joined.empty() ? "" : " ") + Step;
    return Joined;
  }

  TFrameRepeat Repeat;
  bool Repeated = false;

 private:
  static TSpriteDraw Sprite(int Pattern) {
    TSpriteDraw Sprite;
    Sprite.Sheet = Sprite.Picture = "Teren";
    Sprite.Pattern = Pattern;
    Sprite.X = 32 * Pattern;
    return Sprite;
  }

  std::vector<std::string> Drawn_;
  const TFrameRepeat::TDrawStep Draw_ = [this](const TFrameStep& Step) {
    Drawn_.push_back(Step.IsFill ? "F" + std::to_string(Step.FillColor) : "S" + std::to_string(Step.Sprite.Pattern));
  };
};

struct TRepeatCase {
  std::vector<std::string> FramesBefore;  // flipped one after another
  std::string Frame;
  std::string Drawn;
  bool Repeated;
};

const TRepeatCase RepeatCases[] = {
    {{}, "F0 S1 S2", "F0 S1 S2", false},                    // nothing known on screen
    {{"F0 S1 S2"}, "F0 S1 S2", "", true},                   // the same frame again
    {{"F0 S1 S2", "F0 S1 S2"}, "F0 S1 S2", "", true},       // and again: still the one shown
    {{"F0 S1 S2"}, "F0 S1 S3", "F0 S1 S3", false},          // the last sprite differs
    {{"F0 S1 S2"}, "F4 S1 S2", "F4 S1 S2", false},          // another fill colour
    {{"F0 S1 S2"}, "F0 S1", "F0 S1", false},                // shorter
    {{"F0 S1 S2"}, "F0 S1 S2 S3", "F0 S1 S2 S3", false},    // longer
    {{"F0 S1 S2"}, "S1 S2", "S1 S2", false},                // drawn over the frame shown
    {{"F0 S1 S2"}, "F0 T S1 S2", "F0 T S1 S2", false},      // text in it
    {{"F0 S1 T"}, "F0 S1 T", "F0 S1 T", false},             // a frame with text is not kept
    {{"F0 S1 T"}, "F0 S1", "F0 S1", false},
    {{"S1 S2"}, "S1 S2", "S1 S2", false},                   // nor one without a fill
    {{"F0 S1 S2"}, "F0 S1 ? S2", "F0 S1 S2", false},        // looked at half-drawn
    {{"F0 S1 S2"}, "F0 S9 F0 S1 S2", "F0 S9", true},        // a fill starts the frame again
    {{"F0 S1", "F0 S2"}, "F0 S1", "F0 S1", false},          // compared with the last one only
    {{"F0 S1", "F0 S2"}, "F0 S2", "", true},
};

TEST(FrameRepeatTest, OnlyAFrameThatDiffersFromTheOneShownIsDrawn) {
  for (const TRepeatCase& Case : RepeatCases) {
    TFrameRunner Runner;
    for (const std::string& Before : Case.FramesBefore) Runner.Run(Before);
    EXPECT_EQ(Runner.Run(Case.Frame), Case.Drawn) << Case.Frame;
    EXPECT_EQ(Runner.Repeated, Case.Repeated) << Case.Frame;
  }
}

TEST(FrameRepeatTest, AfterTheBuffersChangeNoFrameIsTakenAsShown) {
  TFrameRunner Runner;
  Runner.Run("F0 S1");
  Runner.Repeat.Forget();
  EXPECT_EQ(Runner.Run("F0 S1"), "F0 S1");
  EXPECT_FALSE(Runner.Repeated);
}

}  // namespace
