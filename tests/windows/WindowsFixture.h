#pragma once
#include "screen/ScreenFixture.h"
#include "windows/MapWin.h"
#include "windows/QuitWin.h"
#include "windows/SecondaryWindows.h"
#include <QtTest/QTest>

// The game screen's fixture with the secondary windows connected to the game
// window, and a start window that only counts how often it was asked for.
// Every secondary window is closed after each test.
class WindowsTest : public ScreenTest {
protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ConnectSecondaryWindows();
    WindowsHooks().showStartWindow = [this] { ++startWindowShown; };
  }
  void TearDown() override {
    if (quitWinExists()) quitWin()->close();
    if (mapWinExists()) mapWin()->close();
    WindowsHooks().showStartWindow = nullptr;
    ScreenTest::TearDown();
  }

  GameWindow *OpenGame() {
    GameWindow *w = Window1();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
  }
  // Deletes what was closed, as the event loop does.
  static void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  int startWindowShown = 0;
};
