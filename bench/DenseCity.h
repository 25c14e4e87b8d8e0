#pragma once
// A densely built city for the benchmarks that walk the whole map.
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/TileKinds.h"
#include "support/CityFixture.h"

// A building with its residents.
inline void PutDenseBuilding(int a, int k, int residents) {
  PutBuilding(a, k);
  CityProperties.residents[a] = residents;
}

// Every tile built on: blocks of four rows, a road row between them; in each
// block 4 x 4 services and industry, then 2 x 2 houses and apartment
// buildings, parks and parking. Hospitals and police stations keep accidents
// off, a paper mill keeps the forests still and a high modifier keeps the
// contentment up, so that every census meets the same city.
inline void BuildDenseCity() {
  ResetGlobalValues(1u);
  CityProperties = CityPropertiesData{};
  CityProperties.cash = 1500;
  CityProperties.tyytyvaisyys = 80;
  CityProperties.tyytyvaisyysExtra = 100000;
  CityProperties.specialsAvailable = 9;

  const int services[] = {kindHospital, kindPoliceStation, kindFireStation,  kindSchool,
                          kindLibrary,  kindPaperMill,     kindNuclearPlant, kindSwimmingHall};
  int n = 0;
  for (int row = 0; row + 4 < kMapSize; row += 5) {
    for (int col = 0; col < kMapSize; ++col)
      CityProperties.id[TileIndex(col, row + 4)] = kindRoadEW;
    int col = 0;
    for (int s = 0; s < 2; ++s, col += 4)
      PutDenseBuilding(TileIndex(col, row), services[n++ % 8], 0);
    for (; col + 2 <= kMapSize; col += 2) {
      const int pick = (col / 2) % 5;
      for (int half = 0; half < 4; half += 2) {
        const int a = TileIndex(col, row + half);
        if (pick < 3)
          PutDenseBuilding(a, kindHouse1 + pick, 4);
        else if (pick == 3)
          PutDenseBuilding(a, kindApartment1, 60);
        else {
          CityProperties.id[a] = kindParkingLot1;
          CityProperties.id[a + 1] = kindForest2;
          CityProperties.id[a + kMapSize] = kindBridgeEW;
          CityProperties.id[a + kMapSize + 1] = kindLandBushes;
        }
      }
    }
  }
  GlobalValues.prevH = GlobalValues.prevP = 1;
  GlobalValues.papermill = true;
}
