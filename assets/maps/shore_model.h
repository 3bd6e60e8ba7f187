#pragma once
// The corner model of the terrain: every tile has four corners, each land or water, and a shore
// piece is the picture of one mixed pattern. A map is consistent when neighbouring tiles agree on
// every corner point they share. The map generator derives each tile's code from the water around
// its corners, so shores always fit, and checks the finished map against the same model. The model
// lives in this one header so that the generator and its tests share it without a library.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brumo_maps {

inline constexpr int kColumns = 16;
inline constexpr int kRows = 12;
inline constexpr int kTiles = kColumns * kRows;

enum class Ground { Grass, Water, Rock, Pond, Burnt };

// Row by row from the top, 16 per row: index = tile number - 1.
using GroundMap = std::array<Ground, kTiles>;
using CodeMap = std::array<uint8_t, kTiles>;

// First codes of the groups of four variants and of the shore pieces.
inline constexpr uint8_t kGrass = 0, kWater = 4, kPond = 8, kBurnt = 12, kRock = 16;
inline constexpr uint8_t kFirstShore = 20, kLastShore = 33;

// True where the corner is water.
struct Corners {
  bool nw, ne, sw, se;
  bool operator==(const Corners&) const = default;
};

struct Problem {
  int row, column;
  std::string text;
};

// The game's own generator (seed * 134775813 + 1), so the variants follow a fixed sequence.
class VariantSequence {
 public:
  explicit VariantSequence(uint32_t seed) : seed_(seed) {}
  // 0..3, the variant within a group of four.
  int Next() {
    seed_ = seed_ * 134775813u + 1u;
    return static_cast<int>((static_cast<uint64_t>(seed_) * 4u) >> 32);
  }

 private:
  uint32_t seed_;
};

namespace detail {

inline constexpr bool L = false;
inline constexpr bool W = true;
inline constexpr Corners kAllLand{L, L, L, L};
inline constexpr Corners kAllWater{W, W, W, W};

// The fourteen shore pieces, codes 20..33, as NW, NE, SW, SE.
inline constexpr std::array<Corners, kLastShore - kFirstShore + 1> kShorePieces = {{
    {W, W, L, L},  // 20 water along the north edge
    {L, L, W, W},  // 21 water along the south edge
    {L, W, L, W},  // 22 water along the east edge
    {W, L, W, L},  // 23 water along the west edge
    {W, W, L, W},  // 24 land only in the south-west corner
    {L, W, W, W},  // 25 land only in the north-west corner
    {W, W, W, L},  // 26 land only in the south-east corner
    {W, L, W, W},  // 27 land only in the north-east corner
    {L, W, L, L},  // 28 water only in the north-east corner
    {L, L, L, W},  // 29 water only in the south-east corner
    {W, L, L, L},  // 30 water only in the north-west corner
    {L, L, W, L},  // 31 water only in the south-west corner
    {L, W, W, L},  // 32 water in the north-east and south-west corners
    {W, L, L, W},  // 33 water in the north-west and south-east corners
}};

inline int IndexOf(int row, int column) { return row * kColumns + column; }

inline bool OnPlot(int row, int column) {
  return row >= 0 && row < kRows && column >= 0 && column < kColumns;
}

// Corner point (r, c) lies between tile rows r - 1 and r and tile columns c - 1 and c.
inline bool PointTouchesWater(const GroundMap& ground, int pointRow, int pointColumn) {
  for (int row = pointRow - 1; row <= pointRow; ++row)
    for (int column = pointColumn - 1; column <= pointColumn; ++column)
      if (OnPlot(row, column) && ground[IndexOf(row, column)] == Ground::Water) return true;
  return false;
}

inline Corners CornersOfTile(const GroundMap& ground, int row, int column) {
  return {PointTouchesWater(ground, row, column), PointTouchesWater(ground, row, column + 1),
          PointTouchesWater(ground, row + 1, column), PointTouchesWater(ground, row + 1, column + 1)};
}

inline uint8_t FirstCodeOf(Ground ground) {
  switch (ground) {
    case Ground::Grass: return kGrass;
    case Ground::Water: return kWater;
    case Ground::Rock: return kRock;
    case Ground::Pond: return kPond;
    case Ground::Burnt: return kBurnt;
  }
  return kGrass;
}

inline const char* NameOf(Ground ground) {
  switch (ground) {
    case Ground::Grass: return "grass";
    case Ground::Water: return "water";
    case Ground::Rock: return "rock";
    case Ground::Pond: return "pond";
    case Ground::Burnt: return "burnt ground";
  }
  return "?";
}

inline bool CodeFitsGround(Ground ground, uint8_t code) {
  if (ground == Ground::Grass && code >= kFirstShore && code <= kLastShore) return true;
  const uint8_t first = FirstCodeOf(ground);
  return code >= first && code < first + 4;
}

}  // namespace detail

// The corner pattern a code draws; none for rock and for codes the game never writes.
inline std::optional<Corners> CornersOfCode(uint8_t code) {
  if (code < kWater || (code >= kPond && code < kRock)) return detail::kAllLand;
  if (code < kPond) return detail::kAllWater;
  if (code >= kFirstShore && code <= kLastShore) return detail::kShorePieces[code - kFirstShore];
  return std::nullopt;
}

// The shore piece with exactly these corners; none when all four corners are alike.
inline std::optional<uint8_t> ShorePieceFor(Corners corners) {
  for (size_t i = 0; i < detail::kShorePieces.size(); ++i)
    if (detail::kShorePieces[i] == corners) return static_cast<uint8_t>(kFirstShore + i);
  return std::nullopt;
}

// Codes for a ground layout: water, rock, pond and burnt ground keep their class, grass takes the
// shore piece of the water at its corners. A corner point is water when any tile touching it is
// water. Layouts that no set of pieces can draw are reported instead: grass with water at all four
// corners, pond or burnt ground touching water, rock touching water (the game never lets them
// meet). Every tile draws one variant, shore or not, so the sequence does not depend on the water.
struct TerrainResult {
  CodeMap codes{};
  std::vector<Problem> problems;
};

inline TerrainResult ComputeTerrain(const GroundMap& ground, VariantSequence& variants) {
  using namespace detail;
  TerrainResult result;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Ground here = ground[IndexOf(row, column)];
      const Corners corners = CornersOfTile(ground, row, column);
      uint8_t& code = result.codes[IndexOf(row, column)];
      code = static_cast<uint8_t>(FirstCodeOf(here) + variants.Next());
      if (here == Ground::Water || corners == kAllLand) continue;
      if (here == Ground::Rock)
        result.problems.push_back({row, column, "rock touches water; the game never lets them meet"});
      else if (here != Ground::Grass)
        result.problems.push_back(
            {row, column, std::string(NameOf(here)) + " touches water, which only grass can border"});
      else if (corners == kAllWater)
        result.problems.push_back(
            {row, column, "grass with water at all four corners; widen the land or make it water"});
      else
        code = *ShorePieceFor(corners);
    }
  }
  return result;
}

// Independent check of a finished map: codes of the game's set only, every shared corner agreed,
// each tile's code of the class its ground asks for, and no rock next to water.
inline std::vector<Problem> CheckTerrain(const GroundMap& ground, const CodeMap& codes) {
  using namespace detail;
  std::vector<Problem> problems;
  auto cornersAt = [&](int row, int column) { return CornersOfCode(codes[IndexOf(row, column)]); };
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const uint8_t code = codes[IndexOf(row, column)];
      const Ground kind = ground[IndexOf(row, column)];
      if (code > kLastShore) {
        problems.push_back({row, column, "code " + std::to_string(code) + " is not a terrain the game draws"});
        continue;
      }
      if (!CodeFitsGround(kind, code))
        problems.push_back({row, column, "code " + std::to_string(code) + " is not " + NameOf(kind)});
      const auto here = cornersAt(row, column);
      if (!here) {
        if (CornersOfTile(ground, row, column) != kAllLand)
          problems.push_back({row, column, "rock touches water"});
        continue;
      }
      auto agree = [&](int otherRow, int otherColumn, auto sameCorners) {
        if (!OnPlot(otherRow, otherColumn)) return;
        const auto other = cornersAt(otherRow, otherColumn);
        if (other && !sameCorners(*here, *other))
          problems.push_back({row, column,
                              "corner shared with row " + std::to_string(otherRow + 1) + ", column " +
                                  std::to_string(otherColumn + 1) + " does not agree"});
      };
      agree(row, column + 1, [](Corners a, Corners b) { return a.ne == b.nw && a.se == b.sw; });
      agree(row + 1, column, [](Corners a, Corners b) { return a.sw == b.nw && a.se == b.ne; });
      agree(row + 1, column + 1, [](Corners a, Corners b) { return a.se == b.nw; });
      agree(row + 1, column - 1, [](Corners a, Corners b) { return a.sw == b.ne; });
    }
  }
  return problems;
}

// Checks the shore table against the game's own retiling: irrigating a tile amid grass leaves
// the neighbours NW 29, N 21, NE 31, W 22, E 23, SW 28, S 20, SE 30. Empty when the table holds.
inline std::vector<std::string> CheckShoreTable() {
  using namespace detail;
  std::vector<std::string> faults;
  for (uint8_t code = kFirstShore; code <= kLastShore; ++code)
    if (ShorePieceFor(*CornersOfCode(code)) != code)
      faults.push_back("shore piece " + std::to_string(code) + " shares its corners with another");

  GroundMap ground;
  ground.fill(Ground::Grass);
  const int row = 5, column = 7;
  ground[IndexOf(row, column)] = Ground::Water;
  VariantSequence variants(1);
  const CodeMap codes = ComputeTerrain(ground, variants).codes;
  struct Expected {
    int rowOffset, columnOffset;
    uint8_t code;
  };
  const Expected around[] = {{-1, -1, 29}, {-1, 0, 21}, {-1, 1, 31}, {0, -1, 22},
                             {0, 1, 23},   {1, -1, 28}, {1, 0, 20},  {1, 1, 30}};
  for (const Expected& e : around) {
    const uint8_t got = codes[IndexOf(row + e.rowOffset, column + e.columnOffset)];
    if (got != e.code)
      faults.push_back("neighbour (" + std::to_string(e.rowOffset) + ", " + std::to_string(e.columnOffset) +
                       ") of new water is " + std::to_string(got) + ", expected " + std::to_string(e.code));
  }
  return faults;
}

}  // namespace brumo_maps
