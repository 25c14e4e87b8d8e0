// The panels and icons in the player's language, and the save and load buttons.
#include "platform/Canvas.h"
#include "platform/Timer.h"
#include "screen/ScreenFixture.h"
#include "support/FakeDialogs.h"
#include <QDir>
#include <QtTest/QTest>
#include <memory>
#include <vector>

namespace {

using PictureOf = Picture (*)();

// A background panel's top-left corner on the board and the functions giving its English and
// Finnish pictures. The same function in both fields means the panel does not change with
// language.
struct Panel {
  int x, y;
  PictureOf english, finnish;
};
// The panels as the player sees them, bottom to top.
const Panel kPanels[] = {
    {0, 570, &taustakuvio1000, &taustakuvio1000}, {15, 178, &taustaruutu1_2, &taustaruutu1},
    {15, 7, &taustaruutu2_2, &taustaruutu2},      {654, 526, &taustaruutu4_2, &taustaruutu4},
    {318, 526, &taustaruutu5_2, &taustaruutu5},   {15, 591, &taustaruutu6_2, &taustaruutu6},
    {318, 7, &taustaruutu3, &taustaruutu3},
};

// A pointer to one of GameWindow's Canvas members, with the picture expected on it in each
// language.
struct Button {
  Canvas *GameWindow::*canvas;
  PictureOf english, finnish;
};
const Button kButtons[] = {
    {&GameWindow::Canvas2, &rahat, &rahat},
    {&GameWindow::Canvas3, &ihmiset, &ihmiset},
    {&GameWindow::Canvas4, &peukut, &peukut},
    {&GameWindow::tallennaNappi, &tallenna_kuvake, &tallennaFI_kuvake},
    {&GameWindow::lataaNappi, &lataa_kuvake, &lataaFI_kuvake},
    {&GameWindow::kartta3x_nappi, &kartta_nappi, &kartta_nappi},
    {&GameWindow::quitNappi, &lopeta_nappi, &lopetaFI_nappi},
};

// Only fully opaque pixels count; any transparency would let what lies under the picture show
// through.
bool Opaque(const QImage &image, QPoint p) {
  return qAlpha(image.pixel(p)) == 255;
}

// A few points of panel i that the player sees: opaque in both of its
// pictures, under no later panel and no control. Where the two languages'
// pictures differ, the points are taken there.
std::vector<QPoint> VisiblePoints(QWidget *board, int i) {
  const Panel &panel = kPanels[i];
  const QImage &english = panel.english()->Drawn();
  const QImage &finnish = panel.finnish()->Drawn();
  const QRect area(panel.x, panel.y, english.width(), english.height());
  // A point qualifies when it is opaque in both pictures and, on request, differs between them. It
  // must also lie under no later kPanels entry, which is drawn above, and inside no visible direct
  // child of the board.
  auto seen = [&](QPoint p, bool mustDiffer) {
    const QPoint q = p - area.topLeft();
    if (!Opaque(english, q) || !Opaque(finnish, q)) return false;
    if (mustDiffer && english.pixel(q) == finnish.pixel(q)) return false;
    // Later panels are tested by the size of their English picture only.
    for (int later = i + 1; later < static_cast<int>(std::size(kPanels)); ++later) {
      const QImage &above = kPanels[later].english()->Drawn();
      if (QRect(kPanels[later].x, kPanels[later].y, above.width(), above.height()).contains(p))
        return false;
    }
    for (QWidget *child : board->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
      if (child->isVisible() && child->geometry().contains(p)) return false;
    return true;
  };
  // The first pass asks for points where the languages differ, so they can tell the languages
  // apart. Only if it finds none does the second pass accept any visible point.
  for (bool mustDiffer : {true, false}) {
    std::vector<QPoint> points;
    // Samples every 7 pixels across and 3 down, cut at x 1000 and y 700, so a panel reaching past
    // that is only checked inside it.
    for (int y = area.top(); y <= area.bottom() && y < 700; y += 3)
      for (int x = area.left(); x <= area.right() && x < 1000; x += 7)
        if (seen(QPoint(x, y), mustDiffer)) points.push_back(QPoint(x, y));
    if (!points.empty()) {
      std::vector<QPoint> few;
      // Picks five points spread over the list at indices k * (n - 1) / 4. With n = 9 these are 0,
      // 2, 4, 6 and 8; with n = 1 all five are point 0.
      for (std::size_t k = 0; k < 5; ++k)
        few.push_back(points[k * (points.size() - 1) / 4]);
      return few;
    }
  }
  // An empty result makes ExpectLanguage fail its ASSERT for that panel.
  return {};
}

class PanelsTest : public ScreenTest {
protected:
  GameWindow *Open() {
    GameWindow *w = Window1();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
  }
  QImage Grab(GameWindow *w, const QString &saveAs) {
    QImage shot = w->centralWidget()->grab().toImage();
    // The shot is also saved under `saveAs` in the temporary folder before being returned.
    shot.save(QDir::temp().filePath(saveAs));
    return shot;
  }

  // Whether the grabbed window shows every panel and picture in the language.
  void ExpectLanguage(GameWindow *w, const QImage &shot, bool finnish) {
    for (int i = 0; i < static_cast<int>(std::size(kPanels)); ++i) {
      const Panel &panel = kPanels[i];
      const Picture shown = finnish ? panel.finnish() : panel.english();
      const std::vector<QPoint> points = VisiblePoints(w->centralWidget(), i);
      ASSERT_FALSE(points.empty()) << "panel " << i;
      // A panel with the same picture in both languages passes from the start. Any other panel
      // needs at least one sampled point where the languages differ.
      bool languageShows = panel.english() == panel.finnish();
      for (QPoint p : points) {
        const QPoint q = p - QPoint(panel.x, panel.y);
        // The shot's pixel must match the language's picture at the same offset inside the panel.
        EXPECT_EQ(QColor(shot.pixel(p)), QColor(shown->Drawn().pixel(q)))
            << "panel " << i << " at " << p.x() << "," << p.y();
        languageShows =
            languageShows || panel.english()->Drawn().pixel(q) != panel.finnish()->Drawn().pixel(q);
      }
      EXPECT_TRUE(languageShows) << "panel " << i << ": the points tell the languages apart";
    }
    for (const Button &b : kButtons) {
      Canvas *canvas = w->*b.canvas;
      const QImage &picture = (finnish ? b.finnish() : b.english())->Drawn();
      // The canvas's origin in board coordinates, so that picture pixel (x, y) lines up with the
      // shot at at + (x, y).
      const QPoint at = canvas->mapTo(w->centralWidget(), QPoint(0, 0));
      int compared = 0;
      // Samples start at 1 and step 13 across and 11 down, comparing only opaque pixels.
      for (int y = 1; y < picture.height(); y += 11)
        for (int x = 1; x < picture.width(); x += 13)
          if (Opaque(picture, QPoint(x, y))) {
            ++compared;
            EXPECT_EQ(QColor(shot.pixel(at + QPoint(x, y))), QColor(picture.pixel(x, y)))
                << canvas->objectName().toStdString() << " at " << x << "," << y;
          }
      // Every button must yield at least one compared pixel, or its check would prove nothing.
      EXPECT_GT(compared, 0) << canvas->objectName().toStdString();
    }
  }
};

TEST_F(PanelsTest, EnglishShowsTheSecondFormsAndFinnishThePlainOnes) {
  ExpectLanguage(Open(), Grab(Window1(), "Window1_English.png"), false);
  // The window is closed before the language changes, so the Finnish check runs on a newly opened
  // window.
  CloseWindow1();
  GlobalValues.gameLanguage = QStringLiteral("Finnish");
  ExpectLanguage(Open(), Grab(Window1(), "Window1_Finnish.png"), true);
}

TEST_F(PanelsTest, ALanguageChosenElsewhereShowsWhenThePlayerComesBack) {
  GameWindow *w = Open();
  Grab(w, "Window1_before.png");
  // The language changes while this window stays open. The ActivationChange event sent by hand
  // stands for the player coming back, and the window must show Finnish without being reopened.
  GlobalValues.gameLanguage = QStringLiteral("Finnish");
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  // Leaving and coming back, as after choosing the language in the options.
  QEvent change(QEvent::ActivationChange);
  QCoreApplication::sendEvent(w, &change);
  ExpectLanguage(w, Grab(w, "Window1_after.png"), true);
}

TEST_F(PanelsTest, ACancelledSaveWritesNothing) {
  GameWindow *w = Open();
  // With no answer queued, the save dialog is cancelled. It must still have proposed "Jokva",
  // while the folder, defaultName and the messages stay unchanged.
  FakeDialogs dialogs;
  const auto before = QDir(appDir.path()).entryList(QDir::Files);
  QTest::mouseClick(w->tallennaNappi, Qt::LeftButton);
  EXPECT_EQ(dialogs.saveProposals, QStringList{"Jokva"});
  EXPECT_EQ(QDir(appDir.path()).entryList(QDir::Files), before);
  EXPECT_EQ(GlobalValues.defaultName, "Jokva");
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PanelsTest, ACitySavedWithoutAnExtensionIsSavedAsJvs) {
  GameWindow *w = Open();
  FakeDialogs dialogs;
  // The answer has no extension; the saved file and defaultName must both end in ".jvs".
  dialogs.saveAnswers.push_back(appDir.filePath("Jokva"));
  QTest::mouseClick(w->tallennaNappi, Qt::LeftButton);
  EXPECT_FALSE(QFile::exists(appDir.filePath("Jokva")));
  EXPECT_TRUE(QFile::exists(appDir.filePath("Jokva.jvs")));
  EXPECT_EQ(GlobalValues.defaultName, "Jokva.jvs");

  // Loading it back through the load button.
  const int cash = CityProperties.cash;
  // Cash is set to 1 first, so getting the old value back can only come from the loaded file.
  CityProperties.cash = 1;
  dialogs.openAnswers.push_back(appDir.filePath("Jokva.jvs"));
  QTest::mouseClick(w->lataaNappi, Qt::LeftButton);
  EXPECT_EQ(CityProperties.cash, cash);
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PanelsTest, LoadingAFileThatIsNoCityKeepsTheCityAndSaysSoInTheLanguage) {
  const struct {
    const char *language, *message;
  } cases[] = {
      {"English", "This is not a valid City of Jokva game file, sorry!"},
      {"Finnish", "Tämä ei ole City of Jokva pelitiedosto, pahoittelen!"},
  };
  GameWindow *w = Open();
  QFile notACity(appDir.filePath("notes.txt"));
  ASSERT_TRUE(notACity.open(QIODevice::WriteOnly));
  // Contents that are not a city file, so the load must refuse them.
  notACity.write("a shopping list\r");
  notACity.close();
  for (const auto &c : cases) {
    GlobalValues.gameLanguage = QString::fromUtf8(c.language);
    FakeDialogs dialogs;
    dialogs.openAnswers.push_back(notACity.fileName());
    // A copy of the city before the load, so the refused load can be shown to change neither id
    // nor cash.
    const auto city = std::make_unique<CityPropertiesData>(CityProperties);
    QTest::mouseClick(w->lataaNappi, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(CityProperties.id, city->id);
    EXPECT_EQ(CityProperties.cash, city->cash);
    EXPECT_EQ(GlobalValues.defaultName, "Jokva");
    // After the refused load, theTimer must be in mode 2 in either language.
    EXPECT_EQ(w->theTimer->Mode(), 2);
  }
}

TEST_F(PanelsTest, ThePressesTakeNoDrag) {
  GameWindow *w = Open();
  FakeDialogs dialogs; // every dialog cancelled
  // Each press handler must return false. Of the four presses, only the load button's opens a file
  // dialog, hence openCalls is 1.
  EXPECT_FALSE(w->tallennaNappi_MouseDown(5, 5));
  EXPECT_FALSE(w->lataaNappi_MouseDown(5, 5));
  EXPECT_FALSE(w->kartta3x_nappi_MouseDown(5, 5)); // no overview map in this layer
  EXPECT_FALSE(w->quitNappi_MouseDown(5, 5));
  EXPECT_EQ(dialogs.openCalls, 1);
}

} // namespace
