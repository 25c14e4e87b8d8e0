#pragma once
#include "platform/Picture.h"
#include "windows/SecondaryDialog.h"

class Canvas;
class Graphics;

// The news of an unlocked landmark: a fanfare as the window opens, then the
// landmark's picture, a title and a sentence for the news number
// GlobalValues.newsPic (2..9), in the language of the moment of each paint.
// There is at most one; a later unlock while it is open changes its content
// at the next paint, without a second fanfare.
class NewsWin : public SecondaryDialog {
  Q_OBJECT
public:
  // --- Controls ---
  StaticText *otsikko = nullptr; // the title
  Canvas *kuva = nullptr;        // the landmark's picture
  StaticText *teksti = nullptr;  // the sentence
  QPushButton *nappi = nullptr;  // Ok, the default button

  // --- Events ---
  void nappi_Action();
  void kuva_Paint(Graphics &g);
  void Event_Open();

private:
  friend NewsWin *newsWin();
  NewsWin();
  void Build() override;
  void CreateControls();
};

// The news window, built (and its fanfare played) when none is open.
NewsWin *newsWin();
bool newsWinExists();
// The news of GlobalValues.newsPic shown and brought to the front; an open
// window paints the new news, a new one opens with the fanfare.
void ShowNewsWin();
