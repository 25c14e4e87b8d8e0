#pragma once
#include "screen/ScreenFixture.h"
#include "state/Preferences.h"
#include "support/FakeDialogs.h"
#include "support/SecondaryWindowsSupport.h"
#include "windows/SecondaryWindows.h"

#include <QFile>
#include <QtTest/QTest>

// The game screen's fixture with the secondary windows connected to the game
// window, scripted dialogs, and a start window that only counts how often it
// was asked for. Every secondary window is closed after each test.
class WindowsTest : public ScreenTest {
protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ConnectSecondaryWindows();
    WindowsHooks().showStartWindow = [this] { ++startWindowShown; };
  }
  void TearDown() override {
    CloseAll();
    WindowsHooks().showStartWindow = nullptr;
    ScreenTest::TearDown();
  }

  static void CloseAll() { CloseSecondaryWindows(); }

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

  // The preferences file, wherever the game keeps it.
  static void WritePrefs(const QByteArray &bytes) {
    QFile f(Preferences::FilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  static QByteArray ReadPrefs() {
    QFile f(Preferences::FilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
  }

  FakeDialogs dialogs;
  int startWindowShown = 0;
};

// The settings a fresh start-up without a preferences file leaves (English,
// sounds and music on, red pointer frames, normal speed), the sounds' volumes
// set by them.
class SecondaryTest : public WindowsTest {
protected:
  void SetUp() override {
    WindowsTest::SetUp();
    Preferences::ApplyToSettings(Preferences::Defaults());
    Preferences::SetSoundVolumes(true);
  }
};
