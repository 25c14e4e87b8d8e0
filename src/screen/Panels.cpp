// The game window's panels, the icons beside the read-outs and the four
// picture buttons: save, load, the overview map and the end of the game.
#include "assets/Assets.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "screen/GameWindow.h"
#include "screen/WindowHooks.h"
#include "state/GlobalValues.h"
#include "state/Language.h"
#include <QPainter>

namespace {

using PictureOf = Picture (*)();

// A panel picture and where its top-left corner lies in the window.
struct Panel {
  // Window pixel coordinates of the picture's top-left corner; ByLanguage picks one of the two
  // picture functions by the language setting, and both may be the same function.
  int x, y;
  PictureOf english;
  PictureOf other;
};

// In painting order: a later panel lies over an earlier one.
const Panel kPanels[] = {
    {0, 570, &taustakuvio1000, &taustakuvio1000}, {15, 178, &taustaruutu1_2, &taustaruutu1},
    {15, 7, &taustaruutu2_2, &taustaruutu2},      {654, 526, &taustaruutu4_2, &taustaruutu4},
    {318, 526, &taustaruutu5_2, &taustaruutu5},   {15, 591, &taustaruutu6_2, &taustaruutu6},
    {318, 7, &taustaruutu3, &taustaruutu3},
};

} // namespace

// Draws the panels straight onto the window in table order; a panel whose chosen picture function
// gives no picture is skipped and the rest are still drawn.
void GameWindow::Event_Paint(QPainter &g) {
  for (const Panel &panel : kPanels)
    if (Picture picture = ByLanguage(panel.english, panel.other))
      g.drawImage(panel.x, panel.y, picture->Drawn());
}

// Each read-out icon and button is drawn at its canvas's own top-left corner, so the canvas's
// position alone places it.
void GameWindow::Canvas2_Paint(Graphics &g) {
  g.DrawPicture(rahat(), 0, 0);
}
void GameWindow::Canvas3_Paint(Graphics &g) {
  g.DrawPicture(ihmiset(), 0, 0);
}
void GameWindow::Canvas4_Paint(Graphics &g) {
  g.DrawPicture(peukut(), 0, 0);
}
void GameWindow::tallennaNappi_Paint(Graphics &g) {
  g.DrawPicture(ByLanguage(&tallenna_kuvake, &tallennaFI_kuvake), 0, 0);
}
void GameWindow::lataaNappi_Paint(Graphics &g) {
  g.DrawPicture(ByLanguage(&lataa_kuvake, &lataaFI_kuvake), 0, 0);
}
void GameWindow::kartta3x_nappi_Paint(Graphics &g) {
  g.DrawPicture(kartta_nappi(), 0, 0);
}
void GameWindow::quitNappi_Paint(Graphics &g) {
  g.DrawPicture(ByLanguage(&lopeta_nappi, &lopetaFI_nappi), 0, 0);
}

// Saving and loading are left to the city rules; the screen does nothing more here.
bool GameWindow::tallennaNappi_MouseDown(int, int) {
  rules.SaveCity();
  return false;
}

bool GameWindow::lataaNappi_MouseDown(int, int) {
  rules.LoadCity();
  return false;
}

// Both picture buttons act only through hooks; with the hook unset a click does nothing.
bool GameWindow::kartta3x_nappi_MouseDown(int, int) {
  CallHook(Window1Hooks().showMap);
  return false;
}

bool GameWindow::quitNappi_MouseDown(int, int) {
  CallHook(Window1Hooks().showQuit);
  return false;
}

// Connects each read-out canvas to its paint handler and each picture button to its paint and
// click handlers; the lambdas keep a pointer to this window and call into it for as long as the
// canvases hold them.
void GameWindow::WirePanelButtons() {
  Canvas2->Paint = [this](Graphics &g) { Canvas2_Paint(g); };
  Canvas3->Paint = [this](Graphics &g) { Canvas3_Paint(g); };
  Canvas4->Paint = [this](Graphics &g) { Canvas4_Paint(g); };
  tallennaNappi->Paint = [this](Graphics &g) { tallennaNappi_Paint(g); };
  tallennaNappi->MouseDown = [this](int x, int y) { return tallennaNappi_MouseDown(x, y); };
  lataaNappi->Paint = [this](Graphics &g) { lataaNappi_Paint(g); };
  lataaNappi->MouseDown = [this](int x, int y) { return lataaNappi_MouseDown(x, y); };
  kartta3x_nappi->Paint = [this](Graphics &g) { kartta3x_nappi_Paint(g); };
  kartta3x_nappi->MouseDown = [this](int x, int y) { return kartta3x_nappi_MouseDown(x, y); };
  quitNappi->Paint = [this](Graphics &g) { quitNappi_Paint(g); };
  quitNappi->MouseDown = [this](int x, int y) { return quitNappi_MouseDown(x, y); };
}

// Asks the central widget and every canvas, the grid and view buttons too, to paint again.
void GameWindow::RepaintPanels() {
  centralWidget()->update();
  for (Canvas *canvas : {Canvas2, Canvas3, Canvas4, tallennaNappi, lataaNappi, kartta3x_nappi,
                         quitNappi, gridNappi, viewNappi})
    canvas->Invalidate();
}
