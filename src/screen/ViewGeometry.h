#pragma once
#include "platform/Picture.h"

// The geometry of the 32 x 32 isometric view and the terrain of a new map.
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

// The one rule by which the game window turns a fractional value into whole
// pixels or cells (the pointer conversion, the mini-map marker and clicks):
// the fraction is dropped, towards zero.
inline constexpr int ToWhole(double value) {
  return static_cast<int>(value);
}

// Where the view marker stands on the 100 x 100 mini-map for a view origin
// coordinate (xposition or yposition): position / 2.5 in whole pixels.
inline constexpr int MarkerPosition(int position) {
  return ToWhole(position / 2.5);
}

// Fills GlobalValues.basicx, basicy (the top-left corner of a flat tile
// picture of each cell, in surface pixels) and theprior (the draw order of a
// cell's tall picture); element 0 stays 0.
void FillViewTables();

// The tile that view cell `cell` shows under the origin, or 0 when the cell
// lies beyond an edge of the map (a column beyond the left or right edge would
// otherwise name a tile of the neighbouring map row).
int TileOfCell(int cell, int xposition, int yposition);

// The view cell (1..1024) that shows tile t under the origin, or 0 when the
// tile is no tile of the map or lies outside the view. Never a cell of
// another view row and never outside 1..1024.
int CellOfTile(int t, int xposition, int yposition);

// The terrain of a new map, written into CityProperties.id for tiles
// 1..62500: water (100) where the water mask's pixel (column, row) is black,
// else a ground kind InRange(1, 4); then forest 8, 9 or 10 by InRange(1, 3)
// where the forest mask is black, over water too. The masks are read as
// pictures of 1 bit per pixel; pixels beyond a mask's size, and a missing
// mask, count as white.
void BuildTerrain(const Picture &waterMask, const Picture &forestMask);
