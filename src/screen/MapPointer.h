#pragma once

// The view cell under a pixel of the map surface `ss1` (0..639, 0..479): the
// two turned coordinates a and b and the view column and row they round to
// (column 0..31, row 0..31 over the surface; view column 0 shows no tile).
// At the centre of a cell's flat tile picture it gives exactly that cell.
struct ViewCellAt {
  int a = 0, b = 0;
  int column = 0, row = 0;
};
ViewCellAt ViewCellAtPixel(int x, int y);
