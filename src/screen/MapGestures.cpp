// What a press, a drag and the release of the mouse button do on the map.
#include "assets/Assets.h"
#include "platform/StaticText.h"
#include "screen/GameWindow.h"
#include "screen/MapPointer.h"
#include "screen/WindowHooks.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/Messages.h"
#include "state/TileKinds.h"
#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWidget>

namespace {

// Tools of the palette that the gestures treat apart.
constexpr int kToolHouse = 0;
constexpr int kToolApartment = 1;
constexpr int kToolRoads = 2;
constexpr int kToolEmpty = 3;
constexpr int kToolExplode = 4;
constexpr int kToolSpecials = 5;
constexpr int kToolInfo = 6;
constexpr int kToolForest = 12;
constexpr int kToolOldTown = 19;

constexpr int kBridgeAtPress = 30;
constexpr int kBridgeWhileDragging = 25;

// The map area of the window: the surface and one pixel more to the right
// and below (which the scroll bars cover).
constexpr int kMapLeft = GameWindow::kMapLeft;
constexpr int kMapTop = GameWindow::kMapTop;
bool InMapArea(int x, int y) {
  return x >= kMapLeft && x <= 966 && y >= kMapTop && y <= 494;
}

// Presses on the window's backdrop, and on the scroll bars' pixels inside the
// map area, go to the window's own mouse events with the drag and release
// that follow them. One filter per control.
class WindowPresses : public QObject {
public:
  WindowPresses(GameWindow *window, QWidget *board, QWidget *control)
      : QObject(control), window_(window), board_(board), control_(control) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched != control_) return false;
    const auto type = event->type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (!press && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint p = control_->mapTo(board_, mouse->position().toPoint());
    if (press) {
      if (mouse->button() != Qt::LeftButton) return false;
      if (control_ != board_ && !InMapArea(p.x(), p.y())) return false; // the bar's own
      taken_ = window_->Event_MouseDown(p.x(), p.y());
      return true;
    }
    if (!taken_) return false;
    if (type == QEvent::MouseMove) {
      if (mouse->buttons() & Qt::LeftButton) window_->Event_MouseDrag(p.x(), p.y());
    } else if (mouse->button() == Qt::LeftButton) {
      taken_ = false;
      window_->Event_MouseUp(p.x(), p.y());
    }
    return true;
  }

private:
  GameWindow *window_;
  QWidget *board_;
  QWidget *control_;
  bool taken_ = false;
};

} // namespace

void GameWindow::RouteWindowPresses(QWidget *board) {
  for (QWidget *control :
       {board, static_cast<QWidget *>(ScrollBar1), static_cast<QWidget *>(ScrollBar2)})
    control->installEventFilter(new WindowPresses(this, board, control));
}

bool GameWindow::Event_MouseDown(int x, int y) {
  auto &city = CityProperties;
  const int sel = ruutuSelected;
  // The tile is the one pointer tracking last named; a cell that shows no
  // tile (beyond the map's edges) is nothing to act on.
  const bool onMap = InMapArea(x, y) && ruutuOnMap && IsTile(sel);
  if (onMap) {
    if (valinta[kToolEmpty]) {
      rules.DeleteZone(sel);
    } else if (valinta[kToolSpecials]) {
      if (IsSpecialBuilding(makeID) && city.specialsMade[makeID - kindTownHall])
        SendMessage(msgAlreadyBuilt);
      else
        rules.MakeObject();
    } else if (valinta[kToolInfo]) {
      // The information window finds a building's anchor from its other tiles.
      CallHook(Window1Hooks().showInfo, sel, city.id[sel]);
    } else if (valinta[kToolRoads] && rules.MakeBridge(sel, kBridgeAtPress)) {
      rules.UpdateRoads();
    } else if (valinta[kToolExplode]) {
      rules.Blast(sel);
      const int n = ruutusx + 32 * ruutusy;
      Tehoste->Add(GlobalValues.basicx[n], GlobalValues.basicy[n], 1);
    } else {
      rules.MakeObject();
    }
  }
  // Every press starts a gesture; only one on the map can fill at its release.
  clickOn = true;
  startZone = ruutuSelected;
  startX = ruutusx;
  startY = ruutusy;
  startOnMap = onMap;
  return true;
}

void GameWindow::Event_MouseDrag(int x, int y) {
  if (!InMapArea(x, y)) return;
  currentZone = PointAtPixel(x - kMapLeft, y - kMapTop);
  if (currentZone == prevZone) return;
  prevZone = currentZone;
  if (!ruutuOnMap) return;

  const int t = ruutuSelected;
  // The preview shows what the release will fill.
  if (startOnMap && (valinta[kToolHouse] || valinta[kToolApartment] || valinta[kToolOldTown]))
    MakeSelection();
  if (startOnMap && valinta[kToolRoads]) {
    if (startY == ruutusy || startX == ruutusx)
      MakeSelection();
    else
      aluesprite->Image = tyhja();
  }
  if (valinta[kToolForest] && rules.PlantTree(t, Price())) UpdateSprites();
  if (valinta[kToolRoads] && rules.MakeBridge(t, kBridgeWhileDragging)) UpdateSprites();
  if (valinta[kToolEmpty]) rules.DeleteZone(t);
}

void GameWindow::Event_MouseUp(int x, int y) {
  auto &city = CityProperties;
  const bool zoning = valinta[kToolHouse] || valinta[kToolApartment] || valinta[kToolRoads] ||
                      valinta[kToolOldTown];
  const bool fill = clickOn && startOnMap && IsTile(startZone) && ruutuOnMap &&
                    IsTile(ruutuSelected) && startZone != ruutuSelected && zoning &&
                    InMapArea(x, y);
  if (fill) {
    // The rectangle between the two tiles on the map, whatever the view
    // origin did in between.
    startZone = rules.FillArea(startZone, ruutuSelected, makeID);
    Play(swoof1());
  }
  // Every gesture ends here.
  aluesprite->Image = tyhja();
  cashText->SetText(QString::number(city.cash));
  UpdateSprites();
  clickOn = false;
}
