#include "simulation/CityRules.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/TileKinds.h"

namespace {

// The ruin anchored at t and its footprint of `columns` x 2 tiles become
// wasteland with no links; the anchor is idle and empty. Nothing is written
// beyond the map's last tile, and a tile past the row's end (which only a
// building from an older city file can reach) only when it belongs to t.
void ClearRuin(int t, int columns) {
  auto &city = CityProperties;
  city.phase[t] = 0;
  city.residents[t] = 0;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < columns; ++i) {
      const int s = t + i + kMapSize * j;
      if (!IsTile(s)) continue;
      if (TileColumn(t) + i >= kMapSize && city.linkedTo[s] != t) continue;
      city.linkedTo[s] = 0;
      city.id[s] = kindWasteland;
    }
}

} // namespace

void CityRules::UpdateObjects(int t) {
  if (!IsTile(t)) return;
  auto &city = CityProperties;
  Random &arpa = *GlobalValues.arpa;
  auto &kind = city.id[t];
  auto &phase = city.phase[t];

  phase += 1;

  // Young forest grows up.
  if (kind == kindTreePlants && phase == 25) {
    kind = kindGrowingForest;
    phase = arpa.InRange(1, 10);
  }
  if (kind == kindGrowingForest && phase == 20) {
    kind = arpa.InRange(kindForest1, kindForest3);
    phase = 0;
  }

  // Construction sites, in the order of their chains: each stage tests the
  // kind and phase that the stages before it left.
  auto advance = [&](int from, int at, int to) {
    if (kind == from && phase == at) {
      kind = to;
      phase = 1;
    }
  };
  auto finish = [&](int site, int at) {
    if (kind == site && phase == at) {
      MakeRandomObject(t);
      phase = 0;
    }
  };
  // Small house (1 x 1).
  advance(kindSmallHouseSite1, 3, kindSmallHouseSite2);
  advance(kindSmallHouseSite2, 3, kindSmallHouseSite3);
  advance(kindSmallHouseSite3, 3, kindSmallHouseSite4);
  finish(kindSmallHouseSite4, 4);
  // Detached house (2 x 2); the finished site passes through 192 for this
  // call only, which MakeRandomObject turns into a house.
  advance(kindHouseSite1, 3, kindHouseSite2);
  advance(kindHouseSite2, 3, kindHouseSite3);
  advance(kindHouseSite3, 3, kindHouseSite4);
  if (kind == kindHouseSite4 && phase == 4) {
    kind = kindBigApartmentSite2;
    MakeRandomObject(t);
    phase = 0;
  }
  // Row house (3 x 2).
  advance(kindRowHouseSite1, 3, kindRowHouseSite2);
  advance(kindRowHouseSite2, 3, kindRowHouseSite3);
  advance(kindRowHouseSite3, 4, kindRowHouseSite4);
  finish(kindRowHouseSite4, 4);
  // Apartment building (3 x 2).
  advance(kindBigApartmentSite1, 4, kindBigApartmentSite2);
  advance(kindBigApartmentSite2, 4, kindBigApartmentSite3);
  advance(kindBigApartmentSite3, 5, kindBigApartmentSite4);
  finish(kindBigApartmentSite4, 4);
  // Apartment building (2 x 2).
  advance(kindApartmentSite1, 4, kindApartmentSite2);
  advance(kindApartmentSite2, 4, kindApartmentSite3);
  advance(kindApartmentSite3, 6, kindApartmentSite4);
  finish(kindApartmentSite4, 5);
  // Old-town building (2 x 2).
  advance(kindOldTownSite1, 3, kindOldTownSite2);
  advance(kindOldTownSite2, 3, kindOldTownSite3);
  advance(kindOldTownSite3, 3, kindOldTownSite4);
  if (kind == kindOldTownSite4 && phase == 4) {
    kind = arpa.InRange(kindOldTownBuilding1, kindOldTownBuilding7);
    city.residents[t] = arpa.InRange(4, 9);
    phase = 0;
    city.tyytyvaisyysExtra += 2;
  }

  // Abandoned buildings are cleared.
  if ((kind == kindAbandonedHouse || kind == kindAbandonedApartment) && phase == 8) ClearRuin(t, 2);
  if ((kind == kindAbandonedRowHouse || kind == kindAbandonedBigApartment) && phase == 8)
    ClearRuin(t, 3);

  // Ground and forest keep no phase; nothing counts past 30.
  if (kind >= 1 && kind <= 10 && phase != 0) phase = 0;
  if (phase == 30) phase = 0;

  if (kind != kindFire) return;

  // Fire: at phase 4 it burns on by chance (less often the more fire
  // stations the last census counted) and may spread to a neighbour.
  if (phase == 4) {
    const int r = arpa.InRange(1, 2 * GlobalValues.prevFrst + 10);
    if (r < 10) {
      phase = 1;
      if (GlobalValues.fires < 20 && arpa.InRange(1, 7) == 3) {
        const int target = SpreadTarget(t, arpa.InRange(1, 4));
        if (IsTile(target) && IsDestructible(city.id[target])) {
          DZone2(target);
          city.id[target] = kindFire;
          city.phase[target] = 1;
        }
      }
    }
  }
  if (phase == 5) {
    kind = kindWasteland;
    phase = 0;
  }
}

int CityRules::SpreadTarget(int t, int d) {
  return d == 1 ? t - kMapSize : d == 2 ? t - 1 : d == 3 ? t + kMapSize : t + 1;
}

void CityRules::MakeRandomObject(int t) {
  if (!IsTile(t)) return;
  auto &city = CityProperties;
  Random &arpa = *GlobalValues.arpa;
  struct Row {
    int site, low, high, fewest, most;
  };
  static constexpr Row rows[] = {
      {kindSmallHouseSite4, kindSmallHouse1, kindSmallHouse3, 2, 5},
      {kindBigApartmentSite2, kindHouse1, kindHouse10, 3, 6},
      {kindApartmentSite4, kindApartment1, kindApartment5, 46, 90},
      {kindRowHouseSite4, kindRowHouse1, kindRowHouse3, 10, 20},
      {kindBigApartmentSite4, kindBigApartment1, kindBigApartment3, 36, 60},
  };
  for (const Row &row : rows) {
    if (city.id[t] == row.site) {
      city.id[t] = arpa.InRange(row.low, row.high);
      city.residents[t] = arpa.InRange(row.fewest, row.most);
    }
  }
}
