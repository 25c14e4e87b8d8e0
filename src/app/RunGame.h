#pragma once
#include <functional>

// The whole program, as main runs it. The command line's options are answered
// first and end the program before any window opens (CommandLine::Answer).
// Otherwise: the application with its menu items, the start window (its
// opening reads the preferences and fills the catalogue), the saved cities the
// desktop handed over, and the event loop until the player quits, by the start
// window's Quit, the menu's Quit or by closing the last window. Every loaded
// picture and sound is then released while the application still exists.
// Gives the program's exit status.
//
// `started`, when given, runs from the event loop after the handed-over files
// are delivered: a test driver plays the player's part there. The game gives
// none.
int RunGame(int argc, char **argv, const std::function<void()> &started = {});
