#pragma once
#include "windows/SecondaryDialog.h"

class Canvas;
class QPushButton;
class StaticText;

// The end-game confirmation: a modal question over the game window. Yes brings
// the start window to the front and closes the game window, unsaved; Cancel
// and the close box only close the question. The game's timers run on while
// it is open. There is at most one; reach it through quitWin().
class QuitWin : public SecondaryDialog {
  Q_OBJECT
public:
  // --- Controls, in the order they are built ---
  Canvas *Canvas1 = nullptr; // the small logo
  StaticText *viestitxt = nullptr;
  QPushButton *nappi1 = nullptr; // Yes, the default button
  QPushButton *nappi2 = nullptr; // Cancel

  // --- Events ---
  void nappi1_Action();
  void nappi2_Action();
  void Event_Open();

private:
  friend QuitWin *quitWin();
  QuitWin();
  void Build() override;
  void CreateControls();
};

// The end-game confirmation, built (its controls, then its open event) and
// shown when none exists.
QuitWin *quitWin();
// Whether a confirmation is open, without making one.
bool quitWinExists();
