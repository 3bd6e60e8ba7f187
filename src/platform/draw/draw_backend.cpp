/*
 * Supplies one shared backend whose operations do nothing; it is built on first use and its
 * address marks a view with none attached.
 */
#include "platform/draw/draw_backend.h"

namespace {
class TQuietDrawBackend : public TDrawBackend {
 public:
  void Fill(TColor) override {}
  void DrawPicture(const std::string&) override {}
  void DrawSprite(const TSpriteDraw&) override {}
  void TextOut(int, int, const std::string&, const TCanvasState&) override {}
  void ReleaseCanvas() override {}
  void Flip() override {}
};
}  // namespace

TDrawBackend& QuietDrawBackend() {
  static TQuietDrawBackend Backend;
  return Backend;
}
