#pragma once
// Where the map view's surface operations end up: the Qt backend paints them into a back buffer,
// the recording backend writes them down for tests, the quiet backend drops them.
#include <string>

#include "platform/controls/types.h"

struct TCanvasState {
  TFont Font;
  TColor PenColor = clBlack;
  TColor BrushColor = clWhite;  // the text cell behind TextOut is filled with it
};

// One sprite: the source rectangle of a pattern in a sheet, drawn with its top left at X, Y.
struct TSpriteDraw {
  std::string Sheet;    // the sheet's name in the image list ("Teren")
  std::string Picture;  // the sheet's picture name
  int Pattern = 0;
  int SourceX = 0, SourceY = 0, Width = 0, Height = 0;
  int X = 0, Y = 0;
  bool Transparent = false;       // pixels of TransparentColor are not drawn
  TColor TransparentColor = clWhite;

  bool operator==(const TSpriteDraw&) const = default;
};

class TDrawBackend {
 public:
  virtual ~TDrawBackend() = default;
  virtual void Fill(TColor Color) = 0;
  // The picture file at its own size with its top left at 0, 0. The file exists (the surface has
  // checked); one that cannot be read throws EInOutError.
  virtual void DrawPicture(const std::string& FileName) = 0;
  virtual void DrawSprite(const TSpriteDraw& Sprite) = 0;
  // Text with its cell's top left at X, Y, opaque on the brush colour.
  virtual void TextOut(int X, int Y, const std::string& Text, const TCanvasState& Canvas) = 0;
  // The canvas is done with for this frame.
  virtual void ReleaseCanvas() = 0;
  // Shows the finished back buffer.
  virtual void Flip() = 0;
};

// A backend that draws nothing (the map view before a real one is attached).
TDrawBackend& QuietDrawBackend();
