#include "assets/Assets.h"
#include "simulation/CityRules.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/TileKinds.h"

#include <algorithm>

void CityRules::DeleteZone(int t) {
  Demolish(Demolisher::Delete, t);
}
void CityRules::DestroyZone(int t) {
  Demolish(Demolisher::Destroy, t);
}
void CityRules::DZone2(int t) {
  Demolish(Demolisher::Fire, t);
}
void CityRules::DZone3(int t) {
  Demolish(Demolisher::Flood, t);
}

void CityRules::Blast(int t) {
  if (!IsTile(t)) return;
  DestroyZone(t);
  if (t <= 251 || t >= 62249) return; // by the first and last rows, the tile alone
  if (TileColumn(t) > 0) DestroyZone(t - 1);
  DestroyZone(t - kMapSize);
  if (TileColumn(t) < kMapSize - 1) DestroyZone(t + 1);
  DestroyZone(t + kMapSize);
}

// The one run of steps of the four demolitions: the Empty tool (Delete), an
// explosion (Destroy), a spreading fire (Fire) and a flood (Flood).
void CityRules::Demolish(Demolisher who, int t) {
  auto &city = CityProperties;
  if (!IsTile(t)) return;
  const bool empty = who == Demolisher::Delete;
  const int k = city.id[t];
  if (empty ? !IsEmptiable(k) : !IsDestructible(k)) return;

  // A landmark may be built again.
  if (IsSpecialBuilding(k)) {
    city.specialsMade[k - kindTownHall] = false;
    if (empty)
      screen_.ExplosionAtPointer();
    else if (who == Demolisher::Destroy)
      screen_.ExplosionAtTile(t);
  }
  // Losing a heavy building to a disaster.
  if (!empty && IsBlowUpPenaltyKind(k)) {
    city.tyytyvaisyysExtra -= 2;
    if (who == Demolisher::Destroy) screen_.ExplosionAtTile(t);
  }

  // A secondary tile: the whole building goes, through its anchor. A link that
  // names no anchor (from a damaged file) is dropped and the tile cleared alone.
  if (city.linkedTo[t] != 0) {
    const int a = city.linkedTo[t];
    if (IsTile(a) && a != t && city.linkedTo[a] == 0) {
      switch (who) {
      case Demolisher::Delete:
      case Demolisher::Destroy:
        DeleteZone(a);
        break;
      case Demolisher::Fire:
      case Demolisher::Flood:
        DZone2(a);
        break;
      }
      return;
    }
    city.linkedTo[t] = 0;
  }

  // The anchor.
  if (empty && IsSmallHouse(k)) {
    screen_.ExplosionAtPointer();
    city.tyytyvaisyysExtra -= 3;
  }

  // The rest of the footprint becomes wasteland: one point for each extra
  // column and each extra row. Tiles beyond the map's edge are left alone.
  const int extraX = std::clamp(GlobalValues.landAreaX[k], 0, 3);
  const int extraY = std::clamp(GlobalValues.landAreaY[k], 0, 3);
  const int column = TileColumn(t);
  auto clear = [&](int j, int i) {
    const int s = t + kMapSize * j + i;
    if (column + i < kMapSize && IsTile(s)) {
      city.linkedTo[s] = 0;
      city.id[s] = kindWasteland;
    }
  };
  for (int i = 1; i <= extraX; ++i) {
    clear(0, i);
    city.tyytyvaisyysExtra -= 1;
  }
  for (int j = 1; j <= extraY; ++j) {
    clear(j, 0);
    city.tyytyvaisyysExtra -= 1;
    for (int i = 1; i <= extraX; ++i)
      clear(j, i);
  }

  // What the anchor becomes.
  Random &arpa = *GlobalValues.arpa;
  int now = kindWasteland;
  if (k == kindBridgeNS) {
    now = kindShore15;
  } else if (k == kindBridgeEW) {
    now = kindShore37;
  } else if (empty) {
    if (k == kindWasteland || k == kindChoppedForest) {
      now = arpa.InRange(1, 2) == 1 ? kindLand1 : kindLand2;
      city.tyytyvaisyysExtra += 1;
    } else if (k >= kindForest1 && k <= kindGrowingForest) {
      now = kindChoppedForest;
      if (GlobalValues.papermill) {
        city.tyytyvaisyysExtra -= 2;
        city.cash += 4;
      } else {
        city.tyytyvaisyysExtra -= 3;
      }
    } else {
      city.tyytyvaisyysExtra -= 1;
    }
  } else {
    now = arpa.InRange(1, 4) == 1 ? kindFire : kindWasteland;
  }
  if (who == Demolisher::Destroy || who == Demolisher::Fire) city.tyytyvaisyysExtra -= 2;
  city.id[t] = now;

  if (empty) {
    Play(trash2());
  }
  city.residents[t] = 0;
  const bool burns = now == kindFire && (who == Demolisher::Destroy || who == Demolisher::Fire);
  city.phase[t] = burns ? 1 : 0;

  if (empty) {
    city.cash -= 2;
    screen_.UpdateSprites();
  }
}
