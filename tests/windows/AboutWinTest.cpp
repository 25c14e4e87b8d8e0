/*
 * Tests the credits window in the SecondaryTest fixture. They check its texts in English and
 * Finnish, its geometry, fonts, colours and logo pixels, and that each link label hands one fixed
 * address to the fixture's dialogs while the window stays open. They also check that Ok or Return
 * closes the window.
 */
#include "WindowsFixture.h"
#include "platform/Canvas.h"
#include "platform/StaticText.h"

#include <QPushButton>
#include <QTest>

namespace {

// Shows the window as the game does and waits until it is exposed; a window that never appears
// gives a null pointer.
AboutWin *OpenCredits() {
  return ShownWindow(&ShowAboutWin, &aboutWin);
}

// The texts that are the same in both languages.
void ExpectTheUnchangedTexts(const AboutWin *w) {
  // Each label paired with the text it must show in either language; a failure names the label by
  // its object name.
  const std::pair<StaticText *, QString> same[] = {
      {w->StaticText1, "City of Jokva"},     {w->StaticText10, "e-mail:"},
      {w->StaticText12, "e-mail:"},          {w->StaticText15, "e-mail:"},
      {w->StaticText4, AboutWin::kName1},    {w->StaticText6, AboutWin::kName2},
      {w->StaticText16, AboutWin::kName3},   {w->StaticText13, AboutWin::kGameSite},
      {w->StaticText7, AboutWin::kMail1},    {w->StaticText8, AboutWin::kHome1},
      {w->StaticText11, AboutWin::kMail2},   {w->StaticText14, AboutWin::kMail3},
      {w->krediitit[3], AboutWin::kThanked}, {w->krediitit[2], AboutWin::kOrganisations},
  };
  for (const auto &[label, text] : same)
    EXPECT_EQ(label->Text(), text) << label->objectName().toStdString();
  EXPECT_EQ(w->PushButton1->text(), "Ok!");
}

} // namespace

using AboutWinTest = SecondaryTest;

TEST_F(AboutWinTest, TextsByLanguage) {
  const struct {
    const char *language;
    // In the order they are read from the window below, so the whole set is compared in one
    // expectation.
    QStringList texts; // title, roles 0 1 4, home page, thanks, special thanks
  } cases[] = {
      {"English",
       {"City of Jokva - About", "Coding, graphics, sound etc.", "Graphics", "Music",
        "Personal homepage:", "Thanks to:", "Special thanks to:"}},
      {"Finnish",
       {"City of Jokva - Tietoja", "Koodaus, grafiikka, äänet yms.", "Grafiikka", "Musiikki",
        "Omat kotisivut:", "Kiitokset:", "Erityiskiitokset:"}},
  };
  for (const auto &c : cases) {
    GlobalValues.gameLanguage = c.language;
    AboutWin *w = OpenCredits();
    const QStringList shown = {
        w->windowTitle(), w->krediitit[0]->Text(), w->krediitit[1]->Text(), w->krediitit[4]->Text(),
        w->web->Text(),   w->kiitokset1->Text(),   w->kiitokset->Text()};
    EXPECT_EQ(shown, c.texts) << c.language;
    ExpectTheUnchangedTexts(w);
    // A language change while open changes nothing.
    GlobalValues.gameLanguage = "English";
    // The window is still open, so it keeps the first language: texts[2] is the second role line,
    // so the Finnish case still expects its own word after the switch to English.
    EXPECT_EQ(OpenCredits()->krediitit[1]->Text(), c.texts[2]);
    // Ends the window so the next language builds a new one.
    CloseAll();
  }
}

TEST_F(AboutWinTest, LayoutAndLogo) {
  AboutWin *w = OpenCredits();
  // Fixed pixel geometry: the window is 400 by 400 and the button sits at 298,360.
  EXPECT_EQ(w->size(), QSize(400, 400));
  EXPECT_EQ(w->StaticText4->geometry(), QRect(26, 81, 123, 20));
  EXPECT_EQ(w->StaticText14->geometry(), QRect(161, 225, 217, 12));
  EXPECT_EQ(w->krediitit[3]->geometry(), QRect(26, 275, 352, 69));
  EXPECT_EQ(w->PushButton1->geometry(), QRect(298, 360, 80, 20));
  EXPECT_TRUE(w->StaticText4->alignment() & Qt::AlignRight);
  EXPECT_TRUE(w->StaticText1->alignment() & Qt::AlignHCenter);
  EXPECT_EQ(w->StaticText1->font().pixelSize(), 18);
  EXPECT_EQ(w->StaticText7->TextColor(), QColor(0, 0, 164));
  // Both images are converted to RGB32 so that a difference in pixel format alone cannot fail the
  // comparison of the two sampled pixels.
  const QImage logo = w->Canvas1->image().convertToFormat(QImage::Format_RGB32);
  const QImage expected = tunnus_48x48()->image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(logo.pixel(24, 24), expected.pixel(24, 24));
  EXPECT_EQ(logo.pixel(3, 40), expected.pixel(3, 40));
}

TEST_F(AboutWinTest, EachLinkOpensItsFixedAddressAndTheWindowStays) {
  AboutWin *w = OpenCredits();
  const std::pair<StaticText *, QString> links[] = {
      {w->StaticText7, "mailto:matti@cityofjokva.example"},
      {w->StaticText8, "http://www.matti.example/"},
      {w->StaticText11, "mailto:maija@cityofjokva.example"},
      {w->StaticText13, "http://cityofjokva.example/"},
      {w->StaticText14, "mailto:teemu@cityofjokva.example"},
  };
  for (const auto &[label, address] : links) {
    // Cleared before each click, so the list must hold exactly the one address of this label.
    dialogs.openedUrls.clear();
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(dialogs.openedUrls, QStringList{address}) << label->objectName().toStdString();
    EXPECT_TRUE(aboutWinExists());
    EXPECT_TRUE(w->isVisible());
  }
  // Names, captions, headings and the logo open nothing.
  dialogs.openedUrls.clear();
  // Names, headings, the title and the logo get the same click; none may record an address.
  for (QWidget *other : std::initializer_list<QWidget *>{w->StaticText4, w->StaticText10, w->web,
                                                         w->kiitokset, w->Canvas1, w->StaticText1})
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_TRUE(dialogs.openedUrls.isEmpty());
  EXPECT_TRUE(w->isVisible());
}

TEST_F(AboutWinTest, OkAndReturnClose) {
  QTest::mouseClick(OpenCredits()->PushButton1, Qt::LeftButton);
  // The window is gone at once after the button click.
  EXPECT_FALSE(aboutWinExists());
  // Pending deletions are run so that the next OpenCredits builds a new window for the Return key
  // test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QTest::keyClick(OpenCredits(), Qt::Key_Return);
  EXPECT_FALSE(aboutWinExists());
}
