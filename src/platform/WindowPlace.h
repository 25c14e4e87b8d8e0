#pragma once
#include <functional>

class QWidget;

// Places a top-level window, frame included, in the middle of the main
// screen's free area. Nothing moves when there is no screen.
void CentreOnScreen(QWidget *window);

// Shows a top-level window and brings it to the front.
void BringToFront(QWidget *window);

// Runs `action` each time the top-level `window` becomes the active window,
// as when the player comes back to it from another window where a setting
// may have changed. The watch lives as long as the window.
void WhenActivated(QWidget *window, std::function<void()> action);
