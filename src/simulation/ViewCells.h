#pragma once
#include "state/CityProperties.h"
#include <algorithm>

// The cells of the 32 x 32 isometric view, as the rules and the game window
// both count them.
//
// View cell i (1..1024) has view column c = ((i - 1) mod 32) + 1 and view row
// r = (i - 1) div 32, so i = c + 32 r. With the view origin (xposition,
// yposition) it shows map column c + xposition - 1 and map row r + yposition.

constexpr int kViewColumns = 32;
constexpr int kViewRows = 32;

inline constexpr int CellColumn(int cell) {
  return (cell - 1) % kViewColumns + 1;
}
inline constexpr int CellRow(int cell) {
  return (cell - 1) / kViewColumns;
}
inline constexpr bool IsViewCell(int cell) {
  return cell >= 1 && cell <= kViewColumns * kViewRows;
}

// The tile that view cell `cell` shows under the origin, or 0 when the cell
// lies beyond an edge of the map (a column beyond the left or right edge would
// otherwise name a tile of the neighbouring map row).
inline constexpr int TileOfCell(int cell, int xposition, int yposition) {
  const int column = CellColumn(cell) + xposition; // 1..250 on the map
  const int row = CellRow(cell) + yposition;       // 0..249 on the map
  if (column < 1 || column > kMapSize || row < 0 || row >= kMapSize) return 0;
  return column + kMapSize * row;
}

// The view cell (1..1024) that shows tile t under the origin, or 0 when the
// tile is no tile of the map or lies outside the view. Never a cell of
// another view row and never outside 1..1024.
inline constexpr int CellOfTile(int t, int xposition, int yposition) {
  if (!IsTile(t)) return 0;
  const int c = TileColumn(t) + 1 - xposition;
  const int r = TileRow(t) - yposition;
  if (c < 1 || c > kViewColumns || r < 0 || r >= kViewRows) return 0;
  return c + kViewColumns * r;
}

// The view cell nearest to view column c, view row r that shows a tile of the
// map: the map column and row the cell stands for held to the map (0..249) and
// to the view (columns 1..32, rows 0..31), each on its own, so a cell beyond
// an edge gives the tile at that edge, never one of another map row. 0 when
// the view shows no tile of the map at all.
inline constexpr int NearestShownCell(int c, int r, int xposition, int yposition) {
  const int firstColumn = std::max(1, 1 - xposition);
  const int lastColumn = std::min(kViewColumns, kMapSize - xposition);
  const int firstRow = std::max(0, -yposition);
  const int lastRow = std::min(kViewRows - 1, kMapSize - 1 - yposition);
  if (firstColumn > lastColumn || firstRow > lastRow) return 0;
  return std::clamp(c, firstColumn, lastColumn) + kViewColumns * std::clamp(r, firstRow, lastRow);
}
