#pragma once
// The corner model of the terrain: every tile has four corners, each land or water, and a shore
// piece is the picture of one mixed pattern. A map is consistent when neighbouring tiles agree on
// every corner point they share. The generator derives each tile's code from the water around its
// corners, so shores always fit, and checks the finished map against the same model.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brumo_maps {

constexpr int kColumns = 16;
constexpr int kRows = 12;
constexpr int kTiles = kColumns * kRows;

enum class Ground { Grass, Water, Rock, Pond, Burnt };

// Row by row from the top, 16 per row: index = tile number - 1.
using GroundMap = std::array<Ground, kTiles>;
using CodeMap = std::array<uint8_t, kTiles>;

// First codes of the groups of four variants and of the shore pieces.
constexpr uint8_t kGrass = 0, kWater = 4, kPond = 8, kBurnt = 12, kRock = 16;
constexpr uint8_t kFirstShore = 20, kLastShore = 33;

// True where the corner is water.
struct Corners {
  bool nw, ne, sw, se;
  bool operator==(const Corners&) const = default;
};

// The corner pattern a code draws; none for rock and for codes the game never writes.
std::optional<Corners> CornersOfCode(uint8_t code);

// The shore piece with exactly these corners; none when all four corners are alike.
std::optional<uint8_t> ShorePieceFor(Corners corners);

// The game's own generator (seed * 134775813 + 1), so the variants follow a fixed sequence.
class VariantSequence {
 public:
  explicit VariantSequence(uint32_t seed) : seed_(seed) {}
  // 0..3, the variant within a group of four.
  int Next();

 private:
  uint32_t seed_;
};

struct Problem {
  int row, column;
  std::string text;
};

// Codes for a ground layout: water, rock, pond and burnt ground keep their class, grass takes the
// shore piece of the water at its corners. A corner point is water when any tile touching it is
// water. Layouts that no set of pieces can draw are reported instead: land with water at all four
// corners, pond or burnt ground touching water, rock touching water.
struct TerrainResult {
  CodeMap codes{};
  std::vector<Problem> problems;
};
TerrainResult ComputeTerrain(const GroundMap& ground, VariantSequence& variants);

// Independent check of a finished map: codes of the game's set only, every shared corner agreed,
// and each tile's code of the class its ground asks for.
std::vector<Problem> CheckTerrain(const GroundMap& ground, const CodeMap& codes);

// Checks the shore table against the game's known retiling: irrigating a tile amid grass leaves
// the neighbours NW 29, N 21, NE 31, W 22, E 23, SW 28, S 20, SE 30. Empty when the table holds.
std::vector<std::string> CheckShoreTable();

}  // namespace brumo_maps
