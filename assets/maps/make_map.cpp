// Makes one map template (192 terrain codes) from its text layout. Any layout the shore pieces
// cannot draw, any inconsistency in the result and a map with too little room to build fail the
// build with a message naming the tile.
//   brumo_make_map [--show] <layout.txt> <out.map>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "building_sites.h"
#include "layout_file.h"
#include "shore_model.h"

namespace {

using namespace brumo_maps;

// The house and a few large buildings must fit beside each other; a waterworks needs water.
constexpr int kMinimumGrassSites = 5;

// FNV-1a over the bytes of the name. The same name gives the same seed on every run, so a rebuild
// picks the same variants.
uint32_t SeedOf(const std::string& name) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

// Prints positions counted from one, as file:row:column, and leaves out the parts that are -1.
// Returns true when there was nothing to report, so callers stop on false.
bool Report(const std::string& file, const std::vector<Problem>& problems) {
  for (const Problem& p : problems) {
    if (p.row < 0)
      std::fprintf(stderr, "%s: %s\n", file.c_str(), p.text.c_str());
    else if (p.column < 0)
      std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), p.row + 1, p.text.c_str());
    else
      std::fprintf(stderr, "%s:%d:%d: %s\n", file.c_str(), p.row + 1, p.column + 1, p.text.c_str());
  }
  return problems.empty();
}

// Both bounds are included: 4 and 7 count the four water variants.
int CountInRange(const CodeMap& codes, uint8_t first, uint8_t last) {
  int count = 0;
  for (uint8_t code : codes) count += code >= first && code <= last;
  return count;
}

void Show(const std::string& name, const CodeMap& codes, const BuildingSites& sites) {
  std::printf("%s: grass %d, water %d, shore %d, pond %d, burnt %d, rock %d; 3x3 sites on grass %d, on water %d\n",
              name.c_str(), CountInRange(codes, 0, 3), CountInRange(codes, 4, 7),
              CountInRange(codes, kFirstShore, kLastShore), CountInRange(codes, 8, 11),
              CountInRange(codes, 12, 15), CountInRange(codes, 16, 19), sites.onGrass, sites.onWater);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) std::printf("%3d", codes[row * kColumns + column]);
    std::printf("\n");
  }
}

bool WriteMap(const std::string& path, const CodeMap& codes) {
  const std::filesystem::path target(path);
  // A bare file name has no parent path, and there is no directory to create for it.
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(codes.data()), static_cast<std::streamsize>(codes.size()));
  // Closing flushes the buffer, so a write that fails only at that point still shows in the stream
  // state returned below.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

// Exits with 2 for wrong arguments and 1 when a check or the write fails.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const bool show = !args.empty() && args.front() == "--show";
  if (show) args.erase(args.begin());
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: brumo_make_map [--show] <layout.txt> <out.map>\n");
    return 2;
  }
  const std::string& layoutPath = args[0];
  const std::string& mapPath = args[1];

  // The table comes first because the terrain is drawn from it; a fault there would make messages
  // about the layout misleading.
  const std::vector<std::string> tableFaults = CheckShoreTable();
  for (const std::string& fault : tableFaults) std::fprintf(stderr, "shore table: %s\n", fault.c_str());
  if (!tableFaults.empty()) return 1;

  const LayoutResult layout = ReadLayout(layoutPath);
  // Tiles that could not be read are still grass in the result, so the terrain must not be
  // computed from a layout with problems.
  if (!Report(layoutPath, layout.problems)) return 1;

  // The seed comes from the output name without directory or extension: maps/a.map and other/a.map
  // get the same variants, while renaming the map changes them.
  const std::string name = std::filesystem::path(mapPath).stem().string();
  VariantSequence variants(SeedOf(name));
  const TerrainResult terrain = ComputeTerrain(layout.ground, variants);
  if (!Report(layoutPath, terrain.problems)) return 1;
  if (!Report(layoutPath, CheckTerrain(layout.ground, terrain.codes))) return 1;

  const BuildingSites sites = CountBuildingSites(terrain.codes);
  // Shown before the two checks on room and water, so a map they reject can still be looked at.
  if (show) Show(name, terrain.codes, sites);
  if (sites.onGrass < kMinimumGrassSites) {
    std::fprintf(stderr, "%s: room for only %d large buildings side by side, at least %d wanted\n",
                 layoutPath.c_str(), sites.onGrass, kMinimumGrassSites);
    return 1;
  }
  // One open water tile, code 4 to 7, is enough; shore pieces do not count. The number of 3 x 3
  // water sites is shown but not required.
  if (CountInRange(terrain.codes, kWater, kWater + 3) == 0) {
    std::fprintf(stderr, "%s: no water for a waterworks\n", layoutPath.c_str());
    return 1;
  }
  // Writing comes last, so a rejected layout leaves an earlier map file as it was.
  if (!WriteMap(mapPath, terrain.codes)) {
    std::fprintf(stderr, "%s: cannot write the map\n", mapPath.c_str());
    return 1;
  }
  return 0;
}
