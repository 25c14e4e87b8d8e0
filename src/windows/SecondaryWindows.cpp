#include "windows/SecondaryWindows.h"

#include "screen/WindowHooks.h"
#include "windows/InfoWin.h"

SecondaryWindowHooks &WindowsHooks() {
  static SecondaryWindowHooks hooks;
  return hooks;
}

void ConnectSecondaryWindows() {
  GameWindowHooks &hooks = Window1Hooks();
  // Each secondary window connects its hook here.
  hooks.showInfo = [](int tile, int kind) { ShowBuildingInfo(tile, kind); };
}
