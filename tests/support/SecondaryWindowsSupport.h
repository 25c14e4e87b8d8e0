#pragma once
#include "windows/AboutWin.h"
#include "windows/InfoWin.h"
#include "windows/MapWin.h"
#include "windows/NewsWin.h"
#include "windows/PrefWin.h"
#include "windows/QuitWin.h"

#include <QCoreApplication>
#include <QTest>
#include <functional>

// Closes every open secondary window (information, overview map, end-game
// confirmation, news, options, credits) and lets Qt delete them, so that the
// next test builds new ones.
inline void CloseSecondaryWindows() {
  if (infoWinExists()) infoWin()->close();
  if (mapWinExists()) mapWin()->close();
  if (quitWinExists()) quitWin()->close();
  if (newsWinExists()) newsWin()->close();
  if (prefWinExists()) prefWin()->close();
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
