#pragma once

// The view cell under a pixel of the map surface `ss1` (0..639, 0..479): its
// view column and row (column 0..31, row 0..31 over the surface; view column 0
// shows no tile). At the centre of a cell's flat tile picture it gives exactly
// that cell.
struct ViewCellAt {
  int column = 0, row = 0;
};
ViewCellAt ViewCellAtPixel(int x, int y);
