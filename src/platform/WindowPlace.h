#pragma once

class QWidget;

// Places a top-level window, frame included, in the middle of the main
// screen's free area. Nothing moves when there is no screen.
void CentreOnScreen(QWidget *window);

// Shows a top-level window and brings it to the front.
void BringToFront(QWidget *window);
