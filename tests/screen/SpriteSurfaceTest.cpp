#include "platform/SpriteSurface.h"
#include <QCoreApplication>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {
Picture Solid(int w, int h, QRgb colour) {
  Picture p = NewPicture(w, h);
  p->EditImage().fill(colour);
  return p;
}
const QRgb kRed = qRgb(200, 0, 0), kBlue = qRgb(0, 0, 200), kGreen = qRgb(0, 150, 0);
QRgb At(const SpriteSurface &s, int x, int y) {
  return s.Frame().pixel(x, y) | 0xff000000;
}
} // namespace

TEST(SpriteSurface, DrawsByPriorityThenCreationOrder) {
  SpriteSurface ss;
  SpriteRef blue = ss.NewSprite(Solid(20, 20, kBlue), 0, 0);
  SpriteRef red = ss.NewSprite(Solid(20, 20, kRed), 10, 0);
  SpriteRef green = ss.NewSprite(Solid(20, 20, kGreen), 5, 10);
  blue->Priority = 7;
  red->Priority = 5;
  green->Priority = 5;
  ss.Update();
  EXPECT_EQ(At(ss, 15, 5), kBlue);   // higher priority over the earlier-made red
  EXPECT_EQ(At(ss, 20, 15), kGreen); // equal priority: the later-made on top
  EXPECT_EQ(At(ss, 8, 25), kGreen);

  red->Priority = 8;
  ss.Update();
  EXPECT_EQ(At(ss, 15, 5), kRed);
  EXPECT_EQ(At(ss, 20, 15), kRed);
}

TEST(SpriteSurface, WhiteIsNeverDrawnAndOnlyUpdateMakesAFrame) {
  SpriteSurface ss;
  SpriteRef under = ss.NewSprite(Solid(30, 30, kBlue), 0, 0);
  Picture framePic = Solid(30, 30, qRgb(255, 255, 255));
  framePic->EditImage().setPixel(3, 3, kRed);
  framePic->EditImage().setPixel(4, 4, qRgb(254, 255, 255)); // almost white is drawn
  SpriteRef over = ss.NewSprite(framePic, 0, 0);
  over->Priority = 9999;
  EXPECT_EQ(At(ss, 3, 3), qRgb(0, 0, 0)) << "nothing shows before the first frame";
  ss.Update();
  EXPECT_EQ(At(ss, 10, 10), kBlue);
  EXPECT_EQ(At(ss, 3, 3), kRed);
  EXPECT_EQ(At(ss, 4, 4), qRgb(254, 255, 255));
  EXPECT_EQ(over->Image, framePic); // the very object

  // Moves and picture changes wait for the next frame.
  under->X = 100;
  over->Image = Solid(30, 30, kGreen);
  EXPECT_EQ(At(ss, 10, 10), kBlue);
  ss.Update();
  EXPECT_EQ(At(ss, 10, 10), kGreen);
  EXPECT_EQ(At(ss, 110, 10), kBlue);
}

TEST(SpriteSurface, AFrameFollowsEveryChangeSinceTheLast) {
  SpriteSurface ss;
  Picture pic = Solid(20, 20, kRed);
  SpriteRef sprite = ss.NewSprite(pic, 0, 0);
  ss.Update();
  ss.Update(); // nothing changed
  EXPECT_EQ(At(ss, 5, 5), kRed);

  pic->EditImage().fill(kBlue); // the same picture object, drawn on
  ss.Update();
  EXPECT_EQ(At(ss, 5, 5), kBlue);

  SpriteRef later = ss.NewSprite(Solid(20, 20, kGreen), 0, 0);
  ss.Update();
  EXPECT_EQ(At(ss, 5, 5), kGreen);
  later->X = 640; // off the surface: what was under it shows again
  ss.Update();
  EXPECT_EQ(At(ss, 5, 5), kBlue);
  sprite->Priority = -1;
  later->X = 10;
  ss.Update();
  EXPECT_EQ(At(ss, 5, 5), kBlue);
  EXPECT_EQ(At(ss, 15, 5), kGreen);
}

TEST(SpriteSurface, SpritesOutsideTheSurfaceAreClipped) {
  SpriteSurface ss;
  ss.NewSprite(Solid(52, 26, kRed), -40, -20);   // partly above and left
  ss.NewSprite(Solid(52, 26, kBlue), 620, 470);  // partly below and right
  ss.NewSprite(Solid(52, 26, kGreen), -500, 41); // wholly outside
  ss.NewSprite(nullptr, 0, 0);                   // no picture: nothing
  ss.Update();
  EXPECT_EQ(At(ss, 0, 0), kRed);
  EXPECT_EQ(At(ss, 11, 5), kRed);
  EXPECT_EQ(At(ss, 12, 6), qRgb(0, 0, 0));
  EXPECT_EQ(At(ss, 639, 479), kBlue);
  EXPECT_EQ(ss.Frame().size(), QSize(640, 480));
}

TEST(SpriteSurface, WheelTurnsArriveInWholeNotches) {
  SpriteSurface ss;
  std::vector<std::pair<int, int>> turns;
  ss.MouseWheel = [&](int, int, int dx, int dy) { turns.emplace_back(dx, dy); };
  auto wheel = [&](int ax, int ay) {
    QWheelEvent e(QPointF(10, 10), QPointF(10, 10), {}, QPoint(ax, ay), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&ss, &e);
  };
  wheel(0, -120); // towards the player: down
  wheel(120, 0);
  wheel(0, 60);
  wheel(0, 60); // two halves make a notch up
  ASSERT_EQ(turns.size(), 4u);
  EXPECT_EQ(turns[0], std::make_pair(0, 1));
  EXPECT_EQ(turns[1], std::make_pair(-1, 0));
  EXPECT_EQ(turns[2], std::make_pair(0, 0));
  EXPECT_EQ(turns[3], std::make_pair(0, -1));
}

namespace {
// The frame of every sprite drawn whole, one after another, by the painter.
QImage FullComposition(std::vector<SpriteRef> sprites) {
  QImage frame(SpriteSurface::kWidth, SpriteSurface::kHeight, QImage::Format_ARGB32_Premultiplied);
  frame.fill(Qt::black);
  std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRef &a, const SpriteRef &b) {
    return a->Priority < b->Priority;
  });
  QPainter p(&frame);
  for (const SpriteRef &s : sprites)
    if (s->Image && !s->Image->image().isNull()) p.drawImage(s->X, s->Y, s->Image->keyed());
  return frame;
}

// A picture of random colours: opaque, keyed-out white and partly
// transparent pixels in blocks.
Picture Patchwork(std::mt19937 &random, int w, int h) {
  Picture p = NewPicture(w, h);
  QImage &img = p->EditImage();
  std::uniform_int_distribution<int> channel(0, 254);
  for (int by = 0; by < h; by += 7)
    for (int bx = 0; bx < w; bx += 5) {
      const int kind = channel(random) % 4;
      const QColor c = kind == 0   ? QColor(Qt::white)
                       : kind == 1 ? QColor(channel(random), channel(random), channel(random),
                                            1 + channel(random))
                                   : QColor(channel(random), channel(random), channel(random));
      for (int y = by; y < std::min(h, by + 7); ++y)
        for (int x = bx; x < std::min(w, bx + 5); ++x)
          img.setPixelColor(x, y, c);
    }
  return p;
}
} // namespace

// The surface composes again only what changed; the frame must be the one a
// composition of every sprite gives, whatever changed in between.
TEST(SpriteSurface, EveryFrameIsTheFullComposition) {
  std::mt19937 random(2024);
  auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  std::vector<Picture> pictures;
  for (int i = 0; i < 8; ++i)
    pictures.push_back(Patchwork(random, in(1, 120), in(1, 90)));
  pictures.push_back(Patchwork(random, 700, 540)); // wider than the surface
  pictures.push_back(nullptr);

  SpriteSurface ss;
  std::vector<SpriteRef> sprites;
  auto add = [&] {
    const Picture &pic = pictures[static_cast<std::size_t>(in(0, 8))];
    sprites.push_back(ss.NewSprite(pic, in(-150, 700), in(-120, 520)));
    sprites.back()->Priority = in(0, 6); // many ties
  };
  for (int i = 0; i < 60; ++i)
    add();

  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    const int changes = round % 50 == 49 ? 60 : in(0, 4); // now and then most of them
    for (int c = 0; c < changes; ++c) {
      Sprite &s = *sprites[static_cast<std::size_t>(in(0, static_cast<int>(sprites.size()) - 1))];
      switch (in(0, 6)) {
      case 0: // a small move, as the cursor makes
        s.X += in(-52, 52);
        s.Y += in(-26, 26);
        break;
      case 1:
        s.X = in(-150, 700);
        s.Y = in(-120, 520);
        break;
      case 2:
        s.Image = pictures[static_cast<std::size_t>(in(0, 9))];
        break;
      case 3:
        s.Priority = in(0, 6);
        break;
      case 4: // the same picture object drawn on
        pictures[static_cast<std::size_t>(in(0, 7))]->EditImage().setPixelColor(0, 0, Qt::red);
        break;
      case 5:
        add();
        break;
      default: // set again to what it was
        s.X = s.X;
        break;
      }
    }
    ss.Update();
    ASSERT_EQ(ss.Frame(), FullComposition(sprites));
  }
}
