// Ending a game brings back the start window.
#include "AppFixture.h"
#include "platform/Canvas.h"
#include "windows/QuitWin.h"

#include <QPushButton>
#include <QTest>

namespace {

using EndGameTest = AppTest;

TEST_F(EndGameTest, YesShowsTheStartWindowAndClosesTheGame) {
  // The second round closes the start window during the game and flushes deferred deletions, so
  // the start window is really gone before Yes is pressed.
  for (bool startWindowClosed : {false, true}) {
    SCOPED_TRACE(startWindowClosed ? "start window closed during the game" : "start window open");
    MainWin *start = mainWin();
    QTest::mouseClick(start->Canvas4, Qt::LeftButton);
    ASSERT_TRUE(Window1Exists());
    if (startWindowClosed) {
      start->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      ASSERT_FALSE(mainWinExists());
    }
    QTest::mouseClick(Window1()->quitNappi, Qt::LeftButton);
    ASSERT_TRUE(quitWinExists());
    QTest::mouseClick(quitWin()->nappi1, Qt::LeftButton);
    EXPECT_FALSE(Window1Exists());
    ASSERT_TRUE(mainWinExists());
    EXPECT_TRUE(mainWin()->isVisible());
    // Everything is closed between the rounds, so the second round starts from no windows.
    CloseAll();
  }
}

} // namespace
