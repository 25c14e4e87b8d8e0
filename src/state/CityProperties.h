#pragma once
#include <array>

// Map size and tile indexing: tile (x, y) has index x + 250 * y + 1, 1..62500.
constexpr int kMapSize = 250;
constexpr int kTileCount = kMapSize * kMapSize; // 62500
constexpr int kTileArrayBound = kTileCount + 1; // upper bound 62501

inline constexpr int TileColumn(int t) {
  return (t - 1) % kMapSize;
}
inline constexpr int TileRow(int t) {
  return (t - 1) / kMapSize;
}
inline constexpr int TileIndex(int column, int row) {
  return column + kMapSize * row + 1;
}
inline constexpr bool IsTile(int t) {
  return t >= 1 && t <= kTileCount;
}

// The city itself: the four tile arrays, the landmark flags and the counters.
// A plain value type, so a whole city can be copied, checked and swapped in.
struct CityPropertiesData {
  std::array<int, kTileArrayBound + 1> id{};        // TileKind of every tile
  std::array<int, kTileArrayBound + 1> linkedTo{};  // anchor of a secondary tile, else 0
  std::array<int, kTileArrayBound + 1> phase{};     // stage or age, 0 when idle
  std::array<int, kTileArrayBound + 1> residents{}; // inhabitants, on the anchor
  std::array<bool, 11> specialsMade{};              // landmark of kind 20 + k stands
  int cash = 0;
  int population = 0;
  int tyytyvaisyys = 0;      // contentment, percent
  int tyytyvaisyysExtra = 0; // contentment modifier, tenths of a percent
  int specialsAvailable = 0; // landmarks the player may build: kinds 20..19+n
};

extern CityPropertiesData CityProperties;
