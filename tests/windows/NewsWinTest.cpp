/*
 * Tests the news window that announces a newly unlocked special building. Unlock writes the number
 * to GlobalValues.newsPic and opens the window through the game window's showNews hook. The tests
 * then compare its title, sentence and canvas picture against the kNews row in either language.
 * The pixel helpers compare the canvas with the expected picture as opaque RGB32 and treat a
 * canvas as empty when every pixel has zero alpha. Other tests cover the fanfare count and volume,
 * the layout, closing by Ok or Return, numbers outside the table, and a second unlock that reuses
 * the open window.
 */
#include "WindowsFixture.h"
#include "platform/Canvas.h"
#include "platform/StaticText.h"
#include "screen/WindowHooks.h"

#include <QPushButton>
#include <QTest>

namespace {

// n is the value written to newsPic, picture is the accessor for the image the canvas must show,
// and the four texts are the English and Finnish title and sentence.
struct News {
  int n;
  Picture (*picture)();
  const char *title, *sentence, *titleFI, *sentenceFI;
};
// One row for each number from 2 to 9, in ascending order. EachLandmarkInBothLanguages unlocks
// them in this order without closing the window between rows.
const News kNews[] = {
    {2, &vesitorni, "New special building: Water tower",
     "Congratulations! Your city has now over 500 inhabitants. In the honour of this event, you "
     "may now build water tower in your city.",
     "Uusi erikoisrakennus: Vesitorni",
     "Onneksi olkoon! Kaupungissasi asuu nyt yli 500 asukasta. Tämän kunniaksi sinun on "
     "mahdollista rakentaa vesitorni kaupunkiisi."},
    {3, &raatihuone, "New special building: Old town hall",
     "Congratulations! Your city has now over 1000 inhabitants. In the honour of this event, you "
     "may now build the old town hall in your city.",
     "Uusi erikoisrakennus: Vanha Raatihuone",
     "Onneksi olkoon! Kaupungissasi asuu nyt yli 1000 asukasta. Tämän kunniaksi sinun on "
     "mahdollista rakentaa museona toimiva Vanha Raatihuone kaupunkiisi."},
    {4, &kirkko, "New special building: The Chruch of the Holy Cross",
     "Congratulations! Your city has now over 2500 inhabitants. In the honour of this event, you "
     "may now build church in your city.",
     "Uusi erikoisrakennus: Pyhän Ristin kirkko",
     "Onneksi olkoon! Kaupungissasi asuu nyt yli 2500 asukasta. Tämän kunniaksi sinun on "
     "mahdollista rakentaa kirkko kaupunkiisi."},
    {5, &vahtitorni4, "New special building: Vahtitorni",
     "Congratulations! Your city has now over 5000 inhabitants. In the honour of this event, you "
     "may now build vahtitorni in your city.",
     "Uusi erikoisrakennus: Vahtitorni",
     "Onneksi olkoon! Kaupungissasi asuu nyt yli 5000 asukasta. Tämän kunniaksi sinun on "
     "mahdollista rakentaa Vahtitorni kaupunkiisi."},
    {6, &merimuseo, "New special building: Maritime museum",
     "Congratulations! Your city has now over 7500 inhabitants. In the honour of this event, you "
     "may now build maritime museum in your city.",
     "Uusi erikoisrakennus: Merimuseo",
     "Onneksi olkoon! Kaupungissasi asuu nyt yli 7500 asukasta. Tämän kunniaksi sinun on "
     "mahdollista rakentaa merimuseo kaupunkiisi."},
    {7, &nuorisotalo, "New special building: Nuorisotalo",
     "Congratulations! Your city has now over 10000 inhabitants. In the honour of this event, "
     "you may now build Nuorisotalo in your city.",
     "Uusi erikoisrakennus: Nuorisotalo",
     "Onneksi olkoon! Kaupungissasi asuu nyt yli 10000 asukasta. Tämän kunniaksi sinun on "
     "mahdollista rakentaa nuorisotalo kaupunkiisi."},
    {8, &tuulenkivi, "New special building: Tuulenkivi lighthouse",
     "Congratulations! Your city has now over 15000 inhabitants. In the honour of this event, "
     "you may now build Tuulenkivi lighthouse in your city.",
     "Uusi erikoisrakennus: Tuulenkiven majakka",
     "Onneksi olkoon! Kaupungissasi asuu nyt yli 15000 asukasta. Tämän kunniaksi sinun on "
     "mahdollista rakentaa Tuulenkiven majakka kaupunkiisi."},
    {9, &orrenius, "New special building: Orrenius art museum",
     "Congratulations! Your city has now over 20000 inhabitants. In the honour of this event, "
     "you may now build Orrenius art museum in your city.",
     "Uusi erikoisrakennus: Orreniuksen taidemuseo",
     "Onneksi olkoon! Kaupungissasi asuu nyt yli 20000 asukasta. Tämän kunniaksi sinun on "
     "mahdollista rakentaa Orreniuksen taidemuseo kaupunkiisi."},
};

// The way the city rules announce an unlock: the number, then the window.
NewsWin *Unlock(int n) {
  // The shown content follows newsPic, so it is set before the hook is called.
  GlobalValues.newsPic = n;
  // On the first call the window opens and the fanfare plays. While it is open, a later call
  // returns the same window.
  return ShownWindow(Window1Hooks().showNews, &newsWin);
}

// RGB32 makes every pixel's alpha 0xff, so a comparison depends on colour alone and not on whether
// either image carries an alpha channel.
QImage Opaque(const QImage &image) {
  return image.convertToFormat(QImage::Format_RGB32);
}

// A few pixels of the canvas against the picture at its top left corner.
bool ShowsPicture(const Canvas *kuva, const Picture &picture) {
  // A null picture never matches, so a missing asset fails the check.
  if (!picture) return false;
  const QImage shown = Opaque(kuva->image());
  const QImage expected = Opaque(picture->image());
  // The samples are the two corners, the middle and a point a third across and two thirds down.
  // For a 208 by 208 picture they are (0,0), (104,104), (207,207) and (69,138).
  const int w = expected.width(), h = expected.height();
  for (const QPoint p :
       {QPoint(0, 0), QPoint(w / 2, h / 2), QPoint(w - 1, h - 1), QPoint(w / 3, 2 * h / 3)})
    if (shown.pixel(p) != expected.pixel(p)) return false;
  return true;
}

// Every pixel of the canvas is checked, not a sample, and any pixel with nonzero alpha means
// something was drawn.
bool CanvasIsEmpty(const Canvas *kuva) {
  const QImage &image = kuva->image();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) return false;
  return true;
}

int FanfarePlays() {
  // The count belongs to the fake sound behind fanfaari and grows through the whole test, so the
  // tests compare it with running totals.
  return FakeOf(fanfaari()).plays;
}

} // namespace

using NewsWinTest = SecondaryTest;

TEST_F(NewsWinTest, EachLandmarkInBothLanguages) {
  for (const char *language : {"English", "Finnish"}) {
    GlobalValues.gameLanguage = language;
    const bool finnish = GlobalValues.gameLanguage == "Finnish";
    for (const News &news : kNews) {
      NewsWin *w = Unlock(news.n);
      // Refresh forces the paint, since the window's texts and picture follow newsPic only when it
      // paints.
      w->kuva->Refresh();
      EXPECT_EQ(w->otsikko->Text(), QString::fromUtf8(finnish ? news.titleFI : news.title))
          << news.n << language;
      EXPECT_EQ(w->teksti->Text(), QString::fromUtf8(finnish ? news.sentenceFI : news.sentence))
          << news.n << language;
      EXPECT_TRUE(ShowsPicture(w->kuva, news.picture())) << news.n << language;
    }
    // The window title is checked once per language. It stays as set when the window opened, so
    // CloseAll lets the Finnish round open a fresh window.
    EXPECT_EQ(newsWin()->windowTitle(),
              finnish ? "City of Jokva - Uutisia" : "City of Jokva -News");
    CloseAll();
  }
}

TEST_F(NewsWinTest, OpensWithTheFanfareAndItsLayout) {
  NewsWin *w = Unlock(2);
  // The first opening plays the fanfare once.
  EXPECT_EQ(FanfarePlays(), 1);
  EXPECT_EQ(w->size(), QSize(480, 300));
  EXPECT_EQ(w->kuva->geometry(), QRect(20, 59, 208, 208));
  EXPECT_EQ(w->teksti->geometry(), QRect(240, 59, 220, 188));
  EXPECT_EQ(w->otsikko->TextColor(), QColor(0, 0, 155));
  EXPECT_EQ(w->nappi->text(), "Ok!");
  EXPECT_TRUE(w->nappi->isDefault());
  QTest::mouseClick(w->nappi, Qt::LeftButton);
  EXPECT_FALSE(newsWinExists());

  // A new window after Ok: the fanfare again. Sounds off: it plays silently.
  Preferences::SetSoundVolumes(false);
  GlobalValues.gameLanguage = "Finnish";
  // Ok destroyed the first window, so this unlock opens a new one, which brings the second play.
  w = Unlock(3);
  EXPECT_EQ(FanfarePlays(), 2);
  EXPECT_EQ(fanfaari()->Volume(), 0);
  EXPECT_EQ(w->nappi->text(), "Ok!");
  // Return reaches the default button nappi, which closes the window like a click on Ok.
  QTest::keyClick(w, Qt::Key_Return);
  EXPECT_FALSE(newsWinExists()) << "Return presses Ok";
}

TEST_F(NewsWinTest, ANumberOutsideTheLandmarksDrawsNothing) {
  // 1 and 10 lie just below and just above the table's 2 to 9. The window keeps its placeholder
  // texts and draws no picture.
  for (const int n : {1, 10}) {
    NewsWin *w = Unlock(n);
    w->kuva->Refresh();
    EXPECT_EQ(w->otsikko->Text(), "Otsikko") << n;
    EXPECT_EQ(w->teksti->Text(), "Untitled") << n;
    EXPECT_TRUE(CanvasIsEmpty(w->kuva)) << n;
    // Closing between numbers makes 10 open a fresh window instead of updating the one opened for
    // 1.
    CloseAll();
  }
}

TEST_F(NewsWinTest, ASecondUnlockWhileOpenChangesTheContentWithoutAFanfare) {
  NewsWin *w = Unlock(2);
  w->kuva->Refresh();
  ASSERT_EQ(w->otsikko->Text(), "New special building: Water tower");
  // The language changes between the two unlocks. The title fixed at opening stays English while
  // the texts switch to Finnish.
  GlobalValues.gameLanguage = "Finnish"; // the title stays, the texts follow
  // Same window, and the fanfare count stays at 1.
  EXPECT_EQ(Unlock(3), w);
  EXPECT_EQ(FanfarePlays(), 1);
  // The texts change only at the next paint, so this polls for up to 2000 ms instead of checking
  // at once.
  EXPECT_TRUE(QTest::qWaitFor(
      [w] { return w->otsikko->Text() == "Uusi erikoisrakennus: Vanha Raatihuone"; }, 2000))
      << "the next paint shows the new news";
  EXPECT_TRUE(ShowsPicture(w->kuva, raatihuone()));
  EXPECT_EQ(w->windowTitle(), "City of Jokva -News");
}
