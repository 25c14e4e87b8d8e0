// The end-game confirmation.
#include "WindowsFixture.h"
#include "platform/Canvas.h"
#include "platform/StaticText.h"
#include "platform/Timer.h"
#include "state/TileKinds.h"
#include <QPushButton>
#include <memory>

namespace {

class QuitWinTest : public WindowsTest {
protected:
  // The game window with the confirmation opened by its end-game button.
  QuitWin *AskToQuit() {
    GameWindow *w = OpenGame();
    // Clicking quitNappi is what opens the confirmation; the checks use EXPECT, so on a failure
    // the helper still returns whatever quitWin() gives and the caller carries on.
    QTest::mouseClick(w->quitNappi, Qt::LeftButton);
    EXPECT_TRUE(quitWinExists());
    QuitWin *q = quitWin();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(q));
    return q;
  }
};

TEST_F(QuitWinTest, AsksInTheLanguageOfTheMoment) {
  const struct {
    const char *language, *question, *yes, *cancel;
  } cases[] = {
      {"English", "Are you sure you want to end this game?", "Yes", "Cancel"},
      {"Finnish", "Haluatko varmasti lopettaa tämän pelin?", "Kyllä", "Peruuta"},
  };
  for (const auto &c : cases) {
    // The language is set before AskToQuit, so each pass checks a window built while that language
    // was in force; the close and Settle at the end of the pass delete it, so the next pass opens
    // its own.
    GlobalValues.gameLanguage = QString::fromUtf8(c.language);
    QuitWin *q = AskToQuit();
    EXPECT_EQ(q->windowTitle(), "City of Jokva");
    EXPECT_EQ(q->viestitxt->Text(), QString::fromUtf8(c.question));
    EXPECT_EQ(q->nappi1->text(), QString::fromUtf8(c.yes));
    EXPECT_EQ(q->nappi2->text(), QString::fromUtf8(c.cancel));
    EXPECT_EQ(q->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(q->nappi1->isDefault());
    // Size and child rectangles are expected to be identical for both languages, so a longer
    // translation must fit the same fixed geometry.
    EXPECT_EQ(q->size(), QSize(300, 150));
    EXPECT_EQ(q->viestitxt->geometry(), QRect(101, 20, 170, 58));
    EXPECT_EQ(q->nappi1->geometry(), QRect(57, 110, 100, 20));
    EXPECT_EQ(q->nappi2->geometry(), QRect(169, 110, 102, 20));
    EXPECT_EQ(q->Canvas1->Backdrop, tunnus_48x48());
    q->close();
    Settle();
  }
}

TEST_F(QuitWinTest, YesAndReturnEndTheGameAndLeaveTheOtherWindowsOpen) {
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Return" : "Yes");
    // Reset on each pass so that the expected count of 1 below covers only this pass's answer.
    startWindowShown = 0;
    OpenGame();
    // kartta3x_nappi opens the overview map; together with the information and news windows it
    // gives three windows that must survive the end of the game.
    QTest::mouseClick(Window1()->kartta3x_nappi, Qt::LeftButton);
    ASSERT_TRUE(mapWinExists());
    ShowBuildingInfo(TileIndex(10, 10), kindLand1);
    ShowNewsWin();
    ASSERT_TRUE(infoWinExists() && newsWinExists());
    QuitWin *q = AskToQuit();
    // Escape answers nothing.
    QTest::keyClick(q, Qt::Key_Escape);
    // ASSERT stops the pass if Escape closed the window, because the answer below needs it open.
    ASSERT_TRUE(quitWinExists());
    if (byKey)
      QTest::keyClick(q, Qt::Key_Return);
    else
      QTest::mouseClick(q->nappi1, Qt::LeftButton);
    // Exactly one start-window request per answer; the counter was zeroed at the top of the pass.
    EXPECT_EQ(startWindowShown, 1);
    EXPECT_FALSE(Window1Exists());
    EXPECT_FALSE(quitWinExists());
    EXPECT_TRUE(mapWinExists()) << "the overview map stays";
    EXPECT_TRUE(infoWinExists()) << "the information window stays";
    EXPECT_TRUE(newsWinExists()) << "the news window stays";
    Settle();
  }
}

TEST_F(QuitWinTest, CancelAndTheCloseBoxChangeNothing) {
  for (bool byCloseBox : {false, true}) {
    SCOPED_TRACE(byCloseBox ? "close box" : "Cancel");
    QuitWin *q = AskToQuit();
    GameWindow *w = Window1();
    // A copy of CityProperties taken before answering; comparing its id and cash afterwards shows
    // the answer changed neither.
    const auto city = std::make_unique<CityPropertiesData>(CityProperties);
    if (byCloseBox)
      q->close();
    else
      QTest::mouseClick(q->nappi2, Qt::LeftButton);
    EXPECT_FALSE(quitWinExists());
    ASSERT_TRUE(Window1Exists());
    // The very same GameWindow object must still be Window1, not a newly created one.
    EXPECT_EQ(Window1(), w);
    EXPECT_EQ(CityProperties.id, city->id);
    EXPECT_EQ(CityProperties.cash, city->cash);
    // The game timer is expected to be in mode 2 and still running once the confirmation has gone.
    EXPECT_EQ(w->theTimer->Mode(), 2);
    EXPECT_TRUE(w->theTimer->IsRunning());
    EXPECT_EQ(startWindowShown, 0);
    Settle();
  }
}

} // namespace
