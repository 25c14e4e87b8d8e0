/*
 * Types into the open game window through the window system and checks what the typed codes do.
 * GlobalValues.cheatcode keeps the last twelve characters typed, across windows; completed codes
 * change cash, the clock period, floodtime or residents, or set off explosions, counted through
 * the fake sound onnettomuus. Arrow keys scroll the view, held and opposite keys being combined,
 * and they also enter the buffer. Each test keeps its window in w and flushes deferred deletions
 * after closing one before opening the next.
 */
#include "platform/PopupMenu.h"
#include "platform/StaticText.h"
#include "platform/Timer.h"
#include "screen/OpenWindow.h"
#include "screen/TypedCodes.h"
#include "state/Messages.h"
#include <QScrollBar>

class TypedKeys : public OpenWindowTest {
protected:
  // Types the text as the player does: through the window system, to
  // whatever holds the focus in the window.
  void Type(const QString &text) {
    // Each character is sent to the window handle rather than a widget, so it reaches whatever
    // holds the focus; toLatin1 turns it into the key code.
    for (QChar ch : text)
      QTest::keyClick(w->windowHandle(), ch.toLatin1());
  }
  std::pair<int, int> Origin() const { return {w->xposition, w->yposition}; }
  int Explosions() { return FakeOf(onnettomuus()).plays; }
  GameWindow *w = nullptr;
};

TEST_F(TypedKeys, TheBufferKeepsTheLastTwelveCharactersForTheWholeRun) {
  w = Open();
  // Thirteen characters go in and the first one drops out, leaving twelve.
  Type("abcdefghijklm");
  EXPECT_EQ(GlobalValues.cheatcode, "bcdefghijklm");
  // A code may be finished in the next window.
  Type("ho");
  CloseWindow1();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  w = Open();
  const int before = Explosions();
  Type("ku");
  EXPECT_EQ(Explosions() - before, 1);
}

TEST_F(TypedKeys, KeysReachTheWindowWhateverWasClicked) {
  w = Open();
  // Every visible control of the window refuses focus, so keys stay with the window after any
  // click.
  for (QWidget *control : w->findChildren<QWidget *>()) {
    if (!control->isVisible() || control->window() != w) continue;
    EXPECT_EQ(control->focusPolicy(), Qt::NoFocus) << control->objectName().toStdString();
  }
  const int before = Explosions();
  const std::vector<QWidget *> clicked = {w->ScrollBar1, w->ScrollBar2, w->karttakuva,
                                          w->gridNappi};
  for (QWidget *control : clicked) {
    // One explosion per control is expected, four in all, after clicking each of them.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(3, 3));
    Type("hoku");
  }
  EXPECT_EQ(Explosions() - before, 4);
}

TEST_F(TypedKeys, HeldArrowsEachScrollAndOppositeArrowsCancel) {
  w = Open();
  w->SetViewOrigin(100, 50);
  // Left moves the origin by (-1, +1): (100, 50) becomes (99, 51).
  QTest::keyPress(w, Qt::Key_Left);
  EXPECT_EQ(Origin(), std::make_pair(99, 51));
  // Right pressed while Left is held cancels it: the origin stays put.
  QTest::keyPress(w, Qt::Key_Right); // left is still held
  EXPECT_EQ(Origin(), std::make_pair(99, 51));
  // Down moves by (+1, +1) while the opposite pair cancels: (99, 51) becomes (100, 52).
  QTest::keyPress(w, Qt::Key_Down); // and both with it
  EXPECT_EQ(Origin(), std::make_pair(100, 52));
  QTest::keyRelease(w, Qt::Key_Left);
  QTest::keyRelease(w, Qt::Key_Right);
  QTest::keyRelease(w, Qt::Key_Down);
  // Up moves by (-1, -1), back to (99, 51); both bars and the cells follow.
  QTest::keyClick(w, Qt::Key_Up);
  EXPECT_EQ(Origin(), std::make_pair(99, 51));
  EXPECT_EQ(w->ScrollBar1->value(), 99);
  EXPECT_EQ(w->ScrollBar2->value(), 51);
  EXPECT_EQ(w->ruutu[Cell(16, 16)]->Image, Expected(w, Cell(16, 16)));

  // Past the end of the bars the origin goes on; the bar stays at its end.
  w->SetViewOrigin(250, 10);
  for (int step = 1; step <= 3; ++step) {
    // Right moves by (+1, -1); past 250 the bar stays at its maximum while the origin keeps going.
    QTest::keyClick(w, Qt::Key_Right);
    EXPECT_EQ(Origin(), std::make_pair(250 + step, 10 - step));
    EXPECT_EQ(w->ScrollBar1->value(), 250);
    EXPECT_EQ(w->ScrollBar2->value(), 10 - step);
  }
  // With x beyond 250 every view cell lies past the east edge, so all of them are blank.
  for (int i = 1; i <= 1024; ++i)
    ASSERT_EQ(w->ruutu[i]->Image, nihil()) << i;
  // Arrows enter the buffer too, as the control characters they type.
  EXPECT_TRUE(GlobalValues.cheatcode.endsWith(QString(3, QChar(29))));
}

TEST_F(TypedKeys, TheCashCodeSetsTenThousandAndOpensEveryLandmark) {
  for (int cash : {500, 50000}) {
    for (const char *language : {"English", "Finnish"}) {
      SCOPED_TRACE(std::to_string(cash) + language);
      GlobalValues.gameLanguage = QString::fromLatin1(language);
      w = Open();
      CityProperties.cash = cash;
      CityProperties.tyytyvaisyysExtra = 7;
      // The code sets cash to 10000 from either start, adds 500 to tyytyvaisyysExtra (7 becomes
      // 507), and makes all 9 specials available.
      Type("zorbu");
      EXPECT_EQ(CityProperties.cash, 10000);
      EXPECT_EQ(CityProperties.tyytyvaisyysExtra, 507);
      EXPECT_EQ(CityProperties.specialsAvailable, 9);
      EXPECT_EQ(w->objekti->ListCount(), 9);
      EXPECT_EQ(GlobalValues.newsPic, 9);
      EXPECT_TRUE(w->puhek->isVisible());
      const CodeMessage &m = kCheatMessage;
      EXPECT_EQ(w->messageText->Text(),
                QString::fromUtf8(QLatin1String(language) == QLatin1String("English") ? m.english
                                                                                      : m.finnish));
      EXPECT_EQ(w->clearMsgTimer->Period(), 7000);
      EXPECT_EQ(w->clearMsgTimer->Mode(), 1);
      CloseWindow1();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

TEST_F(TypedKeys, TheGiftCodeTakesTheBubbleEvenFromTheExplosionMessage) {
  w = Open();
  // The explosion message is up first; the code's message must still replace it.
  w->SendMessage(msgExplosion);
  const int cash = CityProperties.cash;
  Type("pikkuvarpuse");
  EXPECT_EQ(CityProperties.cash, cash + 1000);
  EXPECT_EQ(w->messageText->Text(), QString::fromUtf8(kGiftMessage.english));
  EXPECT_EQ(w->clearMsgTimer->Period(), 7000);
  w->clearMsgTimer->Fire();
  EXPECT_FALSE(w->puhek->isVisible());
}

TEST_F(TypedKeys, ClockFloodExplosionAndResidentCodes) {
  w = Open();
  Type("lumikarhuja");
  // The clock code sets a period of 500; typing it again leaves 500 and the timer running.
  EXPECT_EQ(w->theTimer->Period(), 500);
  Type("lumikarhuja");
  EXPECT_EQ(w->theTimer->Period(), 500);
  EXPECT_TRUE(w->theTimer->IsRunning());

  EXPECT_EQ(GlobalValues.floodtime, 0);
  // This code switches floodtime between 0 and 1.
  Type("vimpu");
  EXPECT_EQ(GlobalValues.floodtime, 1);
  Type("vimpu");
  EXPECT_EQ(GlobalValues.floodtime, 0);

  const int before = Explosions();
  // Typed twice in a row, the code gives two explosions; the unfinished "hok" adds none.
  Type("hokuhoku");
  EXPECT_EQ(Explosions() - before, 2);
  Type("hok");
  EXPECT_EQ(Explosions() - before, 2);

  Type("sipuline");
  // The scripted draw picks tile 12345 for the code finished by the last "n"; it ends at 1001
  // residents, and the draw is used up.
  GlobalValues.arpa->Push(12345);
  Type("n");
  EXPECT_EQ(CityProperties.residents[12345], 1001);
  EXPECT_EQ(GlobalValues.arpa->ScriptedLeft(), 0u);
}
