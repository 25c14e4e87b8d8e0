/*
 * Tests KeyState, which tracks held keys from Qt key events so that Keyboard::AsyncKeyDown can
 * poll them by code. Arrows map to codes 123 to 126; other keys map to 0. A release caused by
 * auto-repeat leaves the key held, and window deactivation clears every held key.
 */
#include "platform/KeyState.h"
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

TEST(KeyState, ArrowsAreHeldFromPressToRelease) {
  // Install runs before any key event is sent; the second test does not call it again.
  KeyState::Install();
  KeyState &ks = KeyState::instance();
  // Clear drops keys still held from earlier tests.
  ks.Clear();
  QWidget w;
  w.show();
  // The key events below are sent to this shown and exposed widget.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  struct Case {
    Qt::Key key;
    int code;
  } cases[] = {{Qt::Key_Left, 123}, {Qt::Key_Right, 124}, {Qt::Key_Down, 125}, {Qt::Key_Up, 126}};
  for (const auto &c : cases) {
    QTest::keyPress(&w, c.key);
    EXPECT_TRUE(Keyboard::AsyncKeyDown(c.code)) << c.code;
    QTest::keyRelease(&w, c.key);
    EXPECT_FALSE(Keyboard::AsyncKeyDown(c.code)) << c.code;
  }
  QTest::keyPress(&w, Qt::Key_A);
  // A letter has no code here, so CodeOf gives 0.
  EXPECT_EQ(KeyState::CodeOf(Qt::Key_A), 0);
  QTest::keyRelease(&w, Qt::Key_A);
}

TEST(KeyState, AutoRepeatReleaseKeepsTheKeyAndDeactivationClearsIt) {
  KeyState &ks = KeyState::instance();
  ks.Clear();
  QWidget w;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  // The final true marks the release as auto-repeat.
  QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
  QCoreApplication::sendEvent(&w, &press);
  QCoreApplication::sendEvent(&w, &repeatRelease);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(KeyState::Right));
  // Press marks the key held directly, without an event.
  ks.Press(Qt::Key_Left); // both held: the caller sees both
  EXPECT_TRUE(Keyboard::AsyncKeyDown(KeyState::Left));
  QEvent deactivate(QEvent::WindowDeactivate);
  // One deactivation clears both held keys.
  QCoreApplication::sendEvent(&w, &deactivate);
  EXPECT_FALSE(Keyboard::AsyncKeyDown(KeyState::Right));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(KeyState::Left));
}
