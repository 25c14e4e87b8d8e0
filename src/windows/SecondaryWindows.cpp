/*
 * Provides the hook table that secondary windows call upward, and wires the game window's hooks to
 * open the news, map, quit and building-info windows. Reassigning the same four hooks makes
 * repeated connection harmless.
 */
#include "windows/SecondaryWindows.h"

#include "screen/WindowHooks.h"
#include "windows/InfoWin.h"
#include "windows/MapWin.h"
#include "windows/NewsWin.h"
#include "windows/QuitWin.h"

SecondaryWindowHooks &WindowsHooks() {
  // This function-local static is created on first use and shared by every caller.
  static SecondaryWindowHooks hooks;
  return hooks;
}

void ConnectSecondaryWindows() {
  GameWindowHooks &hooks = Window1Hooks();
  // Each secondary window connects its hook here.
  hooks.showNews = &ShowNewsWin;
  hooks.showMap = [] { mapWin()->Show(); };
  hooks.showQuit = [] { quitWin()->Show(); };
  hooks.showInfo = [](int tile, int kind) { ShowBuildingInfo(tile, kind); };
}
