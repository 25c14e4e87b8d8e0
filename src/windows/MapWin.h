#pragma once
#include "state/CityProperties.h"
#include "windows/OverviewDrawing.h"
#include "windows/SecondaryDialog.h"
#include <array>

class Canvas;
class Graphics;
class QButtonGroup;
class QPushButton;
class QRadioButton;
class Timer;

// The overview map: the whole city on one 500 x 500 canvas, in the kind view
// or the density view, kept up to date every five seconds in the kind view. A
// press on the map moves the game window's view there. There is at most one;
// reach it through mapWin(); its Show brings it to the front and changes
// nothing in it.
class MapWin : public SecondaryDialog {
  Q_OBJECT
public:
  // --- Controls, in the order they are built ---
  QPushButton *PushButton1 = nullptr;      // "Ok!", the default button
  std::array<QRadioButton *, 2> valinta{}; // 0 the kind view, 1 the density view
  Canvas *kartta = nullptr;
  Timer *Timer1 = nullptr;

  // The kind each tile had when the five-second refresh last drew it; 0 until
  // it has drawn the tile.
  std::array<int, kTileCount + 1> karttaID{};

  // The kept picture of the map and its pen.
  OverviewDrawing drawing;

  // --- Events ---
  void Event_Open();
  void PushButton1_Action();
  // The player chose view `index` (0 kinds, 1 density): the whole map in it.
  void valinta_Action(int index);
  void kartta_Paint(Graphics &g);
  // Moves the game window's view so that the pressed tile lies 20 columns
  // and 20 rows on from its first column and row.
  bool kartta_MouseDown(int x, int y);
  // Every five seconds: the tiles whose kind changed, in the kind view only.
  void Timer1_Action();

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  friend MapWin *mapWin();
  MapWin();
  void Build() override;
  void CreateControls();
  OverviewDrawing::View ChosenView() const;
};

// The overview map, built (its controls, then its open event) and shown when
// none exists.
MapWin *mapWin();
// Whether an overview map exists, without making one.
bool mapWinExists();
