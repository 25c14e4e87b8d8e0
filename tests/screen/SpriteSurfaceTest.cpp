#include "platform/SpriteSurface.h"
#include <QCoreApplication>
#include <QWheelEvent>
#include <gtest/gtest.h>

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
