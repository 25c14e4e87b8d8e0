// What a press, a drag and the release of the mouse button do on the map.
#include "assets/Assets.h"
#include "platform/StaticText.h"
#include "screen/GameWindow.h"
#include "screen/MapPointer.h"
#include "screen/WindowHooks.h"
#include "simulation/ViewCells.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/Messages.h"
#include "state/TileKinds.h"
#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWidget>
#include <utility>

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

// The tools whose drag previews and fills a rectangle (the Roads tool: a line).
bool ZonesRectangle(const std::array<bool, 23> &valinta) {
  return valinta[kToolHouse] || valinta[kToolApartment] || valinta[kToolOldTown];
}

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
  dragOutside = false;
  return true;
}

int GameWindow::AreaEnd() const {
  return NearestShownCell(ruutusx, ruutusy, xposition, yposition);
}

GameWindow::AreaCells GameWindow::GestureArea() const {
  const bool zoning = ZonesRectangle(valinta) || valinta[kToolRoads];
  const int end = AreaEnd();
  // Only a gesture begun on a tile fills, and only while its pointer is over
  // the map area; the press cell always shows a tile when the end does.
  if (!zoning || !clickOn || !startOnMap || dragOutside || !end) return {};
  return {startX + 32 * startY, end};
}

void GameWindow::ShowPreview() {
  const bool rectangle = ZonesRectangle(valinta);
  if (!rectangle && !valinta[kToolRoads]) return;
  const auto [from, to] = GestureArea();
  // A road is laid only along one view row or column.
  if (to && (rectangle || CellColumn(from) == CellColumn(to) || CellRow(from) == CellRow(to)))
    MakeSelection();
  else
    aluesprite->Image = tyhja();
}

void GameWindow::FollowPressTile() {
  if (!clickOn || !startOnMap) return;
  const int cell = NearestShownCell(TileColumn(startZone) + 1 - xposition,
                                    TileRow(startZone) - yposition, xposition, yposition);
  if (cell) {
    startX = CellColumn(cell);
    startY = CellRow(cell);
  }
  ShowPreview();
}

void GameWindow::Event_MouseDrag(int x, int y) {
  if (!InMapArea(x, y)) {
    // Cursor, tile and cell keep their last values; a release out here fills
    // nothing, so nothing is previewed until the pointer comes back.
    if (!std::exchange(dragOutside, true)) ShowPreview();
    return;
  }
  const bool back = std::exchange(dragOutside, false);
  currentZone = PointAtPixel(x - kMapLeft, y - kMapTop);
  const bool entered = currentZone != prevZone;
  if (entered || back) ShowPreview();
  if (!entered) return;
  prevZone = currentZone;
  if (!ruutuOnMap) return;

  const int t = ruutuSelected;
  if (valinta[kToolForest] && rules.PlantTree(t, Price())) UpdateSprites();
  if (valinta[kToolRoads] && rules.MakeBridge(t, kBridgeWhileDragging)) UpdateSprites();
  if (valinta[kToolEmpty]) rules.DeleteZone(t);
}

void GameWindow::Event_MouseUp(int x, int y) {
  auto &city = CityProperties;
  // What the preview shows is what fills: the tiles of the two cells.
  const auto [from, to] = GestureArea();
  const int first = from ? TileOfCell(from, xposition, yposition) : 0;
  const int last = to ? TileOfCell(to, xposition, yposition) : 0;
  if (first && last && first != last && InMapArea(x, y)) {
    startZone = rules.FillArea(first, last, makeID);
    Play(swoof1());
  }
  // Every gesture ends here.
  aluesprite->Image = tyhja();
  cashText->SetText(QString::number(city.cash));
  UpdateSprites();
  clickOn = false;
  dragOutside = false;
}
