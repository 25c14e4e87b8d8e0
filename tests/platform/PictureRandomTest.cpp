/*
 * Tests Picture, Graphics and Random. A new Picture is opaque white. keyed() gives a copy in which
 * pure white has alpha 0, rebuilt after drawing, and DrawPicture uses it only when Transparent is
 * set. Random draws in an inclusive range given in either order, serving any scripted values
 * first, clamped into the range.
 */
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include <gtest/gtest.h>
#include <set>

TEST(Picture, NewPictureIsOpaqueWhiteOfTheSize) {
  Picture p = NewPicture(7, 3);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Width(), 7);
  EXPECT_EQ(p->Height(), 3);
  EXPECT_FALSE(p->Transparent);
  EXPECT_EQ(p->image().pixel(6, 2), qRgba(255, 255, 255, 255));
}

TEST(Picture, KeyedCopyDropsOnlyPureWhiteAndFollowsDrawing) {
  Picture p = NewPicture(3, 1);
  Graphics g(p);
  // Red 254 is one step off white, so it must not be keyed out.
  g.ForeColor = QColor(254, 255, 255);
  g.FillRect(1, 0, 1, 1);
  const QImage &k = p->keyed();
  EXPECT_EQ(qAlpha(k.pixel(0, 0)), 0);   // pure white keyed out
  EXPECT_EQ(qAlpha(k.pixel(1, 0)), 255); // almost white stays
  // Drawing into the picture makes a new keyed copy.
  g.ForeColor = Qt::black;
  g.FillRect(0, 0, 1, 1);
  // Drawing after the first keyed() call gives a rebuilt copy with the black pixel opaque.
  EXPECT_EQ(p->keyed().pixel(0, 0), qRgba(0, 0, 0, 255));
}

TEST(Picture, IdentityIsThePointer) {
  Picture a = NewPicture(2, 2), b = NewPicture(2, 2);
  Picture a2 = a;
  EXPECT_EQ(a, a2);
  // Equal content is not enough, because identity is the pointer.
  EXPECT_NE(a, b); // same content, different pictures
}

TEST(Graphics, TransparentPictureDrawsWithoutItsWhite) {
  Picture src = NewPicture(2, 1);
  Graphics(src).SetPixel(1, 0, Qt::black);
  for (bool transparent : {false, true}) {
    src->Transparent = transparent;
    Picture dst = NewPicture(2, 1);
    Graphics g(dst);
    g.ForeColor = Qt::red;
    g.FillRect(0, 0, 2, 1);
    g.DrawPicture(src, 0, 0);
    // An opaque draw copies the source's white over the red; a transparent draw lets the red show
    // through.
    EXPECT_EQ(g.Pixel(0, 0), transparent ? QColor(Qt::red) : QColor(Qt::white)) << transparent;
    EXPECT_EQ(g.Pixel(1, 0), QColor(Qt::black));
  }
}

TEST(Random, InRangeReachesBothEndsAndNothingElse) {
  struct Case {
    int low, high;
  } cases[] = {{1, 20}, {0, 5}, {-3, 3}, {7, 7}, {5, 2}};
  Random r(12345);
  for (const auto &c : cases) {
    const int lo = std::min(c.low, c.high), hi = std::max(c.low, c.high);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      int v = r.InRange(c.low, c.high);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      seen.insert(v);
    }
    // Every value in the range must appear, such as 7 values for -3..3.
    EXPECT_EQ(static_cast<int>(seen.size()), hi - lo + 1) << c.low << ".." << c.high;
  }
}

TEST(Random, ScriptedDrawsComeFirstClampedThenTheGenerator) {
  Random r(1);
  r.Script({10, 99, -5});
  EXPECT_EQ(r.InRange(1, 20), 10);
  // The scripted 99 is clamped to 50, and the -5 below becomes 0.
  EXPECT_EQ(r.InRange(1, 50), 50);
  EXPECT_EQ(r.InRange(0, 5), 0);
  EXPECT_EQ(r.ScriptedLeft(), 0u);
  // The same seed gives the same sequence.
  Random a(42), b(42);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(a.InRange(0, 1000), b.InRange(0, 1000));
}
