#pragma once

namespace artgen {

// The terrain of a new map, indexed [row][column]; the masks are drawn from it.
struct TerrainMap {
  static constexpr int kSize = 250;
  bool water[kSize][kSize];
  bool forest[kSize][kSize];
  bool flood[kSize][kSize];  // covered by a flood
  bool recede[kSize][kSize]; // land again when the flood recedes
};

const TerrainMap &Terrain();

} // namespace artgen
