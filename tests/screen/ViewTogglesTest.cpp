/*
 * Drives the game window's grid and simple-view buttons with real mouse clicks and checks, after
 * each one, the shared setting in GlobalValues, the window's own state, the button's picture and
 * the view's refresh count. The simple-view test also closes and reopens the window to show that
 * the setting outlives it.
 */
#include "screen/OpenWindow.h"
#include "state/TileKinds.h"

class ViewToggles : public OpenWindowTest {};

TEST_F(ViewToggles, TheGridButtonFollowsTheOverlayAndTheSetting) {
  GlobalValues.gridOption = true;
  GameWindow *w = Open();
  const QSize size(63, 34);
  // With the setting on at opening, the button starts on its second picture.
  EXPECT_EQ(Shown(w->gridNappi), Drawn(grid_nappi2(), size));

  struct Step {
    bool settingBefore; // as the options window may have left it
    int priority;
    bool setting;
    Picture button;
  } steps[] = {
      {true, 0, false, grid_nappi()},
      {false, 50, true, grid_nappi2()},
      // Out of step: the overlay shows while the setting says no. The click
      // goes by the overlay and brings all three back in step.
      {false, 0, false, grid_nappi()},
  };
  // The steps run in order on one window, and each starts from the overlay priority the previous
  // click left (0, then 50, then 0). So the third step clicks with the overlay on and the setting
  // off.
  for (const Step &s : steps) {
    SCOPED_TRACE(s.priority);
    GlobalValues.gridOption = s.settingBefore;
    const int before = w->viewRefreshes;
    QTest::mouseClick(w->gridNappi, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(w->gridi->Priority, s.priority);
    EXPECT_EQ(GlobalValues.gridOption, s.setting);
    EXPECT_EQ(w->viewRefreshes - before, 1);
    EXPECT_EQ(w->gridNappi->image().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              Drawn(s.button, size));
  }
}

TEST_F(ViewToggles, TheSimpleViewStaysForTheNextWindow) {
  GameWindow *w = Open();
  const QSize size(63, 34);
  EXPECT_EQ(Shown(w->viewNappi), Drawn(sview_nappi(), size));
  const int cell = Cell(16, 16);
  // A school under cell (16,16) gives that cell something whose picture changes with the view.
  CityProperties.id[TileOfCell(cell, w->xposition, w->yposition)] = kindSchool;

  QTest::mouseClick(w->viewNappi, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(GlobalValues.simpleView);
  EXPECT_EQ(w->viewNappi->image().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            Drawn(sview_nappi2(), size));
  EXPECT_EQ(w->ruutu[cell]->Image, varattu_oranssi());

  CloseWindow1();
  // Runs the old window's deferred deletion before a new one opens.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  w = Open();
  EXPECT_TRUE(GlobalValues.simpleView);
  EXPECT_EQ(Shown(w->viewNappi), Drawn(sview_nappi2(), size));
  CityProperties.id[TileOfCell(cell, w->xposition, w->yposition)] = kindSchool;
  w->UpdateSprites();
  EXPECT_EQ(w->ruutu[cell]->Image, varattu_oranssi());

  QTest::mouseClick(w->viewNappi, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_FALSE(GlobalValues.simpleView);
  EXPECT_EQ(w->viewNappi->image().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            Drawn(sview_nappi(), size));
  EXPECT_EQ(w->ruutu[cell]->Image, Expected(w, cell));
}
