/*
 * Cuts a sheet's picture into a grid of equal patterns, passes the chosen cell to the surface's
 * backend as a source rectangle, and keeps sheets in a list reached by index or name.
 */
#include "platform/draw/image_list.h"

#include <stdexcept>

#include "platform/draw/dxdraw.h"

// Only whole patterns count: a picture 100 wide with patterns of 32 has 3 per row.
int TSpriteSheet::PatternsPerRow() const { return PatternWidth > 0 ? Width / PatternWidth : 0; }

int TSpriteSheet::PatternCount() const {
  return PatternHeight > 0 ? PatternsPerRow() * (Height / PatternHeight) : 0;
}

void TSpriteSheet::Draw(TDXSurface& Surface, int X, int Y, int Pattern) const {
  // A map frame is a sprite per tile: none is put together for a view that is not there.
  if (Surface.Quiet() || Pattern < 0 || Pattern >= PatternCount()) return;
  // The range check above also rules out a row length of zero, which would break this division.
  // With 4 per row, pattern 6 is row 1, column 2.
  int Row = Pattern / PatternsPerRow(), Column = Pattern % PatternsPerRow();
  Surface.Backend().DrawSprite(TSpriteDraw{Name, PictureName, Pattern, Column * PatternWidth, Row * PatternHeight,
                                           PatternWidth, PatternHeight, X, Y, Transparent, TransparentColor});
}

TSpriteSheet& TDXImageList::Add(const TSpriteSheet& Sheet) {
  Sheets_.push_back(std::make_unique<TSpriteSheet>(Sheet));
  return *Sheets_.back();
}

TSpriteSheet& TDXImageList::Items(int Index) {
  return const_cast<TSpriteSheet&>(static_cast<const TDXImageList&>(*this).Items(Index));
}

const TSpriteSheet& TDXImageList::Items(int Index) const {
  if (Index < 0 || Index >= Count())
    throw std::out_of_range("Image list index out of bounds (" + std::to_string(Index) + ")");
  return *Sheets_[Index];
}

const TSpriteSheet* TDXImageList::Find(const std::string& Name) const {
  for (const auto& Sheet : Sheets_)
    if (SameText(Sheet->Name, Name)) return Sheet.get();
  return nullptr;
}
