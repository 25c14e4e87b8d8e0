// The view: set-up of a new map and its sprites, and the refresh of every
// view cell from the map.
#include "assets/Assets.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Timer.h"
#include "screen/GameWindow.h"
#include "screen/ViewGeometry.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/TileKinds.h"
#include <QPainter>
#include <QScrollBar>
#include <utility>

void GameWindow::Init() {
  // Effects first: their sprites lie under every other sprite of equal priority.
  Tehoste = std::make_unique<FXClass>(*ss1, *playFX);
  Tehoste->Init();

  BuildTerrain(Jokv250water(), Jokv250forest2());

  FillViewTables();
  const Picture blank = nihil();
  for (int i = 1; i <= 1024; ++i)
    ruutu[i] = ss1->NewSprite(blank, GlobalValues.basicx[i], GlobalValues.basicy[i]);

  // The grid overlay: one grid cell drawn at every view cell.
  gridpic = NewPicture(700, 540);
  if (Picture cell = grid()) {
    QPainter p(&gridpic->EditImage());
    const QImage &gridImage = cell->image();
    for (int i = 1; i <= 1024; ++i)
      p.drawImage(GlobalValues.basicx[i], GlobalValues.basicy[i], gridImage);
  }
  gridi = ss1->NewSprite(gridpic, 0, 0);
  gridi->Group = 0;
  gridi->Priority = 50;

  valintasprite = ss1->NewSprite(valintaruutu(), 21, 2);
  valintasprite->Group = 0;
  valintasprite->Priority = 9999;
  ruutusy = 12;
  ruutusx = 2;
  ruutuSelected = 3002;

  aluesprite = ss1->NewSprite(valintaruutu(), -50, -50);
  aluesprite->Group = 0;
  aluesprite->Priority = 3050;

  SetViewOrigin(142, 83);
  CityProperties.specialsAvailable = 1;
}

int GameWindow::Get1024(int t) const {
  return CellOfTile(t, xposition, yposition);
}

namespace {
// The picture a cell shows for a tile of kind k in the simple view.
Picture SimpleViewPicture(int k) {
  if (k < kindForest1) return GlobalValues.kuva[k];
  if (k <= 14) return varattu_vihree();
  if (k >= 100 && k <= 162) return GlobalValues.kuva[k];
  return varattu_oranssi();
}
} // namespace

void GameWindow::UpdateSprites() {
  const Picture blank = nihil();
  const bool simple = GlobalValues.simpleView;
  bool burning = false;
  for (int i = 1; i <= 1024; ++i) {
    Sprite &sprite = *ruutu[i];
    const int t = TileOfCell(i, xposition, yposition);
    const int k = t ? CityProperties.id[t] : 0;
    Picture picture;
    if (t && k >= 0 && k <= kKindBound) {
      if (simple) {
        picture = SimpleViewPicture(k);
      } else if (k == kindFire) {
        // A phase outside the four fire frames shows the first frame.
        const int phase = CityProperties.phase[t];
        picture = GlobalValues.xpics[phase >= 1 && phase <= 4 ? phase : 1];
        burning = true;
      } else {
        picture = GlobalValues.kuva[k];
      }
    }
    // Off the map, or a kind without a picture: the blank cell, laid flat.
    // (Read through a const view: the writable image() forgets the keyed copy.)
    const bool shown = picture && !picture->image().isNull();
    if (!shown) picture = blank;
    sprite.Image = picture;

    const int w = picture ? picture->Width() : 0;
    const int h = picture ? picture->Height() : 0;
    const bool useKind = shown && t;
    sprite.X = GlobalValues.basicx[i] - (useKind && w >= 53 ? GlobalValues.xmove[k] : 0);
    if (useKind && h >= 27) {
      sprite.Y = GlobalValues.basicy[i] - GlobalValues.ymove[k];
      sprite.Priority = GlobalValues.theprior[i];
      // A building reaching n rows further down is drawn in the order of the
      // cell where its footprint ends.
      const int n = GlobalValues.landAreaY[k];
      if (n >= 1 && n <= 3 && i + 32 * n <= 1023)
        sprite.Priority = GlobalValues.theprior[i + 32 * n];
    } else {
      sprite.Y = GlobalValues.basicy[i];
      sprite.Priority = 1;
    }
  }
  if (burning) Timer2->SetMode(2);
  DrawViewMarker();
  ++viewRefreshes;
}

void GameWindow::DrawViewMarker() {
  Graphics &g = karttakuva->graphics();
  if (Picture map = jokv_uusikartta()) g.DrawPicture(map, 0, 0);
  karttakuva_Paint(g);
}

void GameWindow::karttakuva_Paint(Graphics &g) {
  if (Picture marker = kartta_ruutu())
    g.DrawPicture(marker, MarkerPosition(xposition), MarkerPosition(yposition));
}

void GameWindow::PlaceOrigin(int x, int y) {
  if (x == xposition && y == yposition) return;
  xposition = x;
  yposition = y;
  // The cursor's cell now shows another tile: a click must act on that one.
  PointAgain();
}

void GameWindow::SetViewOrigin(int x, int y) {
  PlaceOrigin(x, y);
  ScrollBar1->setValue(xposition); // the handlers find the origin in place
  ScrollBar2->setValue(yposition);
}

void GameWindow::CentreViewOn(int t) {
  SetViewOrigin(TileColumn(t) + 1 - 16, TileRow(t) - 16);
  // Before the pointer has been over the map there is no place to point at
  // again: the pointer's cell becomes the middle one.
  if (!lastPointer) {
    ruutusx = 16;
    ruutusy = 16;
  }
}

void GameWindow::SetCellPicture(int cell, const Picture &picture) {
  if (IsViewCell(cell)) ruutu[cell]->Image = picture;
}

void GameWindow::UpdateSurface() {
  ss1->Update();
}

void GameWindow::ExplosionAt(int x, int y) {
  Tehoste->Add(x, y, 1);
}

void GameWindow::ExplosionAtPointer() {
  Tehoste->Add(valintasprite->X, valintasprite->Y, 1);
}

void GameWindow::ExplosionAtTile(int t) {
  // A tile out of view has no cell: no effect (and no table is read for it).
  const int cell = Get1024(t);
  if (!cell) return;
  Tehoste->Add(GlobalValues.basicx[cell], GlobalValues.basicy[cell], 1);
}
