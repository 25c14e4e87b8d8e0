#pragma once
#include "windows/AboutWin.h"
#include "windows/NewsWin.h"
#include "windows/PrefWin.h"

#include <QCoreApplication>
#include <QTest>
#include <functional>

// Closes every open options, news and credits window and lets Qt delete them,
// so that the next test builds new ones.
inline void CloseSecondaryWindows() {
  if (prefWinExists()) prefWin()->close();
  if (newsWinExists()) newsWin()->close();
  if (aboutWinExists()) aboutWin()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shows a secondary window the way the game does (`show`), and returns it once
// it is on the screen.
template <class W> W *ShownWindow(const std::function<void()> &show, W *(*window)()) {
  show();
  W *w = window();
  if (!QTest::qWaitForWindowExposed(w)) return nullptr;
  return w;
}
