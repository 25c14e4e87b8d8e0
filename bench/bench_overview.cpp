// The overview map's drawing of a densely built map: the full pass that a
// choice of view draws, and the five-second refresh when nothing changed.
// Compare both with BM_TileArraysPass of the same run.
#include "DenseCity.h"
#include "platform/Timer.h"
#include "windows/MapWin.h"
#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

MapWin *OpenDenseOverview() {
  BuildDenseCity();
  MapWin *m = mapWin();
  m->Timer1->SetMode(0); // ticks come from the benchmark only
  return m;
}

void CloseOverview() {
  mapWin()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_OverviewFullPass(benchmark::State &state) {
  MapWin *m = OpenDenseOverview();
  for (auto _ : state) {
    m->valinta_Action(0);
    benchmark::DoNotOptimize(m->drawing.picture()->image().constBits());
  }
  CloseOverview();
}
BENCHMARK(BM_OverviewFullPass)->Unit(benchmark::kMicrosecond);

void BM_OverviewTick(benchmark::State &state) {
  MapWin *m = OpenDenseOverview();
  m->Timer1_Action(); // the first tick draws every tile
  for (auto _ : state) {
    m->Timer1_Action();
    benchmark::DoNotOptimize(m->drawing.SquaresFilled());
  }
  if (m->drawing.SquaresFilled() != 0) state.SkipWithError("the tick drew squares");
  CloseOverview();
}
BENCHMARK(BM_OverviewTick)->Unit(benchmark::kMicrosecond);

} // namespace
