// The map view's refresh: the choice of every cell's picture from the map
// (UpdateSprites) and the frame of all sprites, which an unchanged view keeps,
// then the composition of a frame after the cursor moved and after a scroll
// (every cell sprite changed), beside a plain copy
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

// Every cell sprite as the view refresh leaves it at one view origin.
struct CellState {
  int x, y, priority;
  Picture image;
};
std::vector<CellState> CellStates(const GameWindow *w) {
  std::vector<CellState> states;
  for (int i = 1; i <= 1024; ++i)
    states.push_back({w->ruutu[i]->X, w->ruutu[i]->Y, w->ruutu[i]->Priority, w->ruutu[i]->Image});
  return states;
}

void BM_FrameAfterScroll(benchmark::State &state) {
  GameWindow *w = OpenGameWindow();
  w->updateSS->SetMode(0);
  w->theTimer->SetMode(0);
  BuildUpTheView(w);
  // The densely built view and the same view one column further east: every
  // cell sprite changes between the two.
  w->UpdateSprites();
  const std::vector<CellState> here = CellStates(w);
  w->SetViewOrigin(w->xposition + 1, w->yposition);
  w->UpdateSprites();
  const std::vector<CellState> east = CellStates(w);
  bool atEast = true;
  for (auto _ : state) {
    atEast = !atEast;
    const std::vector<CellState> &view = atEast ? east : here;
    for (int i = 1; i <= 1024; ++i) {
      const CellState &c = view[static_cast<std::size_t>(i - 1)];
      Sprite &s = *w->ruutu[i];
      s.X = c.x;
      s.Y = c.y;
      s.Priority = c.priority;
      s.Image = c.image;
    }
    w->ss1->Update();
    benchmark::DoNotOptimize(w->ss1->Frame().constBits());
  }
  CloseGameWindow();
}
BENCHMARK(BM_FrameAfterScroll)->Unit(benchmark::kMicrosecond);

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
