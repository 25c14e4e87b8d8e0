// The two buttons above the palette that change how the map is drawn: the grid
// overlay and the simple view of coloured markers.
#include "assets/Assets.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "screen/GameWindow.h"
#include "state/GlobalValues.h"

namespace {
// The grid overlay lies over the flat ground pictures at this draw order, and
// under every picture at 0.
constexpr int kGridShown = 50;
constexpr int kGridHidden = 0;

Picture GridButtonPicture() {
  return GlobalValues.gridOption ? grid_nappi2() : grid_nappi();
}

Picture ViewButtonPicture() {
  return GlobalValues.simpleView ? sview_nappi2() : sview_nappi();
}
} // namespace

void GameWindow::gridNappi_Paint(Graphics &g) {
  g.DrawPicture(GridButtonPicture(), 0, 0);
}

bool GameWindow::gridNappi_MouseDown(int, int) {
  // The overlay itself decides: the setting may have been changed elsewhere
  // meanwhile, and one click brings both back in step.
  const bool shown = gridi->Priority == kGridShown;
  gridi->Priority = shown ? kGridHidden : kGridShown;
  GlobalValues.gridOption = !shown;
  gridNappi->graphics().DrawPicture(GridButtonPicture(), 0, 0);
  UpdateSprites();
  return false;
}

void GameWindow::viewNappi_Paint(Graphics &g) {
  g.DrawPicture(ViewButtonPicture(), 0, 0);
}

bool GameWindow::viewNappi_MouseDown(int, int) {
  GlobalValues.simpleView = !GlobalValues.simpleView;
  viewNappi->graphics().DrawPicture(ViewButtonPicture(), 0, 0);
  UpdateSprites();
  return false;
}
