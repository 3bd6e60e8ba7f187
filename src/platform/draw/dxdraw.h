#pragma once
// The map view: a control with a drawing surface. Every surface operation goes to the view's
// drawing backend (quiet until one is attached).
#include <string>

#include "platform/controls/control.h"
#include "platform/draw/draw_backend.h"

struct TPen {
  TColor Color = clBlack;
};
struct TBrush {
  TColor Color = clWhite;
};

// The drawing canvas of a surface: set Font, Pen and Brush, then write text.
class TDXCanvas {
 public:
  explicit TDXCanvas(TDrawBackend*& Backend) : Backend_(Backend) {}
  TFont Font;
  TPen Pen;
  TBrush Brush;
  // Text with an opaque cell in the brush colour.
  void TextOut(int X, int Y, const std::string& Text);
  void Release();

 private:
  TDrawBackend*& Backend_;
};

class TDXSurface {
 public:
  explicit TDXSurface(TDrawBackend*& Backend) : Backend_(Backend), Canvas_(Backend) {}
  void Fill(TColor Color);
  // Loads a picture file onto the surface. A missing file throws EInOutError (nothing is drawn).
  void LoadPicture(const std::string& FileName);
  TDXCanvas& Canvas() { return Canvas_; }
  TDrawBackend& Backend() { return *Backend_; }
  // No view attached: whatever is drawn goes nowhere.
  bool Quiet() const { return Backend_ == &QuietDrawBackend(); }

 private:
  TDrawBackend*& Backend_;
  TDXCanvas Canvas_;
};

class TDXDraw : public TControl {
 public:
  TDXDraw(TComponent* Owner, std::string Name, TControl* Parent = nullptr);

  TDXSurface& Surface() { return Surface_; }
  // Shows the finished back buffer.
  void Flip();
  // Not owned; nullptr brings back the quiet backend.
  void SetBackend(TDrawBackend* Backend);
  TDrawBackend& Backend() { return *Backend_; }

  // The mouse inside the view, in view coordinates; the host reports moves and leaving.
  void UserMouseMove(int X, int Y);
  void UserMouseLeave();
  bool MouseInside() const { return MouseInside_; }
  int MouseX() const { return MouseX_; }  // last position; -1 after the mouse left
  int MouseY() const { return MouseY_; }
  // A left click at a view position: the mouse moves there, then Click().
  void UserClickAt(int X, int Y);

 private:
  TDrawBackend* Backend_;
  TDXSurface Surface_;
  bool MouseInside_ = false;
  int MouseX_ = -1, MouseY_ = -1;
};
