#include "assets/Assets.h"
#include "simulation/CityRules.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/Messages.h"
#include "state/TileKinds.h"

#include <QString>
#include <algorithm>

namespace {

bool IsTerminal(int k) {
  return k == kindContainerTerminal || k == kindPaperTerminal || k == kindGrainTerminal;
}

bool AllOpenLand(int a, int b, int c) {
  const auto &id = CityProperties.id;
  return IsOpenLand(id[a]) && IsOpenLand(id[b]) && IsOpenLand(id[c]);
}

bool AllWater(int a, int b, int c) {
  const auto &id = CityProperties.id;
  return id[a] == kindWater && id[b] == kindWater && id[c] == kindWater;
}

// The marina's kind for the 3 x 3 site anchored at a: it faces the water
// beside open land. 0 when no side fits.
int MarinaKind(int a) {
  const int top[] = {a, a + 1, a + 2};
  const int bottom[] = {a + 500, a + 501, a + 502};
  const int left[] = {a, a + 250, a + 500};
  const int right[] = {a + 2, a + 252, a + 502};
  auto land = [](const int *s) { return AllOpenLand(s[0], s[1], s[2]); };
  auto water = [](const int *s) { return AllWater(s[0], s[1], s[2]); };
  if (land(top) && water(bottom)) return kindMarinaSouth;
  if (land(left) && water(right)) return kindMarinaEast;
  if (land(bottom) && water(top)) return kindMarinaNorth;
  if (land(right) && water(left)) return kindMarinaWest;
  return 0;
}

// True when some tile of a footprint that could be anchored at t links to t:
// t is the anchor of a building of more than one tile.
bool AnchorsOthers(int t) {
  for (int dy = 0; dy <= 3; ++dy)
    for (int dx = 0; dx <= 3; ++dx) {
      const int s = t + dx + kMapSize * dy;
      if ((dx || dy) && IsTile(s) && CityProperties.linkedTo[s] == t) return true;
    }
  return false;
}

} // namespace

void CityRules::MakeObject() {
  auto &city = CityProperties;
  const int k = screen_.MakeID();
  const int a = screen_.RuutuSelected();
  if (k < 0 || k > kKindBound) return;

  // The landmark tool turns a standing landmark away before it gets here; the
  // rule refuses it too, so no caller can build a town's landmark twice.
  if (IsSpecialBuilding(k) && city.specialsMade[k - kindTownHall]) {
    screen_.SendMessage(msgAlreadyBuilt);
    return;
  }

  const int extraX = GlobalValues.landAreaX[k];
  const int extraY = GlobalValues.landAreaY[k];
  const bool terminal = IsTerminal(k);
  const bool marina = k == kindMarinaEast;
  int kind = k; // what the anchor gets (the marina picks its side)

  // The map's edges: the pointer's own column must lie on the map (the index
  // of a pointer left or right of it names a tile of another row), and the
  // footprint must not cross the last column or row.
  const int pointerColumn = screen_.XPosition() + screen_.RuutuSX() - 1;
  bool ok = GlobalValues.cost[k] <= city.cash && IsTile(a) && pointerColumn >= 0 &&
            pointerColumn < kMapSize && TileColumn(a) + extraX < kMapSize &&
            TileRow(a) + extraY < kMapSize;

  if (ok) {
    if (terminal) {
      ok = IsOpenLand(city.id[a]) && IsTile(a + 753) && city.id[a + 750] == kindWater &&
           city.id[a + 751] == kindWater && city.id[a + 752] == kindWater &&
           city.id[a + 753] == kindWater;
    } else if (marina) {
      kind = MarinaKind(a);
      ok = kind != 0;
    } else {
      ok = city.linkedTo[a] == 0 && IsOpenLand(city.id[a]);
    }
  }

  // The rest of the footprint: never over another building's tile; on open
  // land only, except where the port terminals and the marina stand on water.
  // Those two replace what stands on their tiles, so none of their tiles may
  // be part of, or the anchor of, a building of several tiles.
  for (int dy = 0; ok && dy <= extraY; ++dy)
    for (int dx = 0; ok && dx <= extraX; ++dx) {
      const int s = a + dx + kMapSize * dy;
      if (terminal || marina) {
        ok = city.linkedTo[s] == 0 && !AnchorsOthers(s);
      } else if (dx || dy) {
        ok = city.linkedTo[s] == 0 && IsOpenLand(city.id[s]);
      }
    }

  if (!ok) {
    screen_.SendMessage(city.cash < GlobalValues.cost[k] ? msgOutOfMoney : msgCannotBuildThere);
    return;
  }

  GlobalValues.doneNothing = 0;
  if (k == kindForest1) {
    MakeTree(a);
  } else if (k == kindRoadEW) {
    MakeRoad(a);
    Play(tum1());
  } else {
    city.id[a] = kind;
    if (IsSpecialBuilding(k) && !city.specialsMade[k - kindTownHall]) {
      city.specialsMade[k - kindTownHall] = true;
      city.tyytyvaisyysExtra += 20;
    }
    if (k >= 20 && k <= 49) Play(tum1());
  }
  city.cash -= GlobalValues.cost[kind];

  // Elsewhere only kind and link are written: open land keeps its phase and
  // residents. A port terminal or marina replaces what stood on its tiles, so
  // no burning, growing or inhabited tile lives on under it.
  for (int dy = 0; dy <= extraY; ++dy)
    for (int dx = 0; dx <= extraX; ++dx) {
      const int s = a + dx + kMapSize * dy;
      // A one-tile landmark it replaces is gone and may be built again.
      if ((terminal || marina) && IsSpecialBuilding(city.id[s]))
        city.specialsMade[city.id[s] - kindTownHall] = false;
      if (dx || dy) {
        city.linkedTo[s] = a;
        city.id[s] = kindBuildingPart;
      }
      if (terminal || marina) {
        city.phase[s] = 0;
        city.residents[s] = 0;
      }
    }

  screen_.UpdateSprites();
  screen_.SetCashText(QString::number(city.cash));
  doneThings = 0;
}

void CityRules::MakeRoad(int t) {
  if (!IsTile(t)) return;
  CityProperties.id[t] = kindRoadEW;
  UpdateRoads();
}

void CityRules::MakeTree(int t) {
  if (!IsTile(t)) return;
  CityProperties.id[t] = kindTreePlants;
  CityProperties.phase[t] = GlobalValues.arpa->InRange(1, 10);
  CityProperties.tyytyvaisyysExtra += 1;
}

bool CityRules::PlantTree(int t, int price) {
  auto &city = CityProperties;
  if (!IsTile(t) || !IsOpenLand(city.id[t]) || price > city.cash) return false;
  MakeTree(t);
  city.cash -= price;
  return true;
}

bool CityRules::MakeBridge(int t, int price) {
  auto &city = CityProperties;
  if (!IsTile(t) || city.cash < price) return false;
  const int k = city.id[t];
  const int bridge = k == kindShore15 ? kindBridgeNS : k == kindShore37 ? kindBridgeEW : 0;
  if (!bridge) return false;
  city.id[t] = bridge;
  city.cash -= price;
  return true;
}

int CityRules::FillArea(int from, int to, int kind) {
  auto &city = CityProperties;
  if (!IsTile(from) || !IsTile(to) || kind < 0 || kind > kKindBound) return 0;
  const int c1 = std::min(TileColumn(from), TileColumn(to));
  const int c2 = std::max(TileColumn(from), TileColumn(to));
  const int r1 = std::min(TileRow(from), TileRow(to));
  const int r2 = std::max(TileRow(from), TileRow(to));
  const bool road = kind == kindRoadEW;
  if (!road || c1 == c2 || r1 == r2) {
    const int price = GlobalValues.cost[kind];
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c) {
        const int t = TileIndex(c, r);
        if (IsOpenLand(city.id[t]) && price <= city.cash) {
          city.id[t] = kind;
          city.cash -= price;
        }
      }
  }
  if (road) UpdateRoads();
  return TileIndex(c1, r1);
}
