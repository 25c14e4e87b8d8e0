/*
 * Tests how the view origin (xposition, yposition) follows the scroll bars, clicks on the mini-map
 * and MoveTo. The helpers click a QScrollBar near its end, drag its thumb, or send a press and
 * release straight to a control. Each case checks the origin and that both bars show it clamped to
 * -50..250. It also checks that viewRefreshes grew by exactly one and that the mini-map marker or
 * the view cells match the new origin. The Scrolling fixture keeps the opened window in w.
 */
#include "platform/ToWhole.h"
#include "screen/OpenWindow.h"
#include "state/TileKinds.h"
#include <QMouseEvent>
#include <QScrollBar>

namespace {
// Scroll-bar arrows and track, as the player clicks them.
void ClickNearEnd(QScrollBar *bar, int fromEnd) {
  // The point `fromEnd` pixels before the right or bottom end, centred across the bar. In the
  // cases, 4 lands on the arrow and 60 on the track past the thumb.
  const QPoint at = bar->orientation() == Qt::Horizontal
                        ? QPoint(bar->width() - fromEnd, bar->height() / 2)
                        : QPoint(bar->width() / 2, bar->height() - fromEnd);
  QTest::mouseClick(bar, Qt::LeftButton, {}, at);
}
// A click of the player at (x, y) of the control, (0, 0) included.
void ClickAt(QWidget *control, QPoint at) {
  // The press carries LeftButton in its held buttons and the release carries none, as in a real
  // click. Both are sent directly to the control.
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, control->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(control, &event);
  }
}
// The thumb dragged to `value`, every step on the way handled as it comes.
void DragThumb(QScrollBar *bar, int value) {
  // Pressing the thumb, setting its position and releasing it stands for a whole drag to `value`
  // in one step.
  bar->setSliderDown(true);
  bar->setSliderPosition(value);
  bar->setSliderDown(false);
}
} // namespace

class Scrolling : public OpenWindowTest {
protected:
  // Origin and Bars return pairs so that they compare directly with the case values.
  std::pair<int, int> Origin() const { return {w->xposition, w->yposition}; }
  std::pair<int, int> Bars() const { return {w->ScrollBar1->value(), w->ScrollBar2->value()}; }
  GameWindow *w = nullptr;
};

TEST_F(Scrolling, BarsMoveTheOriginAndRedrawOnce) {
  w = Open();
  struct Case {
    const char *what;
    std::pair<int, int> start;
    std::function<void()> act;
    std::pair<int, int> origin;
    int redraws;
  } cases[] = {
      {"right arrow", {100, 83}, [&] { ClickNearEnd(w->ScrollBar1, 4); }, {101, 82}, 1},
      {"track right of the thumb",
       {100, 83},
       [&] { ClickNearEnd(w->ScrollBar1, 60); },
       {150, 33},
       1},
      {"down arrow", {142, 83}, [&] { ClickNearEnd(w->ScrollBar2, 4); }, {143, 84}, 1},
      // The row would pass the end: the vertical bar stops at 250 and its own
      // rule moves the column along.
      {"thumb dragged past the end",
       {100, 245},
       [&] { DragThumb(w->ScrollBar1, 90); },
       {85, 250},
       1},
      // The vertical bar is already at its end, so no vertical event comes:
      // the horizontal handler redraws the view itself.
      {"row pinned at the end", {100, 250}, [&] { DragThumb(w->ScrollBar1, 90); }, {90, 260}, 1},
      {"row pinned at the start",
       {100, -50},
       [&] { DragThumb(w->ScrollBar1, 120); },
       {120, -70},
       1},
  };
  // Each case sets its own start origin, so the cases do not depend on one another.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    w->SetViewOrigin(c.start.first, c.start.second);
    const int before = w->viewRefreshes;
    // From (100, 83), the right arrow gives (101, 82): the column gains one and the row loses one.
    // The track click moves both by 50, giving (150, 33).
    c.act();
    EXPECT_EQ(Origin(), c.origin);
    // Bars show the origin clamped to -50..250. For example, an origin of (90, 260) leaves the
    // vertical bar at 250.
    EXPECT_EQ(Bars(), std::make_pair(std::clamp(c.origin.first, -50, 250),
                                     std::clamp(c.origin.second, -50, 250)));
    EXPECT_EQ(w->viewRefreshes - before, c.redraws);
    // What is drawn is the origin's view: the marker follows it.
    EXPECT_EQ(Shown(w->karttakuva),
              MiniMapWithMarker(ToWhole(c.origin.first / 2.5), ToWhole(c.origin.second / 2.5)));
  }
}

TEST_F(Scrolling, TheViewShowsTheNewOriginAtOnce) {
  w = Open();
  w->SetViewOrigin(100, 83);
  // This tile falls in the middle cell (16, 16) once the origin is (101, 82). Making it a school
  // before the click checks that the cells are refilled at once.
  const int t = TileOfCell(Cell(16, 16), 101, 82);
  CityProperties.id[t] = kindSchool;
  ClickNearEnd(w->ScrollBar1, 4);
  EXPECT_EQ(w->ruutu[Cell(16, 16)]->Image, GlobalValues.kuva[kindSchool]);
}

TEST_F(Scrolling, MiniMapClicksPlaceTheOriginBeforeTheClickedPoint) {
  w = Open();
  struct Case {
    QPoint click;
    std::pair<int, int> origin;
    QPoint marker;
  } cases[] = {
      {{0, 0}, {-20, -20}, {-8, -8}},
      {{40, 60}, {80, 130}, {32, 52}},
      {{98, 98}, {225, 225}, {90, 90}},
      {{1, 3}, {-18, -13}, {-8, -6}}, // halves and negative fractions go down
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.click.x());
    const int before = w->viewRefreshes;
    ClickAt(w->karttakuva, c.click);
    EXPECT_EQ(w->viewRefreshes - before, 1);
    // Clicking (x, y) gives an origin of 2.5x - 20 and 2.5y - 20, rounded down. For example, (40,
    // 60) gives (80, 130), and (1, 3) gives -17.5 → -18 and -12.5 → -13. The marker is the origin
    // divided by 2.5, also rounded down: -13 / 2.5 = -5.2 → -6.
    EXPECT_EQ(Origin(), c.origin);
    EXPECT_EQ(Bars(), c.origin);
    EXPECT_EQ(Shown(w->karttakuva), MiniMapWithMarker(c.marker.x(), c.marker.y()));
    // Two corner cells and the middle cell must show the picture of the tile now under them.
    for (int cell : {Cell(1, 0), Cell(32, 31), Cell(16, 16)})
      EXPECT_EQ(w->ruutu[cell]->Image, Expected(w, cell)) << cell;
  }
}

TEST_F(Scrolling, MoveToBringsTheTileIntoTheMiddleCellAndLeavesTheCursor) {
  w = Open();
  // The cursor and the selection are saved first, because MoveTo must leave both as they were.
  const int cursorX = w->valintasprite->X, cursorY = w->valintasprite->Y;
  const int selected = w->ruutuSelected;
  struct Case {
    int t;
    std::pair<int, int> origin;
  } cases[] = {{1, {-15, -16}}, {250, {234, -16}}, {251, {-15, -15}}, {62500, {234, 233}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.t);
    CityProperties.id[c.t] = kindSchool;
    const int before = w->viewRefreshes;
    w->MoveTo(c.t);
    EXPECT_EQ(Origin(), c.origin);
    EXPECT_EQ(Bars(), c.origin);
    EXPECT_EQ(w->viewRefreshes - before, 1);
    EXPECT_EQ(TileOfCell(Cell(16, 16), w->xposition, w->yposition), c.t);
    EXPECT_EQ(w->ruutu[Cell(16, 16)]->Image, GlobalValues.kuva[kindSchool]);
    // ruutusx and ruutusy must both read 16, the middle cell where the tile now shows.
    EXPECT_EQ(std::make_pair(w->ruutusx, w->ruutusy), std::make_pair(16, 16));
    EXPECT_EQ(std::make_pair(w->valintasprite->X, w->valintasprite->Y),
              std::make_pair(cursorX, cursorY));
    EXPECT_EQ(w->ruutuSelected, selected);
  }
}
