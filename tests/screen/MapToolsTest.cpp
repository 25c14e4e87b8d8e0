// The tool palette, the selectors, pointer tracking and the mouse gestures on
// the map, through the real game window's widgets.
#include "platform/Canvas.h"
#include "platform/PopupMenu.h"
#include "platform/StaticText.h"
#include "screen/MapPointer.h"
#include "screen/ScreenFixture.h"
#include "screen/WindowHooks.h"
#include "simulation/ViewCells.h"
#include "state/Messages.h"
#include "state/Preferences.h"
#include "state/TileKinds.h"
#include <QAbstractItemView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace {
constexpr int kSurfaceLeft = 326;
constexpr int kSurfaceTop = 14;
} // namespace

class MapToolsTest : public ScreenTest {
protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Preferences::SetPointerFrames(PointerColour::Red);
    savedHooks = Window1Hooks();
    Window1Hooks().showInfo = [this](int tile, int kind) { shown.emplace_back(tile, kind); };
    w = Window1();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    board = w->centralWidget();
  }
  void TearDown() override {
    Window1Hooks() = savedHooks;
    ScreenTest::TearDown();
  }

  static int Cell(int c, int r) { return c + 32 * r; }
  // The centre of the flat tile of view cell (c, r), in surface pixels.
  static QPoint Centre(int c, int r) {
    const int n = Cell(c, r);
    return {GlobalValues.basicx[n] + 26, GlobalValues.basicy[n] + 13};
  }
  // The tile that view cell (c, r) shows under the current origin.
  int Tile(int c, int r) const { return c + w->xposition + 250 * (r + w->yposition); }

  // A region of the map around the view made open land (kind 1), nothing built.
  void OpenLand(int x, int y) {
    w->SetViewOrigin(x, y);
    for (int r = 0; r < 32; ++r)
      for (int c = 1; c <= 32; ++c) {
        const int t = Tile(c, r);
        CityProperties.id[t] = kindLand1;
        CityProperties.linkedTo[t] = 0;
      }
    w->UpdateSprites();
  }

  // Every tile of the map open land, nothing built.
  static void AllOpenLand() {
    for (int t = 1; t <= kTileCount; ++t) {
      CityProperties.id[t] = kindLand1;
      CityProperties.linkedTo[t] = 0;
    }
  }
  // The tiles whose kind is no longer the one in `before`.
  static std::set<int> Changed(const decltype(CityProperties.id) &before) {
    std::set<int> tiles;
    for (int t = 1; t <= kTileCount; ++t)
      if (CityProperties.id[t] != before[t]) tiles.insert(t);
    return tiles;
  }
  // The tiles of the cells from (c0, r0) to (c1, r1), both included.
  std::set<int> TilesBetween(int c0, int r0, int c1, int r1) const {
    std::set<int> tiles;
    for (int r = std::min(r0, r1); r <= std::max(r0, r1); ++r)
      for (int c = std::min(c0, c1); c <= std::max(c0, c1); ++c)
        tiles.insert(TileOfCell(Cell(c, r), w->xposition, w->yposition));
    return tiles;
  }

  // Of the frame's dots, how many the preview picture shows on view cell n,
  // and how many there are.
  static std::pair<int, int> FrameDots(const QImage &preview, int n) {
    const QImage &frame = GlobalValues.gridp[0]->image();
    int drawn = 0, frameDots = 0;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) {
        if (frame.pixel(x, y) == qRgb(255, 255, 255)) continue;
        ++frameDots;
        drawn += preview.pixel(GlobalValues.basicx[n] + 50 + x, GlobalValues.basicy[n] + 50 + y) ==
                 frame.pixel(x, y);
      }
    return {drawn, frameDots};
  }
  // The tiles of the cells that the area preview frames (neighbouring frames
  // share an edge, so a frame counts when nine tenths of it show).
  std::set<int> PreviewTiles() const {
    const QImage preview = w->aluesprite->Image->image();
    const QSize frame = GlobalValues.gridp[0]->image().size();
    std::set<int> tiles;
    for (int n = 1; n <= 1024; ++n) {
      const QPoint at(GlobalValues.basicx[n] + 50, GlobalValues.basicy[n] + 50);
      if (!preview.rect().contains(QRect(at, frame))) continue;
      const auto [drawn, dots] = FrameDots(preview, n);
      if (drawn * 10 >= dots * 9) tiles.insert(TileOfCell(n, w->xposition, w->yposition));
    }
    return tiles;
  }

  void Tool(int k) { QTest::mouseClick(w->napit[k], Qt::LeftButton, {}, QPoint(20, 20)); }
  // A new game window opened in `language`, the first closed and deleted.
  void ReopenIn(const char *language) {
    CloseWindow1();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobalValues.gameLanguage = QString::fromUtf8(language);
    w = Window1();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  }
  // Qt passes on only moves that change the position: a step beside the
  // target first, inside the same cell.
  void MoveOnSurface(QPoint p) {
    QTest::mouseMove(w->ss1, p + QPoint(0, 1));
    QTest::mouseMove(w->ss1, p);
  }
  // Exactly at p, also at (0, 0), which QTest reads as the widget's centre.
  void MoveExactly(QPoint p) {
    QMouseEvent move(QEvent::MouseMove, p, w->ss1->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w->ss1, &move);
  }
  void Hover(int c, int r) { MoveOnSurface(Centre(c, r)); }
  void Press(int c, int r) {
    Hover(c, r);
    QTest::mousePress(w->ss1, Qt::LeftButton, {}, Centre(c, r));
  }
  void Drag(int c, int r) { MoveOnSurface(Centre(c, r)); }
  void Release(int c, int r) { QTest::mouseRelease(w->ss1, Qt::LeftButton, {}, Centre(c, r)); }
  // A gesture from one cell to another along the given cells.
  void Gesture(std::vector<std::pair<int, int>> cells) {
    Press(cells.front().first, cells.front().second);
    for (size_t i = 1; i < cells.size(); ++i)
      Drag(cells[i].first, cells[i].second);
    Release(cells.back().first, cells.back().second);
  }
  // The widget under window content position p, and p in its coordinates.
  std::pair<QWidget *, QPoint> At(QPoint p) const {
    QWidget *target = board->childAt(p);
    if (!target) target = board;
    return {target, target->mapFrom(board, p)};
  }
  void Wheel(QPoint at, QPoint angle) {
    QWheelEvent wheel(at, w->ss1->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w->ss1, &wheel);
  }
  QString Bubble() const { return w->messageText->Text(); }
  int Swoofs() const { return FakeOf(swoof1()).plays; }

  GameWindowHooks savedHooks;
  std::vector<std::pair<int, int>> shown; // tile and kind of each information request
  GameWindow *w = nullptr;
  QWidget *board = nullptr;
};

// --- The palette and the selectors ---

TEST_F(MapToolsTest, EveryPaletteButtonSelectsItsTool) {
  struct Row {
    int k, makeID, hint, price;
  } rows[] = {
      {0, kindHousePlot, msgHintZones, 10},
      {1, kindApartmentPlot, msgHintZones, 50},
      {2, kindRoadEW, msgHintRoads, 5},
      {3, kindNone, msgHintEmpty, 2},
      {4, kindNone, msgHintExplode, 0},
      {5, kindTownHall, msgHintSpecials, 0},
      {6, kindNone, msgHintInfo, 0},
      {7, kindSchool, msgHintPublicServices, 400},
      {8, kindFireStation, msgHintFireStations, 500},
      {9, kindHospital, msgHintPublicServices, 500},
      {10, kindPoliceStation, msgHintPublicServices, 500},
      {11, kindContainerTerminal, msgHintTerminals, 500},
      {12, kindForest1, msgHintTrees, 5},
      {13, kindSoccerField, msgHintRecreation, 250},
      {14, kindIceHockeyArena, msgHintRecreation, 700},
      {15, kindSwimmingHall, msgHintRecreation, 600},
      {16, kindLibrary, msgHintRecreation, 800},
      {17, kindPaperMill, msgHintIndustry, 600},
      {18, kindNuclearPlant, msgHintIndustry, 1100},
      {19, kindOldTownPlot, msgHintZones, 30},
      {20, kindPark, msgHintRecreation, 200},
      {21, kindMarinaEast, msgHintMarinas, 300},
      {22, kindOutdoorPool, msgHintRecreation, 300},
  };
  // The start: the landmark tool, its selector open, "Price: 0".
  EXPECT_TRUE(w->valinta[5]);
  EXPECT_EQ(w->hintaTxt->Text(), QStringLiteral("Price: 0"));
  EXPECT_TRUE(w->objekti->Enabled());
  EXPECT_FALSE(w->objekti2->Enabled());

  for (const Row &row : rows) {
    SCOPED_TRACE(row.k);
    w->modeChanged = false;
    Tool(row.k);
    EXPECT_EQ(std::count(w->valinta.begin(), w->valinta.end(), true), 1);
    EXPECT_TRUE(w->valinta[row.k]);
    EXPECT_EQ(w->makeID, row.makeID);
    EXPECT_TRUE(w->modeChanged);
    EXPECT_EQ(Bubble(), GlobalValues.messages[row.hint]);
    EXPECT_EQ(w->hintaTxt->Text(), QStringLiteral("Price: %1").arg(row.price));
    EXPECT_EQ(GlobalValues.cost[0], row.k == 3 ? 2 : 0);
    EXPECT_EQ(w->objekti->Enabled(), row.k == 5);
    EXPECT_EQ(w->objekti2->Enabled(), row.k == 11);
    EXPECT_FALSE(w->clickOn) << "a palette press starts no gesture";
  }

  // A second press on the selected tool shows its hint again.
  w->clearMsgTimer_Action();
  Tool(22);
  EXPECT_EQ(Bubble(), GlobalValues.messages[msgHintRecreation]);

  // Empty, then Info: nothing costs anything.
  Tool(3);
  EXPECT_EQ(w->hintaTxt->Text(), QStringLiteral("Price: 2"));
  Tool(6);
  EXPECT_EQ(GlobalValues.cost[0], 0);
  EXPECT_EQ(w->makeID, kindNone);
  EXPECT_EQ(w->hintaTxt->Text(), QStringLiteral("Price: 0"));
}

TEST_F(MapToolsTest, ThePaletteShowsTheSelectedToolPressed) {
  // Whether button k shows its pressed icon, looked at where the two icons differ.
  auto pressed = [&](const QImage &shot, int k, Picture icon, Picture down) {
    const QImage &a = icon->image();
    const QImage &b = down->image();
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x)
        if (a.pixel(x, y) != b.pixel(x, y)) {
          const QRgb shown = shot.pixel(w->napit[k]->geometry().topLeft() + QPoint(x, y));
          EXPECT_TRUE(shown == a.pixel(x, y) || shown == b.pixel(x, y)) << k;
          return shown == b.pixel(x, y);
        }
    ADD_FAILURE() << "the icons of " << k << " are the same";
    return false;
  };
  // The first paint of a new window: the landmark tool pressed.
  const QImage first = w->centralWidget()->grab().toImage();
  EXPECT_TRUE(pressed(first, 5, erikois_kuvake(), erikois_kuvake2()));
  EXPECT_FALSE(pressed(first, 2, tie_kuvake(), tie_kuvake2()));

  // After another choice a repaint of one button redraws them all.
  Tool(2);
  w->napit[5]->Refresh();
  const QImage after = w->centralWidget()->grab().toImage();
  EXPECT_TRUE(pressed(after, 2, tie_kuvake(), tie_kuvake2()));
  EXPECT_FALSE(pressed(after, 5, erikois_kuvake(), erikois_kuvake2()));
  EXPECT_FALSE(pressed(after, 0, omakotitalo_kuvake(), omakotitalo_kuvake2()));
}

TEST_F(MapToolsTest, SelectorsChooseTheLandmarkAndTheTerminal) {
  Tool(11);
  w->objekti2->SetListIndex(2);
  EXPECT_EQ(w->objekti2->List(2), QStringLiteral("Grain terminal"));
  EXPECT_EQ(w->makeID, kindGrainTerminal);
  EXPECT_EQ(w->hintaTxt->Text(), QStringLiteral("Price: 600"));
  w->objekti2->SetListIndex(0);
  EXPECT_EQ(w->makeID, kindContainerTerminal);
  EXPECT_EQ(w->hintaTxt->Text(), QStringLiteral("Price: 500"));
  // Chosen while another tool is selected: only the price line follows.
  Tool(0);
  w->objekti2->SetListIndex(1);
  EXPECT_EQ(w->makeID, kindHousePlot);
  EXPECT_EQ(w->hintaTxt->Text(), QStringLiteral("Price: 10"));
  Tool(11);
  EXPECT_EQ(w->makeID, kindPaperTerminal) << "the row shown";

  w->rules.NewSpecials(9);
  EXPECT_FALSE(w->objekti->Enabled());
  Tool(5);
  EXPECT_TRUE(w->objekti->Enabled());
  w->modeChanged = false;
  w->objekti->SetListIndex(4);
  EXPECT_EQ(w->makeID, kindLookoutTower);
  EXPECT_TRUE(w->modeChanged);
  EXPECT_EQ(w->hintaTxt->Text(), QStringLiteral("Price: 0"));

  // No row chosen is no landmark: the kind stays.
  w->objekti->SetListIndex(-1);
  EXPECT_EQ(w->makeID, kindLookoutTower);
}

TEST_F(MapToolsTest, SelectorsAndPriceLineInBothLanguages) {
  struct Case {
    const char *language, *landmark, *terminals[3], *price;
  } cases[] = {
      {"English",
       "Town hall",
       {"Container terminal", "Paper terminal", "Grain terminal"},
       "Price: 0"},
      {"Finnish", "Kaupungintalo", {"Konttisatama", "Paperisatama", "Viljasatama"}, "Hinta: 0"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.language);
    ReopenIn(c.language);
    ASSERT_EQ(w->objekti->ListCount(), 1);
    EXPECT_EQ(w->objekti->List(0), QString::fromUtf8(c.landmark));
    EXPECT_EQ(w->objekti->ListIndex(), 0);
    ASSERT_EQ(w->objekti2->ListCount(), 3);
    for (int r = 0; r < 3; ++r)
      EXPECT_EQ(w->objekti2->List(r), QString::fromUtf8(c.terminals[r]));
    EXPECT_EQ(w->objekti2->ListIndex(), 0);
    EXPECT_FALSE(w->objekti2->Enabled());
    EXPECT_EQ(w->hintaTxt->Text(), QString::fromUtf8(c.price));
    QTest::mouseClick(w->napit[18], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w->hintaTxt->Text(), QString::fromUtf8(c.price).replace("0", "1100"));
  }
}

// A name wider than its selector ends in "…" there, cut between letters; the
// open list shows the whole names.
TEST_F(MapToolsTest, NamesTooWideForASelectorEndInAnEllipsis) {
  struct Case {
    const char *language;
    PopupMenu *GameWindow::*selector;
    int row;
    const char *name;
    bool cut;
  } cases[] = {
      {"English", &GameWindow::objekti2, 0, "Container terminal", true},
      {"English", &GameWindow::objekti2, 2, "Grain terminal", true},
      {"Finnish", &GameWindow::objekti, 0, "Kaupungintalo", true},
      {"English", &GameWindow::objekti, 8, "Orrenius art museum", true},
      {"English", &GameWindow::objekti, 0, "Town hall", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ReopenIn(c.language);
    if (c.row > 0 && c.selector == &GameWindow::objekti) w->rules.NewSpecials(9);
    PopupMenu *menu = w->*c.selector;
    menu->SetListIndex(c.row);
    const QString name = QString::fromUtf8(c.name);
    ASSERT_EQ(menu->List(c.row), name);

    const QString shown = menu->ShownText();
    const QFontMetrics metrics = menu->fontMetrics();
    const int room = menu->TextField().width();
    EXPECT_TRUE(menu->rect().contains(menu->TextField()));
    EXPECT_EQ(metrics.horizontalAdvance(name) > room, c.cut);
    EXPECT_LE(metrics.horizontalAdvance(shown), room);
    if (c.cut) {
      EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
      EXPECT_TRUE(name.startsWith(shown.chopped(1))) << shown.toStdString();
    } else {
      EXPECT_EQ(shown, name);
    }

    // The open list: every row whole, as wide as its name needs.
    menu->showPopup();
    QAbstractItemView *list = menu->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    for (int r = 0; r < menu->ListCount(); ++r) {
      const QModelIndex index = list->model()->index(r, 0);
      EXPECT_EQ(index.data().toString(), menu->List(r));
      EXPECT_GE(list->visualRect(index).width(), list->sizeHintForIndex(index).width()) << r;
    }
    menu->hidePopup();
  }
}

// --- Pointer tracking ---

TEST_F(MapToolsTest, ThePointerNamesTheCellUnderIt) {
  Tool(3); // a single-tile frame: no shift
  MoveExactly(QPoint(0, 0));
  EXPECT_EQ(w->prevZone, 384);
  EXPECT_EQ(std::make_pair(w->ruutusx, w->ruutusy), std::make_pair(0, 12));
  EXPECT_EQ(w->ruutuSelected, 0 + 142 + 250 * (12 + 83));
  EXPECT_FALSE(w->ruutuOnMap) << "view column 0 shows no tile";
  EXPECT_EQ(std::make_pair(w->valintasprite->X, w->valintasprite->Y),
            std::make_pair(GlobalValues.basicx[384], GlobalValues.basicy[384]));

  MoveExactly(QPoint(638, 478));
  EXPECT_EQ(std::make_pair(w->ruutusx, w->ruutusy), std::make_pair(31, 18));

  int checked = 0;
  for (int n = 1; n <= 1024; ++n) {
    const QPoint p(GlobalValues.basicx[n] + 26, GlobalValues.basicy[n] + 13);
    if (!QRect(0, 0, 640, 480).contains(p)) continue;
    MoveExactly(p);
    ASSERT_EQ(w->prevZone, n);
    ASSERT_EQ(w->ruutuSelected, Tile(n - 32 * ((n - 1) / 32), (n - 1) / 32));
    ASSERT_TRUE(w->ruutuOnMap);
    ++checked;
  }
  EXPECT_GT(checked, 300);
}

TEST_F(MapToolsTest, TheCursorFrameFollowsTheFootprintAfterAToolChange) {
  struct Row {
    int areaX, areaY, frame, shift;
  } rows[] = {{1, 0, 1, 0},  {1, 1, 2, 26}, {2, 1, 3, 26},
              {2, 2, 5, 52}, {3, 3, 4, 78}, {0, 0, 0, 0}};
  const int n = Cell(16, 16);
  for (const Row &row : rows) {
    SCOPED_TRACE(row.frame);
    int kind = -1;
    for (int k = 1; k <= kKindBound && kind < 0; ++k)
      if (GlobalValues.landAreaX[k] == row.areaX && GlobalValues.landAreaY[k] == row.areaY)
        kind = k;
    ASSERT_GE(kind, 0);
    w->makeID = kind;
    w->modeChanged = true;
    Hover(16, 16);
    EXPECT_EQ(w->valintasprite->Image, GlobalValues.gridp[row.frame]);
    EXPECT_EQ(w->valintasprite->X, GlobalValues.basicx[n] - row.shift);
    EXPECT_FALSE(w->modeChanged);
  }
  // Through the palette: the nuclear power plant's 4 x 4 frame.
  Tool(18);
  Hover(15, 16);
  EXPECT_EQ(w->valintasprite->Image, GlobalValues.gridp[4]);
  // Without a tool change the frame stays, shifted for itself.
  w->makeID = kindHousePlot;
  Hover(16, 16);
  EXPECT_EQ(w->valintasprite->Image, GlobalValues.gridp[4]);
  EXPECT_EQ(w->valintasprite->X, GlobalValues.basicx[n] - 78);
}

TEST_F(MapToolsTest, TheWheelScrollsTheBarsAndEndsTheGesture) {
  w->clickOn = true;
  Wheel(Centre(10, 10), QPoint(0, 0));
  EXPECT_FALSE(w->clickOn);
  EXPECT_EQ(w->ScrollBar2->value(), 83);
  EXPECT_EQ(w->prevZone, Cell(10, 10));

  Tool(18); // a tool change waits for the next move
  Wheel(Centre(12, 10), QPoint(0, -120));
  EXPECT_EQ(w->ScrollBar2->value(), 84);
  EXPECT_EQ(w->ScrollBar1->value(), 143); // the column follows the row down
  EXPECT_EQ(w->valintasprite->Image, GlobalValues.gridp[0]);
  EXPECT_TRUE(w->modeChanged);
}

TEST_F(MapToolsTest, ThePreviewIsTheRectangleBetweenTheTwoCells) {
  auto preview = [&](int sx, int sy, int px, int py) {
    w->startX = sx;
    w->startY = sy;
    w->ruutusx = px;
    w->ruutusy = py;
    w->MakeSelection();
    return w->aluesprite->Image->image();
  };
  EXPECT_EQ(preview(10, 5, 7, 8), preview(7, 8, 10, 5));
  EXPECT_EQ(preview(10, 8, 7, 5), preview(7, 5, 10, 8));

  // A one-row drag: a line of frames on its cells and nothing elsewhere.
  const QImage line = preview(5, 10, 9, 10);
  auto framed = [&](int c, int r) { return FrameDots(line, Cell(c, r)); };
  for (int c = 5; c <= 9; ++c) {
    const auto [drawn, dots] = framed(c, 10);
    EXPECT_GT(dots, 0);
    EXPECT_GE(drawn * 10, dots * 9) << c; // neighbours may share an edge
  }
  EXPECT_EQ(framed(7, 13).first, 0);
  EXPECT_EQ(framed(7, 7).first, 0);
}

// --- Presses ---

TEST_F(MapToolsTest, APressActsOnlyInsideTheMapArea) {
  OpenLand(100, 100);
  Tool(0);
  struct Case {
    QPoint at;
    bool acts;
  } cases[] = {{{966, 300}, true}, {{600, 494}, true},  {{325, 300}, false}, {{967, 300}, false},
               {{600, 13}, false}, {{600, 495}, false}, {{500, 200}, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.at.x()).arg(c.at.y()).toStdString());
    Hover(16, 16);
    const int t = w->ruutuSelected;
    CityProperties.id[t] = kindLand1;
    const int cash = CityProperties.cash = 1000;
    w->clickOn = false;
    const auto [target, p] = At(c.at);
    QTest::mousePress(target, Qt::LeftButton, {}, p);
    EXPECT_EQ(CityProperties.id[t], c.acts ? kindHousePlot : kindLand1);
    EXPECT_EQ(CityProperties.cash, c.acts ? cash - 10 : cash);
    if (target != w->ScrollBar1 && target != w->ScrollBar2) {
      EXPECT_TRUE(w->clickOn) << "the press starts a gesture";
      EXPECT_EQ(w->startZone, t);
      EXPECT_EQ(w->startOnMap, c.acts);
    }
    QTest::mouseRelease(target, Qt::LeftButton, {}, p);
    EXPECT_FALSE(w->clickOn);
  }
}

// Only the left button acts on the map surface: the others press, drag and
// release nothing, also while a left-button gesture is under way.
TEST_F(MapToolsTest, OnlyTheLeftButtonActsOnTheMap) {
  OpenLand(100, 100);
  Tool(0);
  const int swoofs = Swoofs();
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    SCOPED_TRACE(int(button));
    Hover(10, 10);
    QTest::mousePress(w->ss1, button, {}, Centre(10, 10));
    EXPECT_FALSE(w->clickOn);
    QTest::mouseMove(w->ss1, Centre(12, 12));
    QTest::mouseRelease(w->ss1, button, {}, Centre(12, 12));
  }
  for (int r = 9; r <= 13; ++r)
    for (int c = 9; c <= 13; ++c)
      EXPECT_EQ(CityProperties.id[Tile(c, r)], kindLand1) << c << "," << r;
  EXPECT_EQ(CityProperties.cash, 1500);
  EXPECT_EQ(Swoofs(), swoofs);

  Press(10, 10);
  Drag(11, 11);
  QTest::mousePress(w->ss1, Qt::RightButton, {}, Centre(11, 11));
  QTest::mouseRelease(w->ss1, Qt::RightButton, {}, Centre(11, 11));
  EXPECT_TRUE(w->clickOn) << "the gesture goes on";
  EXPECT_EQ(CityProperties.id[Tile(11, 11)], kindLand1);
  Drag(12, 12);
  Release(12, 12);
  for (int r = 10; r <= 12; ++r)
    for (int c = 10; c <= 12; ++c)
      EXPECT_EQ(CityProperties.id[Tile(c, r)], kindHousePlot) << c << "," << r;
  EXPECT_EQ(CityProperties.cash, 1500 - 9 * 10);
}

TEST_F(MapToolsTest, ALandmarkThatStandsIsRefused) {
  OpenLand(100, 100);
  CityProperties.specialsMade[0] = true;
  Tool(5);
  w->clearMsgTimer_Action();
  Press(16, 16);
  Release(16, 16);
  EXPECT_EQ(Bubble(), GlobalValues.messages[msgAlreadyBuilt]);
  EXPECT_EQ(CityProperties.cash, 1500);
  EXPECT_EQ(CityProperties.id[Tile(16, 16)], kindLand1);
}

// The information window finds the building from any of its tiles; the tool
// names the tile pressed and its kind.
TEST_F(MapToolsTest, InfoNamesThePressedTileOfABuilding) {
  OpenLand(100, 100);
  Tool(18);
  Press(14, 14);
  Release(14, 14);
  const int anchor = Tile(14, 14);
  ASSERT_EQ(CityProperties.id[anchor], kindNuclearPlant);
  Tool(6);
  for (int r = 14; r <= 17; ++r)
    for (int c = 14; c <= 17; ++c) {
      shown.clear();
      Press(c, r);
      Release(c, r);
      ASSERT_EQ(shown.size(), 1u);
      const int t = Tile(c, r);
      EXPECT_EQ(shown[0],
                std::make_pair(t, t == anchor ? int(kindNuclearPlant) : int(kindBuildingPart)))
          << c << "," << r;
    }
  // A single tile; a part with a broken link.
  shown.clear();
  Press(20, 20);
  Release(20, 20);
  EXPECT_EQ(shown.back(), std::make_pair(Tile(20, 20), int(kindLand1)));
  CityProperties.id[Tile(21, 20)] = kindBuildingPart;
  CityProperties.linkedTo[Tile(21, 20)] = 0;
  Press(21, 20);
  Release(21, 20);
  EXPECT_EQ(shown.back(), std::make_pair(Tile(21, 20), int(kindBuildingPart)));
}

TEST_F(MapToolsTest, ABridgeAtAPressCosts30) {
  OpenLand(100, 100);
  Tool(2);
  struct Case {
    int channel, cash, kind;
  } cases[] = {{kindShore15, 30, kindBridgeNS},
               {kindShore37, 30, kindBridgeEW},
               {kindShore15, 29, kindShore15},
               {kindShore37, 29, kindShore37}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.cash);
    const int t = Tile(16, 16);
    CityProperties.id[t] = c.channel;
    CityProperties.cash = c.cash;
    w->clearMsgTimer_Action();
    Press(16, 16);
    EXPECT_EQ(CityProperties.id[t], c.kind);
    EXPECT_EQ(CityProperties.cash, c.kind == c.channel ? c.cash : 0);
    if (c.kind == c.channel) {
      EXPECT_EQ(Bubble(), GlobalValues.messages[msgCannotBuildThere]);
    }
    Release(16, 16);
  }
}

TEST_F(MapToolsTest, ExplodeBlowsUpAPlusWithOneEffect) {
  struct Case {
    int sel;
    std::vector<int> blown, spared;
  } cases[] = {
      {252, {252, 251, 2, 253, 502}, {3, 1}},
      {251, {251}, {1, 252, 501}},
      {62249, {62249}, {62248, 61999}},
      // The first and last tiles of a row spare the far end of the next row.
      {501, {501, 251, 502, 751}, {500}},
      {750, {750, 500, 749, 1000}, {751}},
  };
  Tool(4);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sel);
    for (int t : c.blown)
      CityProperties.id[t] = kindLand2;
    for (int t : c.spared)
      CityProperties.id[t] = kindLand2;
    w->CentreViewOn(c.sel);
    Hover(16, 16);
    ASSERT_EQ(w->ruutuSelected, c.sel);
    const int before = w->Tehoste->count;
    Press(16, 16);
    for (int t : c.blown)
      EXPECT_NE(CityProperties.id[t], kindLand2) << t;
    for (int t : c.spared)
      EXPECT_EQ(CityProperties.id[t], kindLand2) << t;
    EXPECT_EQ(w->Tehoste->count, (before + 1) % 10) << "one effect";
    EXPECT_EQ(w->Tehoste->fxs[before]->X, GlobalValues.basicx[Cell(16, 16)]);
    Release(16, 16);
  }
  // Nothing to blow up: still the one effect.
  for (int t : {252, 251, 2, 253, 502})
    CityProperties.id[t] = kindWater;
  w->CentreViewOn(252);
  Hover(16, 16);
  const int before = w->Tehoste->count;
  Press(16, 16);
  EXPECT_EQ(w->Tehoste->count, (before + 1) % 10);
  Release(16, 16);
}

// --- Drags and release ---

TEST_F(MapToolsTest, AZoningDragFillsTheRectangle) {
  OpenLand(100, 100);
  Tool(0);
  const int press = Tile(10, 5);
  Gesture({{10, 5}, {9, 6}, {8, 7}, {7, 8}});
  EXPECT_EQ(w->startZone, press - 3);
  for (int r = 4; r <= 9; ++r)
    for (int c = 6; c <= 11; ++c) {
      const bool inside = r >= 5 && r <= 8 && c >= 7 && c <= 10;
      EXPECT_EQ(CityProperties.id[Tile(c, r)], inside ? kindHousePlot : kindLand1) << c << "," << r;
    }
  EXPECT_EQ(CityProperties.cash, 1500 - 16 * 10);
  EXPECT_EQ(w->cashText->Text(), QStringLiteral("1340"));
  EXPECT_EQ(w->aluesprite->Image, tyhja());
  EXPECT_FALSE(w->clickOn);
}

TEST_F(MapToolsTest, TheFillStopsWhenTheCashRunsOut) {
  OpenLand(100, 100);
  Tool(0);
  CityProperties.cash = 45;
  Press(10, 5);
  EXPECT_EQ(CityProperties.cash, 35) << "the press placed its plot";
  Drag(10, 6);
  Drag(11, 7);
  Release(11, 7);
  // Row order: (11,5), (10,6), (11,6) get plots; (10,7) and (11,7) do not.
  EXPECT_EQ(CityProperties.id[Tile(11, 5)], kindHousePlot);
  EXPECT_EQ(CityProperties.id[Tile(10, 6)], kindHousePlot);
  EXPECT_EQ(CityProperties.id[Tile(11, 6)], kindHousePlot);
  EXPECT_EQ(CityProperties.id[Tile(10, 7)], kindLand1);
  EXPECT_EQ(CityProperties.id[Tile(11, 7)], kindLand1);
  EXPECT_EQ(CityProperties.cash, 5);
}

TEST_F(MapToolsTest, AReleaseOnThePressTileOnlyEndsTheGesture) {
  OpenLand(100, 100);
  Tool(0);
  const int swoofs = Swoofs();
  Press(10, 5);
  CityProperties.cash = 777; // the read-out follows at the release
  w->aluesprite->Image = valintaruutu();
  Release(10, 5);
  EXPECT_EQ(Swoofs(), swoofs);
  EXPECT_EQ(w->cashText->Text(), QStringLiteral("777"));
  EXPECT_EQ(w->aluesprite->Image, tyhja());
  EXPECT_FALSE(w->clickOn);
}

TEST_F(MapToolsTest, RoadDrags) {
  OpenLand(100, 100);
  Tool(2);
  // Diagonal: no tile changes, yet the sound plays and the roads are re-shaped.
  const int swoofs = Swoofs();
  Press(10, 10);
  CityProperties.id[Tile(20, 20)] = kindRoadEW;
  CityProperties.id[Tile(20, 21)] = kindRoadEW;
  Drag(11, 11);
  EXPECT_EQ(w->aluesprite->Image, tyhja()) << "no preview off the straight line";
  Drag(12, 12);
  Release(12, 12);
  EXPECT_EQ(Swoofs(), swoofs + 1);
  EXPECT_EQ(CityProperties.id[Tile(11, 11)], kindLand1);
  EXPECT_EQ(CityProperties.id[Tile(12, 12)], kindLand1);
  EXPECT_NE(CityProperties.id[Tile(20, 20)], kindRoadEW) << "re-shaped to join its neighbour";

  // Along a view column across a channel: a bridge for 25 while dragging.
  CityProperties.id[Tile(10, 7)] = kindShore15;
  CityProperties.cash = 1000;
  Press(10, 6);
  EXPECT_EQ(CityProperties.cash, 995);
  Drag(10, 7);
  EXPECT_EQ(CityProperties.id[Tile(10, 7)], kindBridgeNS);
  EXPECT_EQ(CityProperties.cash, 970);
  Drag(10, 8);
  Drag(10, 9);
  Release(10, 9);
  EXPECT_EQ(CityProperties.id[Tile(10, 7)], kindBridgeNS);
  for (int r : {6, 8, 9})
    EXPECT_TRUE(IsRoad(CityProperties.id[Tile(10, r)])) << r;
  EXPECT_EQ(CityProperties.cash, 960);
}

TEST_F(MapToolsTest, ForestIsPlantedWhileTheCashLasts) {
  OpenLand(100, 100);
  Tool(12);
  CityProperties.cash = 15;
  CityProperties.id[Tile(11, 5)] = kindWater;
  Gesture({{10, 5}, {11, 5}, {12, 5}, {13, 5}, {14, 5}});
  EXPECT_EQ(CityProperties.id[Tile(10, 5)], kindTreePlants) << "the press";
  EXPECT_EQ(CityProperties.id[Tile(11, 5)], kindWater);
  EXPECT_EQ(CityProperties.id[Tile(12, 5)], kindTreePlants);
  EXPECT_EQ(CityProperties.id[Tile(13, 5)], kindTreePlants);
  EXPECT_EQ(CityProperties.id[Tile(14, 5)], kindLand1) << "no money left";
  EXPECT_EQ(CityProperties.cash, 0);
}

TEST_F(MapToolsTest, TheWheelMidGestureCancelsTheFill) {
  OpenLand(100, 100);
  Tool(0);
  Press(10, 5);
  Drag(12, 7);
  Wheel(Centre(12, 7), QPoint(0, 0));
  EXPECT_EQ(w->aluesprite->Image, tyhja()) << "nothing left to fill";
  Release(12, 7);
  EXPECT_EQ(CityProperties.id[Tile(11, 6)], kindLand1);
  EXPECT_EQ(CityProperties.cash, 1490);
  EXPECT_FALSE(w->clickOn);
}

// --- Cells that show no tile, presses off the map, a moved view ---

TEST_F(MapToolsTest, CellsThatShowNoTileAreNothingToActOn) {
  OpenLand(100, 100);
  Tool(0);
  // View column 0, in the surface's top-left corner, would name a real tile.
  MoveOnSurface(QPoint(1, 1));
  ASSERT_EQ(w->ruutusx, 0);
  const int hidden = w->ruutuSelected;
  ASSERT_TRUE(IsTile(hidden));
  CityProperties.id[hidden] = kindLand1;
  QTest::mousePress(w->ss1, Qt::LeftButton, {}, QPoint(1, 1));
  QTest::mouseRelease(w->ss1, Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_EQ(CityProperties.id[hidden], kindLand1);
  EXPECT_EQ(CityProperties.cash, 1500);

  // Beyond the right edge of the map: the tiles at the start of the next row.
  w->SetViewOrigin(240, 100);
  for (int t = TileIndex(0, 100); t <= TileIndex(20, 110); ++t)
    CityProperties.id[t] = kindLand1;
  Tool(3);
  Hover(12, 5); // map column 252: the index names column 1 of the next row
  const int wrapped = w->ruutuSelected;
  ASSERT_EQ(TileColumn(wrapped), 1);
  CityProperties.id[wrapped] = kindWasteland;
  Press(12, 5);
  Release(12, 5);
  EXPECT_EQ(CityProperties.id[wrapped], kindWasteland) << "not emptied";
  CityProperties.id[wrapped] = kindLand1;
  Tool(0);
  Gesture({{8, 5}, {10, 5}, {12, 6}}); // from column 248 to past the edge
  Tool(12);
  Gesture({{9, 8}, {11, 8}, {13, 8}});
  for (int t = TileIndex(0, 100); t <= TileIndex(20, 110); ++t)
    if (TileColumn(t) < 240) {
      EXPECT_EQ(CityProperties.id[t], kindLand1) << t;
    }
}

// Beyond the map's other edges the view shows blank cells; no press, drag
// or release there builds anything, wherever the index would lead.
TEST_F(MapToolsTest, CellsBeyondTheWestNorthAndSouthEdgesAreNothingToActOn) {
  struct Case {
    const char *edge;
    int x, y;           // the view origin
    int c0, r0, c1, r1; // a gesture from cell (c0, r0) to (c1, r1), all off the map
  };
  const Case cases[] = {
      {"west", -30, 100, 14, 16, 18, 16},  // map columns -16..-12
      {"north", 100, -30, 14, 14, 17, 18}, // map rows -16..-12
      {"south", 100, 240, 14, 12, 17, 15}, // map rows 252..255
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.edge);
    AllOpenLand();
    CityProperties.cash = 1500;
    w->SetViewOrigin(c.x, c.y);
    w->UpdateSprites();
    for (int tool : {0, 2, 3, 12}) {
      Tool(tool);
      Hover(c.c0, c.r0);
      ASSERT_FALSE(w->ruutuOnMap);
      Gesture({{c.c0, c.r0}, {c.c1, c.r1}});
    }
    int changed = 0;
    for (int t = 1; t <= kTileCount; ++t)
      changed += CityProperties.id[t] != kindLand1;
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(CityProperties.cash, 1500);
  }
}

// A drag onto a cell beyond an edge of the map ends on the nearest tile of
// the map (its column and row held to 0..249): the preview frames exactly the
// tiles that the release there fills, and no tile of another row.
TEST_F(MapToolsTest, ADragPastAnEdgeFillsWhatThePreviewFramed) {
  struct Case {
    const char *edge;
    int tool;
    int x, y;           // the view origin
    int c0, r0, c1, r1; // press on the map, release beyond the edge
    int ce, re;         // the cell of the nearest tile of the map
  };
  const Case cases[] = {
      {"east", 0, 233, 100, 15, 15, 19, 17, 17, 17},   // map column 249 in view column 17
      {"west", 1, -14, 100, 17, 15, 13, 17, 15, 17},   // map column 0 in view column 15
      {"north", 2, 100, -14, 16, 16, 16, 12, 16, 14},  // map row 0 in view row 14: a road
      {"south", 19, 100, 233, 15, 14, 17, 19, 17, 16}, // map row 249 in view row 16
      {"south-east corner", 0, 233, 233, 15, 14, 19, 19, 17, 16},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.edge);
    AllOpenLand();
    CityProperties.cash = 10000;
    w->SetViewOrigin(c.x, c.y);
    Tool(c.tool);
    const auto before = CityProperties.id;
    Press(c.c0, c.r0);
    // Cell by cell towards the release cell, over the edge.
    for (int col = c.c0, row = c.r0; col != c.c1 || row != c.r1;) {
      col += (c.c1 > col) - (c.c1 < col);
      row += (c.r1 > row) - (c.r1 < row);
      Drag(col, row);
    }
    ASSERT_FALSE(w->ruutuOnMap) << "the pointer is beyond the edge";
    const std::set<int> framed = PreviewTiles();
    Release(c.c1, c.r1);
    const std::set<int> area = TilesBetween(c.c0, c.r0, c.ce, c.re);
    EXPECT_EQ(framed, area);
    EXPECT_EQ(Changed(before), area);
    EXPECT_EQ(CityProperties.cash, 10000 - GlobalValues.cost[w->makeID] * int(area.size()));
  }
}

// Outside the map area a release fills nothing, so nothing is previewed there;
// back over the map the preview shows again.
TEST_F(MapToolsTest, ADragThatLeavesTheMapAreaPreviewsAndFillsNothing) {
  OpenLand(100, 100);
  Tool(0);
  Press(10, 10);
  const auto pressed = CityProperties.id;
  Drag(11, 11);
  Drag(12, 12);
  const std::set<int> framed = PreviewTiles();
  ASSERT_EQ(framed, TilesBetween(10, 10, 12, 12));
  const QPoint outside(700, 300); // right of the vertical scroll bar
  QTest::mouseMove(w->ss1, outside);
  EXPECT_EQ(w->aluesprite->Image, tyhja());
  Drag(12, 12);
  EXPECT_EQ(PreviewTiles(), framed);
  QTest::mouseMove(w->ss1, outside);
  EXPECT_EQ(w->aluesprite->Image, tyhja());
  QTest::mouseRelease(w->ss1, Qt::LeftButton, {}, outside);
  EXPECT_EQ(Changed(pressed), std::set<int>{});
  EXPECT_EQ(CityProperties.cash, 1500 - 10) << "only the press";
  EXPECT_FALSE(w->clickOn);
}

TEST_F(MapToolsTest, AGestureStartedOffTheMapFillsNothing) {
  OpenLand(100, 100);
  Tool(0);
  Hover(10, 5);
  const auto [target, p] = At(QPoint(310, 300)); // the backdrop left of the map
  ASSERT_EQ(target, board);
  QTest::mousePress(target, Qt::LeftButton, {}, p);
  EXPECT_TRUE(w->clickOn);
  EXPECT_EQ(w->startZone, Tile(10, 5));
  const QPoint over = Centre(12, 7) + QPoint(kSurfaceLeft, kSurfaceTop);
  QTest::mouseMove(target, over);
  EXPECT_EQ(std::make_pair(w->ruutusx, w->ruutusy), std::make_pair(12, 7));
  QTest::mouseRelease(target, Qt::LeftButton, {}, over);
  for (int r = 5; r <= 7; ++r)
    for (int c = 10; c <= 12; ++c)
      EXPECT_EQ(CityProperties.id[Tile(c, r)], kindLand1);
  EXPECT_EQ(CityProperties.cash, 1500);
  EXPECT_FALSE(w->clickOn);
}

TEST_F(MapToolsTest, AViewMovedDuringTheGestureFillsTheTilesOnTheMap) {
  OpenLand(100, 100);
  Tool(0);
  Press(10, 5); // map column 110, row 105
  Drag(11, 5);
  w->SetViewOrigin(102, 100);
  Drag(9, 6); // map column 111, row 106
  Release(9, 6);
  for (int row = 104; row <= 107; ++row)
    for (int column = 108; column <= 112; ++column) {
      const bool inside = row >= 105 && row <= 106 && column >= 110 && column <= 111;
      EXPECT_EQ(CityProperties.id[column + 250 * row], inside ? kindHousePlot : kindLand1)
          << column << "," << row;
    }
  EXPECT_EQ(w->startZone, 110 + 250 * 105);
}

TEST_F(MapToolsTest, AnArrowKeyDuringTheGestureStillFillsBetweenTheTwoTiles) {
  OpenLand(100, 100);
  Tool(0);
  const int press = Tile(10, 5); // map column 110, row 105
  Press(10, 5);
  Drag(11, 5);
  QTest::keyClick(w, Qt::Key_Right); // the view moves one column on and one row back
  ASSERT_EQ(std::make_pair(w->xposition, w->yposition), std::make_pair(101, 99));
  Drag(10, 7);
  const int release = Tile(10, 7); // map column 111, row 106
  Release(10, 7);
  for (int row = 104; row <= 107; ++row)
    for (int column = 108; column <= 113; ++column) {
      const bool inside = row >= TileRow(press) && row <= TileRow(release) &&
                          column >= TileColumn(press) && column <= TileColumn(release);
      EXPECT_EQ(CityProperties.id[TileIndex(column, row)], inside ? kindHousePlot : kindLand1)
          << column << "," << row;
    }
  EXPECT_EQ(CityProperties.cash, 1500 - 4 * 10);
}

// The view moves under a resting pointer: the cursor keeps its cell, and a
// press without a move acts on the tile that cell now shows.
TEST_F(MapToolsTest, APressAfterTheViewMovedActsOnTheTileUnderTheCursor) {
  AllOpenLand();
  Tool(0);
  struct Case {
    const char *mover;
    std::function<void()> move;
  } cases[] = {
      {"arrow key", [&] { QTest::keyClick(w, Qt::Key_Right); }},
      {"mini-map", [&] { QTest::mouseClick(w->karttakuva, Qt::LeftButton, {}, QPoint(40, 60)); }},
      {"scroll bar",
       [&] {
         QScrollBar *bar = w->ScrollBar2;
         QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 4));
       }},
      {"MoveTo", [&] { w->MoveTo(TileIndex(60, 70)); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mover);
    w->SetViewOrigin(100, 100);
    Hover(16, 16);
    const int before = w->ruutuSelected;
    const QPoint cursor(w->valintasprite->X, w->valintasprite->Y);
    c.move();
    ASSERT_NE(std::make_pair(w->xposition, w->yposition), std::make_pair(100, 100));
    const int shown = TileOfCell(Cell(16, 16), w->xposition, w->yposition);
    EXPECT_EQ(QPoint(w->valintasprite->X, w->valintasprite->Y), cursor);
    QTest::mousePress(w->ss1, Qt::LeftButton, {}, Centre(16, 16));
    QTest::mouseRelease(w->ss1, Qt::LeftButton, {}, Centre(16, 16));
    EXPECT_EQ(CityProperties.id[shown], kindHousePlot);
    EXPECT_EQ(CityProperties.id[before], kindLand1);
  }
}

// The arrow keys carry the press tile out of the view during a drag: the
// preview runs from the press tile's place held to the view, and the release
// fills just what it framed.
TEST_F(MapToolsTest, AViewMovedUnderADragPreviewsWhatItFills) {
  AllOpenLand();
  Tool(0);
  w->SetViewOrigin(100, 100);
  const int press = Tile(3, 12);
  Press(3, 12);
  const auto pressed = CityProperties.id;
  Drag(8, 12);
  for (int i = 0; i < 3; ++i)
    QTest::keyClick(w, Qt::Key_Down); // one column and one row on each
  ASSERT_EQ(std::make_pair(w->xposition, w->yposition), std::make_pair(103, 103));
  ASSERT_EQ(CellOfTile(press, 103, 103), 0) << "the press tile has left the view";
  EXPECT_EQ(std::make_pair(w->startX, w->startY), std::make_pair(1, 9));
  const std::set<int> framed = PreviewTiles();
  Release(8, 12);
  EXPECT_EQ(framed, TilesBetween(1, 9, 8, 12));
  EXPECT_EQ(Changed(pressed), framed);
}

// --- A player's session ---

TEST_F(MapToolsTest, RoadsThenHousesThroughTheWindow) {
  OpenLand(142, 83);
  const int swoofs = Swoofs();
  Tool(2);
  Gesture({{5, 10}, {6, 10}, {7, 10}, {8, 10}, {9, 10}});
  Tool(0);
  Gesture({{5, 11}, {6, 12}, {8, 13}});
  for (int c = 5; c <= 9; ++c)
    EXPECT_TRUE(IsRoad(CityProperties.id[Tile(c, 10)])) << c;
  for (int r = 11; r <= 13; ++r)
    for (int c = 5; c <= 8; ++c)
      EXPECT_EQ(CityProperties.id[Tile(c, r)], kindHousePlot) << c << "," << r;
  const int cash = 1500 - 5 * 5 - 12 * 10;
  EXPECT_EQ(CityProperties.cash, cash);
  EXPECT_EQ(w->cashText->Text(), QString::number(cash));
  EXPECT_EQ(Swoofs(), swoofs + 2);
  // The view shows what was built.
  EXPECT_EQ(w->ruutu[Cell(6, 12)]->Image, GlobalValues.kuva[kindHousePlot]);
}
