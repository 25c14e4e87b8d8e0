// The census against a bare pass over the map, and saving and loading a full
// map. Compare BM_CountAllDense with BM_TileArraysPass of the same run.
#include "DenseCity.h"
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
