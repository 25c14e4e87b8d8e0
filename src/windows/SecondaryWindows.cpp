#include "windows/SecondaryWindows.h"

#include "screen/WindowHooks.h"
#include "windows/NewsWin.h"

SecondaryWindowHooks &WindowsHooks() {
  static SecondaryWindowHooks hooks;
  return hooks;
}

void ConnectSecondaryWindows() {
  GameWindowHooks &hooks = Window1Hooks();
  // Each secondary window connects its hook here.
  hooks.showNews = &ShowNewsWin;
}
