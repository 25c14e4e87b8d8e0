/*
 * Tests the options window, opened by ShowPrefWin. It shows the values read from the preferences
 * file rather than the live globals. Only Save, by click or by Return, writes the nine-line file
 * and applies its values to GlobalValues and the sound volumes. Cancel and the close box leave
 * both the file and the live state as they were. ShownBy captures the nine controls, LiveNow the
 * live state, and both structs compare with a defaulted ==, so a single changed setting makes them
 * unequal.
 */
#include "WindowsFixture.h"
#include "assets/AssetTable.h"
#include "assets/Assets.h"
#include "platform/PopupMenu.h"
#include "platform/StaticText.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

PrefWin *OpenOptions() {
  return ShownWindow(&ShowPrefWin, &prefWin);
}

// Every control of the nine settings, as the window shows it.
struct Shown {
  // finnish is the check of OptLanguage[0], the button captioned "Suomi".
  bool sounds, finnish, disasters, grid;
  // These are the list indices of gridcolor and gamespeed.
  int colourRow, speedRow;
  bool move, music, shuffle;
  bool operator==(const Shown &) const = default;
};
Shown ShownBy(const PrefWin *w) {
  // The two language buttons must exclude each other. Otherwise finnish alone would not describe
  // the language shown.
  EXPECT_NE(w->OptLanguage[0]->isChecked(), w->OptLanguage[1]->isChecked());
  return {w->OptSounds->isChecked(), w->OptLanguage[0]->isChecked(), w->OptDisasters->isChecked(),
          w->OptGrid->isChecked(),   w->gridcolor->ListIndex(),      w->gamespeed->ListIndex(),
          w->OptMove->isChecked(),   w->OptMusic->isChecked(),       w->OptShuffle->isChecked()};
}

// What the player can change, each changed from the defaults.
void ChangeEverything(PrefWin *w) {
  // Each click lands 5 pixels in, at half height. Starting from the defaults (sounds, music and
  // shuffle on, the rest off), the clicks turn sounds, music and shuffle off and disasters, grid,
  // move and Finnish on.
  for (QAbstractButton *b :
       {static_cast<QAbstractButton *>(w->OptLanguage[0]),
        static_cast<QAbstractButton *>(w->OptSounds),
        static_cast<QAbstractButton *>(w->OptDisasters), static_cast<QAbstractButton *>(w->OptGrid),
        static_cast<QAbstractButton *>(w->OptMove), static_cast<QAbstractButton *>(w->OptMusic),
        static_cast<QAbstractButton *>(w->OptShuffle)})
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
  // The lists are set by index, not by clicks. Colour row 1 and speed row 2 both differ from the
  // default rows 0 and 1.
  w->gridcolor->SetListIndex(1);
  w->gamespeed->SetListIndex(2);
}

// The live settings that Cancel must leave alone.
struct Live {
  PreferenceValues settings;
  int thespeed;
  // The six grid pictures, compared by handle.
  std::array<Picture, 6> frames;
  std::vector<int> volumes; // of the nine sounds
  bool operator==(const Live &) const = default;
};
Live LiveNow() {
  std::vector<int> volumes;
  // Volumes are gathered in AssetTable order, for each Sound asset that SoundByNumber resolves to
  // a non-null sound.
  for (const AssetInfo &asset : AssetTable())
    if (asset.kind == AssetKind::Sound)
      if (const SoundRef sound = SoundByNumber(asset.number)) volumes.push_back(sound->Volume());
  return {Preferences::FromSettings(), GlobalValues.thespeed, GlobalValues.gridp, volumes};
}

} // namespace

using PrefWinTest = SecondaryTest;

TEST_F(PrefWinTest, LaysOutTheControls) {
  PrefWin *w = OpenOptions();
  EXPECT_EQ(w->size(), QSize(350, 400));
  // The window is not modal, so the game window stays usable while it is open.
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->OptLanguage[1]->geometry(), QRect(160, 56, 100, 20));
  EXPECT_EQ(w->OptShuffle->geometry(), QRect(192, 238, 132, 20));
  EXPECT_EQ(w->gamespeed->geometry(), QRect(160, 314, 164, 20));
  EXPECT_EQ(w->PushButton1->geometry(), QRect(98, 360, 110, 20));
  EXPECT_TRUE(w->PushButton1->isDefault());
  EXPECT_FALSE(w->PushButton2->isDefault());
  EXPECT_EQ(w->StaticText1->TextColor(), QColor(0, 0, 155));
  EXPECT_EQ(w->StaticText1->font().pixelSize(), 14);
  EXPECT_TRUE(w->StaticText1->font().bold());
  EXPECT_EQ(w->OptMove->font().pixelSize(), 12);
}

TEST_F(PrefWinTest, CaptionsByLanguageExceptTheThreeThatStay) {
  const auto captions = [](const PrefWin *w) {
    return QStringList{w->windowTitle(),
                       w->StaticText1->Text(),
                       w->OptLanguage[0]->text(),
                       w->OptLanguage[1]->text(),
                       w->StaticText2->Text(),
                       w->OptDisasters->text(),
                       w->OptMove->text(),
                       w->OptSounds->text(),
                       w->OptMusic->text(),
                       w->OptGrid->text(),
                       w->OptShuffle->text(),
                       w->StaticText3->Text(),
                       w->gridcolor->List(0) + "|" + w->gridcolor->List(1),
                       w->StaticText4->Text(),
                       w->gamespeed->List(0) + "|" + w->gamespeed->List(1) + "|" +
                           w->gamespeed->List(2),
                       w->PushButton1->text(),
                       w->PushButton2->text()};
  };
  // Only "Game language:", "Suomi" and "English" read the same in both languages. These are the
  // three that the test name says stay.
  const struct {
    const char *language;
    QStringList expected;
  } cases[] = {
      {"English",
       {"City of Jokva - Options", "Game language:", "Suomi", "English", "Other options:",
        "Disasters", "Auto move to disaster zone", "Sounds", "Music", "Grid", "Shuffle tracks",
        "Pointer color:", "Red|White", "Game speed:", "Slow|Normal|Fast", "Save", "Cancel"}},
      {"Finnish",
       {"City of Jokva - Asetukset", "Game language:", "Suomi", "English",
        "Muut asetukset:", "Onnettomuudet", "Siirry onnetomuusalueelle", "Äänet", "Musiikki",
        "Ruudukko", "Sekoita kappaleet", "Osoittimen väri:", "Punainen|Valkoinen",
        "Pelin nopeus:", "Hidas|Normaali|Nopea", "Tallenna", "Peruuta"}},
  };
  // Each language gets a fresh window, because the captions follow the language at opening.
  for (const auto &c : cases) {
    GlobalValues.gameLanguage = c.language;
    EXPECT_EQ(captions(OpenOptions()), c.expected) << c.language;
    CloseAll();
  }
}

TEST_F(PrefWinTest, ShowsTheFileByTheReadRules) {
  const struct {
    const char *file; // nullptr: no file
    Shown shown;
  } cases[] = {
      {nullptr, {true, false, false, false, 0, 1, false, true, true}},
      {"", {true, false, true, true, 0, 1, false, false, true}},
      {"False\rFinnish\rFalse\rFalse\r1\r10000\rTrue\r",
       {false, true, false, false, 1, 0, true, false, true}},
      {"True\rEnglish\rTrue\rTrue\r0\r2500\rFalse\rTrue\rFalse\r",
       {true, false, true, true, 0, 1, false, true, false}},
      {"True\r\rTrue\rTrue\r1\r2000\rFalse\rTrue\rTrue\r",
       {true, false, true, true, 1, 2, false, true, true}},
  };
  // Removing the file first makes each case start from nothing. The nullptr row then shows the
  // defaults with no file at all.
  for (const auto &c : cases) {
    QFile::remove(Preferences::FilePath());
    if (c.file) WritePrefs(c.file);
    PrefWin *w = OpenOptions();
    EXPECT_TRUE(ShownBy(w) == c.shown) << (c.file ? c.file : "(no file)");
    CloseAll();
  }
}

TEST_F(PrefWinTest, ShowsTheFileNotTheLiveSettings) {
  WritePrefs("True\rEnglish\rFalse\rFalse\r0\r5000\rFalse\rTrue\rTrue\r");
  // The grid switched in the game, the music off for a missing folder.
  GlobalValues.gridOption = true;
  GlobalValues.gameMusic = false;
  PrefWin *w = OpenOptions();
  EXPECT_FALSE(w->OptGrid->isChecked());
  EXPECT_TRUE(w->OptMusic->isChecked());
  QTest::mouseClick(w->PushButton1, Qt::LeftButton);
  // Save writes back the window's values, overriding both live changes.
  EXPECT_FALSE(GlobalValues.gridOption) << "Save stores the shown values";
  EXPECT_TRUE(GlobalValues.gameMusic);
}

TEST_F(PrefWinTest, CancelAndTheCloseBoxChangeNothing) {
  const QByteArray file = "True\rEnglish\rFalse\rFalse\r0\r5000\rFalse\rTrue\rTrue\r";
  for (const bool closeBox : {false, true}) {
    WritePrefs(file);
    // The live state is captured after the file is written and before the window opens, so it is
    // what Cancel must restore to.
    const Live before = LiveNow();
    PrefWin *w = OpenOptions();
    const Shown opened = ShownBy(w);
    ChangeEverything(w);
    // The changes must show, or the checks below could pass without the window ever altering
    // anything.
    ASSERT_FALSE(ShownBy(w) == opened);
    if (closeBox)
      w->close();
    else
      QTest::mouseClick(w->PushButton2, Qt::LeftButton);
    EXPECT_FALSE(prefWinExists()) << closeBox;
    EXPECT_TRUE(LiveNow() == before) << closeBox;
    EXPECT_EQ(ReadPrefs(), file) << closeBox;
    // The deferred delete is flushed so the closed window is destroyed and the next OpenOptions
    // builds a new one from the file.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ShownBy(OpenOptions()) == opened) << "the next opening shows the file again";
    CloseAll();
  }
}

TEST_F(PrefWinTest, SaveWritesTheNineLinesAndActsAtOnce) {
  PrefWin *w = OpenOptions(); // no file: the defaults
  ChangeEverything(w);        // sounds off, Finnish, white, fast...
  QTest::mouseClick(w->PushButton1, Qt::LeftButton);
  EXPECT_FALSE(prefWinExists()) << "Save closes the window";
  // The lines are in Shown order: sounds, language, disasters, grid, colour row, speed, move,
  // music, shuffle. Speed row 2 is stored as 2000, and a file holding 10000 shows row 0.
  const QByteArray saved = "False\rFinnish\rTrue\rTrue\r1\r2000\rTrue\rFalse\rFalse\r";
  EXPECT_EQ(ReadPrefs(), saved);

  EXPECT_FALSE(GlobalValues.gameSounds);
  EXPECT_EQ(GlobalValues.gameLanguage, "Finnish");
  EXPECT_EQ(GlobalValues.thespeed, 2000);
  EXPECT_TRUE(GlobalValues.disastermove);
  // Colour row 1 selects these six pictures for gridp.
  const std::array<Picture, 6> white = {valintaruutuv(),    valintaruutu2x1v(), valintaruutu2x2v(),
                                        valintaruutu2x3v(), valintaruutu4x4v(), valintaruutu3x3v()};
  EXPECT_EQ(GlobalValues.gridp, white);
  // With sounds off, every one of the nine sounds is at volume 0.
  for (const SoundRef &s : {firesound(), lintu_x1(), lintu_x2(), puf(), swoof1(), trash2(), tum1(),
                            fanfaari(), onnettomuus()})
    EXPECT_EQ(s->Volume(), 0);

  // Saving again without a change writes the same file.
  QTest::mouseClick(OpenOptions()->PushButton1, Qt::LeftButton);
  // A save with nothing changed writes the same bytes.
  EXPECT_EQ(ReadPrefs(), saved);

  // Sounds on again: every volume back to 100.
  w = OpenOptions();
  // The click turns sounds back on, and Save restores every volume to 100.
  QTest::mouseClick(w->OptSounds, Qt::LeftButton, {}, QPoint(5, 10));
  QTest::mouseClick(w->PushButton1, Qt::LeftButton);
  EXPECT_TRUE(GlobalValues.gameSounds);
  EXPECT_EQ(fanfaari()->Volume(), 100);
  EXPECT_EQ(firesound()->Volume(), 100);
}

TEST_F(PrefWinTest, ReturnSavesWhicheverButtonHasTheFocusAndEscapeDoesNothing) {
  PrefWin *w = OpenOptions();
  // Escape is ignored, and the window stays open and visible.
  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_TRUE(prefWinExists());
  EXPECT_TRUE(w->isVisible());
  w->OptGrid->setChecked(true);
  w->PushButton2->setFocus();
  // Return on PushButton2, the Cancel button, still saves: the grid set just before is then both
  // live and in the file.
  QTest::keyClick(w->PushButton2, Qt::Key_Return);
  EXPECT_FALSE(prefWinExists());
  EXPECT_TRUE(GlobalValues.gridOption);
  // Read parses the file itself, so this checks what was written, not the globals.
  EXPECT_TRUE(Preferences::Read().gridOption);
}
