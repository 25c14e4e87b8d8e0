// Moving the view: the two scroll bars, the mini-map and MoveTo. The bars'
// values mirror the view origin; every mover sets the origin first and then
// the bars, so the handlers below find the origin already in place.
#include "platform/ToWhole.h"
#include "screen/GameWindow.h"
#include "simulation/ViewCells.h"
#include <QScrollBar>

void GameWindow::ScrollBar1_ValueChanged() {
  const int v = ScrollBar1->value();
  const bool moved = v != xposition;
  // One step right on the screen is one column on and one row back.
  PlaceOrigin(v, yposition - (v - xposition));
  const int rowBefore = ScrollBar2->value();
  ScrollBar2->setValue(yposition); // a change redraws through its handler
  // With the vertical bar already pinned at an end, no vertical event comes:
  // the view must still follow the new origin, or clicks would land on tiles
  // other than those drawn.
  if (moved && ScrollBar2->value() == rowBefore) RedrawView();
}

void GameWindow::ScrollBar2_ValueChanged() {
  const int v = ScrollBar2->value();
  // One step down on the screen is one column and one row on.
  PlaceOrigin(xposition + (v - yposition), v);
  ScrollBar1->setValue(xposition);
  RedrawView();
}

void GameWindow::RedrawView() {
  UpdateSprites();
  ss1->Update(); // shown now, not at the next refresh
}

bool GameWindow::karttakuva_MouseDown(int x, int y) {
  // One mini-map pixel is 2.5 map tiles.
  ShowViewAt(ToWhole(x * 2.5 - 20), ToWhole(y * 2.5 - 20));
  return false;
}

void GameWindow::MoveTo(int t) {
  RedrawOnceAfter([&] { CentreViewOn(t); });
}

void GameWindow::ShowViewAt(int x, int y) {
  RedrawOnceAfter([&] { SetViewOrigin(x, y); });
}

void GameWindow::RedrawOnceAfter(const std::function<void()> &move) {
  const int before = viewRefreshes;
  move();
  if (viewRefreshes == before) UpdateSprites(); // no bar moved, so nothing redrew
}
