#include "windows/SecondaryWindows.h"

#include "screen/WindowHooks.h"

SecondaryWindowHooks &WindowsHooks() {
  static SecondaryWindowHooks hooks;
  return hooks;
}

void ConnectSecondaryWindows() {
  [[maybe_unused]] GameWindowHooks &hooks = Window1Hooks();
  // Each secondary window connects its hook here.
}
