#pragma once
// A drawing backend that writes down every call, for tests.
#include <string>
#include <vector>

#include "platform/draw/draw_backend.h"

struct TDrawCall {
  enum TKind { Fill, Picture, Sprite, Text, Release, Flip } Kind;
  // The call as one line: "fill 0", "picture Animace\Logo1.jpg", "sprite Teren 5 at 32,0",
  // "text 0,369 Some line", "release", "flip". Colours are decimal.
  std::string Line;
  TSpriteDraw SpriteDraw;  // for Sprite
  TCanvasState Canvas;     // for Text
};

class TRecordingDrawBackend : public TDrawBackend {
 public:
  std::vector<TDrawCall> Calls;

  // The Line of every call in order.
  std::vector<std::string> Lines() const;
  void Clear() { Calls.clear(); }

  void Fill(TColor Color) override;
  void DrawPicture(const std::string& FileName) override;
  void DrawSprite(const TSpriteDraw& Sprite) override;
  void TextOut(int X, int Y, const std::string& Text, const TCanvasState& Canvas) override;
  void ReleaseCanvas() override;
  void Flip() override;

 private:
  void Record(TDrawCall::TKind Kind, std::string Line);
};
