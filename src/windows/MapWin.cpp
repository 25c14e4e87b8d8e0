#include "windows/MapWin.h"

#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Timer.h"
#include "screen/GameWindow.h"
#include "screen/ViewGeometry.h"
#include "state/Language.h"
#include <QButtonGroup>
#include <QCloseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

SecondaryDialog *theWindow = nullptr;

// How far the pressed tile lies from the view's first column and row.
constexpr int kClickOffset = 20;

} // namespace

MapWin *mapWin() {
  return OneWindow(
      theWindow, [] { return new MapWin(); }, /*showNew=*/true);
}

bool mapWinExists() {
  return theWindow != nullptr;
}

MapWin::MapWin()
    : SecondaryDialog(&theWindow, QStringLiteral("mapWin"), 540, 578, /*minimiseBox=*/false) {}

void MapWin::Build() {
  CreateControls();
  Event_Open();
}

void MapWin::CreateControls() {
  PushButton1 =
      PlaceButton(QStringLiteral("PushButton1"), QStringLiteral("Ok!"), 440, 538, 80, 20, 12, true);
  connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

  auto *group = new QButtonGroup(this);
  const int left[2] = {20, 153};
  const int width[2] = {121, 130};
  for (int i = 0; i < 2; ++i) {
    valinta[i] = new QRadioButton;
    PlaceButtonControl(valinta[i], QStringLiteral("valinta_%1").arg(i), left[i], 538, width[i], 20,
                       12);
    group->addButton(valinta[i], i);
  }
  valinta[0]->setChecked(true);
  connect(group, &QButtonGroup::idClicked, this, [this](int index) { valinta_Action(index); });

  kartta = Canvas::Place(this, QStringLiteral("kartta"), 20, 26, 500, 500);
  kartta->EraseBackground = false; // the map covers the whole canvas
  kartta->Paint = [this](Graphics &g) { kartta_Paint(g); };
  kartta->MouseDown = [this](int x, int y) { return kartta_MouseDown(x, y); };

  Timer1 = new Timer(this, QStringLiteral("Timer1"), 2, 5000);
  Timer1->Action = [this] { Timer1_Action(); };
}

void MapWin::Event_Open() {
  setWindowTitle(ByLanguage("City of Jokva - Map", "City of Jokva - Kartta"));
  valinta[0]->setText(ByLanguage("Basic map", "Peruskartta"));
  valinta[1]->setText(ByLanguage("Population density", "Asukastiheys"));
}

void MapWin::PushButton1_Action() {
  close();
}

void MapWin::closeEvent(QCloseEvent *event) {
  // Gone at once: the refresh stops and the next request builds a new window.
  Timer1->SetMode(0);
  SecondaryDialog::closeEvent(event);
}

OverviewDrawing::View MapWin::ChosenView() const {
  return valinta[1]->isChecked() ? OverviewDrawing::View::Density : OverviewDrawing::View::Kinds;
}

void MapWin::kartta_Paint(Graphics &g) {
  // The map is walked for the first paint only; later paints show the kept
  // picture, which the choice of a view and the refresh keep up to date.
  if (!drawing.Drawn()) drawing.FullPass(ChosenView());
  g.DrawPicture(drawing.picture(), 0, 0);
}

void MapWin::valinta_Action(int index) {
  if (index == 0)
    drawing.FullPass(OverviewDrawing::View::Kinds);
  else if (index == 1)
    drawing.FullPass(OverviewDrawing::View::Density);
  else
    return;
  kartta->Invalidate();
}

void MapWin::Timer1_Action() {
  if (!valinta[0]->isChecked()) return;
  if (drawing.ChangedKindsPass(karttaID) > 0) kartta->Invalidate();
}

bool MapWin::kartta_MouseDown(int x, int y) {
  // A game ended behind this window makes a new one here.
  GameWindow *game = Window1();
  game->ShowViewAt(ToWhole(x / 2.0 - kClickOffset), ToWhole(y / 2.0 - kClickOffset));
  return false;
}
