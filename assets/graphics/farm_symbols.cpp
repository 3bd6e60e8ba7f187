/*
 * Holds small pictures as rows of letters, one letter per pixel, and picks them by number. The
 * letters have no colour until a legend gives them one, so sprites from here go together with
 * legend(), which adds the two letters that the goats and hens need to the common ones. Sprites
 * and legend are built on first use and handed out by reference, which stays valid until the
 * program ends. widthOf measures the first row alone, so the rows of a sprite have to be equally
 * long.
 */
#include "farm_symbols.h"

#include <stdexcept>

namespace art::symbols {

const Legend& legend() {
  static const Legend colours = withCommon({{'c', 0xff7a4a26}, {'h', 0xffe8e0d0}});
  return colours;
}

const SpriteRows& cowHead() {
  static const SpriteRows rows = {
      "g.........g", ".g.kkkkk.g.", "kkkwwbbwkkk", "kPkwbbbwkPk", ".kwbwwwbwk.", ".kwwwwwwwk.",
      ".kwwwbwwwk.", "..kpppppk..", ".kppPpPppk.", ".kpppppppk.", "..kkkkkkk..",
  };
  return rows;
}

const SpriteRows& goatHead() {
  static const SpriteRows rows = {
      "n.........n", "nn.......nn", ".nn.kkk.nn.", "..nkhhhkn..", "kkkhhhhhkkk", "khkhbhbhkhk",
      "kkkhhhhhkkk", "..khhhhhk..", "..khPhPhk..", "...khhhk...", "...kgggk...", "....kgk....",
      ".....k.....",
  };
  return rows;
}

// Case matters: 'p' paints the face and 'P' the snout and the insides of the ears, as two separate
// legend keys.
const SpriteRows& pigHead() {
  static const SpriteRows rows = {
      "kk.......kk", "kPk.....kPk", "kPPkkkkkPPk", ".kpppppppk.", "kppbpppbppk", "kpppppppppk",
      "kppPPPPPppk", "kppPkPkPppk", "kppPPPPPppk", ".kpppppppk.", "..kkkkkkk..",
  };
  return rows;
}

const SpriteRows& goose() {
  static const SpriteRows rows = {
      "...kkk.....", "..kwwwk....", "..kwbwkoo..", "..kwwwkooo.", "...kwwk....", "...kwwk....",
      "...kwwk....", "..kwwwwkkk.", ".kwwwwwwwwk", "kwwwwgwwwk.", "kwwwwwwwk..", ".kkkkkkk...",
      "...o..o....",
  };
  return rows;
}

const SpriteRows& hen() {
  static const SpriteRows rows = {
      "..rr.......", ".rrrr......", ".kccck.....", "kccbccyy...", "kcccckyy...", ".rkcck.....",
      "..kccck..kk", "..kcccckkck", ".kccNccccck", ".kcNNNccck.", "..kccccck..", "...kkkkk...",
      "...y...y...",
  };
  return rows;
}

const SpriteRows& rabbit() {
  static const SpriteRows rows = {
      "..kk...kk..", ".kgpk.kpgk.", ".kgpk.kpgk.", ".kgpk.kpgk.", "..kgk.kgk..", "..kgkkkgk..",
      ".kgggggggk.", "kggbgggbggk", "kggggpggggk", "kgwgkgkgwgk", ".kgwwwwwgk.", "..kkkkkkk..",
  };
  return rows;
}

const SpriteRows& bolt() {
  static const SpriteRows rows = {
      "....kkkk.", "...kyyyk.", "...kyyk..", "..kyyk...", ".kyyykkk.", ".kyyyyyk.",
      ".kkkyyk..", "...kyyk..", "..kyyk...", "..kyk....", "..kk.....", "..k......",
  };
  return rows;
}

const SpriteRows& drop() {
  static const SpriteRows rows = {
      "....k....", "....k....", "...kuk...", "...kuk...", "..kuuuk..", ".kuluuuk.",
      ".kluuuuk.", "kluuuuuuk", "kuuuuuuUk", ".kuuuuUk.", "..kkkkk..",
  };
  return rows;
}

const SpriteRows& redCross() {
  static const SpriteRows rows = {
      "..kkkkk..", "..krrrk..", "kkkrrrkkk", "krrrrrrrk", "krrrrrrrk",
      "krrrrrrrk", "kkkrrrkkk", "..krrrk..", "..kkkkk..",
  };
  return rows;
}

const SpriteRows& bed() {
  static const SpriteRows rows = {
      "k..........", "kk.........", "kwwk.......", "kwwkuuuuuuk", "kkuuuuuuuuk",
      "knnnnnnnnnk", "kkkkkkkkkkk", "k.........k",
  };
  return rows;
}

const SpriteRows& crate() {
  static const SpriteRows rows = {
      "kkkkkkkkk", "ktttttttk", "ktNtttNtk", "kttNtNttk", "ktttNtttk",
      "kttNtNttk", "ktNtttNtk", "ktttttttk", "kkkkkkkkk",
  };
  return rows;
}

// The numbers follow the order of BuildingKind, from kCowBarn = 0 to kWarehouse = 10. They are
// written as plain literals, so reordering that enum means changing these cases too, or buildings
// would get another kind's sign.
const SpriteRows& emblemOf(int kind) {
  switch (kind) {
    case 0: return cowHead();
    case 1: return goatHead();
    case 2: return pigHead();
    case 3: return goose();
    case 4: return hen();
    case 5: return rabbit();
    case 6: return bolt();
    case 7: return drop();
    case 8: return redCross();
    case 9: return bed();
    case 10: return crate();
  }
  throw std::logic_error("no emblem for building kind " + std::to_string(kind));
}

// The order is cow, goat, pig, goose, hen, rabbit, as in the first six cases of emblemOf. Sizes
// differ, from 10 x 7 for the cow to 6 x 6 for the rabbit, so placing one needs widthOf and
// heightOf.
const SpriteRows& yardAnimal(int kind) {
  static const SpriteRows animals[] = {
      {"g.........", "kkk.......", "kbwkkkkkkk", "kwwwwbbwwk", ".kpwwbwwwk", "..kwwwwwwk", "..k.k..k.k"},
      {"n.......", "nk......", "khk.....", "bhhkkkkk", "khhhhhhk", ".gkhhhhk", "..k.k.kk"},
      {".k.......", "kpkkkkkk.", "Pbpppppk.", "Ppppppppk", ".kpppppk.", ".k.k.k.k."},
      {"kk.....", "kwk....", "owk....", ".kwkkk.", ".kwwwwk", "..kwwk.", "...o..."},
      {".r....", "kck...", "ycckkk", ".kccck", "..kkk.", "..y.y."},
      {"k.k...", "gkg...", "kggk..", "bgggkk", ".kgggk", "..kk.."},
  };
  // Checked before indexing, since a plain array does no bounds check; the 5 has to grow with the
  // table.
  if (kind < 0 || kind > 5) throw std::logic_error("no yard animal " + std::to_string(kind));
  return animals[kind];
}

}  // namespace art::symbols
