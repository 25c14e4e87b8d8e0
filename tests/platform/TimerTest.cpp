/*
 * Tests Timer, a named QObject that runs Action on ticks in one of three modes: 0 off, 1 single
 * shot, which drops back to 0 before Action runs, and 2 repeating. SetMode and SetPeriod restart
 * or keep the countdown in the ways checked here. Fire runs Action like a tick, but only while the
 * timer is on.
 */
#include "platform/Timer.h"
#include <QTest>
#include <gtest/gtest.h>

TEST(Timer, IsFoundByNameAmongTheWindowsChildren) {
  QObject window;
  // The arguments are parent, name, mode and period; the parent owns the timers.
  new Timer(&window, "theTimer", 0, 5000);
  new Timer(&window, "Timer2", 0, 1000);
  ASSERT_NE(window.findChild<Timer *>("theTimer"), nullptr);
  EXPECT_EQ(window.findChild<Timer *>("Timer2")->Period(), 1000);
}

TEST(Timer, ModesFireAsTheySay) {
  struct Case {
    int mode;
    bool fires;
    bool many;
    int modeAfter;
  } cases[] = {{0, false, false, 0}, {1, true, false, 0}, {2, true, true, 2}};
  for (const auto &c : cases) {
    Timer t(nullptr, "t", 0, 10);
    int n = 0;
    t.Action = [&] { ++n; };
    t.SetMode(c.mode);
    // 150 ms spans many 10 ms periods.
    QTest::qWait(150);
    EXPECT_EQ(n > 0, c.fires) << "mode " << c.mode;
    EXPECT_EQ(n > 1, c.many) << "mode " << c.mode;
    EXPECT_EQ(t.Mode(), c.modeAfter) << "mode " << c.mode;
  }
}

TEST(Timer, SingleShotIsOffInsideItsHandlerAndCanRearm) {
  Timer t(nullptr, "clearMsgTimer", 0, 10);
  int n = 0;
  int modeSeen = -1;
  t.Action = [&] {
    modeSeen = t.Mode();
    // Rearms from inside the handler twice, so Action runs three times.
    if (++n < 3) t.SetMode(1);
  };
  t.SetMode(1);
  QTRY_COMPARE_WITH_TIMEOUT(n, 3, 2000);
  // Waits several more periods to show that no fourth run follows.
  QTest::qWait(60);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(modeSeen, 0);
  EXPECT_FALSE(t.IsRunning());
}

TEST(Timer, ModeZeroStopsAndRestartingWorks) {
  // Starts in mode 2, so SetMode(0) must stop a running timer.
  Timer t(nullptr, "t", 2, 10);
  int n = 0;
  t.Action = [&] { ++n; };
  t.SetMode(0);
  QTest::qWait(80);
  EXPECT_EQ(n, 0);
  t.SetMode(2);
  QTRY_VERIFY_WITH_TIMEOUT(n > 0, 2000);
}

TEST(Timer, SettingRepeatingAgainDoesNotPostponeTheTick) {
  // Re-setting mode 2 faster than the period must not hold the tick back.
  Timer t(nullptr, "playFX", 2, 40);
  int n = 0;
  t.Action = [&] { ++n; };
  // SetMode(2) is repeated every 10 ms, less than the 40 ms period. If each call restarted the
  // countdown, the tick would never come.
  for (int i = 0; i < 20 && n == 0; ++i) {
    t.SetMode(2);
    QTest::qWait(10);
  }
  QTRY_VERIFY_WITH_TIMEOUT(n > 0, 1000);
}

TEST(Timer, PeriodChangeAndSingleShotRearmGiveAFreshCountdown) {
  Timer t(nullptr, "t", 0, 10000);
  int n = 0;
  t.Action = [&] { ++n; };
  t.SetMode(2);
  // The first period was 10000 ms, so the tick within 2 s shows the new 10 ms period took effect.
  t.SetPeriod(10); // a running timer takes the new period at once
  QTRY_VERIFY_WITH_TIMEOUT(n > 0, 2000);
  t.SetMode(0);
  n = 0;
  t.SetPeriod(10000);
  t.SetMode(1);
  EXPECT_EQ(t.Period(), 10000);
  QTest::qWait(50);
  // The single shot uses the 10000 ms period, so nothing fires yet.
  EXPECT_EQ(n, 0);
  // Changing the period restarts the pending single shot with 10 ms.
  t.SetPeriod(10);
  QTRY_COMPARE_WITH_TIMEOUT(n, 1, 2000);
}

TEST(Timer, FireRunsTheActionAsATickWould) {
  Timer t(nullptr, "t", 0, 1000);
  int n = 0;
  t.Action = [&] { ++n; };
  t.Fire(); // off: nothing
  t.SetMode(1);
  t.Fire();
  // The first Fire in mode 1 runs Action and turns the timer off, so this one does nothing.
  t.Fire();
  EXPECT_EQ(n, 1);
  EXPECT_EQ(t.Mode(), 0);
}
