/*
 * Steps explosion sprites on a shared timer. Add writes an effect into slot count and sets the
 * timer repeating. Each Update tick advances every active slot through fx1p, blanks the slot after
 * its third frame, and stops the timer once no slot is active. Add uses the sprites that Init
 * makes.
 */
#include "screen/FXClass.h"

#include "assets/Assets.h"
#include "platform/Timer.h"

void FXClass::Init() {
  for (i = 0; i <= 9; ++i) {
    fxs[i] = surface_.NewSprite(tyhja(), -50, -50);
    fxs[i]->Group = 0;
    fxs[i]->Priority = 5000;
  }
  fx1p[0] = boom_1x1_1();
  fx1p[1] = boom_1x1_2();
  fx1p[2] = boom_1x1_3();
}

void FXClass::Add(int x, int y, int type) {
  fxt[count] = type;
  Sprite &sprite = *fxs[count];
  sprite.X = x;
  sprite.Y = y;
  if (type == 1) {
    // A slot still running continues from its frame.
    sprite.Image = fx1p[fxtime[count]];
    Play(puf());
    sprite.Y = y - 44;
  }
  timer_.SetMode(2);
  // After slot 9 the ring wraps to 0, so an eleventh Add reuses the first slot.
  count = (count + 1) % 10;
}

void FXClass::Update() {
  effectsOn = false;
  for (i = 0; i <= 9; ++i) {
    if (fxt[i] == 0) continue;
    effectsOn = true;
    if (fxt[i] == 1) {
      ++fxtime[i];
      if (fxtime[i] == 3) {
        fxtime[i] = 0;
        fxt[i] = 0;
        fxs[i]->Image = tyhja();
      } else {
        fxs[i]->Image = fx1p[fxtime[i]];
      }
    }
  }
  if (!effectsOn) timer_.SetMode(0);
}
