#include "screen/GameWindow.h"

#include "platform/Canvas.h"
#include "platform/KeyState.h"
#include "platform/MusicPlayer.h"
#include "platform/PopupMenu.h"
#include "platform/StaticText.h"
#include "platform/Timer.h"
#include "platform/WindowPlace.h"
#include "screen/MenuBar1.h"
#include "screen/WindowHooks.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/TileKinds.h"
#include <QCloseEvent>
#include <QLayout>
#include <utility>

namespace {
// The one game window, or nullptr. Set before the controls are built, since
// the open event already reaches the window through the accessor.
GameWindow *theWindow = nullptr;
} // namespace

GameWindow *Window1() {
  if (!theWindow) {
    auto *window = new GameWindow(); // registers itself and builds its controls
    window->Event_Open();
    window->show();
    CentreOnScreen(window);
  }
  return theWindow;
}

bool Window1Exists() {
  return theWindow != nullptr;
}

void CloseWindow1() {
  if (theWindow) theWindow->close();
}

GameWindow::GameWindow() : QMainWindow(nullptr) {
  theWindow = this;
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("Window1"));
  setWindowTitle(QStringLiteral("City of Jokva"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  if (!GlobalValues.arpa) GlobalValues.arpa = std::make_shared<Random>();
  KeyState::Install(); // the arrow keys are tested by their held state
  BuildControls();
  // The player comes back from another window, where a setting may have changed.
  WhenActivated(this, [this] { RepaintPanels(); });
  MenuBar1(this); // the game's menu bar, with no handlers of this window
  // Not resizable: the window keeps the size of its content and menu bar.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

GameWindow::~GameWindow() {
  if (theWindow == this) theWindow = nullptr;
}

void GameWindow::Show() {
  BringToFront(this);
}

void GameWindow::Event_Open() {
  Init();
  rules.NewGame();
  rules.CheckLandfall();
  currentTrack = 5; // the first track of this window is track 1 in sequence
  GlobalValues.musicplaying = false;
  CityProperties.id[30005] = kindTwinTownLink;
  gridi->Priority = GlobalValues.gridOption ? 50 : 0;
  valinta[5] = true;
  UpdateSprites();
  if (GlobalValues.thespeed == 2000) GlobalValues.thespeed = 2500;
  rules.doneThings = 0;
  if (GlobalValues.thespeed > 0) theTimer->SetPeriod(GlobalValues.thespeed);
}

void GameWindow::Event_Close() {
  // The music ends with the window; nothing is saved.
  MoviePlayer1->Stop();
}

void GameWindow::closeEvent(QCloseEvent *event) {
  Event_Close();
  for (Timer *timer : findChildren<Timer *>())
    timer->SetMode(0);
  // The next request builds a new window, even before this one is deleted.
  if (theWindow == this) theWindow = nullptr;
  event->accept();
}

int GameWindow::SelectedTool() const {
  for (int i = 0; i < static_cast<int>(valinta.size()); ++i)
    if (valinta[i]) return i;
  return -1;
}

void GameWindow::ResetTool() {
  valinta.fill(false);
  valinta[5] = true;
  modeChanged = true;
  makeID = kindTownHall;
}

void GameWindow::CancelDrag() {
  // A release now fills nothing, so the gesture's preview goes too.
  if (std::exchange(clickOn, false)) ShowPreview();
}

// --- Read-outs, lists and other windows ---

void GameWindow::SetPopulationText(const QString &text) {
  popText->SetText(text);
}

void GameWindow::SetCashText(const QString &text) {
  cashText->SetText(text);
}

void GameWindow::SetContentmentText(const QString &text, const QColor &colour) {
  tyytText->SetText(text);
  tyytText->SetTextColor(colour);
}

void GameWindow::ClearLandmarkList() {
  objekti->DeleteAllRows();
}

void GameWindow::AddLandmarkRow(const QString &name) {
  objekti->AddRow(name);
}

void GameWindow::SelectLandmarkRow(int row) {
  objekti->SetListIndex(row);
}

void GameWindow::EnableLandmarkList(bool enabled) {
  objekti->SetEnabled(enabled);
}

void GameWindow::ShowNews() {
  CallHook(Window1Hooks().showNews);
}
