/*
 * Forwards surface and canvas calls to whichever backend the view holds. Surface and canvas keep a
 * reference to the view's own pointer, so a change of backend reaches them at once.
 */
#include "platform/draw/dxdraw.h"

#include "platform/controls/required_file.h"

void TDXCanvas::TextOut(int X, int Y, const std::string& Text) {
  Backend_->TextOut(X, Y, Text, TCanvasState{Font, Pen.Color, Brush.Color});
}

void TDXCanvas::Release() { Backend_->ReleaseCanvas(); }

void TDXSurface::Fill(TColor Color) { Backend_->Fill(Color); }

void TDXSurface::LoadPicture(const std::string& FileName) {
  RequireFile(FileName);
  Backend_->DrawPicture(FileName);
}

TDXDraw::TDXDraw(TComponent* Owner, std::string Name, TControl* Parent)
    : TControl(Owner, std::move(Name), Parent), Backend_(&QuietDrawBackend()), Surface_(Backend_) {}

void TDXDraw::Flip() { Backend_->Flip(); }

void TDXDraw::SetBackend(TDrawBackend* Backend) { Backend_ = Backend ? Backend : &QuietDrawBackend(); }

void TDXDraw::UserMouseMove(int X, int Y) {
  MouseInside_ = true;
  MouseX_ = X;
  MouseY_ = Y;
}

void TDXDraw::UserMouseLeave() {
  MouseInside_ = false;
  MouseX_ = -1;
  MouseY_ = -1;
}

void TDXDraw::UserClickAt(int X, int Y) {
  // The position is updated first, so a click handler that reads MouseX and MouseY sees the
  // clicked point.
  UserMouseMove(X, Y);
  Click();
}
