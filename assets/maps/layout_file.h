#pragma once
// Reads a map layout: 12 lines of 16 characters, '.' grass, '~' water, '#' rock, 'o' pond,
// 'x' burnt ground.
#include <string>
#include <vector>

#include "shore_model.h"

namespace brumo_maps {

struct LayoutResult {
  GroundMap ground{};
  std::vector<Problem> problems;
};

LayoutResult ReadLayout(const std::string& path);

}  // namespace brumo_maps
