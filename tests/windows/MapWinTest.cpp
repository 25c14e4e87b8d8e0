// The overview map: its window, its two views, its refresh and its clicks.
#include "WindowsFixture.h"
#include "platform/Canvas.h"
#include "platform/Timer.h"
#include "screen/ViewGeometry.h"
#include "state/TileKinds.h"
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

using D = OverviewDrawing;

// The colour of tile (column, row)'s square in the grabbed map, after checking
// that the square is one colour.
QRgb Square(const QImage &map, int column, int row) {
  const QRgb c = map.pixel(2 * column, 2 * row);
  EXPECT_EQ(map.pixel(2 * column + 1, 2 * row + 1), c) << column << "," << row;
  return c & 0xffffff;
}

class MapWinTest : public WindowsTest {
protected:
  MapWin *OpenMap() {
    MapWin *m = mapWin();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m));
    return m;
  }
  static QImage Grab(MapWin *m) { return m->kartta->grab().toImage(); }
  // Every tile of the map of kind k, nobody living anywhere.
  static void FillMap(int k) {
    for (int t = 1; t <= kTileCount; ++t)
      CityProperties.id[t] = k;
  }
};

TEST_F(MapWinTest, OpensWithItsControlsInTheLanguageOfTheMoment) {
  const struct {
    const char *language, *title, *kinds, *density;
  } cases[] = {
      {"English", "City of Jokva - Map", "Basic map", "Population density"},
      {"Finnish", "City of Jokva - Kartta", "Peruskartta", "Asukastiheys"},
  };
  for (const auto &c : cases) {
    GlobalValues.gameLanguage = QString::fromUtf8(c.language);
    MapWin *m = OpenMap();
    EXPECT_EQ(m->windowTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(m->valinta[0]->text(), QString::fromUtf8(c.kinds));
    EXPECT_EQ(m->valinta[1]->text(), QString::fromUtf8(c.density));
    // A language changed while it is open changes none of them.
    GlobalValues.gameLanguage = QStringLiteral("Finnish") == c.language ? "English" : "Finnish";
    EXPECT_EQ(m->windowTitle(), QString::fromUtf8(c.title));
    QTest::mouseClick(m->PushButton1, Qt::LeftButton);
    EXPECT_FALSE(mapWinExists()) << "Ok! closes it";
    Settle();
  }
  MapWin *m = OpenMap();
  EXPECT_EQ(m->size(), QSize(540, 578));
  EXPECT_EQ(m->PushButton1->geometry(), QRect(440, 538, 80, 20));
  EXPECT_EQ(m->PushButton1->text(), "Ok!");
  EXPECT_TRUE(m->PushButton1->isDefault());
  EXPECT_EQ(m->valinta[0]->geometry(), QRect(20, 538, 121, 20));
  EXPECT_EQ(m->valinta[1]->geometry(), QRect(153, 538, 130, 20));
  EXPECT_TRUE(m->valinta[0]->isChecked());
  EXPECT_EQ(m->kartta->geometry(), QRect(20, 26, 500, 500));
  EXPECT_TRUE(m->Timer1->IsRunning());
  EXPECT_EQ(m->Timer1->Period(), 5000);
}

TEST_F(MapWinTest, KindColoursAndThePenThatStays) {
  constexpr int kKeeps = -1;
  const struct {
    int kind;
    int anchorKind; // for kind 200: the kind at its anchor, linked from it
    int link;       // for kind 200 without an anchor: the link it holds
    int colour;     // kKeeps: the pen of the square before it
  } cases[] = {
      {100, 0, 0, int(D::kWater)},
      {101, 0, 0, int(D::kShore)},
      {145, 0, 0, int(D::kShore)},
      {146, 0, 0, kKeeps},
      {1, 0, 0, int(D::kGround)},
      {4, 0, 0, int(D::kGround)},
      {5, 0, 0, int(D::kWasteland)},
      {6, 0, 0, kKeeps},
      {7, 0, 0, kKeeps},
      {8, 0, 0, int(D::kForest)},
      {14, 0, 0, int(D::kForest)},
      {15, 0, 0, kKeeps},
      {19, 0, 0, kKeeps},
      {20, 0, 0, int(D::kBuilt)},
      {99, 0, 0, int(D::kBuilt)},
      {150, 0, 0, int(D::kRoad)},
      {160, 0, 0, int(D::kRoad)},
      {161, 0, 0, kKeeps},
      {250, 0, 0, kKeeps},
      {0, 0, 0, kKeeps},
      {200, 40, 0, int(D::kBuilt)},
      {200, 100, 0, int(D::kWater)},
      {200, 170, 0, kKeeps},
      {200, 200, 0, kKeeps},
      // Loaded data that names no anchor, or no kind: nothing is drawn from it.
      {200, 0, 0, kKeeps},
      {200, 0, 62501, kKeeps},
      {200, 0, -3, kKeeps},
      {200, 0, 1000000, kKeeps},
      {-1, 0, 0, kKeeps},
      {301, 0, 0, kKeeps},
      {100000, 0, 0, kKeeps},
  };
  // Each case on a row of its own: a square that sets a known pen, the case,
  // and its anchor further along the row.
  int row = 0;
  for (const auto &c : cases) {
    CityProperties.id[TileIndex(0, row)] = c.colour == int(D::kWasteland) ? 100 : 5;
    CityProperties.id[TileIndex(1, row)] = c.kind;
    if (c.anchorKind) {
      CityProperties.id[TileIndex(10, row)] = c.anchorKind;
      CityProperties.linkedTo[TileIndex(1, row)] = TileIndex(10, row);
    } else {
      CityProperties.linkedTo[TileIndex(1, row)] = c.link;
    }
    ++row;
  }
  // A row that starts with a bridge takes the pen of the row above.
  CityProperties.id[TileIndex(249, 199)] = 100;
  CityProperties.id[TileIndex(0, 200)] = kindBridgeNS;

  const QImage map = Grab(OpenMap());
  row = 0;
  for (const auto &c : cases) {
    const QRgb expected = c.colour == kKeeps ? D::kWasteland : QRgb(c.colour);
    EXPECT_EQ(Square(map, 1, row), expected & 0xffffff)
        << "kind " << c.kind << " anchor " << c.anchorKind << " link " << c.link;
    ++row;
  }
  EXPECT_EQ(Square(map, 0, 200), D::kWater & 0xffffff);
}

TEST_F(MapWinTest, DensityColoursOnAnyKind) {
  constexpr int kKeeps = -1;
  const struct {
    int kind, residents, colour;
  } cases[] = {
      {100, 0, int(D::kWater)},
      {1, 0, int(D::kGround)},
      {150, 0, kKeeps},
      {40, 4, int(D::kFewResidents)},
      {40, 5, int(D::kSomeResidents)},
      {70, 9, int(D::kSomeResidents)},
      {55, 10, int(D::kManyResidents)},
      {55, 29, int(D::kManyResidents)},
      {70, 30, int(D::kCrowded)},
      {100, 1000, int(D::kCrowded)},
      {150, -5, kKeeps},
      {200, 0, kKeeps},
  };
  int row = 0;
  for (const auto &c : cases) {
    CityProperties.id[TileIndex(0, row)] = c.colour == int(D::kGround) ? 100 : 1;
    CityProperties.id[TileIndex(1, row)] = c.kind;
    CityProperties.residents[TileIndex(1, row)] = c.residents;
    ++row;
  }
  MapWin *m = OpenMap();
  QTest::mouseClick(m->valinta[1], Qt::LeftButton);
  ASSERT_TRUE(m->valinta[1]->isChecked());
  const QImage map = Grab(m);
  row = 0;
  for (const auto &c : cases) {
    const QRgb expected = c.colour == kKeeps ? D::kGround : QRgb(c.colour);
    EXPECT_EQ(Square(map, 1, row), expected & 0xffffff)
        << "kind " << c.kind << " residents " << c.residents;
    ++row;
  }
}

TEST_F(MapWinTest, TheRefreshDrawsOnlyWhatChangedAndOnlyInTheKindView) {
  FillMap(kindLand1);
  MapWin *m = OpenMap();
  m->Timer1->Fire();
  EXPECT_EQ(m->drawing.SquaresFilled(), kTileCount) << "the first tick draws every tile";
  EXPECT_EQ(m->karttaID[kTileCount], kindLand1);
  m->Timer1->Fire();
  EXPECT_EQ(m->drawing.SquaresFilled(), 0);

  const int road = TileIndex(120, 80);
  CityProperties.id[road] = kindRoadEW;
  m->Timer1->Fire();
  EXPECT_EQ(m->drawing.SquaresFilled(), 1);
  EXPECT_EQ(Square(Grab(m), 120, 80), D::kRoad & 0xffffff);

  // In the density view the ticks draw nothing and remember nothing.
  QTest::mouseClick(m->valinta[1], Qt::LeftButton);
  const QImage density = Grab(m);
  const int second = TileIndex(10, 10);
  CityProperties.id[second] = kindRoadEW;
  m->Timer1->Fire();
  EXPECT_EQ(Grab(m), density);
  EXPECT_EQ(m->karttaID[second], kindLand1);
  // Back in the kind view, the next tick catches up.
  QTest::mouseClick(m->valinta[0], Qt::LeftButton);
  m->Timer1->Fire();
  EXPECT_EQ(m->drawing.SquaresFilled(), 1);
  EXPECT_EQ(m->karttaID[second], kindRoadEW);
}

TEST_F(MapWinTest, APressMovesTheGameViewThere) {
  const struct {
    int x, y, column, row;
  } cases[] = {{100, 60, 30, 10},
               {0, 0, -20, -20},
               {101, 61, 30, 10},
               {100, 60, 30, 10}, // the same origin again: no bar moves
               {499, 499, 229, 229}};
  GameWindow *w = OpenGame();
  MapWin *m = OpenMap();
  for (const auto &c : cases) {
    const int before = w->viewRefreshes;
    if (c.x == 0 && c.y == 0)
      m->kartta_MouseDown(0, 0); // a null point means the middle to QTest
    else
      QTest::mouseClick(m->kartta, Qt::LeftButton, {}, QPoint(c.x, c.y));
    EXPECT_EQ(w->viewRefreshes - before, 1) << "redrawn once";
    EXPECT_EQ(w->xposition, c.column) << c.x;
    EXPECT_EQ(w->yposition, c.row) << c.y;
    EXPECT_EQ(w->ScrollBar1->value(), c.column);
    EXPECT_EQ(w->ScrollBar2->value(), c.row);
    // The view shows the new place: its first cell the tile there, or the
    // blank picture off the map.
    const int t = TileOfCell(1, c.column, c.row);
    EXPECT_EQ(w->ruutu[1]->Image, t ? GlobalValues.kuva[CityProperties.id[t]] : nihil()) << c.x;
  }
  EXPECT_FALSE(m->kartta_MouseDown(10, 10)) << "no drag follows";
}

TEST_F(MapWinTest, APressAfterTheGameEndedOpensANewGame) {
  OpenGame();
  MapWin *m = OpenMap();
  CloseWindow1();
  Settle();
  ASSERT_FALSE(Window1Exists());
  QTest::mouseClick(m->kartta, Qt::LeftButton, {}, QPoint(100, 60));
  ASSERT_TRUE(Window1Exists());
  EXPECT_EQ(Window1()->xposition, 30);
  EXPECT_EQ(Window1()->yposition, 10);
}

TEST_F(MapWinTest, TheMapButtonBringsAnOpenOverviewToTheFront) {
  GameWindow *w = OpenGame();
  QTest::mouseClick(w->kartta3x_nappi, Qt::LeftButton);
  ASSERT_TRUE(mapWinExists());
  MapWin *m = mapWin();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(m));
  QTest::mouseClick(m->valinta[1], Qt::LeftButton);
  const QImage shown = Grab(m);

  w->Show();
  QTest::mouseClick(w->kartta3x_nappi, Qt::LeftButton);
  EXPECT_EQ(mapWin(), m) << "no second window";
  EXPECT_TRUE(QTest::qWaitForWindowActive(m));
  EXPECT_TRUE(m->valinta[1]->isChecked()) << "the chosen view stays";
  EXPECT_EQ(Grab(m), shown);
}

} // namespace
