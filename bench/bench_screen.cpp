// The map view's refresh: the choice of every cell's picture from the map
// (UpdateSprites) and the frame of all sprites, which an unchanged view keeps,
// then the composition of a frame after the cursor moved, beside a plain copy
// of a frame-sized image for scale.
#include "platform/Random.h"
#include "platform/Timer.h"
#include "screen/GameWindow.h"
#include "screen/ViewGeometry.h"
#include "state/Catalogue.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include <QCoreApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <utility>
#include <vector>

namespace {

GameWindow *OpenGameWindow() {
  static bool filled = false;
  if (!filled) {
    FillKindCatalogue(GlobalValues);
    FillMessageTable(GlobalValues);
    filled = true;
  }
  GlobalValues.gameLanguage = QStringLiteral("English");
  GlobalValues.thespeed = 5000;
  GlobalValues.gameMusic = false;
  GlobalValues.simpleView = false;
  GlobalValues.arpa = std::make_shared<Random>(99);
  return Window1();
}

void CloseGameWindow() {
  CloseWindow1();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every tile of the view holds a tall building, kinds taken in turn.
void BuildUpTheView(GameWindow *w) {
  std::vector<int> tall;
  for (int k = 1; k <= 200; ++k) {
    const Picture &p = GlobalValues.kuva[k];
    if (p && p->Height() > 26) tall.push_back(k);
  }
  if (tall.empty()) return;
  for (int i = 1; i <= 1024; ++i)
    if (int t = TileOfCell(i, w->xposition, w->yposition))
      CityProperties.id[t] = tall[static_cast<std::size_t>(i) % tall.size()];
}

void BM_ViewRefresh(benchmark::State &state) {
  GameWindow *w = OpenGameWindow();
  w->updateSS->SetMode(0);
  w->theTimer->SetMode(0);
  if (state.range(0) == 1) BuildUpTheView(w);
  for (auto _ : state) {
    w->UpdateSprites();
    w->ss1->Update();
    benchmark::DoNotOptimize(w->ss1->Frame().constBits());
  }
  state.SetLabel(state.range(0) == 1 ? "densely built view" : "start view");
  CloseGameWindow();
}
BENCHMARK(BM_ViewRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FrameAfterCursorMove(benchmark::State &state) {
  GameWindow *w = OpenGameWindow();
  w->updateSS->SetMode(0);
  w->theTimer->SetMode(0);
  BuildUpTheView(w);
  w->UpdateSprites();
  for (auto _ : state) {
    w->valintasprite->X ^= 52; // one cell to the side and back
    w->ss1->Update();
    benchmark::DoNotOptimize(w->ss1->Frame().constBits());
  }
  CloseGameWindow();
}
BENCHMARK(BM_FrameAfterCursorMove)->Unit(benchmark::kMicrosecond);

void BM_FrameCopy(benchmark::State &state) {
  QImage frame(640, 480, QImage::Format_ARGB32_Premultiplied);
  frame.fill(Qt::darkGreen);
  for (auto _ : state) {
    QImage copy = frame.copy();
    benchmark::DoNotOptimize(copy.constBits());
  }
}
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMicrosecond);

} // namespace
