// What the flip learns of a frame drawn after another: repeated, held with where it changed, or
// drawn as it came.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/draw/frame_repeat.h"

namespace {

// A frame as words: "F3" a fill with colour 3, "S5" a sprite of pattern 5 (32 pixels wide at
// 32 * 5), "T" a step that is not compared (text or a picture file), "?" the half-drawn frame
// looked at.
class TFrameRunner {
 public:
  // Draws the frame and flips it: what was drawn before the flip, the outcome, and where the
  // frame changed ("whole" when that is not known), in the same words.
  std::string Run(const std::string& Frame) {
    Drawn_.clear();
    std::istringstream Words(Frame);
    for (std::string Word; Words >> Word;) {
      const int Number = Word.size() > 1 ? std::stoi(Word.substr(1)) : 0;
      if (Word[0] == 'F') {
        Repeat.HoldFill(static_cast<TColor>(Number));
      } else if (Word[0] == 'S') {
        if (!Repeat.HoldSprite(Sprite(Number))) Draw_(TFrameStep{false, clBlack, Sprite(Number)});
      } else if (Word == "T") {
        Repeat.DrawUncompared(Draw_);
        Drawn_.push_back("T");
      } else {
        Repeat.DrawHeld(Draw_);
      }
    }
    std::vector<TFrameRect> Changed;
    const TFlipOutcome Outcome = Repeat.Flip(Changed);
    std::string Result = Join(Drawn_);
    Result += Result.empty() ? "" : " | ";
    if (Outcome == TFlipOutcome::Repeated) return Result + "repeated";
    if (Outcome == TFlipOutcome::Drawn) return Result + "drawn";
    std::vector<std::string> Where;
    for (const TFrameRect& Rect : Changed) Where.push_back("S" + std::to_string(Rect.X / 32));
    return Result + "held " + (Where.empty() ? "whole" : Join(Where));
  }

  TFrameRepeat Repeat;

 private:
  static TSpriteDraw Sprite(int Pattern) {
    TSpriteDraw Sprite;
    Sprite.Sheet = Sprite.Picture = "Teren";
    Sprite.Pattern = Pattern;
    Sprite.X = 32 * Pattern;
    Sprite.Width = Sprite.Height = 32;
    return Sprite;
  }
  static std::string Join(const std::vector<std::string>& Words) {
    std::string Joined;
    for (const std::string& Word : Words) Joined += (Joined.empty() ? "" : " ") + Word;
    return Joined;
  }

  std::vector<std::string> Drawn_;
  const TFrameRepeat::TDrawStep Draw_ = [this](const TFrameStep& Step) {
    Drawn_.push_back(Step.IsFill ? "F" + std::to_string(Step.FillColor) : "S" + std::to_string(Step.Sprite.Pattern));
  };
};

struct TRepeatCase {
  std::vector<std::string> FramesBefore;  // flipped one after another
  std::string Frame;
  std::string Expected;
};

const TRepeatCase RepeatCases[] = {
    {{}, "F0 S1 S2", "held whole"},                          // nothing known on screen
    {{"F0 S1 S2"}, "F0 S1 S2", "repeated"},                  // the same frame again
    {{"F0 S1 S2", "F0 S1 S2"}, "F0 S1 S2", "repeated"},      // and again
    {{"F0 S1 S2"}, "F0 S1 S3", "held S2 S3"},                // the last sprite differs
    {{"F0 S1 S2"}, "F0 S3 S4", "held S1 S3 S2 S4"},
    {{"F0 S1 S2"}, "F4 S1 S2", "held whole"},                // another fill colour
    {{"F0 S1 S2"}, "F0 S1", "held S2"},                      // shorter
    {{"F0 S1 S2"}, "F0 S1 S2 S3", "held S3"},                // longer
    {{"F0 S1 S2"}, "S1 S2", "S1 S2 | drawn"},                // drawn over the frame shown
    {{"F0 S1 S2"}, "F0 T S1 S2", "F0 T S1 S2 | drawn"},      // text in it
    {{"F0 S1 T"}, "F0 S1 T", "F0 S1 T | drawn"},             // a frame with text is not kept
    {{"F0 S1 T"}, "F0 S1", "held whole"},
    {{"S1 S2"}, "F0 S1 S2", "held whole"},                   // nor one without a fill
    {{"F0 S1 S2"}, "F0 S1 ? S2", "F0 S1 S2 | drawn"},        // looked at half-drawn
    {{"F0 S1 ? S2"}, "F0 S1 S2", "repeated"},                // and kept all the same
    {{"F0 S1 S2"}, "F0 S9 F0 S1 S2", "repeated"},            // a fill starts the frame again
    {{"F0 S1", "F0 S2"}, "F0 S1", "held S2 S1"},             // compared with the last one only
    {{"F0 S1", "F0 S2"}, "F0 S2", "repeated"},
};

TEST(FrameRepeatTest, TheFlipLearnsWhetherAndWhereTheFrameDiffersFromTheOneShown) {
  for (const TRepeatCase& Case : RepeatCases) {
    TFrameRunner Runner;
    for (const std::string& Before : Case.FramesBefore) Runner.Run(Before);
    EXPECT_EQ(Runner.Run(Case.Frame), Case.Expected) << Case.Frame;
  }
}

// Sprites First, First + 1, ... Count of them, after a fill.
std::string FrameOfSprites(int First, int Count) {
  std::string Frame = "F0";
  for (int Pattern = First; Pattern < First + Count; ++Pattern) Frame += " S" + std::to_string(Pattern);
  return Frame;
}

TEST(FrameRepeatTest, AFrameChangedInManyPlacesIsDrawnWhole) {
  TFrameRunner Runner;
  Runner.Run(FrameOfSprites(1, 16));
  std::string ThirtyTwo = "held";
  for (int Pattern = 1; Pattern <= 16; ++Pattern) ThirtyTwo += " S" + std::to_string(Pattern) + " S" + std::to_string(Pattern + 16);
  EXPECT_EQ(Runner.Run(FrameOfSprites(17, 16)), ThirtyTwo);
  EXPECT_EQ(Runner.Run(FrameOfSprites(40, 17)), "held whole");  // 34: more than clipping pays for
}

TEST(FrameRepeatTest, AfterTheBuffersChangeNoFrameIsTakenAsShown) {
  TFrameRunner Runner;
  Runner.Run("F0 S1");
  Runner.Repeat.Forget();
  EXPECT_EQ(Runner.Run("F0 S1"), "held whole");
}

}  // namespace
