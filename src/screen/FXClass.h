#pragma once
#include "platform/Picture.h"
#include "platform/SpriteSurface.h"
#include <array>

class Timer;

// The explosions on the map: a ring of ten effect sprites on the map surface,
// each showing three frames, one per tick of the effects timer, then blank.
class FXClass {
public:
  // The surface the effect sprites live on and the timer that steps them
  // (the game window's `ss1` and `playFX`).
  FXClass(SpriteSurface &surface, Timer &timer) : surface_(surface), timer_(timer) {}

  // Makes the ten sprites (blank, at (-50, -50), priority 5000) and loads the frames.
  void Init();
  // Starts an effect of the type (1, an explosion) at (x, y) of the surface in
  // the next slot of the ring, whether or not that slot still runs.
  void Add(int x, int y, int type);
  // One tick: every running effect shows its next frame; after the third it
  // turns blank and frees its slot. A tick that finds no slot in use stops the timer.
  void Update();
  // Nothing to clear: the ring is reused.
  void Clear() {}

  std::array<Picture, 3> fx1p{};
  std::array<int, 10> fxtime{};
  std::array<SpriteRef, 10> fxs{};
  std::array<int, 10> fxt{};
  int count = 0;
  int i = 0;
  bool effectsOn = false;

private:
  SpriteSurface &surface_;
  Timer &timer_;
};
