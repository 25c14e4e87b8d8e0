// Placing and emptying a 4 x 4 building, and the road and shore shaping.
#include "simulation/CityRules.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/TileKinds.h"
#include "support/CityFixture.h"

#include <benchmark/benchmark.h>

namespace {

// A blank city of open land with the catalogue, and silent sounds.
void BlankCity() {
  static FakeSoundScope silent;
  ResetCity(7);
}

void BM_PlaceFourByFour(benchmark::State &state) {
  BlankCity();
  RecordingScreen screen;
  CityRules rules(screen);
  screen.makeID = kindSchool;
  const int a = screen.TileAtCell(10, 10);
  screen.PointAt(a);
  for (auto _ : state) {
    CityProperties.cash = 100000;
    rules.MakeObject();
    state.PauseTiming();
    benchmark::DoNotOptimize(CityProperties.id[a]);
    rules.DeleteZone(a);
    for (int dy = 0; dy < 4; ++dy)
      for (int dx = 0; dx < 4; ++dx)
        CityProperties.id[a + dx + 250 * dy] = kindLand1;
    screen.Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PlaceFourByFour);

void BM_EmptyFourByFour(benchmark::State &state) {
  BlankCity();
  RecordingScreen screen;
  CityRules rules(screen);
  const int a = screen.TileAtCell(10, 10);
  for (auto _ : state) {
    state.PauseTiming();
    for (int dy = 0; dy < 4; ++dy)
      for (int dx = 0; dx < 4; ++dx) {
        CityProperties.id[a + dx + 250 * dy] = kindBuildingPart;
        CityProperties.linkedTo[a + dx + 250 * dy] = a;
      }
    CityProperties.id[a] = kindSchool;
    CityProperties.linkedTo[a] = 0;
    screen.Clear();
    state.ResumeTiming();
    rules.DeleteZone(a + 753);
    benchmark::DoNotOptimize(CityProperties.id[a]);
  }
}
BENCHMARK(BM_EmptyFourByFour);

void BM_UpdateRoadsOverTheView(benchmark::State &state) {
  BlankCity();
  RecordingScreen screen;
  CityRules rules(screen);
  // A grid of roads over the whole view: every third row and column.
  for (int r = 0; r < 32; ++r)
    for (int c = 1; c <= 32; ++c)
      if (r % 3 == 0 || c % 3 == 0) CityProperties.id[screen.TileAtCell(c, r)] = kindRoadEW;
  for (auto _ : state) {
    rules.UpdateRoads();
    benchmark::DoNotOptimize(CityProperties.id.data());
  }
}
BENCHMARK(BM_UpdateRoadsOverTheView);

void BM_CheckLandfallWholeMap(benchmark::State &state) {
  BlankCity();
  RecordingScreen screen;
  CityRules rules(screen);
  // Water in checkered patches, so many tiles have land around them.
  for (int t = 1; t <= kTileCount; ++t)
    if ((TileColumn(t) / 5 + TileRow(t) / 5) % 2 == 0) CityProperties.id[t] = kindWater;
  for (auto _ : state) {
    rules.CheckLandfall();
    benchmark::DoNotOptimize(CityProperties.id.data());
  }
}
BENCHMARK(BM_CheckLandfallWholeMap)->Unit(benchmark::kMillisecond);

} // namespace
