#include "windows/InfoWin.h"
#include "WindowsFixture.h"
#include "platform/Canvas.h"
#include "platform/StaticText.h"
#include "screen/GameWindow.h"
#include "screen/WindowHooks.h"
#include "state/Catalogue.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/TileKinds.h"
#include "windows/SecondaryWindows.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A kind of the catalogue that the tests dress as they need.
constexpr int kTestKind = 41;
constexpr int kTile = 3002;
const QRgb kPictureColour = qRgb(20, 120, 40);

class InfoWinTest : public WindowsTest {
protected:
  // The Info tool pressed on `tile`, then the window painted as the event
  // loop paints it.
  static InfoWin *PressInfo(int tile) {
    Window1Hooks().showInfo(tile, IsTile(tile) ? CityProperties.id[tile] : 0);
    InfoWin *w = infoWin();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    Repaint(w);
    return w;
  }
  // A 4 x 4 building of kind k anchored at a: its other fifteen tiles name it.
  static void PutFourByFour(int a, int k) {
    for (int dy = 0; dy < 4; ++dy)
      for (int dx = 0; dx < 4; ++dx) {
        const int t = a + dx + kMapSize * dy;
        CityProperties.id[t] = t == a ? k : kindBuildingPart;
        CityProperties.linkedTo[t] = t == a ? 0 : a;
      }
  }
  static void Repaint(InfoWin *w) {
    w->Canvas1->Invalidate();
    for (int i = 0; i < 3; ++i) // a new width costs one more paint
      QCoreApplication::processEvents();
  }
  static void Dress(int kind, int pictureWidth, const QString &name, const QString &nameFI,
                    const QString &text, const QString &textFI, const QString &link = QString()) {
    Picture p = NewPicture(pictureWidth, 40);
    p->EditImage().fill(kPictureColour);
    GlobalValues.kuva[kind] = p;
    GlobalValues.description[kind] = name;
    GlobalValues.descriptionFI[kind] = nameFI;
    GlobalValues.longInfo[kind] = text;
    GlobalValues.longInfoFI[kind] = textFI;
    GlobalValues.wwwlinkki[kind] = link;
  }
};

TEST_F(InfoWinTest, ThePictureAreaFollowsThePictureWidth) {
  struct Row {
    int pictureWidth, canvasWidth, textLeft;
  };
  // Wide and narrow in turn: every paint sets its own geometry.
  const Row rows[] = {{105, 208, 240}, {52, 78, 110},  {104, 130, 162},
                      {51, 208, 240},  {53, 130, 162}, {52, 78, 110}};
  CityProperties.id[kTile] = kTestKind;
  for (const Row &row : rows) {
    SCOPED_TRACE(row.pictureWidth);
    Dress(kTestKind, row.pictureWidth, QStringLiteral("Museum"), QStringLiteral("Museo"), QString(),
          QString());
    InfoWin *w = PressInfo(kTile);
    EXPECT_EQ(w->Canvas1->geometry(), QRect(20, 56, row.canvasWidth, 208));
    EXPECT_EQ(w->esittely->geometry(), QRect(row.textLeft, 56, 460 - row.textLeft, 208));
    // The picture at the area's top left, at its own size.
    const QImage &shown = w->Canvas1->image();
    ASSERT_EQ(shown.width(), row.canvasWidth);
    EXPECT_EQ(shown.pixel(0, 0), kPictureColour | 0xff000000);
    EXPECT_EQ(shown.pixel(std::min(row.pictureWidth, row.canvasWidth) - 1, 39),
              kPictureColour | 0xff000000);
    EXPECT_EQ(qAlpha(shown.pixel(0, 40)), 0) << "nothing below the picture";
  }
}

TEST_F(InfoWinTest, NameDescriptionAndResidentsInEitherLanguage) {
  struct Row {
    const char *language;
    const char *text; // the long description in that language
    int residents;
    const char *name;
    const char *shown;
  };
  const Row rows[] = {
      {"English", "", 7, "House", " Residents: 7"},
      {"Finnish", "", 7, "Talo", " Asukkaita: 7"},
      {"English", "Built in 1786.", 0, "House", "Built in 1786."},
      {"English", "Built in 1786.", 12, "House", "Built in 1786. Residents: 12"},
      {"Finnish", "Rakennettu 1786.", 12, "Talo", "Rakennettu 1786. Asukkaita: 12"},
  };
  CityProperties.id[kTile] = kTestKind;
  for (const Row &row : rows) {
    SCOPED_TRACE(row.shown);
    GlobalValues.gameLanguage = QString::fromUtf8(row.language);
    const QString text = QString::fromUtf8(row.text);
    Dress(kTestKind, 52, QStringLiteral("House"), QStringLiteral("Talo"), text, text);
    CityProperties.residents[kTile] = row.residents;
    InfoWin *w = PressInfo(kTile);
    EXPECT_EQ(w->otsikko->Text(), QString::fromUtf8(row.name));
    EXPECT_EQ(w->esittely->toPlainText(), QString::fromUtf8(row.shown));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("City of Jokva - Info"));
    EXPECT_EQ(w->Close->text(), QStringLiteral("Ok!"));
  }
}

TEST_F(InfoWinTest, AnOpenWindowFollowsTheLanguageAndTheCensusAtItsNextPaint) {
  Dress(kTestKind, 52, QStringLiteral("House"), QStringLiteral("Talo"), QStringLiteral("A."),
        QStringLiteral("B."));
  CityProperties.id[kTile] = kTestKind;
  CityProperties.residents[kTile] = 3;
  InfoWin *w = PressInfo(kTile);
  EXPECT_EQ(w->esittely->toPlainText(), QStringLiteral("A. Residents: 3"));

  GlobalValues.gameLanguage = QStringLiteral("Finnish");
  CityProperties.residents[kTile] = 4;
  EXPECT_EQ(w->otsikko->Text(), QStringLiteral("House")) << "nothing changes before a paint";
  Repaint(w);
  EXPECT_EQ(w->otsikko->Text(), QStringLiteral("Talo"));
  EXPECT_EQ(w->esittely->toPlainText(), QStringLiteral("B. Asukkaita: 4"));
}

// The player leaves the window open and plays on in the game window, where the
// language changes and the building's residents change as a census changes
// them, then comes back to it.
TEST_F(InfoWinTest, AnOpenWindowFollowsTheLanguageAndTheCensusWhenThePlayerComesBack) {
  GameWindow *game = OpenGame();
  Dress(kTestKind, 52, QStringLiteral("House"), QStringLiteral("Talo"), QStringLiteral("A."),
        QStringLiteral("B."));
  CityProperties.id[kTile] = kTestKind;
  CityProperties.residents[kTile] = 3;
  InfoWin *w = PressInfo(kTile);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  EXPECT_EQ(w->esittely->toPlainText(), QStringLiteral("A. Residents: 3"));

  game->activateWindow(); // the window system makes each active in turn
  ASSERT_TRUE(QTest::qWaitForWindowActive(game));
  GlobalValues.gameLanguage = QStringLiteral("Finnish");
  CityProperties.residents[kTile] = 4;
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  w->grab(); // what the player sees now
  EXPECT_EQ(w->otsikko->Text(), QStringLiteral("Talo"));
  EXPECT_EQ(w->esittely->toPlainText(), QStringLiteral("B. Asukkaita: 4"));
}

TEST_F(InfoWinTest, OneWindowShownAgainWithTheNewBuildingUntilOkClosesIt) {
  Dress(kTestKind, 52, QStringLiteral("House"), QString(), QString(), QString());
  Dress(kTestKind + 1, 104, QStringLiteral("School"), QString(), QString(), QString());
  CityProperties.id[kTile] = kTestKind;
  CityProperties.id[kTile + 1] = kTestKind + 1;
  InfoWin *first = PressInfo(kTile);
  InfoWin *second = PressInfo(kTile + 1);
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->otsikko->Text(), QStringLiteral("School"));
  EXPECT_EQ(second->Canvas1->width(), 130);

  // A tile of no kind leaves the window as it was.
  CityProperties.id[kTile + 2] = 0;
  PressInfo(kTile + 2);
  EXPECT_EQ(second->otsikko->Text(), QStringLiteral("School"));

  QTest::keyClick(second, Qt::Key_Escape);
  EXPECT_TRUE(infoWinExists()) << "only Ok and the close box close it";
  QTest::keyClick(second, Qt::Key_Return); // presses Ok
  EXPECT_FALSE(infoWinExists());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  InfoWin *fresh = PressInfo(kTile);
  EXPECT_EQ(fresh->otsikko->Text(), QStringLiteral("House"));
  QTest::mouseClick(fresh->Close, Qt::LeftButton);
  EXPECT_FALSE(infoWinExists());
}

TEST_F(InfoWinTest, AnyTileOfABuildingShowsTheBuildingAndItsAnchorsResidents) {
  Dress(kTestKind, 208, QStringLiteral("Apartments"), QString(), QString(), QString());
  PutFourByFour(kTile, kTestKind);
  CityProperties.residents[kTile] = 40;
  for (int t : {kTile, kTile + 3, kTile + 3 * kMapSize + 3}) {
    SCOPED_TRACE(t);
    InfoWin *w = PressInfo(t);
    EXPECT_EQ(w->showID, kTestKind);
    EXPECT_EQ(w->theruutu, kTile);
    EXPECT_EQ(w->otsikko->Text(), QStringLiteral("Apartments"));
    EXPECT_EQ(w->esittely->toPlainText(), QStringLiteral(" Residents: 40"));
  }
}

// The player's way: the Info tool of the game window's palette, a press on a
// building's far tile on the map.
TEST_F(InfoWinTest, TheInfoToolOnTheMapOpensTheBuilding) {
  GameWindow *game = OpenGame();
  game->SetViewOrigin(90, 90);
  const int anchor = TileIndex(100, 100);
  PutFourByFour(anchor, kTestKind);
  CityProperties.residents[anchor] = 12;
  game->UpdateSprites();
  QTest::mouseClick(game->napit[6], Qt::LeftButton, {}, QPoint(20, 20));

  const int n = game->Get1024(anchor + 3 + 3 * kMapSize);
  ASSERT_GT(n, 0);
  const QPoint p(GlobalValues.basicx[n] + 26, GlobalValues.basicy[n] + 13);
  QTest::mouseMove(game->ss1, p + QPoint(0, 1)); // Qt passes on moves that change the position
  QTest::mouseMove(game->ss1, p);
  QTest::mouseClick(game->ss1, Qt::LeftButton, {}, p);

  ASSERT_TRUE(infoWinExists());
  InfoWin *w = infoWin();
  EXPECT_EQ(w->showID, kTestKind);
  EXPECT_EQ(w->theruutu, anchor);
  Repaint(w);
  EXPECT_EQ(w->esittely->toPlainText().right(14), QStringLiteral(" Residents: 12"));
}

// Whatever the map holds, the window shows what it can and never reads
// outside the map or the catalogue.
TEST_F(InfoWinTest, BrokenLinksKindsWithoutPicturesAndOddTilesShowWhatTheyCan) {
  CityProperties.residents[kTile] = 5;
  for (int link : {0, -7, kTileCount + 1, 1000000}) {
    SCOPED_TRACE(link);
    CityProperties.id[kTile] = kindBuildingPart;
    CityProperties.linkedTo[kTile] = link;
    InfoWin *w = PressInfo(kTile);
    EXPECT_EQ(w->showID, kindBuildingPart) << "the secondary tile itself";
    EXPECT_EQ(w->theruutu, kTile);
    EXPECT_EQ(w->esittely->toPlainText(), QStringLiteral(" Residents: 5"));
  }

  // A kind with no picture and no texts: the widest area, empty texts.
  GlobalValues.kuva[kTestKind] = nullptr;
  GlobalValues.description[kTestKind] = QString();
  GlobalValues.longInfo[kTestKind] = QString();
  CityProperties.id[kTile] = kTestKind;
  InfoWin *w = PressInfo(kTile);
  EXPECT_EQ(w->Canvas1->width(), 208);
  EXPECT_EQ(w->otsikko->Text(), QString());
  EXPECT_EQ(w->esittely->toPlainText(), QStringLiteral(" Residents: 5"));

  // A kind outside the catalogue, and tiles off the map.
  const struct {
    int tile, kind;
  } odd[] = {{kTile, kKindBound + 1}, {kTile, 100000}, {0, kTestKind}, {kTileCount + 1, kTestKind}};
  for (const auto &o : odd) {
    SCOPED_TRACE(o.tile);
    Window1Hooks().showInfo(o.tile, o.kind);
    Repaint(w);
    EXPECT_EQ(w->showID, o.kind);
    EXPECT_EQ(w->Canvas1->width(), 208);
  }
  EXPECT_EQ(w->esittely->toPlainText(), QString()) << "no residents off the map";
}

TEST_F(InfoWinTest, APressOnTheLinkOpensItsWebAddress) {
  struct Row {
    const char *link;
    const char *opened; // "" when nothing may open
  };
  const Row rows[] = {
      {"www.jokva.example/museo", "http://www.jokva.example/museo"},
      {"", ""},
      {"not an address", ""}, // refused by the address opener
  };
  CityProperties.id[kTile] = kTestKind;
  for (const Row &row : rows) {
    SCOPED_TRACE(row.link);
    dialogs.openedUrls.clear();
    Dress(kTestKind, 52, QStringLiteral("Museum"), QString(), QString(), QString(),
          QString::fromUtf8(row.link));
    InfoWin *w = PressInfo(kTile);
    EXPECT_EQ(w->wwwteksti->Text(), QString::fromUtf8(row.link));
    QTest::mouseClick(w->wwwteksti, Qt::LeftButton, {}, QPoint(5, 5));
    const QStringList expected =
        *row.opened ? QStringList{QString::fromUtf8(row.opened)} : QStringList{};
    EXPECT_EQ(dialogs.openedUrls, expected);
    EXPECT_TRUE(infoWinExists());
  }
}

} // namespace
