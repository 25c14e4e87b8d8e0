#pragma once
#include "windows/SecondaryDialog.h"

class Canvas;
class Graphics;
class QPlainTextEdit;

// The building information window: the picture of a kind, its name, its long
// description, the people living in the building and the kind's web link.
// Everything it shows is rebuilt from showID and theruutu at every paint of the
// picture area, in the language of that moment; the area is painted again
// whenever the window is shown or becomes active. There is at most one; reach
// it through infoWin(). It changes nothing in the game.
class InfoWin : public SecondaryDialog {
  Q_OBJECT
public:
  // The kind shown and the tile whose residents are counted; written by the
  // game window's Info tool before it shows the window.
  int showID = 0;
  int theruutu = 0;

  // --- Controls, in the order they are built ---
  StaticText *otsikko = nullptr;      // the kind's name
  Canvas *Canvas1 = nullptr;          // the picture area
  QPlainTextEdit *esittely = nullptr; // the description and the residents line
  StaticText *wwwteksti = nullptr;    // the web link, opened by a press
  QPushButton *Close = nullptr;       // "Ok!"

  // --- Events ---
  void Canvas1_Paint(Graphics &g);
  void Close_Action();
  bool wwwteksti_MouseDown(int x, int y);

  // Shows the window, brought to the front, and repaints the picture area so
  // that a new building shows at once.
  void Show();

  // The text of the residents line for a count above 0, else "".
  static QString ResidentsLine(int residents);

private:
  friend InfoWin *infoWin();
  InfoWin();
  void Build() override;
  void CreateControls();
};

// The information window, built when none exists.
InfoWin *infoWin();
// Whether an information window exists, without making one.
bool infoWinExists();

// What the Info tool shows for a press on `tile` holding `kind`: the building
// whose anchor the tile names when it is a secondary tile, else the tile
// itself. A secondary tile whose link leads off the map shows the tile itself;
// a tile off the map shows the kind with no residents.
void ShowBuildingInfo(int tile, int kind);
