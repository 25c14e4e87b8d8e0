/*
 * Tests FXClass, which shows short explosion effects in ten sprites on a SpriteSurface and runs
 * them with a timer. Add places a free sprite 44 pixels above the given point, shows the first
 * frame, plays the puf sound and puts the timer in mode 2. Each Update moves the frames on until
 * the blank image, and the timer goes back to mode 0 one tick after all the sprites are blank. The
 * slots are taken in turn, and count wraps to 0 after ten.
 */
#include "screen/FXClass.h"
#include "assets/Assets.h"
#include "platform/SpriteSurface.h"
#include "platform/Timer.h"
#include "support/FakeSound.h"
#include <gtest/gtest.h>

class Effects : public ::testing::Test {
protected:
  void SetUp() override {
    ReleaseAssets(); // puf gets a silent backend
    fx.Init();
  }
  // Counts how many times the fake sound behind puf was played.
  int PufPlays() { return FakeOf(puf()).plays; }

  FakeSoundScope sounds;
  SpriteSurface ss;
  Timer playFX{nullptr, QStringLiteral("playFX"), 0, 150};
  FXClass fx{ss, playFX};
};

TEST_F(Effects, TenBlankSpritesAtTheEffectsPriority) {
  ASSERT_EQ(ss.SpriteCount(), 10);
  for (const SpriteRef &s : fx.fxs) {
    EXPECT_EQ(s->Image, tyhja());
    EXPECT_EQ(s->X, -50);
    EXPECT_EQ(s->Y, -50);
    EXPECT_EQ(s->Priority, 5000);
  }
  EXPECT_EQ(fx.fx1p[2], boom_1x1_3());
  EXPECT_EQ(playFX.Mode(), 0);
}

TEST_F(Effects, ThreeFramesThenBlankAndTheTimerStops) {
  fx.Add(100, 200, 1);
  const SpriteRef s = fx.fxs[0];
  EXPECT_EQ(s->X, 100);
  // 200 minus 44 gives 156.
  EXPECT_EQ(s->Y, 156); // 44 above the position
  EXPECT_EQ(s->Image, boom_1x1_1());
  EXPECT_EQ(PufPlays(), 1);
  EXPECT_EQ(playFX.Mode(), 2);

  fx.Update();
  EXPECT_EQ(s->Image, boom_1x1_2());
  fx.Update();
  EXPECT_EQ(s->Image, boom_1x1_3());
  fx.Update();
  EXPECT_EQ(s->Image, tyhja());
  EXPECT_EQ(fx.fxt[0], 0);
  EXPECT_EQ(s->Y, 156) << "a freed sprite stays where it was";
  EXPECT_EQ(playFX.Mode(), 2) << "one more tick before the timer stops";
  fx.Update();
  EXPECT_EQ(playFX.Mode(), 0);

  fx.Add(0, 0, 1); // a later effect starts the timer again
  EXPECT_EQ(playFX.Mode(), 2);
  EXPECT_EQ(fx.fxs[1]->Image, boom_1x1_1());
}

TEST_F(Effects, TheEleventhEffectTakesSlotZeroAgainFromItsFrame) {
  fx.Add(10, 100, 1);
  fx.Update(); // slot 0 now shows its second frame
  for (int n = 1; n <= 9; ++n)
    fx.Add(10 * n, 100, 1);
  // Ten Adds, one before the loop and nine in it, bring count back round to 0.
  EXPECT_EQ(fx.count, 0);
  fx.Add(500, 300, 1); // the eleventh
  EXPECT_EQ(fx.count, 1);
  EXPECT_EQ(fx.fxs[0]->X, 500);
  // 300 minus 44 gives 256.
  EXPECT_EQ(fx.fxs[0]->Y, 256);
  EXPECT_EQ(fx.fxs[0]->Image, boom_1x1_2()) << "the slot's frame counter is kept";
  EXPECT_EQ(PufPlays(), 11);
  fx.Update();
  EXPECT_EQ(fx.fxs[0]->Image, boom_1x1_3());
  fx.Update();
  EXPECT_EQ(fx.fxs[0]->Image, tyhja()) << "ends sooner than a fresh effect";
  // Slot 1 was added after the first Update, so two more Updates bring it only to its third frame.
  EXPECT_EQ(fx.fxs[1]->Image, boom_1x1_3());
}
