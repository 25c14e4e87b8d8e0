/*
 * Drives the StaticText, PopupMenu and Canvas widgets with Qt test events and checks when their
 * callbacks (MouseDown, Change, Paint, MouseDrag, MouseUp) run. Tests that need input or painting
 * put the widget in a shown window and wait until it is exposed first. PopupMenu raises Change for
 * SetListIndex to a new row and for activated, but not for AddRow, DeleteAllRows, the wheel or
 * keys. Canvas keeps an image that drawing goes into at any time, while Paint runs only when the
 * widget is shown or invalidated.
 */
#include "platform/Canvas.h"
#include "platform/PopupMenu.h"
#include "platform/StaticText.h"
#include <QFontInfo>
#include <QTest>
#include <gtest/gtest.h>

TEST(StaticText, KeepsTheExactTextButShowsCrAsLineBreaks) {
  QWidget window;
  auto *label = new StaticText(&window, "msgText");
  label->setGeometry(0, 0, 300, 200);
  label->SetTextSize(12);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  label->SetText("one");
  // The height of one line is the baseline: two CRs make three display lines, so the height must
  // be more than twice this.
  const int oneLine = label->sizeHint().height();
  const QString twoLines = "one\r\rtwo";
  label->SetText(twoLines);
  EXPECT_EQ(label->Text(), twoLines);
  // Text() keeps the string exactly as given, while the label's own text() has each CR turned into
  // a newline.
  EXPECT_EQ(label->text(), "one\n\ntwo");
  EXPECT_GT(label->sizeHint().height(), 2 * oneLine);
  EXPECT_EQ(window.findChild<StaticText *>("msgText"), label);
  // A CR LF pair becomes one line break, not two: "a\r\nb\rc" gives "a\nb\nc".
  EXPECT_EQ(StaticText::DisplayText("a\r\nb\rc"), "a\nb\nc");
}

TEST(StaticText, FontIsSizedInPixelsWithAFallbackForVerdanaAndColourIsKept) {
  StaticText label;
  label.SetTextFont("Verdana");
  label.SetTextSize(10);
  label.SetBold(true);
  label.SetTextColor(QColor(255, 0, 0));
  // The size is in pixels, not points, so a size of 10 gives a pixelSize of 10.
  EXPECT_EQ(label.font().pixelSize(), 10);
  EXPECT_TRUE(label.font().bold());
  EXPECT_EQ(label.font().families(), QStringList({"Liberation Sans", "DejaVu Sans"}));
  // This check holds only where the Liberation fonts are installed; the failure message names the
  // package.
  EXPECT_EQ(QFontInfo(label.font()).family(), "Liberation Sans") << "fonts-liberation2";
  EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(label.TextColor(), QColor(255, 0, 0));
}

TEST(StaticText, MouseDownRunsOnALeftPressOnly) {
  QWidget window;
  auto *label = new StaticText(&window, "link");
  label->setGeometry(0, 0, 100, 20);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // A click with no MouseDown set must pass without effect.
  QTest::mouseClick(label, Qt::LeftButton); // no handler: nothing happens
  QList<QPoint> presses;
  label->MouseDown = [&presses](int x, int y) {
    presses << QPoint(x, y);
    return false;
  };
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(7, 5));
  QTest::mouseClick(label, Qt::RightButton, {}, QPoint(8, 5));
  // Only the left press is recorded, at its widget-local point (7, 5).
  EXPECT_EQ(presses, QList<QPoint>{QPoint(7, 5)});
}

TEST(PopupMenu, AddingAndClearingRowsRaiseNoChangeAndSelectNothing) {
  // The menu is not shown, because these checks need no events.
  PopupMenu menu(nullptr, "objekti");
  std::vector<int> changes;
  menu.Change = [&] { changes.push_back(menu.ListIndex()); };
  menu.AddRow("Town hall");
  menu.AddRow("Water tower");
  EXPECT_EQ(menu.ListCount(), 2);
  EXPECT_EQ(menu.ListIndex(), -1);
  EXPECT_EQ(menu.List(1), "Water tower");
  menu.SetListIndex(1);
  menu.SetListIndex(1); // the same row: no change
  menu.SetListIndex(7); // outside the list: ignored
  // Clearing the rows resets the index to -1 and raises no Change.
  menu.DeleteAllRows();
  EXPECT_EQ(menu.ListCount(), 0);
  EXPECT_EQ(menu.ListIndex(), -1);
  menu.AddRow("Town hall");
  EXPECT_EQ(menu.ListIndex(), -1);
  menu.SetListIndex(0);
  // Trace: the first SetListIndex(1) records 1 and SetListIndex(0) records 0. The repeated row,
  // the out-of-range index, the clear and the AddRow record nothing.
  EXPECT_EQ(changes, (std::vector<int>{1, 0}));
}

TEST(PopupMenu, ThePlayersChoiceRaisesChangeButWheelAndKeysDoNot) {
  QWidget window;
  auto *menu = new PopupMenu(&window, "terminal");
  menu->setGeometry(0, 0, 150, 24);
  for (const char *row : {"a", "b", "c"})
    menu->AddRow(row);
  menu->SetListIndex(0);
  int changes = 0;
  // Change is set only after SetListIndex(0), so the starting selection is not counted.
  menu->Change = [&] { ++changes; };
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(menu->focusPolicy(), Qt::NoFocus);

  // One wheel step downwards, since Qt counts 120 per step.
  QWheelEvent wheel(QPointF(10, 10), menu->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(menu, &wheel);
  QTest::keyClick(menu, Qt::Key_Down);
  // Neither the wheel nor the Down key moves the selection from row 0.
  EXPECT_EQ(menu->ListIndex(), 0);
  EXPECT_EQ(changes, 0);

  emit menu->activated(2); // what the list emits when the player picks a row
  EXPECT_EQ(changes, 1);
  menu->SetEnabled(false);
  EXPECT_FALSE(menu->Enabled());
}

TEST(Canvas, PaintRunsOnShowAndInvalidateButNotForDrawingOutsidePaint) {
  QWidget window;
  auto *canvas = new Canvas(&window, "napit_5");
  canvas->setGeometry(0, 0, 20, 10);
  // With EraseBackground set, each paint starts from a transparent image, as the alpha checks
  // below show.
  canvas->EraseBackground = true;
  int paints = 0;
  canvas->Paint = [&](Graphics &g) {
    ++paints;
    g.FillRect(0, 0, 5, 5);
  };
  canvas->graphics().ForeColor = QColor(0, 0, 255);
  canvas->graphics().FillRect(10, 0, 2, 2); // before the first show: kept until it paints
  EXPECT_EQ(canvas->image().pixelColor(10, 1), QColor(0, 0, 255));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Waits up to two seconds for the event loop to deliver the first paint.
  QTRY_COMPARE_WITH_TIMEOUT(paints, 1, 2000);
  EXPECT_EQ(canvas->image().pixelColor(1, 1), QColor(0, 0, 255));
  // The fill made before the show was erased to transparent, because Paint only fills from 0 to 5.
  EXPECT_EQ(canvas->image().pixelColor(10, 1).alpha(), 0);

  // Drawing at any time goes into the image with the colour still set.
  canvas->graphics().FillRect(10, 0, 2, 2);
  EXPECT_EQ(canvas->image().pixelColor(10, 1), QColor(0, 0, 255));
  QTest::qWait(30);
  // After 30 ms Paint has still run only once, yet the grab shows that the new fill reached the
  // screen.
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(canvas->grab().toImage().pixelColor(10, 1), QColor(0, 0, 255));

  // A paint the program asks for erases and runs Paint again.
  canvas->Invalidate();
  QTRY_COMPARE_WITH_TIMEOUT(paints, 2, 2000);
  // Invalidate erased the image again, so the fill at (10, 1) is gone.
  EXPECT_EQ(canvas->image().pixelColor(10, 1).alpha(), 0);
}

TEST(Canvas, MouseDownResultGatesDragAndRelease) {
  QWidget window;
  auto *canvas = new Canvas(&window, "ss");
  canvas->setGeometry(0, 0, 50, 50);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Runs once with MouseDown refusing the press and once with it taking the press.
  for (bool take : {false, true}) {
    int drags = 0, ups = 0;
    QPoint down;
    canvas->MouseDown = [&](int x, int y) {
      down = QPoint(x, y);
      return take;
    };
    canvas->MouseDrag = [&](int, int) { ++drags; };
    canvas->MouseUp = [&](int, int) { ++ups; };
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(5, 6));
    // This move carries the left button as held, so the canvas sees it as a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), canvas->mapToGlobal(QPointF(20, 20)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(down, QPoint(5, 6));
    // The press point is recorded either way, but the drag and the release reach their handlers
    // only when MouseDown returned true.
    EXPECT_EQ(drags, take ? 1 : 0) << take;
    EXPECT_EQ(ups, take ? 1 : 0) << take;
  }
}
