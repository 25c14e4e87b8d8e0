#include "simulation/CityRules.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/TileKinds.h"

namespace {

// Only plots between these indices look for a road: the 5 x 5 square around
// them then stays inside the tile arrays.
constexpr int kFirstRoadTested = 503;
constexpr int kLastRoadTested = 61999;

// A footprint of `columns` x `rows` tiles anchored at t lies wholly on the map:
// it neither runs past the row's east end into the next row nor off the
// bottom of the map.
bool FitsOnMap(int t, int columns, int rows) {
  return IsTile(t) && TileColumn(t) + columns <= kMapSize && TileRow(t) + rows <= kMapSize;
}

// Every tile of the columns x rows footprint anchored at t, but t itself, has
// kind `plot` (tested east first, then the row below, stopping at the first
// miss). The footprint must lie on the map.
bool IsPlotBlock(int t, int plot, int columns, int rows) {
  if (!FitsOnMap(t, columns, rows)) return false;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) {
      if (i == 0 && j == 0) continue;
      if (CityProperties.id[t + i + kMapSize * j] != plot) return false;
    }
  return true;
}

// Writes a construction site of `kind` at phase 1 over the columns x 2
// footprint anchored at t; the other tiles become parts linked to t.
void StartSite(int t, int kind, int columns) {
  auto &city = CityProperties;
  city.id[t] = kind;
  city.linkedTo[t] = 0;
  city.phase[t] = 1;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < columns; ++i) {
      if (i == 0 && j == 0) continue;
      const int s = t + i + kMapSize * j;
      city.id[s] = kindBuildingPart;
      city.linkedTo[s] = t;
    }
}

// How one plot kind grows in blocks.
struct GrowthRule {
  int plot;                          // the connected plot kind of the block
  int threshold;                     // a block grows only above this contentment
  int site2x2;                       // the site of a 2 x 2 block
  int site3x2;                       // the site of a 3 x 2 block, 0 when the plot has none
  bool (*choosesWide)(Random &arpa); // the draw that picks the 3 x 2 site
};

// Grows the block anchored at t; false when t anchors no block.
bool GrowBlock(int t, const GrowthRule &rule) {
  if (!IsPlotBlock(t, rule.plot, 2, 2)) return false;
  Random &arpa = *GlobalValues.arpa;
  const int contentment = CityProperties.tyytyvaisyys;
  const int d = arpa.InRange(1, 1000);
  if (d < 8 * contentment && contentment > rule.threshold) {
    if (rule.site3x2 != 0 && IsPlotBlock(t, rule.plot, 3, 2) && rule.choosesWide(arpa))
      StartSite(t, rule.site3x2, 3);
    else
      StartSite(t, rule.site2x2, 2);
  }
  return true;
}

// A lone high-density or old-town plot may become a parking lot.
void MakeParkingLot(int t) {
  CityProperties.id[t] = GlobalValues.arpa->InRange(kindParkingLot1, kindParkingLot5);
}

} // namespace

void CityRules::CheckRoadConnection(int t) {
  if (t < kFirstRoadTested || t > kLastRoadTested) return;
  auto &id = CityProperties.id;
  bool connected = false;
  for (int r = -2; r <= 2 && !connected; ++r)
    for (int c = -2; c <= 2; ++c) {
      if (r == 0 && c == 0) continue;
      if (IsRoad(id[t + kMapSize * r + c])) {
        connected = true;
        break;
      }
    }

  if (id[t] == kindHousePlot && connected) id[t] = kindHousePlotConnected;
  if (id[t] == kindHousePlotConnected && !connected) id[t] = kindHousePlot;
  if (id[t] == kindApartmentPlot && connected) id[t] = kindApartmentPlotConnected;
  if (id[t] == kindApartmentPlotConnected && !connected) id[t] = kindApartmentPlot;
  if (id[t] == kindOldTownPlot && connected) id[t] = kindOldTownPlotConnected;
  if (id[t] == kindOldTownPlotConnected && !connected) id[t] = kindOldTownPlot;
}

void CityRules::CheckFreeZones(int t) {
  static constexpr GrowthRule rule{kindHousePlotConnected, 30, kindHouseSite1, kindRowHouseSite1,
                                   [](Random &arpa) { return arpa.InRange(1, 3) == 2; }};
  if (!IsTile(t) || GrowBlock(t, rule)) return;
  const int contentment = CityProperties.tyytyvaisyys;
  if (GlobalValues.arpa->InRange(1, 400) < contentment && contentment > 20) {
    CityProperties.id[t] = kindSmallHouseSite1;
    CityProperties.phase[t] = 1;
  }
}

void CityRules::CheckFreeZones2(int t) {
  static constexpr GrowthRule rule{kindApartmentPlotConnected, 40, kindApartmentSite1,
                                   kindBigApartmentSite1,
                                   [](Random &arpa) { return arpa.InRange(1, 5) <= 2; }};
  if (!IsTile(t) || GrowBlock(t, rule)) return;
  if (GlobalValues.arpa->InRange(1, 100) < 4 && CityProperties.tyytyvaisyys > 40) MakeParkingLot(t);
}

void CityRules::CheckFreeZones3(int t) {
  static constexpr GrowthRule rule{kindOldTownPlotConnected, 40, kindOldTownSite1, 0, nullptr};
  if (!IsTile(t) || GrowBlock(t, rule)) return;
  if (GlobalValues.arpa->InRange(1, 50) == 20 && CityProperties.tyytyvaisyys > 40)
    MakeParkingLot(t);
}

void CityRules::Abandon(int t) {
  if (!IsTile(t)) return;
  auto &city = CityProperties;
  struct Row {
    int low, high, becomes, modifier, cash;
  };
  static constexpr Row rows[] = {
      {kindHouse1, kindHouse10, kindAbandonedHouse, -2, -40},
      {kindOldTownBuilding1, kindOldTownBuilding7, kindAbandonedHouse, -1, -40},
      {kindRowHouse1, kindRowHouse3, kindAbandonedRowHouse, -3, -60},
      {kindBigApartment1, kindBigApartment3, kindAbandonedBigApartment, -4, -100},
      {kindApartment1, kindApartment5, kindAbandonedApartment, -4, -80},
  };
  for (const Row &row : rows) {
    const int k = city.id[t];
    if (k >= row.low && k <= row.high) {
      city.id[t] = row.becomes;
      city.tyytyvaisyysExtra += row.modifier;
      city.cash += row.cash;
    }
  }
  city.residents[t] = 0;
  city.phase[t] = 1;
}
