#include "assets/Assets.h"
#include "simulation/CityRules.h"
#include "simulation/ViewCells.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/Messages.h"
#include "state/TileKinds.h"

namespace {

// The view cell in view column 16, view row 16, where the view puts the
// centre of an explosion.
constexpr int kCentreCell = 16 + 32 * 16;

// The scatter of an explosion: 36 cells on the rows around its centre.
constexpr int kScatterSteps = 36;

} // namespace

void CityRules::AddDisaster(int kind) {
  if (kind != 1) return; // the explosion is the only disaster there is
  Random &arpa = *GlobalValues.arpa;

  const int g = arpa.InRange(251, 62249);
  GlobalValues.groundz = g;
  if (GlobalValues.disastermove) screen_.CentreViewOn(g);

  // A blast of the scatter or the centre: the cell and its four neighbours by
  // index, so at a map edge a west or east neighbour lies in the row before or
  // after.
  const auto blast = [this](int cell) {
    for (int s : {cell, cell - 1, cell - kMapSize, cell + 1, cell + kMapSize})
      DestroyZone(s);
  };

  // The scatter: row by row from three rows above the centre, one draw per
  // cell; a hit blasts the cell and its four neighbours.
  int c = 0;
  int o = -750;
  for (int step = 0; step < kScatterSteps; ++step) {
    c += 1;
    if (c == 7) {
      c = 0;
      o += kMapSize;
    }
    const int r = arpa.InRange(1, 7);
    const int cell = g + o + c;
    if (r == 3 && cell > 250 && cell < 62250) blast(cell);
  }

  screen_.CancelDrag();
  blast(g);

  if (GlobalValues.disastermove)
    screen_.ExplosionAt(GlobalValues.basicx[kCentreCell], GlobalValues.basicy[kCentreCell]);
  else
    Play(puf());
  screen_.SendMessage(msgExplosion);
  Play(onnettomuus());
  screen_.UpdateSprites();
}

void CityRules::MakeFlood() {
  auto &city = CityProperties;
  Random &arpa = *GlobalValues.arpa;
  if (GlobalValues.floodtime == 0) {
    // The flood: the first area goes under water.
    for (int t = 1; t <= kTileCount; ++t) {
      if (!GlobalValues.floodArea[t]) continue;
      DZone3(t);
      city.id[t] = kindWater;
    }
    screen_.SendMessage(msgFlood);
    GlobalValues.floodtime = 1;
  } else {
    // The recede: the second area becomes land again. Whatever stands there
    // goes the way the flood takes it, and the new ground keeps no link,
    // residents or phase of what was there before.
    for (int t = 1; t <= kTileCount; ++t) {
      if (!GlobalValues.floodArea2[t]) continue;
      if (!IsOpenLand(city.id[t])) DZone3(t);
      city.id[t] = arpa.InRange(kindLand1, kindLandBushes);
      city.linkedTo[t] = 0;
      city.phase[t] = 0;
      city.residents[t] = 0;
    }
    GlobalValues.floodtime = 0;
  }
  Play(onnettomuus());
  CheckLandfall();
  screen_.UpdateSprites();
}

void CityRules::FloodClockFromMap() {
  // The recede area is land until a flood covers it.
  GlobalValues.floodtime = 0;
  for (int t = 1; t <= kTileCount; ++t)
    if (GlobalValues.floodArea2[t] && IsShapedWater(CityProperties.id[t])) {
      GlobalValues.floodtime = 1;
      return;
    }
}

void CityRules::UpdateFire() {
  const int x = screen_.XPosition();
  const int y = screen_.YPosition();
  for (int i = 1; i <= kViewCells; ++i) {
    const int t = TileOfCell(i, x, y);
    if (t == 0 || CityProperties.id[t] != kindFire || CityProperties.phase[t] >= 4) continue;
    int &frame = GlobalValues.phasex[i];
    frame += 1;
    if (frame >= 4) {
      frame = 1;
      SoundRef sound = firesound();
      if (sound && !sound->IsPlaying()) sound->Play();
    }
    screen_.SetCellPicture(i, GlobalValues.xpics[frame]);
  }
  screen_.UpdateSurface();
}
