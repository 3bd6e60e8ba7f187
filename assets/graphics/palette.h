#pragma once
// One palette for every picture of the game, so tiles, buildings and glyphs sit well together.
#include <QRgb>

namespace art::pal {

constexpr QRgb kOutline = 0xff2a2018;
constexpr QRgb kBlack = 0xff181818;
constexpr QRgb kCream = 0xfff4f0e4;  // our "white": pure white is the house sheet's transparent colour
constexpr QRgb kPureWhite = 0xffffffff;

constexpr QRgb kGrass = 0xff5a9e3a;
constexpr QRgb kGrassDark = 0xff4a8a30;
constexpr QRgb kGrassDeep = 0xff3e7828;
constexpr QRgb kGrassLight = 0xff72b44c;
constexpr QRgb kShadow = 0xff3f6f2a;  // a building's shadow on grass

constexpr QRgb kWater = 0xff3a78c8;
constexpr QRgb kWaterDark = 0xff3068b4;
constexpr QRgb kWaterLight = 0xff5e98dc;
constexpr QRgb kWaterShallow = 0xff5a9ad6;
constexpr QRgb kFoam = 0xffa8d0f0;

constexpr QRgb kSand = 0xffd8c07a;
constexpr QRgb kSandDark = 0xffc0a660;
constexpr QRgb kMud = 0xff7a5a3a;

constexpr QRgb kAsh = 0xff3a2e26;
constexpr QRgb kAshLight = 0xff5a4a3e;
constexpr QRgb kCharcoal = 0xff221a16;
constexpr QRgb kEmber = 0xffd0562a;

constexpr QRgb kRock = 0xff8c8a86;
constexpr QRgb kRockLight = 0xffb4b2ac;
constexpr QRgb kRockDark = 0xff5e5c58;

constexpr QRgb kWood = 0xff9a6a3a;
constexpr QRgb kWoodDark = 0xff70482a;
constexpr QRgb kWoodLight = 0xffbe8a52;
constexpr QRgb kThatch = 0xffc8a050;
constexpr QRgb kThatchDark = 0xffa07c38;
constexpr QRgb kTile = 0xffb04a30;      // roof tiles
constexpr QRgb kTileDark = 0xff86361f;
constexpr QRgb kSlate = 0xff4a5266;
constexpr QRgb kSlateDark = 0xff363c4c;
constexpr QRgb kPlaster = 0xffe8dfcc;
constexpr QRgb kPlasterDark = 0xffc8bca4;
constexpr QRgb kBrick = 0xffa8523a;
constexpr QRgb kBrickDark = 0xff7e3a28;
constexpr QRgb kStone = 0xffa49c8c;
constexpr QRgb kStoneDark = 0xff7c7466;
constexpr QRgb kMetal = 0xff9aa2aa;
constexpr QRgb kMetalDark = 0xff6a727a;
constexpr QRgb kGlass = 0xff8cc4e8;
constexpr QRgb kGlassDark = 0xff4a7ca0;
constexpr QRgb kBarnRed = 0xffb83a2e;
constexpr QRgb kBarnRedDark = 0xff8a2a22;

constexpr QRgb kRed = 0xffd02a2a;
constexpr QRgb kRedDark = 0xff901c1c;
constexpr QRgb kOrange = 0xffe8862a;
constexpr QRgb kYellow = 0xfff2d030;
constexpr QRgb kYellowDark = 0xffc09a18;
constexpr QRgb kGold = 0xffe0b030;
constexpr QRgb kGoldDark = 0xffa07818;
constexpr QRgb kGreen = 0xff3aa040;
constexpr QRgb kGreenDark = 0xff23702a;
constexpr QRgb kBlue = 0xff3070d0;
constexpr QRgb kBlueDark = 0xff1e4a96;
constexpr QRgb kSky = 0xff8cc8f0;
constexpr QRgb kPink = 0xfff0a0b0;
constexpr QRgb kPinkDark = 0xffc87080;
constexpr QRgb kPurple = 0xff8a4ab0;
constexpr QRgb kGrey = 0xff9a9a9a;
constexpr QRgb kGreyDark = 0xff5a5a5a;
constexpr QRgb kSilver = 0xffc8ccd0;

// Background of the button pictures; the bottom-left pixel tells the buttons which colour to drop.
constexpr QRgb kGlyphKey = 0xffc0c0c0;

}  // namespace art::pal
