#pragma once
#include "platform/Picture.h"
#include "platform/ToWhole.h"
#include "simulation/ViewCells.h"

// The geometry of the view on the screen and the terrain of a new map.

// Where the view marker stands on the 100 x 100 mini-map for a view origin
// coordinate (xposition or yposition): position / 2.5 in whole pixels.
inline int MarkerPosition(int position) {
  return ToWhole(position / 2.5);
}

// Fills GlobalValues.basicx, basicy (the top-left corner of a flat tile
// picture of each cell, in surface pixels) and theprior (the draw order of a
// cell's tall picture); element 0 stays 0.
void FillViewTables();

// The terrain of a new map, written into CityProperties.id for tiles
// 1..62500: water (100) where the water mask's pixel (column, row) is black,
// else a ground kind InRange(1, 4); then forest 8, 9 or 10 by InRange(1, 3)
// where the forest mask is black, over water too. The masks are read as
// pictures of 1 bit per pixel; pixels beyond a mask's size, and a missing
// mask, count as white.
void BuildTerrain(const Picture &waterMask, const Picture &forestMask);
