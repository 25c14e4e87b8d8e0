#pragma once
#include <functional>

// What the secondary windows need of the application above them. The
// application fills these in; an unset hook does nothing.
struct SecondaryWindowHooks {
  std::function<void()> showStartWindow; // the start window, brought to the front
};

SecondaryWindowHooks &WindowsHooks();

// Connects the game window's hooks to the secondary windows. Safe to call more
// than once.
void ConnectSecondaryWindows();
