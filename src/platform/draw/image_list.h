#pragma once
// Named sprite sheets. Each sheet is one picture cut into equal patterns, numbered row by row
// from the top left: pattern = row * patterns per row + column.
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/component.h"
#include "platform/controls/types.h"

class TDXSurface;
class TDXDraw;

struct TSpriteSheet {
  std::string Name;         // "Teren"
  std::string PictureName;  // what the backend loads
  int PatternWidth = 0, PatternHeight = 0;
  int Width = 0, Height = 0;  // the whole picture
  bool Transparent = false;
  TColor TransparentColor = clWhite;

  int PatternsPerRow() const;
  int PatternCount() const;
  // Draws the pattern with its top left at X, Y; a pattern outside the sheet draws nothing.
  void Draw(TDXSurface& Surface, int X, int Y, int Pattern) const;
};

class TDXImageList : public TComponent {
 public:
  using TComponent::TComponent;

  // Appends a sheet; sheets are addressed by position in the order added.
  TSpriteSheet& Add(const TSpriteSheet& Sheet);
  int Count() const { return static_cast<int>(Sheets_.size()); }
  // Index outside 0..Count-1 throws std::out_of_range.
  TSpriteSheet& Items(int Index);
  const TSpriteSheet& Items(int Index) const;
  // The sheet of that name (ASCII case ignored), nullptr if none.
  const TSpriteSheet* Find(const std::string& Name) const;

  TDXDraw* DXDraw() const { return DXDraw_; }  // the view the sheets are drawn on
  void SetDXDraw(TDXDraw* Value) { DXDraw_ = Value; }

 private:
  std::vector<std::unique_ptr<TSpriteSheet>> Sheets_;  // references stay valid as sheets are added
  TDXDraw* DXDraw_ = nullptr;
};
