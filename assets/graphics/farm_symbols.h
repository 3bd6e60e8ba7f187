#pragma once
// Pixel-art emblems of the building kinds and little yard animals, shared by the sheets and glyphs.
#include "paint_kit.h"

namespace art::symbols {

const SpriteRows& cowHead();
const SpriteRows& goatHead();
const SpriteRows& pigHead();
const SpriteRows& goose();
const SpriteRows& hen();
const SpriteRows& rabbit();
const SpriteRows& bolt();
const SpriteRows& drop();
const SpriteRows& redCross();
const SpriteRows& bed();
const SpriteRows& crate();

// Emblem of small building kind 0..10.
const SpriteRows& emblemOf(int kind);

// Side views for the yards of the large farms, kinds 0..5.
const SpriteRows& yardAnimal(int kind);

const Legend& legend();

// Width and height of a sprite.
inline int widthOf(const SpriteRows& rows) { return rows.empty() ? 0 : int(rows.front().size()); }
inline int heightOf(const SpriteRows& rows) { return int(rows.size()); }

}  // namespace art::symbols
