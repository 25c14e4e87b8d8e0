// The census against a bare pass over the map, and saving and loading a full
// map. Compare BM_CountAllDense with BM_TileArraysPass of the same run.
#include "simulation/CityRules.h"
#include "simulation/SavedCity.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/TileKinds.h"
#include "support/CityFixture.h"
#include "support/FakeDialogs.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A building with its residents.
void Put(int a, int k, int residents) {
  PutBuilding(a, k);
  CityProperties.residents[a] = residents;
}

// Every tile built on: blocks of four rows, a road row between them; in each
// block 4 x 4 services and industry, then 2 x 2 houses and apartment
// buildings, parks and parking. Hospitals and police stations keep accidents
// off, a paper mill keeps the forests still and a high modifier keeps the
// contentment up, so that every census meets the same city.
void BuildDenseCity() {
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
      Put(TileIndex(col, row), services[n++ % 8], 0);
    for (; col + 2 <= kMapSize; col += 2) {
      const int pick = (col / 2) % 5;
      for (int half = 0; half < 4; half += 2) {
        const int a = TileIndex(col, row + half);
        if (pick < 3)
          Put(a, kindHouse1 + pick, 4);
        else if (pick == 3)
          Put(a, kindApartment1, 60);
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

void BM_TileArraysPass(benchmark::State &state) {
  BuildDenseCity();
  for (auto _ : state) {
    long long sum = 0;
    for (int t = 1; t <= kTileCount; ++t)
      sum += CityProperties.id[t] + CityProperties.linkedTo[t] + CityProperties.phase[t] +
             CityProperties.residents[t];
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_TileArraysPass);

void BM_CountAllDense(benchmark::State &state) {
  BuildDenseCity();
  RecordingScreen screen;
  CityRules rules(screen);
  for (auto _ : state)
    rules.CountAll();
  state.counters["population"] = CityProperties.population;
}
BENCHMARK(BM_CountAllDense);

// The dense city with its rules, and dialogs that answer with a file in a
// temporary folder.
struct DenseCityFile {
  DenseCityFile() { BuildDenseCity(); }
  QTemporaryDir dir;
  const QString path = dir.filePath("dense.jvs");
  FakeDialogs dialogs;
  RecordingScreen screen;
  CityRules rules{screen};
};

void BM_SaveCity(benchmark::State &state) {
  DenseCityFile city;
  for (auto _ : state) {
    city.dialogs.saveAnswers.push_back(city.path);
    city.rules.SaveCity();
  }
  if (!city.dialogs.messages.isEmpty()) state.SkipWithError("the save failed");
}
BENCHMARK(BM_SaveCity)->Unit(benchmark::kMillisecond);

void BM_LoadCity(benchmark::State &state) {
  DenseCityFile city;
  city.dialogs.saveAnswers.push_back(city.path);
  city.rules.SaveCity();
  for (auto _ : state) {
    city.dialogs.openAnswers.push_back(city.path);
    city.rules.LoadCity();
  }
  if (!city.dialogs.messages.isEmpty()) state.SkipWithError("the load failed");
}
BENCHMARK(BM_LoadCity)->Unit(benchmark::kMillisecond);

// The pure codec alone, without the file.
void BM_EncodeSavedCity(benchmark::State &state) {
  BuildDenseCity();
  for (auto _ : state)
    benchmark::DoNotOptimize(SavedCity::Encode(CityProperties));
}
BENCHMARK(BM_EncodeSavedCity)->Unit(benchmark::kMillisecond);

void BM_DecodeSavedCity(benchmark::State &state) {
  BuildDenseCity();
  const QByteArray text = SavedCity::Encode(CityProperties);
  auto city = std::make_unique<CityPropertiesData>();
  for (auto _ : state)
    benchmark::DoNotOptimize(SavedCity::Decode(text, *city));
}
BENCHMARK(BM_DecodeSavedCity)->Unit(benchmark::kMillisecond);

} // namespace
