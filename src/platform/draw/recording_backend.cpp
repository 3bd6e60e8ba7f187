/*
 * Turns each drawing call into a kind and a line of text, appended in call order; sprites and text
 * also keep their full arguments.
 */
#include "platform/draw/recording_backend.h"

std::vector<std::string> TRecordingDrawBackend::Lines() const {
  std::vector<std::string> Result;
  for (const TDrawCall& Call : Calls) Result.push_back(Call.Line);
  return Result;
}

// The sprite and canvas fields start at their defaults; callers that have either set it on the
// entry just added.
void TRecordingDrawBackend::Record(TDrawCall::TKind Kind, std::string Line) {
  Calls.push_back(TDrawCall{Kind, std::move(Line), {}, {}});
}

void TRecordingDrawBackend::Fill(TColor Color) { Record(TDrawCall::Fill, "fill " + std::to_string(Color)); }

void TRecordingDrawBackend::DrawPicture(const std::string& FileName) {
  Record(TDrawCall::Picture, "picture " + FileName);
}

void TRecordingDrawBackend::DrawSprite(const TSpriteDraw& Sprite) {
  Record(TDrawCall::Sprite, "sprite " + Sprite.Sheet + " " + std::to_string(Sprite.Pattern) + " at " +
                                std::to_string(Sprite.X) + "," + std::to_string(Sprite.Y));
  // Must directly follow Record, whose entry is the last one. The source rectangle and
  // transparency are kept only here, not in the line.
  Calls.back().SpriteDraw = Sprite;
}

void TRecordingDrawBackend::TextOut(int X, int Y, const std::string& Text, const TCanvasState& Canvas) {
  Record(TDrawCall::Text, "text " + std::to_string(X) + "," + std::to_string(Y) + " " + Text);
  Calls.back().Canvas = Canvas;
}

void TRecordingDrawBackend::ReleaseCanvas() { Record(TDrawCall::Release, "release"); }
void TRecordingDrawBackend::Flip() { Record(TDrawCall::Flip, "flip"); }
