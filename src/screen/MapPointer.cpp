// Pointer tracking over the map: the view cell under the pointer, the cursor
// frame that follows it, the mouse wheel and the area preview of a drag.
#include "screen/MapPointer.h"
#include "assets/Assets.h"
#include "screen/GameWindow.h"
#include "screen/ViewGeometry.h"
#include "state/GlobalValues.h"
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

ViewCellAt ViewCellAtPixel(int x, int y) {
  // The two axes of the isometric view, turned so that one view column or row
  // is 26 units along them; a cell's flat tile centre gives whole cells.
  const int a = ToWhole(y + (x + 180) * 0.5 - 80);
  const int b = ToWhole((y + 280) - (x + 180) * 0.5 + 130);
  // To the nearest cell, halves upwards (a and b are never negative over the map).
  return {(a + 13) / 26, (b + 13) / 26};
}

namespace {

struct Frame {
  int landAreaX, landAreaY;
  int picture; // element of GlobalValues.gridp
};

// The cursor frame by the footprint of the kind to place; any other pair is a
// single tile.
const Frame kFrames[] = {{1, 0, 1}, {1, 1, 2}, {2, 1, 3}, {2, 2, 5}, {3, 3, 4}};

int FrameFor(int kind) {
  if (kind < 0 || kind > kKindBound) return 0;
  for (const Frame &f : kFrames)
    if (f.landAreaX == GlobalValues.landAreaX[kind] && f.landAreaY == GlobalValues.landAreaY[kind])
      return f.picture;
  return 0;
}

// How far left the cursor stands for its frame: frames of several columns are
// drawn from the footprint's left corner.
int CursorShift(const Picture &frame) {
  const auto &p = GlobalValues.gridp;
  if (!frame) return 0;
  if (frame == p[3] || frame == p[2]) return 26;
  if (frame == p[5]) return 52;
  if (frame == p[4]) return 78;
  return 0;
}

} // namespace

void GameWindow::PlaceCursor(int n) {
  Sprite &cursor = *valintasprite;
  cursor.X = GlobalValues.basicx[n];
  cursor.Y = GlobalValues.basicy[n];
  cursor.X -= CursorShift(cursor.Image);
}

void GameWindow::PointAtCell(int c, int r) {
  const int n = c + 32 * r;
  PlaceCursor(n);
  ruutusx = c;
  ruutusy = r;
  ruutuSelected = c + xposition + 250 * r + 250 * yposition;
  // View column 0 and cells beyond the map's edges show no tile.
  const int shown = c >= 1 ? TileOfCell(n, xposition, yposition) : 0;
  ruutuOnMap = shown != 0 && shown == ruutuSelected;
}

int GameWindow::PointAtPixel(int x, int y) {
  lastPointer = QPoint(x, y);
  const ViewCellAt v = ViewCellAtPixel(x, y);
  PointAtCell(v.column, v.row);
  return v.column + 32 * v.row;
}

void GameWindow::PointAgain() {
  if (lastPointer) PointAtPixel(lastPointer->x(), lastPointer->y());
  FollowPressTile();
}

void GameWindow::ss1_MouseMove(int x, int y) {
  prevZone = PointAtPixel(x, y);
  if (modeChanged) {
    valintasprite->Image = GlobalValues.gridp[FrameFor(makeID)];
    modeChanged = false;
    PlaceCursor(prevZone);
  }
}

bool GameWindow::ss1_MouseWheel(int x, int y, int dx, int dy) {
  ScrollBar1->setValue(ScrollBar1->value() + dx);
  ScrollBar2->setValue(ScrollBar2->value() + dy);
  CancelDrag();
  prevZone = PointAtPixel(x, y);
  return false;
}

void GameWindow::MakeSelection() {
  // To the pointer's cell, or beyond the map's edges to the nearest cell that
  // shows a tile: the area a release fills.
  const int end = AreaEnd();
  if (!end) {
    aluesprite->Image = tyhja();
    return;
  }
  const int endX = CellColumn(end), endY = CellRow(end);
  const int x1 = std::min(startX, endX), x2 = std::max(startX, endX);
  const int y1 = std::min(startY, endY), y2 = std::max(startY, endY);
  // The preview sprite stands at (-50, -50): the margin keeps the parts of
  // frames left of and above the surface.
  Picture preview = NewPicture(700, 540);
  if (const Picture &frame = GlobalValues.gridp[0]) {
    QPainter p(&preview->EditImage());
    const QImage &image = frame->keyed(); // its blank surroundings left out
    for (int row = y1; row <= y2; ++row)
      for (int column = x1; column <= x2; ++column) {
        const int n = column + 32 * row;
        if (n < 0 || n > 1024) continue;
        p.drawImage(GlobalValues.basicx[n] + 50, GlobalValues.basicy[n] + 50, image);
      }
  }
  aluesprite->Image = preview;
}
