/*
 * Turns a text layout into a ground map, collecting problems row by row so that one run can name
 * faults in several rows. Rows and columns in a problem count from zero, and -1 marks one that
 * does not apply.
 */
#include "layout_file.h"

#include <fstream>

namespace brumo_maps {
namespace {

bool GroundOfSymbol(char symbol, Ground& ground) {
  switch (symbol) {
    case '.': ground = Ground::Grass; return true;
    case '~': ground = Ground::Water; return true;
    case '#': ground = Ground::Rock; return true;
    case 'o': ground = Ground::Pond; return true;
    case 'x': ground = Ground::Burnt; return true;
    default: return false;
  }
}

}  // namespace

LayoutResult ReadLayout(const std::string& path) {
  LayoutResult result;
  std::ifstream in(path);
  if (!in) {
    result.problems.push_back({-1, -1, "cannot open the layout"});
    return result;
  }
  std::string line;
  int row = 0;
  while (std::getline(in, line)) {
    // A carriage return left by a Windows line ending would otherwise count as a seventeenth tile.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (row >= kRows) {
      if (!line.empty()) {
        result.problems.push_back({row, -1, "more than 12 rows"});
        return result;
      }
      // Blank lines after the twelfth row are ignored; an earlier one counts as a row of zero
      // tiles.
      continue;
    }
    if (static_cast<int>(line.size()) != kColumns)
      result.problems.push_back({row, -1, "a row must hold 16 tiles, this one holds " +
                                              std::to_string(line.size())});
    for (int column = 0; column < kColumns && column < static_cast<int>(line.size()); ++column) {
      if (!GroundOfSymbol(line[column], result.ground[row * kColumns + column])) {
        result.problems.push_back({row, column, std::string("unknown symbol '") + line[column] + "'"});
        // The rest of the row stays grass, the zero value.
        break;
      }
    }
    ++row;
  }
  if (row < kRows) result.problems.push_back({row, -1, "fewer than 12 rows"});
  return result;
}

}  // namespace brumo_maps
