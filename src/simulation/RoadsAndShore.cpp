#include "simulation/CityRules.h"
#include "state/CityProperties.h"
#include "state/TileKinds.h"

#include <array>

namespace {

// The road piece for each set of road arms: bit 0 north, 1 east, 2 south,
// 3 west. 0 = no road neighbour, the piece stays as it is.
constexpr std::array<int, 16> kRoadPiece = {
    0,           // none
    kindRoadNS,  // N
    kindRoadEW,  // E
    kindRoadNE,  // N E
    kindRoadNS,  // S
    kindRoadNS,  // N S
    kindRoadES,  // E S
    kindRoadNES, // N E S
    kindRoadEW,  // W
    kindRoadNW,  // N W
    kindRoadEW,  // E W
    kindRoadNEW, // N E W
    kindRoadSW,  // S W
    kindRoadNSW, // N S W
    kindRoadESW, // E S W
    kindRoadNESW // N E S W
};

// The shore rules in the order they are tried; the last one that holds wins.
// Neighbour bits: 0 north-west, 1 north, 2 north-east, 3 east, 4 south-east,
// 5 south, 6 south-west, 7 west.
struct ShoreRule {
  unsigned land; // the neighbours that must be land
  int kind;
};

constexpr unsigned B(int n) {
  return 1u << n;
}

constexpr std::array<ShoreRule, 45> kShoreRules = {{
    {B(0), kindShore0},
    {B(2), kindShore2},
    {B(4), kindShore4},
    {B(6), kindShore6},
    {B(0) | B(2), kindShore02},
    {B(0) | B(4), kindShore04},
    {B(0) | B(6), kindShore06},
    {B(2) | B(4), kindShore24},
    {B(2) | B(6), kindShore26},
    {B(4) | B(6), kindShore46},
    {B(0) | B(2) | B(4), kindShore024},
    {B(0) | B(2) | B(6), kindShore026},
    {B(0) | B(4) | B(6), kindShore046},
    {B(2) | B(4) | B(6), kindShore246},
    {B(0) | B(2) | B(4) | B(6), kindShore0246},
    {B(1), kindShore1},
    {B(3), kindShore3},
    {B(5), kindShore5},
    {B(7), kindShore7},
    {B(0) | B(3), kindShore03},
    {B(0) | B(5), kindShore05},
    {B(3) | B(6), kindShore36},
    {B(0) | B(3) | B(6), kindShore036},
    {B(1) | B(4), kindShore14},
    {B(1) | B(6), kindShore16},
    {B(1) | B(4) | B(6), kindShore146},
    {B(2) | B(5), kindShore25},
    {B(2) | B(7), kindShore27},
    {B(4) | B(7), kindShore47},
    {B(2) | B(4) | B(7), kindShore247},
    {B(1) | B(3), kindShore13},
    {B(1) | B(7), kindShore17},
    {B(3) | B(5), kindShore35},
    {B(5) | B(7), kindShore57},
    {B(0) | B(3) | B(5), kindShore035},
    {B(1) | B(3) | B(6), kindShore136},
    {B(1) | B(4) | B(7), kindShore147},
    {B(2) | B(5) | B(7), kindShore257},
    {B(1) | B(5), kindShore15},
    {B(3) | B(7), kindShore37},
    {B(1) | B(3) | B(5), kindShore135},
    {B(1) | B(5) | B(7), kindShore157},
    {B(1) | B(3) | B(7), kindShore137},
    {B(3) | B(5) | B(7), kindShore357},
    {B(1) | B(3) | B(5) | B(7), kindShore1357},
}};

// The rules worked out once for all 256 sets of land neighbours (0 = no rule
// holds, the tile keeps its kind).
constexpr std::array<int, 256> MakeShoreTable() {
  std::array<int, 256> table{};
  for (unsigned land = 0; land < 256; ++land)
    for (const ShoreRule &rule : kShoreRules)
      if ((land & rule.land) == rule.land) table[land] = rule.kind;
  return table;
}
constexpr std::array<int, 256> kShorePiece = MakeShoreTable();

// The eight neighbours in bit order.
constexpr std::array<int, 8> kNeighbour = {-251, -250, -249, +1, +251, +250, +249, -1};

} // namespace

void CityRules::UpdateRoads() {
  auto &id = CityProperties.id;
  const int x0 = screen_.XPosition();
  const int y0 = screen_.YPosition();
  for (int r = 0; r < 32; ++r) {
    for (int c = 1; c <= 32; ++c) {
      const int column = c + x0 - 1;
      const int row = r + y0;
      if (column < 0 || column > 248 || row < 1 || row > 248) continue;
      const int t = TileIndex(column, row);
      if (!IsRoadOrBridge(id[t])) continue;
      unsigned arms = 0;
      if (IsRoadOrBridge(id[t - kMapSize])) arms |= 1;
      if (IsRoadOrBridge(id[t + 1])) arms |= 2;
      if (IsRoadOrBridge(id[t + kMapSize])) arms |= 4;
      // The tile west of the first column would be the last of the row above.
      if (column > 0 && IsRoadOrBridge(id[t - 1])) arms |= 8;
      if (IsRoad(id[t]) && kRoadPiece[arms] != 0) id[t] = kRoadPiece[arms];
    }
  }
}

void CityRules::CheckLandfall() {
  auto &id = CityProperties.id;
  for (int row = 1; row <= 248; ++row) {
    for (int column = 1; column <= 247; ++column) {
      const int t = TileIndex(column, row);
      if (!IsShapedWater(id[t])) continue;
      unsigned land = 0;
      for (int n = 0; n < 8; ++n)
        if (IsShoreLand(id[t + kNeighbour[n]])) land |= 1u << n;
      if (kShorePiece[land] != 0) id[t] = kShorePiece[land];
    }
  }
}
