/*
 * Drives the start window as a player would, through mouse clicks, and checks what follows.
 * Opening reads the preferences. The flags redraw the buttons and rewrite the file. Start, load,
 * options, credits, emblem and quit each do their part. Pictures are checked in two ways: in a
 * grab of the central widget (Shows), which is what the screen shows after painting, and in the
 * canvas's own image (Holds), which is what a handler drew before any repaint. Saved cities and
 * options reach the game through the shared fixture's files and scripted dialogs.
 */
#include "AppFixture.h"
#include "platform/Canvas.h"
#include "platform/StaticText.h"
#include "state/Preferences.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// Pairs a start-window canvas, by member pointer, with the functions giving its English and
// Finnish pictures.
struct Button {
  Canvas *MainWin::*canvas;
  Picture (*english)();
  Picture (*finnish)();
};
// These are the five picture buttons. The tests below use Canvas4 to start, Canvas2 to load,
// Canvas3 for the options, Canvas7 for the credits and Canvas5 to quit.
const Button kButtons[] = {
    {&MainWin::Canvas4, &aloitus_kuvake, &aloitusFI_kuvake},
    {&MainWin::Canvas2, &lataa_kuvake, &lataaFI_kuvake},
    {&MainWin::Canvas3, &asetukset_kuvake, &asetuksetFI_kuvake},
    {&MainWin::Canvas7, &tietoja_kuvake, &tietojaFI_kuvake},
    {&MainWin::Canvas5, &lopeta_nappi, &lopetaFI_nappi},
};

QImage Opaque(const QImage &image) {
  // Both sides are brought to one format, so a picture stored in another image format can still
  // compare equal pixel for pixel.
  return image.convertToFormat(QImage::Format_RGB32);
}

// Whether the part of `shot` under the canvas is exactly the picture.
bool Shows(const QImage &shot, QWidget *content, Canvas *canvas, const Picture &picture) {
  // A missing picture never matches, so an absent asset fails the check rather than comparing
  // empty images.
  if (!picture) return false;
  // The area is the canvas's top-left in the content's coordinates, with the picture's size rather
  // than the canvas's. For Canvas4 at (79, 93) with a 130 by 48 picture, this compares the
  // rectangle (79, 93, 130, 48).
  const QRect area(canvas->mapTo(content, QPoint(0, 0)), picture->image().size());
  return Opaque(shot.copy(area)) == Opaque(picture->image());
}

// The canvas's own image (what it shows now, before any repaint).
bool Holds(Canvas *canvas, const Picture &picture) {
  // The picture's rectangle is cut from the canvas image's own top-left corner, so no mapping to
  // the window is needed.
  return picture && Opaque(canvas->image().copy(QRect(QPoint(0, 0), picture->image().size()))) ==
                        Opaque(picture->image());
}

// The grabbed start window, also kept in the temporary folder for a look.
QImage Grab(MainWin *w, const QString &saveAs) {
  QImage shot = w->centralWidget()->grab().toImage();
  // The saved copy lets someone compare the rendering by eye. The test result depends only on the
  // returned image.
  shot.save(QDir::temp().filePath(saveAs));
  return shot;
}

MainWin *OpenStartWindow() {
  MainWin *w = mainWin();
  // The grabs below need a painted window, so the test waits for the window system to expose it
  // first.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
  return w;
}

// The options opened with the start window's button, `change` made by the
// player, and Save pressed.
void SaveOptions(MainWin *w, const std::function<void(PrefWin *)> &change) {
  QTest::mouseClick(w->Canvas3, Qt::LeftButton);
  ASSERT_TRUE(prefWinExists());
  PrefWin *options = prefWin();
  // The click on the options button must leave the options as the active window before the
  // player's change is made.
  ASSERT_TRUE(QTest::qWaitForWindowActive(options)) << "the player has left the other windows";
  change(options);
  QTest::mouseClick(options->PushButton1, Qt::LeftButton);
  // Save closes the window, and the closing clears its slot. prefWinExists is therefore false at
  // once, before deletion.
  ASSERT_FALSE(prefWinExists());
}

// A check box or radio button clicked on its mark.
void Tick(QAbstractButton *button) {
  // The click lands five pixels from the left edge, halfway down. For a box 20 pixels high, that
  // is (5, 10).
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

// The player goes back to `window`: the window system makes it the active one.
void ComeBackTo(QWidget *window) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// A copy of the city for comparing before and after.
std::unique_ptr<CityPropertiesData> Snapshot() {
  return std::make_unique<CityPropertiesData>(CityProperties);
}
bool SameCity(const CityPropertiesData &a, const CityPropertiesData &b) {
  // The city is compared field by field, including the linkedTo array, which HoldsSavedCity does
  // not check.
  return a.id == b.id && a.linkedTo == b.linkedTo && a.phase == b.phase &&
         a.residents == b.residents && a.cash == b.cash &&
         a.specialsAvailable == b.specialsAvailable && a.tyytyvaisyys == b.tyytyvaisyys &&
         a.tyytyvaisyysExtra == b.tyytyvaisyysExtra;
}

const QString kNotValidEnglish = "This is not a valid City of Jokva game file, sorry!";
const QString kNotValidFinnish = "Tämä ei ole City of Jokva pelitiedosto, pahoittelen!";

} // namespace

using MainWinTest = AppTest;

TEST_F(MainWinTest, OpeningRunsTheStartUpAndShowsTheWindow) {
  // The file is nine lines ending in carriage returns. gameDisasters is set false beforehand, so
  // finding it true proves the file was read when the window opened.
  WriteFile(Preferences::kFileName, "True\rEnglish\rTrue\rFalse\r0\r10000\rFalse\rTrue\rTrue\r");
  GlobalValues.gameDisasters = false;
  MainWin *w = OpenStartWindow();
  EXPECT_TRUE(GlobalValues.gameDisasters) << "the preferences were read";
  EXPECT_EQ(GlobalValues.thespeed, 10000);
  EXPECT_TRUE(GlobalValues.arpa);
  EXPECT_EQ(w->windowTitle(), "City of Jokva");
  EXPECT_EQ(w->centralWidget()->size(), QSize(640, 480));
  EXPECT_EQ(w->Canvas4->geometry(), QRect(79, 93, 130, 48));
  EXPECT_EQ(w->Canvas5->geometry(), QRect(79, 333, 130, 34));
  // Positions are mapped to the central widget so that the menu bar's height does not shift them.
  EXPECT_EQ(w->langOpt[1]->mapTo(w->centralWidget(), QPoint(0, 0)), QPoint(590, 14));
  EXPECT_EQ(w->StaticText1->mapTo(w->centralWidget(), QPoint(0, 0)), QPoint(548, 446));
  EXPECT_EQ(w->StaticText1->Text(), "b 1.5.1");
  EXPECT_TRUE(w->Canvas6->toolTip().startsWith("Jokvan kaupunki - Jokva town, http://"));
  EXPECT_TRUE(w->menuBar()->isVisible());
  EXPECT_FALSE(Window1Exists()) << "no game window until the player starts one";
  EXPECT_EQ(mainWin(), w) << "one start window";
}

TEST_F(MainWinTest, ButtonsShowTheEnglishAndTheFinnishPictures) {
  {
    MainWin *w = OpenStartWindow();
    const QImage shot = Grab(w, "mainWin_English.png");
    for (const Button &b : kButtons)
      EXPECT_TRUE(Shows(shot, w->centralWidget(), w->*b.canvas, b.english()))
          << (w->*b.canvas)->objectName().toStdString();
    EXPECT_TRUE(Shows(shot, w->centralWidget(), w->langOpt[0], Englippu()));
    EXPECT_TRUE(Shows(shot, w->centralWidget(), w->langOpt[1], Suomenlippu()));
  }
  CloseAll();
  // A file of only two lines still sets the language that the next start window draws in.
  WriteFile(Preferences::kFileName, "True\rFinnish\r");
  {
    MainWin *w = OpenStartWindow();
    const QImage shot = Grab(w, "mainWin_Finnish.png");
    for (const Button &b : kButtons)
      EXPECT_TRUE(Shows(shot, w->centralWidget(), w->*b.canvas, b.finnish()))
          << (w->*b.canvas)->objectName().toStdString();
  }
}

TEST_F(MainWinTest, AFlagRedrawsTheButtonsAtOnceAndRewritesTheFile) {
  MainWin *w = OpenStartWindow();
  // Settings as the options and a game at the fast speed leave them.
  Preferences::SetPointerFrames(PointerColour::White);
  GlobalValues.gameSounds = false;
  GlobalValues.gridOption = true;
  GlobalValues.thespeed = kSpeedFastRunning;

  // On the start window, langOpt[1] is the Finnish flag and langOpt[0] the English one. That is
  // the reverse of the options window's OptLanguage order.
  QTest::mouseClick(w->langOpt[1], Qt::LeftButton);
  EXPECT_EQ(GlobalValues.gameLanguage, "Finnish");
  for (const Button &b : kButtons) // drawn in the handler, before any repaint
    EXPECT_TRUE(Holds(w->*b.canvas, b.finnish())) << (w->*b.canvas)->objectName().toStdString();
  // (No music folder beside the program: start-up switched music off.)
  EXPECT_EQ(ReadFile(Preferences::kFileName).toStdString(),
            "False\rFinnish\rFalse\rTrue\r1\r2000\rFalse\rFalse\rTrue\r");
  EXPECT_EQ(GlobalValues.thespeed, kSpeedFastRunning) << "only the language changes";
  const QImage shot = Grab(w, "mainWin_after_flag.png");
  EXPECT_TRUE(Shows(shot, w->centralWidget(), w->Canvas4, aloitusFI_kuvake()));

  // The flag of the language already chosen still writes the file.
  QFile::remove(PathBeside(Preferences::kFileName));
  QTest::mouseClick(w->langOpt[1], Qt::LeftButton);
  EXPECT_EQ(Preferences::Read().gameLanguage, "Finnish");

  QTest::mouseClick(w->langOpt[0], Qt::LeftButton);
  EXPECT_EQ(GlobalValues.gameLanguage, "English");
  for (const Button &b : kButtons)
    EXPECT_TRUE(Holds(w->*b.canvas, b.english())) << (w->*b.canvas)->objectName().toStdString();
  const PreferenceValues stored = Preferences::Read();
  EXPECT_EQ(stored.gameLanguage, "English");
  EXPECT_EQ(stored.thespeed, kSpeedFast) << "the fast choice survives";
  EXPECT_EQ(stored.pointerColour, PointerColour::White);
}

TEST_F(MainWinTest, ButtonsFollowALanguageSavedInTheOptionsWhenThePlayerComesBack) {
  const struct {
    int radio; // OptLanguage: 0 Finnish, 1 English
    const char *language;
  } rows[] = {{0, "Finnish"}, {1, "English"}};
  MainWin *w = OpenStartWindow();
  for (const auto &row : rows) {
    SCOPED_TRACE(row.language);
    SaveOptions(w, [&](PrefWin *options) { Tick(options->OptLanguage[row.radio]); });
    ASSERT_EQ(GlobalValues.gameLanguage, row.language);
    // The pictures are checked only after the start window is active again. That is when the
    // player sees the saved language.
    ComeBackTo(w);
    const bool finnish = row.radio == 0;
    const QImage shot = Grab(w, QStringLiteral("mainWin_back_%1.png").arg(row.language));
    for (const Button &b : kButtons)
      EXPECT_TRUE(
          Shows(shot, w->centralWidget(), w->*b.canvas, finnish ? b.finnish() : b.english()))
          << (w->*b.canvas)->objectName().toStdString();
  }
}

// The overlay keeps its draw order; the button shows the saved setting, and
// the next click goes by the overlay.
TEST_F(MainWinTest, TheGridButtonShowsTheGridSavedInTheOptionsWhenThePlayerComesBack) {
  MainWin *w = OpenStartWindow();
  QTest::mouseClick(w->Canvas4, Qt::LeftButton);
  GameWindow *game = Window1();
  ASSERT_TRUE(QTest::qWaitForWindowActive(game));
  // A new game starts without the grid, so the button first shows grid_nappi.
  ASSERT_FALSE(GlobalValues.gridOption);
  EXPECT_TRUE(Shows(game->centralWidget()->grab().toImage(), game->centralWidget(), game->gridNappi,
                    grid_nappi()));

  SaveOptions(w, [](PrefWin *options) { Tick(options->OptGrid); });
  ASSERT_TRUE(GlobalValues.gridOption);
  ComeBackTo(game);
  EXPECT_TRUE(Shows(game->centralWidget()->grab().toImage(), game->centralWidget(), game->gridNappi,
                    grid_nappi2()));
  // Saving the grid option changes only the button picture. The overlay's Priority stays 0.
  EXPECT_EQ(game->gridi->Priority, 0) << "the overlay stays hidden";

  QTest::mouseClick(game->gridNappi, Qt::LeftButton);
  // The click goes by the hidden overlay: it shows the overlay (Priority 50) and leaves gridOption
  // true rather than turning it off.
  EXPECT_EQ(game->gridi->Priority, 50);
  EXPECT_TRUE(GlobalValues.gridOption);
  EXPECT_TRUE(Holds(game->gridNappi, grid_nappi2()));
}

TEST_F(MainWinTest, AFlagWithAnUnwritableFileStillChangesTheLanguage) {
  MainWin *w = OpenStartWindow();
  // A folder of the same name makes the preferences file impossible to write. The language must
  // still change and the buttons redraw.
  ASSERT_TRUE(QDir(dir.path()).mkdir(Preferences::kFileName));
  QTest::mouseClick(w->langOpt[1], Qt::LeftButton);
  EXPECT_EQ(GlobalValues.gameLanguage, "Finnish");
  EXPECT_TRUE(Holds(w->Canvas4, aloitusFI_kuvake()));
}

TEST_F(MainWinTest, StartShowsTheGameWindowAndLaterOnlyBringsItToTheFront) {
  MainWin *w = OpenStartWindow();
  QTest::mouseClick(w->Canvas4, Qt::LeftButton);
  ASSERT_TRUE(Window1Exists());
  GameWindow *game = Window1();
  EXPECT_TRUE(game->isVisible());
  // Changing the cash marks the running game. A second click on start that made a new game would
  // reset it.
  CityProperties.cash = 98765; // the running game
  QTest::mouseClick(w->Canvas4, Qt::LeftButton);
  EXPECT_EQ(Window1(), game);
  EXPECT_EQ(CityProperties.cash, 98765) << "no new game";
  EXPECT_TRUE(w->isVisible()) << "the start window stays open behind";
}

TEST_F(MainWinTest, EmblemOpensTheTownPage) {
  MainWin *w = OpenStartWindow();
  QTest::mouseClick(w->Canvas6, Qt::LeftButton);
  EXPECT_EQ(dialogs.openedUrls, QStringList{MainWin::kTownAddress});
  // Only the emblem opens the page. A click on the logo adds no URL and starts no game.
  QTest::mouseClick(w->Canvas1, Qt::LeftButton); // the logo
  EXPECT_EQ(dialogs.openedUrls.size(), 1);
  EXPECT_FALSE(Window1Exists());
}

TEST_F(MainWinTest, OptionsOpensItsWindowAndLaterBringsItForwardUnsaved) {
  MainWin *w = OpenStartWindow();
  QTest::mouseClick(w->Canvas3, Qt::LeftButton);
  ASSERT_TRUE(prefWinExists());
  PrefWin *options = prefWin();
  EXPECT_TRUE(options->isVisible());
  EXPECT_FALSE(options->OptGrid->isChecked());
  // The box is ticked directly, without Save, so gridOption stays false.
  options->OptGrid->setChecked(true); // not saved
  // The file is rewritten to Finnish. The second click must not read it again, so English stays
  // checked.
  WriteFile(Preferences::kFileName, "True\rFinnish\r");
  QTest::mouseClick(w->Canvas3, Qt::LeftButton);
  EXPECT_EQ(prefWin(), options);
  EXPECT_TRUE(options->OptGrid->isChecked()) << "the unsaved change is still shown";
  EXPECT_TRUE(options->OptLanguage[1]->isChecked()) << "the file is not read again";
  EXPECT_FALSE(GlobalValues.gridOption);
}

TEST_F(MainWinTest, CreditsOpensItsWindow) {
  MainWin *w = OpenStartWindow();
  QTest::mouseClick(w->Canvas7, Qt::LeftButton);
  ASSERT_TRUE(aboutWinExists());
  EXPECT_TRUE(aboutWin()->isVisible());
  EXPECT_EQ(aboutWin()->windowTitle(), "City of Jokva - About");
  EXPECT_TRUE(w->isVisible());
}

TEST_F(MainWinTest, ALandmarkUnlockedInARunningGameOpensTheNewsWithTheFanfare) {
  MainWin *w = OpenStartWindow();
  QTest::mouseClick(w->Canvas4, Qt::LeftButton);
  GameWindow *game = Window1();
  const int playsBefore = FakeOf(fanfaari()).plays;
  // Six hundred residents on one tile pass the 500 threshold. One timer tick runs the census that
  // unlocks the landmark.
  CityProperties.residents[31000] = 600; // more than 500 inhabitants
  game->theTimer_Action();               // the census unlocks the water tower
  EXPECT_EQ(CityProperties.specialsAvailable, 2);
  ASSERT_TRUE(newsWinExists());
  NewsWin *news = newsWin();
  EXPECT_TRUE(news->isVisible());
  EXPECT_EQ(FakeOf(fanfaari()).plays, playsBefore + 1);
  // The headline may be set after the window appears, so the test waits up to 2000 ms for it.
  EXPECT_TRUE(QTest::qWaitFor(
      [news] { return news->otsikko->Text() == "New special building: Water tower"; }, 2000));
}

TEST_F(MainWinTest, QuitEndsTheProgramAtOnce) {
  MainWin *w = OpenStartWindow();
  QTimer safety;
  safety.setSingleShot(true);
  // If the program has not quit within five seconds, the loop ends with 1 and the test fails
  // instead of hanging.
  QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  safety.start(5000);
  // The click is queued with a zero delay, so it runs inside exec(). The quit button must then end
  // the loop with 0.
  QTimer::singleShot(0, [w] { QTest::mouseClick(w->Canvas5, Qt::LeftButton); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(dialogs.messages.isEmpty()) << "nothing is asked";
}

TEST_F(MainWinTest, LoadCancelledDoesNothing) {
  MainWin *w = OpenStartWindow();
  QTest::mouseClick(w->Canvas2, Qt::LeftButton);
  // With no scripted answer, the open dialog counts as cancelled. It is asked once, and nothing
  // else happens.
  EXPECT_EQ(dialogs.openCalls, 1);
  EXPECT_FALSE(Window1Exists());
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(MainWinTest, LoadAGoodFileOpensTheGameWindowWithTheCity) {
  MainWin *w = OpenStartWindow();
  dialogs.openAnswers = {WriteSavedCity("town.jvs")};
  QTest::mouseClick(w->Canvas2, Qt::LeftButton);
  ASSERT_TRUE(Window1Exists());
  EXPECT_TRUE(Window1()->isVisible());
  EXPECT_TRUE(HoldsSavedCity());
  EXPECT_TRUE(ShowsSavedCity(Window1()));
  EXPECT_TRUE(dialogs.messages.isEmpty());
  // Loading through the dialog, unlike opening a document, leaves the default save name as it was.
  EXPECT_EQ(GlobalValues.defaultName, "Jokva") << "the new game's name stays";

  // Into a running game: the same window, the city replaced, the name kept.
  GameWindow *game = Window1();
  GlobalValues.defaultName = "mine.jvs";
  dialogs.openAnswers = {WriteSavedCity("other.jvs", 777)};
  QTest::mouseClick(w->Canvas2, Qt::LeftButton);
  EXPECT_EQ(Window1(), game);
  EXPECT_TRUE(HoldsSavedCity(777));
  EXPECT_TRUE(ShowsSavedCity(game, 777));
  EXPECT_EQ(GlobalValues.defaultName, "mine.jvs");
}

TEST_F(MainWinTest, LoadABadFileShowsTheMessageAndLeavesARunningGameUntouched) {
  MainWin *w = OpenStartWindow();
  QTest::mouseClick(w->Canvas4, Qt::LeftButton);
  GameWindow *game = Window1();
  GlobalValues.defaultName = "mine.jvs";
  const auto before = Snapshot();
  WriteFile("notes.txt", "cityofjokva\rthis is no city\r");
  const struct {
    int flag;
    QString path;
    QString message;
  } cases[] = {
      {0, PathBeside("notes.txt"), kNotValidEnglish},
      {1, PathBeside("notes.txt"), kNotValidFinnish},
      {0, PathBeside("missing.jvs"), kNotValidEnglish},
      {0, dir.path(), kNotValidEnglish}, // a folder cannot be read
  };
  for (const auto &c : cases) {
    QTest::mouseClick(w->langOpt[c.flag], Qt::LeftButton);
    dialogs.messages.clear();
    dialogs.openAnswers = {c.path};
    QTest::mouseClick(w->Canvas2, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages, QStringList{c.message}) << c.path.toStdString();
    ASSERT_TRUE(Window1Exists()) << c.path.toStdString();
    EXPECT_EQ(Window1(), game);
    EXPECT_TRUE(game->isVisible());
    EXPECT_TRUE(SameCity(CityProperties, *before));
    EXPECT_EQ(GlobalValues.defaultName, "mine.jvs");
  }
}

TEST_F(MainWinTest, LoadABadFileWithoutAGameOpensNoGameWindow) {
  MainWin *w = OpenStartWindow();
  // An empty file is refused, and with no game running, no game window is built for it.
  WriteFile("empty.jvs", "");
  dialogs.openAnswers = {PathBeside("empty.jvs")};
  QTest::mouseClick(w->Canvas2, Qt::LeftButton);
  EXPECT_EQ(dialogs.messages, QStringList{kNotValidEnglish});
  EXPECT_FALSE(Window1Exists());
}
