/*
 * Drives the real game window through the screen fixture and checks its state after opening and
 * after single calls. The kPlaces table fixes each listed control's rectangle and help tag. The
 * tests then cover the new-game setup, the picture, position and priority that UpdateSprites gives
 * each view cell, the message bubble, the clock tick with music and scripted random draws, and a
 * grabbed screenshot. Most tests begin with Open, which takes Window1 and waits until it is
 * exposed. GlobalValues and CityProperties are shared with the window and are written directly by
 * the tests, so each case sets what it reads.
 */
#include "platform/Canvas.h"
#include "platform/PopupMenu.h"
#include "platform/StaticText.h"
#include "platform/Timer.h"
#include "screen/ScreenFixture.h"
#include "screen/ViewGeometry.h"
#include "state/Messages.h"
#include "state/TileKinds.h"
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QtTest/QTest>
#include <utility>
#include <vector>

namespace {

// One row of the layout table: the child's object name, its rectangle in the central widget's
// coordinates, and the tool tip it must carry.
struct Place {
  const char *name;
  int left, top, width, height;
  const char *help; // nullptr: no help tag
};

// Every visible control of the game window: place, size and help tag.
const Place kPlaces[] = {
    {"puhek", 730, 564, 231, 122, nullptr},
    {"karttakuva", 35, 50, 100, 100, "Klikkaa haluamaasi pisteeseen kartalla"},
    {"objekti", 83, 307, 96, 20, nullptr},
    {"cashText", 429, 638, 154, 20, nullptr},
    {"popText", 429, 584, 71, 20, nullptr},
    {"tyytText", 591, 583, 53, 20, nullptr},
    {"Canvas1", 665, 538, 67, 94, nullptr},
    {"Canvas2", 336, 624, 79, 48, "Varallisuus - Cash"},
    {"tallennaNappi", 162, 599, 130, 34, "Tallenna peli - Save game"},
    {"Canvas3", 336, 570, 79, 48, "Asukasluku - Population"},
    {"Canvas4", 503, 567, 79, 48, "Asukkaiden tyytyväisyys - Content"},
    {"lataaNappi", 27, 638, 130, 34, "Lataa peli - Load game"},
    {"kartta3x_nappi", 158, 102, 130, 48, "Tarkempi kartta - Detailed map"},
    {"gridNappi", 158, 57, 63, 34, "Näytä ruudukko - Show grid"},
    {"quitNappi", 162, 638, 130, 34, "Lopeta peli - Exit game "},
    {"objekti2", 189, 528, 97, 20, nullptr},
    {"hintaTxt", 206, 196, 82, 20, nullptr},
    {"ss1", 326, 14, 640, 480, nullptr},
    {"ScrollBar1", 326, 494, 640, 18, nullptr},
    {"ScrollBar2", 966, 14, 19, 480, nullptr},
    {"viewNappi", 225, 57, 63, 34, "Yksinkertainen näkymä - Simple view"},
    {"napit_0", 30, 235, 48, 48, "Omakotitalot - House"},
    {"napit_1", 136, 235, 48, 48, "Kerrostalot - Apartment buildings"},
    {"napit_2", 189, 235, 48, 48, "Tiet - Roads"},
    {"napit_3", 189, 291, 48, 48, "Tyhjennä - Empty zone"},
    {"napit_4", 242, 291, 48, 48, "Räjäytä - Explode area"},
    {"napit_5", 30, 291, 48, 48, "Erikoisrakennukset - Special buildings"},
    {"napit_6", 242, 235, 48, 48, "Info"},
    {"napit_7", 30, 347, 48, 48, "Koulu - School"},
    {"napit_8", 83, 347, 48, 48, "Paloasema - Firestation"},
    {"napit_9", 136, 347, 48, 48, "Sairaala - Hospital"},
    {"napit_10", 189, 347, 48, 48, "Poliisiasema - Police station"},
    {"napit_11", 136, 515, 48, 48, "Satama - Port"},
    {"napit_12", 30, 403, 48, 48, "Metsä - Forest"},
    {"napit_13", 83, 403, 48, 48, "Jalkapallokenttä - Soccer field"},
    {"napit_14", 189, 403, 48, 48, "Jäähalli - Ice hockey arena"},
    {"napit_15", 136, 403, 48, 48, "Uimahalli - Swimming hall"},
    {"napit_16", 242, 403, 48, 48, "Kirjasto - Library"},
    {"napit_17", 30, 515, 48, 48, "Paperitehdas - Paper mill"},
    {"napit_18", 83, 515, 48, 48, "Ydinvoimala - Nuclear power plant"},
    {"napit_19", 83, 235, 48, 48, "Vanha Jokva - Old Jokva"},
    {"napit_20", 30, 459, 48, 48, "Puisto - Park"},
    {"napit_21", 83, 459, 48, 48, "Pienvenesatama - Marina"},
    {"napit_22", 136, 459, 48, 48, "Maauimala - Outdoor swimming pool"},
};

} // namespace

class GameWindowTest : public ScreenTest {
protected:
  // EXPECT_TRUE rather than ASSERT_TRUE because gtest's ASSERT macros can only be used in
  // functions returning void; waiting for exposure is what lets later checks on visibility and
  // grabbed pixels hold.
  GameWindow *Open() {
    GameWindow *w = Window1();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
  }
  // The cell of view column c (1..32), view row r (0..31).
  static int Cell(int c, int r) { return c + 32 * r; }
};

TEST_F(GameWindowTest, EveryControlHasItsPlaceSizeAndHelpTag) {
  GameWindow *w = Open();
  QWidget *board = w->centralWidget();
  EXPECT_EQ(board->size(), QSize(1000, 700));
  // Equal minimum and maximum sizes are how a fixed, non-resizable window shows up in Qt.
  EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "not resizable";
  EXPECT_EQ(w->windowTitle(), QStringLiteral("City of Jokva"));
  ASSERT_NE(w->menuBar(), nullptr);
  EXPECT_EQ(w->menuBar()->actions().size(), 2) << "File and Edit";
  for (const Place &p : kPlaces) {
    SCOPED_TRACE(p.name);
    // findChild searches recursively by object name, so nested controls are found too; mapTo then
    // gives their place relative to the central widget, not to their own parent.
    auto *c = board->findChild<QWidget *>(QString::fromUtf8(p.name));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(QRect(c->mapTo(board, QPoint(0, 0)), c->size()),
              QRect(p.left, p.top, p.width, p.height));
    // A null help entry means the control must have an empty tool tip, not merely any tool tip.
    EXPECT_EQ(c->toolTip(), p.help ? QString::fromUtf8(p.help) : QString());
  }
  // The napit array and the object names agree: index 11 is the widget named "napit_11".
  EXPECT_EQ(w->napit[11], board->findChild<Canvas *>(QStringLiteral("napit_11")));
  EXPECT_FALSE(w->napit[3]->EraseBackground);
  EXPECT_TRUE(w->kartta3x_nappi->EraseBackground);
  EXPECT_EQ(w->karttakuva->Backdrop, jokv_uusikartta());

  // The message text lies inside the bubble and hides with it.
  EXPECT_EQ(w->messageText->parentWidget(), w->puhek);
  // The text sits at an offset of (24, 9) inside puhek, which itself starts at (730, 564): 730 +
  // 24 = 754, 564 + 9 = 573.
  EXPECT_EQ(QRect(w->messageText->mapTo(board, QPoint(0, 0)), w->messageText->size()),
            QRect(754, 573, 190, 92));
  // Both start hidden; the text hides because its parent does.
  EXPECT_FALSE(w->puhek->isVisible());
  EXPECT_FALSE(w->messageText->isVisible());
  EXPECT_EQ(w->messageText->Text(), QStringLiteral("-"));

  // Read-outs and fonts.
  EXPECT_EQ(w->cashText->Text(), QStringLiteral("1500"));
  EXPECT_EQ(w->popText->Text(), QStringLiteral("0"));
  EXPECT_EQ(w->tyytText->Text(), QStringLiteral("50%"));
  // The price line is filled by its open event, which runs in English under the default language.
  EXPECT_EQ(w->hintaTxt->Text(), QStringLiteral("Price: 0")) << "its open event, in English";
  EXPECT_EQ(w->hintaTxt->TextColor(), QColor(0, 0, 155));
  for (StaticText *t : {w->cashText, w->popText, w->tyytText}) {
    EXPECT_EQ(t->font().pixelSize(), 14);
    EXPECT_EQ(t->TextColor(), QColor(0, 0, 155));
  }
  EXPECT_EQ(w->messageText->font().pixelSize(), 12);
  EXPECT_EQ(w->messageText->TextColor(), QColor(0, 0, 155));
  EXPECT_EQ(w->objekti->font().pixelSize(), 12);
  EXPECT_EQ(w->objekti2->font().pixelSize(), 12);

  // Lists, scroll bars and timers.
  EXPECT_TRUE(w->objekti->isEnabled());
  EXPECT_FALSE(w->objekti2->isEnabled());
  // The counts come from the open events: one row in objekti and three in objekti2.
  EXPECT_EQ(w->objekti->ListCount(), 1) << "filled by their open events";
  EXPECT_EQ(w->objekti2->ListCount(), 3);
  for (QScrollBar *bar : {w->ScrollBar1, w->ScrollBar2}) {
    // Both bars share the range -50..250, so a bar value can sit below zero as well as at the
    // map's far side.
    EXPECT_EQ(bar->minimum(), -50);
    EXPECT_EQ(bar->maximum(), 250);
    EXPECT_EQ(bar->singleStep(), 1);
    EXPECT_EQ(bar->pageStep(), 50);
  }
  EXPECT_EQ(w->ScrollBar1->orientation(), Qt::Horizontal);
  EXPECT_EQ(w->ScrollBar2->orientation(), Qt::Vertical);
  // Expected period and initial running state of each named timer, looked up on the window by
  // object name.
  struct TimerStart {
    const char *name;
    int period;
    bool running;
  } timers[] = {{"theTimer", 5000, true},
                {"updateSS", 150, true},
                {"playFX", 150, false},
                {"Timer2", 1000, false},
                {"clearMsgTimer", 3000, false}};
  for (const TimerStart &t : timers) {
    SCOPED_TRACE(t.name);
    auto *timer = w->findChild<Timer *>(QString::fromUtf8(t.name));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Period(), t.period);
    EXPECT_EQ(timer->IsRunning(), t.running);
  }
}

TEST_F(GameWindowTest, OpeningSetsUpANewGame) {
  GameWindow *w = Open();
  EXPECT_TRUE(Window1Exists());
  EXPECT_EQ(Window1(), w);
  // 1024 of these sprites are the ruutu cells, one per view cell; the total is checked as a fixed
  // count.
  EXPECT_EQ(w->ss1->SpriteCount(), 10 + 1024 + 3);
  EXPECT_EQ(w->xposition, 142);
  EXPECT_EQ(w->yposition, 83);
  // The scroll bars mirror the view origin from the start.
  EXPECT_EQ(w->ScrollBar1->value(), 142);
  EXPECT_EQ(w->ScrollBar2->value(), 83);
  // Tile 30005 is set to the twin-town link kind by the new game.
  EXPECT_EQ(CityProperties.id[30005], kindTwinTownLink);
  EXPECT_EQ(CityProperties.specialsAvailable, 1);
  EXPECT_EQ(CityProperties.cash, 1500);
  EXPECT_EQ(w->SelectedTool(), 5);
  // valinta holds one flag per palette tool, and exactly one is set, here tool 5.
  EXPECT_EQ(std::count(w->valinta.begin(), w->valinta.end(), true), 1);
  EXPECT_EQ(w->makeID, kindTownHall);
  EXPECT_EQ(w->currentTrack, 5);
  EXPECT_EQ(w->pTime, 0);
  EXPECT_FALSE(GlobalValues.musicplaying);
  EXPECT_EQ(w->rules.doneThings, 0);

  // Cursor, area preview and grid.
  EXPECT_EQ(w->valintasprite->Image, valintaruutu());
  EXPECT_EQ(std::make_pair(w->valintasprite->X, w->valintasprite->Y), std::make_pair(21, 2));
  EXPECT_EQ(w->valintasprite->Priority, 9999);
  // ruutuSelected matches ruutusx + 250 * ruutusy at opening: 2 + 250 * 12 = 3002.
  EXPECT_EQ(w->ruutuSelected, 3002);
  EXPECT_EQ(std::make_pair(w->ruutusx, w->ruutusy), std::make_pair(2, 12));
  // The area preview starts parked off the surface at (-50, -50).
  EXPECT_EQ(std::make_pair(w->aluesprite->X, w->aluesprite->Y), std::make_pair(-50, -50));
  EXPECT_EQ(w->aluesprite->Priority, 3050);
  EXPECT_EQ(w->gridi->Image, w->gridpic);
  EXPECT_EQ(w->gridpic->Width(), 700);
  EXPECT_EQ(w->gridpic->Height(), 540);
  EXPECT_EQ(w->gridi->Priority, 0) << "grid setting off";

  // The terrain of the masks, shaped at the shore: every tile is ground,
  // forest, water or shore (or the twin-town link).
  int water = 0, shore = 0, ground = 0;
  // Tiles are numbered from 1 to 62500, that is 250 rows of 250.
  for (int t = 1; t <= 62500; ++t) {
    const int k = CityProperties.id[t];
    water += k == kindWater;
    // Shore is counted as the kinds above kindWater up to 146, the same range the screenshot test
    // uses below.
    shore += k > kindWater && k <= 146;
    ground += k >= 1 && k <= 4;
  }
  EXPECT_GT(water, 0);
  EXPECT_GT(shore, 0);
  EXPECT_GT(ground, 0);

  // Showing an open window only brings it to the front.
  CityProperties.cash = 1234;
  Window1()->Show();
  EXPECT_EQ(Window1(), w);
  EXPECT_EQ(CityProperties.cash, 1234);

  // After closing, Window1 builds a fresh window, which starts a new game: origin and cash are
  // back to their opening values.
  CloseWindow1();
  EXPECT_FALSE(Window1Exists());
  GameWindow *again = Window1();
  EXPECT_NE(again, nullptr);
  EXPECT_TRUE(Window1Exists());
  EXPECT_EQ(again->xposition, 142);
  EXPECT_EQ(CityProperties.cash, 1500) << "a new game";
}

TEST_F(GameWindowTest, SpeedAndGridSettingsAtOpening) {
  struct Case {
    int speed, stored;
    bool grid;
  } cases[] = {{2000, 2500, true}, {5000, 5000, false}, {10000, 10000, true}, {0, 0, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.speed);
    GlobalValues.thespeed = c.speed;
    GlobalValues.gridOption = c.grid;
    GameWindow *w = Window1();
    EXPECT_EQ(GlobalValues.thespeed, c.stored);
    // A speed of 0 or less is no period: the clock keeps its 5000.
    EXPECT_EQ(w->theTimer->Period(), c.stored > 0 ? c.stored : 5000);
    EXPECT_TRUE(w->theTimer->IsRunning());
    EXPECT_EQ(w->gridi->Priority, c.grid ? 50 : 0);
    CloseWindow1();
    // Flushes deferred deletions so the closed window is really gone before the next case asks
    // Window1 for a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(GameWindowTest, RefreshBlanksCellsBeyondTheMapEdges) {
  GameWindow *w = Open();
  const Picture blank = nihil();
  // With x at 240, view column 10 shows tile 10 + 240 + 250 * r, the last tile of map row r (250
  // for r = 0), so columns 11..32 lie past the map's east edge.
  w->SetViewOrigin(240, 0);
  w->UpdateSprites();
  for (int r = 0; r < 32; ++r) {
    EXPECT_EQ(w->ruutu[Cell(10, r)]->Image, GlobalValues.kuva[CityProperties.id[250 + 250 * r]]);
    for (int c = 11; c <= 32; ++c)
      ASSERT_EQ(w->ruutu[Cell(c, r)]->Image, blank) << c << "," << r;
  }
  // Blank cells lie flat at their own place.
  EXPECT_EQ(w->ruutu[Cell(20, 3)]->X, GlobalValues.basicx[Cell(20, 3)]);
  EXPECT_EQ(w->ruutu[Cell(20, 3)]->Y, GlobalValues.basicy[Cell(20, 3)]);
  EXPECT_EQ(w->ruutu[Cell(20, 3)]->Priority, 1);

  // At (-50, -50) every column c - 50 and row r - 50 is negative, so all 1024 cells must be blank.
  w->SetViewOrigin(-50, -50);
  w->UpdateSprites();
  for (int i = 1; i <= 1024; ++i)
    ASSERT_EQ(w->ruutu[i]->Image, blank) << i;

  // Cell(32, 31) then shows 32 + 218 + 250 * (31 + 218) = 250 + 62250 = 62500.
  w->SetViewOrigin(218, 218); // tile 62500 in the last cell
  w->UpdateSprites();
  EXPECT_EQ(w->ruutu[1024]->Image, GlobalValues.kuva[CityProperties.id[62500]]);
  EXPECT_NE(w->ruutu[1024]->Image, blank);
}

TEST_F(GameWindowTest, SimpleViewShowsMarkersAndNoFire) {
  GameWindow *w = Open();
  const int row = 5;
  const std::pair<int, Picture> cases[] = {
      {kindLand2, GlobalValues.kuva[kindLand2]},
      {kindForest2, varattu_vihree()},
      {14, varattu_vihree()},
      {kindWater, GlobalValues.kuva[kindWater]},
      {120, GlobalValues.kuva[120]},
      {150, GlobalValues.kuva[150]},
      {kindBridgeEW, GlobalValues.kuva[kindBridgeEW]},
      {kindSchool, varattu_oranssi()},
      {kindHousePlot, varattu_oranssi()},
      {kindFire, varattu_oranssi()},
  };
  // The ten kinds go into view row 5, columns 1..10 in order; only the fire tile gets a phase, 2.
  int c = 1;
  for (const auto &[kind, picture] : cases) {
    const int t = TileOfCell(Cell(c, row), w->xposition, w->yposition);
    CityProperties.id[t] = kind;
    CityProperties.phase[t] = kind == kindFire ? 2 : 0;
    ++c;
  }
  GlobalValues.simpleView = true;
  // Timer2 is stopped first, so its mode after the refresh shows whether the refresh started it.
  w->Timer2->SetMode(0);
  w->UpdateSprites();
  c = 1;
  for (const auto &[kind, picture] : cases) {
    EXPECT_EQ(w->ruutu[Cell(c, row)]->Image, picture) << kind;
    ++c;
  }
  EXPECT_EQ(w->Timer2->Mode(), 0) << "the simple view never starts the fire animation";

  // The normal view shows the fire frame of the tile's phase and starts it.
  GlobalValues.simpleView = false;
  w->UpdateSprites();
  // Column 10 holds the fire case, so it shows xpics indexed by the tile's phase, 2.
  EXPECT_EQ(w->ruutu[Cell(10, row)]->Image, GlobalValues.xpics[2]);
  EXPECT_EQ(w->Timer2->Mode(), 2);
  // Each firing of the fire timer steps the burning cell's frame.
  w->Timer2->Fire();
  EXPECT_NE(w->ruutu[Cell(10, row)]->Image, GlobalValues.xpics[2]);
  EXPECT_EQ(w->ruutu[Cell(10, row)]->Image, GlobalValues.xpics[GlobalValues.phasex[Cell(10, row)]]);
}

TEST_F(GameWindowTest, WideAndTallPicturesAreShiftedAndOrdered) {
  GameWindow *w = Open();
  // Kinds of our own: wide and flat, tall with a footprint two rows deep.
  const int wide = 77, tall = 78, tallDeep = 79;
  // The expectations below imply that a picture wider than 52 moves left by xmove, one taller than
  // 26 moves up by ymove, and a flat picture lies at priority 1.
  GlobalValues.kuva[wide] = NewPicture(53, 26);
  GlobalValues.xmove[wide] = 5;
  GlobalValues.ymove[wide] = 9;
  GlobalValues.kuva[tall] = NewPicture(52, 27);
  GlobalValues.xmove[tall] = 5;
  GlobalValues.ymove[tall] = 9;
  GlobalValues.landAreaY[tall] = 0;
  GlobalValues.kuva[tallDeep] = NewPicture(104, 60);
  GlobalValues.xmove[tallDeep] = 26;
  GlobalValues.ymove[tallDeep] = 21;
  GlobalValues.landAreaY[tallDeep] = 2;
  // Writes a kind into the tile that the given view cell shows under the current origin.
  auto put = [&](int cell, int kind) {
    CityProperties.id[TileOfCell(cell, w->xposition, w->yposition)] = kind;
  };
  put(Cell(3, 3), wide);
  put(Cell(4, 3), tall);
  put(Cell(5, 3), tallDeep);
  put(Cell(6, 29), tallDeep);  // 29 + 2 = 31: still inside the table
  put(Cell(32, 29), tallDeep); // i + 64 = 1024: beyond 1023, keeps its own
  put(Cell(7, 30), tallDeep);  // the footprint ends below the view
  w->UpdateSprites();

  // A tall picture takes the priority of the cell landAreaY rows further down, i + 32 * landAreaY,
  // when that stays within 1023: Cell(5, 3) = 101 takes Cell(5, 5) = 165, Cell(6, 29) = 934 takes
  // 998, while Cell(32, 29) = 960 and Cell(7, 30) = 967 would reach 1024 and 1031 and so keep
  // their own.
  const auto &bx = GlobalValues.basicx, &by = GlobalValues.basicy, &pr = GlobalValues.theprior;
  struct Expect {
    int cell, x, y, priority;
  } expect[] = {
      {Cell(3, 3), bx[Cell(3, 3)] - 5, by[Cell(3, 3)], 1},
      {Cell(4, 3), bx[Cell(4, 3)], by[Cell(4, 3)] - 9, pr[Cell(4, 3)]},
      {Cell(5, 3), bx[Cell(5, 3)] - 26, by[Cell(5, 3)] - 21, pr[Cell(5, 5)]},
      {Cell(6, 29), bx[Cell(6, 29)] - 26, by[Cell(6, 29)] - 21, pr[Cell(6, 31)]},
      {Cell(32, 29), bx[Cell(32, 29)] - 26, by[Cell(32, 29)] - 21, pr[Cell(32, 29)]},
      {Cell(7, 30), bx[Cell(7, 30)] - 26, by[Cell(7, 30)] - 21, pr[Cell(7, 30)]},
  };
  for (const Expect &e : expect) {
    SCOPED_TRACE(e.cell);
    EXPECT_EQ(w->ruutu[e.cell]->X, e.x);
    EXPECT_EQ(w->ruutu[e.cell]->Y, e.y);
    EXPECT_EQ(w->ruutu[e.cell]->Priority, e.priority);
  }
}

TEST_F(GameWindowTest, BadKindsAndFirePhasesNeverReadBeyondTheCatalogue) {
  GameWindow *w = Open();
  // Removes the picture of kind 77, so that kind must fall back to the blank picture like the
  // out-of-range kinds.
  GlobalValues.kuva[77] = nullptr; // a kind without a picture
  const int row = 7;
  struct Case {
    int kind, phase;
    Picture shown;
  } cases[] = {
      {301, 0, nihil()},
      {-1, 0, nihil()},
      {77, 0, nihil()},
      {99999, 0, nihil()},
      {kindFire, 0, GlobalValues.xpics[1]},
      {kindFire, 5, GlobalValues.xpics[1]},
      {kindFire, -3, GlobalValues.xpics[1]},
      {kindFire, 4, GlobalValues.xpics[4]},
  };
  int c = 1;
  for (const Case &k : cases) {
    // Case k goes into view column k + 1 of row 7.
    const int t = TileOfCell(Cell(c++, row), w->xposition, w->yposition);
    CityProperties.id[t] = k.kind;
    CityProperties.phase[t] = k.phase;
  }
  w->Timer2->SetMode(0);
  w->UpdateSprites();
  c = 1;
  for (const Case &k : cases) {
    SCOPED_TRACE(k.kind);
    const int i = Cell(c++, row);
    EXPECT_EQ(w->ruutu[i]->Image, k.shown) << k.phase;
    // Fire cells are excluded from the flat-position checks; only the blank cells must lie at
    // their basic place with priority 1.
    if (k.kind != kindFire) {
      EXPECT_EQ(w->ruutu[i]->X, GlobalValues.basicx[i]);
      EXPECT_EQ(w->ruutu[i]->Y, GlobalValues.basicy[i]);
      EXPECT_EQ(w->ruutu[i]->Priority, 1) << "a blank lies flat";
    }
  }
  // The fire tiles among the cases start the fire timer even though some phases are out of range.
  EXPECT_EQ(w->Timer2->Mode(), 2);
}

TEST_F(GameWindowTest, RefreshMovesTheMiniMapMarker) {
  GameWindow *w = Open();
  QCoreApplication::processEvents(); // the first paint of a shown window keeps the marker
  bool first = true;
  // The first pair is the opening origin, checked before any move; the other two are set through
  // SetViewOrigin.
  for (auto [x, y] : {std::pair{142, 83}, std::pair{0, 0}, std::pair{37, 201}}) {
    if (!first) {
      w->SetViewOrigin(x, y);
      w->UpdateSprites();
    }
    first = false;
    // Both images are converted to the same premultiplied format, so the comparison is pixel by
    // pixel whatever format each was stored in.
    QImage expected =
        jokv_uusikartta()->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&expected);
    // The marker is drawn at the origin divided by 2.5 and truncated: (37, 201) puts it at (14,
    // 80).
    p.drawImage(int(x / 2.5), int(y / 2.5), kartta_ruutu()->keyed());
    p.end();
    const QImage shown =
        w->karttakuva->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(shown.size(), expected.size());
    EXPECT_EQ(shown, expected) << x << "," << y;
  }
}

TEST_F(GameWindowTest, ExplosionsOnlyForTilesInView) {
  GameWindow *w = Open();
  const int cell = Cell(16, 16);
  // Get1024 maps a tile back to the view cell that shows it, and returns 0 when no cell does.
  const int t = TileOfCell(cell, w->xposition, w->yposition);
  EXPECT_EQ(w->Get1024(t), cell);
  // Each of these falls outside the view: view column 0 (t - 16), column 33 (t + 17), row -1, row
  // 32, and the indexes 0 and 70000 that lie outside 1..62500.
  for (int outside : {t - 16, t + 17, t - 250 * 17, t + 250 * 16, 0, 70000}) {
    EXPECT_EQ(w->Get1024(outside), 0) << outside;
    w->ExplosionAtTile(outside);
  }
  // No effect was queued and playFX stayed in mode 0 for any of them.
  EXPECT_EQ(w->Tehoste->count, 0);
  EXPECT_EQ(w->playFX->Mode(), 0);

  w->ExplosionAtTile(t);
  EXPECT_EQ(w->Tehoste->fxs[0]->X, GlobalValues.basicx[cell]);
  // The effect is drawn 44 pixels above the cell's basic place.
  EXPECT_EQ(w->Tehoste->fxs[0]->Y, GlobalValues.basicy[cell] - 44);
  EXPECT_EQ(w->playFX->Mode(), 2);
  // One playFX step advances the effect to its second frame.
  w->playFX_Action();
  EXPECT_EQ(w->Tehoste->fxs[0]->Image, boom_1x1_2());
}

TEST_F(GameWindowTest, MessagesShowAndTheExplosionMessageStays) {
  GameWindow *w = Open();
  // Neither -1 nor 51 names a message, so the bubble stays hidden and the clear timer stays in
  // mode 0.
  for (int n : {-1, 51}) {
    w->SendMessage(n); // no message of that number: nothing shows
    EXPECT_FALSE(w->puhek->isVisible());
    EXPECT_EQ(w->clearMsgTimer->Mode(), 0);
  }
  w->SendMessage(msgOutOfMoney);
  EXPECT_TRUE(w->puhek->isVisible());
  EXPECT_EQ(w->messageText->Text(), GlobalValues.messages[msgOutOfMoney]);
  EXPECT_EQ(w->clearMsgTimer->Mode(), 1);
  EXPECT_EQ(w->clearMsgTimer->Period(), 3000);
  // The explosion message gets a longer period, 10000, than the 3000 of the first message.
  w->SendMessage(msgExplosion);
  EXPECT_EQ(w->clearMsgTimer->Period(), 10000);
  // While the explosion message is up, another message does not replace its text.
  w->SendMessage(msgHintRoads);
  EXPECT_EQ(w->messageText->Text(), GlobalValues.messages[msgExplosion]);
  // When the clear timer fires, the bubble hides and the text goes back to "-".
  w->clearMsgTimer->Fire();
  EXPECT_FALSE(w->puhek->isVisible());
  EXPECT_EQ(w->messageText->Text(), QStringLiteral("-"));
  GlobalValues.gameLanguage = QStringLiteral("Finnish");
  w->SendMessage(msgHintRoads);
  // In Finnish the text comes from messagesFI, and a hint gets a period of 7000.
  EXPECT_EQ(w->messageText->Text(), GlobalValues.messagesFI[msgHintRoads]);
  EXPECT_EQ(w->clearMsgTimer->Period(), 7000);
}

// --- The game clock and the music ---

TEST_F(GameWindowTest, TheFirstTickStartsTheFirstTrackWhateverTheNewGameDrew) {
  MakeMusicFolder();
  GlobalValues.gameMusic = true;
  GameWindow *w = Open();
  // music.last is the fake player that the new window created.
  FakeMusicPlayer *player = music.last;
  ASSERT_NE(player, nullptr);
  // The first tick plays track 1 from the music folder under appDir; currentTrack is the
  // zero-based index of the track played, so it is 0.
  w->theTimer_Action();
  EXPECT_EQ(player->played, QStringList{appDir.filePath("music/" + Track(1))});
  EXPECT_TRUE(GlobalValues.musicplaying);
  EXPECT_EQ(w->currentTrack, 0);

  // In sequence, each after the stop of the one before; back to 1 after 6.
  for (int n = 2; n <= 7; ++n) {
    w->theTimer_Action(); // still playing: nothing new
    player->FinishTrack();
    EXPECT_FALSE(GlobalValues.musicplaying);
    w->theTimer_Action();
    EXPECT_TRUE(player->played.last().endsWith(Track(n > 6 ? 1 : n))) << n;
  }
  // Seven plays in all: one from the first tick and one per round.
  EXPECT_EQ(player->played.size(), 7);

  CloseWindow1();
  EXPECT_GE(player->stopCalls, 1) << "the music ends with the window";
}

TEST_F(GameWindowTest, ShuffledTracksComeFromTheDraw) {
  MakeMusicFolder();
  GlobalValues.gameMusic = true;
  GlobalValues.shufflemusic = true;
  GameWindow *w = Open();
  std::vector<int> tracks;
  for (int i = 0; i < 6; ++i) {
    w->theTimer_Action();
    ASSERT_TRUE(GlobalValues.musicplaying);
    EXPECT_TRUE(music.last->played.last().endsWith(Track(w->currentTrack + 1)));
    tracks.push_back(w->currentTrack + 1);
    music.last->FinishTrack();
  }
  // Six draws matching the plain order 1..6 would mean no shuffle took place.
  EXPECT_NE(tracks, (std::vector<int>{1, 2, 3, 4, 5, 6})) << "not in sequence";
}

TEST_F(GameWindowTest, MusicOffPlaysNothing) {
  MakeMusicFolder();
  GlobalValues.gameMusic = false;
  GameWindow *w = Open();
  for (int i = 0; i < 3; ++i)
    w->theTimer_Action();
  // With music off the player never opens a file or gets a play call.
  EXPECT_TRUE(music.last->opened.isEmpty());
  EXPECT_EQ(music.last->playCalls, 0);
  EXPECT_FALSE(GlobalValues.musicplaying);
}

TEST_F(GameWindowTest, AMissingTrackDoesNotStopTheMusicForGood) {
  MakeMusicFolder(3);
  GlobalValues.gameMusic = true;
  GameWindow *w = Open();
  FakeMusicPlayer *player = music.last;
  w->theTimer_Action(); // track 1
  player->FinishTrack();
  w->theTimer_Action(); // track 2
  player->FinishTrack();
  // The folder from MakeMusicFolder(3) lacks track 3, so this tick plays nothing and leaves
  // musicplaying false.
  w->theTimer_Action(); // track 3 is missing
  EXPECT_FALSE(GlobalValues.musicplaying);
  w->theTimer_Action(); // so the next tick goes on with track 4
  EXPECT_TRUE(GlobalValues.musicplaying);
  // The missing track is not added to played, so track 4 is the third entry.
  ASSERT_EQ(player->played.size(), 3);
  EXPECT_TRUE(player->played[2].endsWith(Track(4)));

  // A track that fails while playing is given up too.
  player->FailTrack();
  EXPECT_FALSE(GlobalValues.musicplaying);
  w->theTimer_Action();
  EXPECT_TRUE(player->played.last().endsWith(Track(5)));

  // No music folder at all: every tick looks again, nothing is left "playing".
  QDir(appDir.filePath("music")).removeRecursively();
  player->FinishTrack();
  for (int i = 0; i < 8; ++i)
    w->theTimer_Action();
  EXPECT_FALSE(GlobalValues.musicplaying);
  EXPECT_EQ(player->played.size(), 4);
}

TEST_F(GameWindowTest, TicksCountIdlenessAndWaitOneTickForAdvice) {
  GameWindow *w = Open();
  // The counter starts at 13; a tick raises it to 14, and the tick after that resets it to 0 and
  // lowers tyytyvaisyysExtra by 5.
  GlobalValues.doneNothing = 13;
  w->theTimer_Action();
  // pTime goes from 0 to 1 on the first tick and stays at 1 after the second.
  EXPECT_EQ(w->pTime, 1);
  EXPECT_EQ(GlobalValues.doneNothing, 14);
  const int extra = CityProperties.tyytyvaisyysExtra;
  w->theTimer_Action();
  EXPECT_EQ(w->pTime, 1);
  EXPECT_EQ(GlobalValues.doneNothing, 0);
  EXPECT_EQ(CityProperties.tyytyvaisyysExtra, extra - 5);
}

TEST_F(GameWindowTest, OpeningDrawsOnlyTheTerrain) {
  // The open event draws the terrain (Init) and nothing else: the new game
  // draws nothing, and the first track of a window is always track 1. The
  // next draw after opening matches a generator that made just those draws.
  GlobalValues.arpa = std::make_shared<Random>(2024);
  Window1();
  const int afterOpen = GlobalValues.arpa->InRange(1, 1000000);
  CloseWindow1();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  GlobalValues.arpa = std::make_shared<Random>(2024);
  // A fresh generator with the same seed that makes only the terrain draws must reach the same
  // next number.
  BuildTerrain(Jokv250water(), Jokv250forest2());
  EXPECT_EQ(GlobalValues.arpa->InRange(1, 1000000), afterOpen);
}

TEST_F(GameWindowTest, TheTickDrawsBirdsThenDisastersFromItsSecondTick) {
  GameWindow *w = Open();
  // An empty map, so the census draws nothing of its own.
  CityProperties = CityPropertiesData{};
  // The sentinel is pushed after each script; exactly one left afterwards means the tick made
  // exactly the listed draws, in order.
  const int sentinel = 42;
  struct Case {
    bool disasters;
    std::vector<int> draws; // advice, bird, then the disaster draws
    int bird1, bird2;
  } cases[] = {
      {false, {20, 10}, 1, 0}, // a bird call, no disaster draw at all
      {false, {20, 12}, 0, 1},
      {true, {20, 11, 19, 99}, 0, 0}, // no explosion, then no flood
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.draws.size());
    const int before1 = FakeOf(lintu_x1()).plays, before2 = FakeOf(lintu_x2()).plays;
    GlobalValues.gameDisasters = c.disasters;
    // A pTime of 1 marks a tick after the first one, which is when these draws happen.
    w->pTime = 1;
    GlobalValues.arpa->ClearScript();
    for (int d : c.draws)
      GlobalValues.arpa->Push(d);
    GlobalValues.arpa->Push(sentinel);
    w->theTimer_Action();
    EXPECT_EQ(GlobalValues.arpa->ScriptedLeft(), 1u) << "draws in order, no more";
    EXPECT_EQ(FakeOf(lintu_x1()).plays - before1, c.bird1);
    EXPECT_EQ(FakeOf(lintu_x2()).plays - before2, c.bird2);
    EXPECT_EQ(w->pTime, 1);
  }
  // The first tick of a window (pTime 0) draws none of them.
  w->pTime = 0;
  GlobalValues.gameDisasters = true;
  GlobalValues.arpa->ClearScript();
  GlobalValues.arpa->Push(sentinel);
  w->theTimer_Action();
  EXPECT_EQ(GlobalValues.arpa->ScriptedLeft(), 1u);
  GlobalValues.arpa->ClearScript();
}

TEST_F(GameWindowTest, AGrabbedNewWindowShowsTheBackdropAndTheMap) {
  GameWindow *w = Open();
  // Runs one surface update so the grab below shows the current sprites.
  w->updateSS_Action();
  const QImage shot = w->centralWidget()->grab().toImage();
  ASSERT_EQ(shot.size(), QSize(1000, 700));

  // The backdrop where no panel lies.
  const QImage &backdrop = tausta_harmaa()->image();
  // Pixel (5, 300) lies on the backdrop, left of every control in kPlaces.
  EXPECT_EQ(QColor(shot.pixel(5, 300)), QColor(backdrop.pixel(5, 300)));

  // Cells of land, water and shore show their pictures: the centre of each
  // cell inside the surface whose neighbours in front are all flat (nothing
  // tall can cover it) and away from the cursor.
  const QRect cursor(21, 2, 52, 26);
  int checked[3] = {0, 0, 0};
  for (int r = 0; r < 28; ++r)
    for (int c = 1; c <= 28; ++c) {
      const int i = Cell(c, r);
      const QPoint centre(GlobalValues.basicx[i] + 26, GlobalValues.basicy[i] + 13);
      // Skips centres that fall outside the 640 by 480 surface or under the cursor.
      if (!QRect(0, 0, 640, 480).contains(centre) || cursor.contains(centre)) continue;
      bool flatInFront = true;
      // The 5 by 5 block of cells at and after this one must all have pictures at most 26 high, so
      // nothing tall can cover the centre.
      for (int dr = 0; dr <= 4; ++dr)
        for (int dc = 0; dc <= 4; ++dc)
          flatInFront = flatInFront && w->ruutu[Cell(c + dc, r + dr)]->Image->Height() <= 26;
      if (!flatInFront) continue;
      const int k = CityProperties.id[TileOfCell(i, w->xposition, w->yposition)];
      // The groups are water, shore (the kinds above kindWater up to 146) and land (kinds up to
      // 4); any other kind is skipped.
      const int group = k == kindWater ? 0 : (k > kindWater && k <= 146) ? 1 : k <= 4 ? 2 : -1;
      if (group < 0) continue;
      const QRgb expected = GlobalValues.kuva[k]->keyed().pixel(26, 13);
      if (qAlpha(expected) != 255) continue; // a keyed-out centre shows what lies under
      // The surface starts at (326, 14) in the central widget, so the centre is shifted by that
      // much in the screenshot.
      ASSERT_EQ(QColor(shot.pixel(centre + QPoint(326, 14))), QColor(expected))
          << "cell " << i << " kind " << k;
      ++checked[group];
    }
  EXPECT_GT(checked[0], 0) << "water";
  EXPECT_GT(checked[1], 0) << "shore";
  EXPECT_GT(checked[2], 0) << "land";
}
