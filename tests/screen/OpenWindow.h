#pragma once
#include "platform/Canvas.h"
#include "platform/KeyState.h"
#include "screen/ScreenFixture.h"
#include "simulation/ViewCells.h"
#include <QImage>
#include <QPainter>
#include <QtTest/QTest>

// A shown game window with nothing held down on the keyboard.
class OpenWindowTest : public ScreenTest {
protected:
  void SetUp() override {
    ScreenTest::SetUp();
    KeyState::instance().Clear();
  }

  GameWindow *Open() {
    GameWindow *w = Window1();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
  }

  // The view cell of view column c (1..32), view row r (0..31).
  static int Cell(int c, int r) { return c + 32 * r; }

  // The picture view cell `cell` shows in the normal view (no fire in view).
  static Picture Expected(const GameWindow *w, int cell) {
    const int t = TileOfCell(cell, w->xposition, w->yposition);
    return t ? GlobalValues.kuva[CityProperties.id[t]] : nihil();
  }
  // A control as the player sees it, in one pixel format.
  static QImage Shown(QWidget *control) {
    return control->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  // A picture drawn alone at (x, y) over `under` (transparent by default).
  static QImage Drawn(const Picture &picture, QSize size, int x = 0, int y = 0,
                      const QImage &under = QImage()) {
    QImage image = under.isNull() ? QImage(size, QImage::Format_ARGB32_Premultiplied)
                                  : under.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (under.isNull()) image.fill(Qt::transparent);
    QPainter p(&image);
    p.drawImage(x, y, picture->Transparent ? picture->keyed() : picture->image());
    return image;
  }
  // The mini-map with the view marker at (x, y).
  static QImage MiniMapWithMarker(int x, int y) {
    return Drawn(kartta_ruutu(), QSize(100, 100), x, y, jokv_uusikartta()->image());
  }
};
