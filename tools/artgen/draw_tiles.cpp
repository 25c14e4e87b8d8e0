// Flat tile pictures (water and shore, roads and bridges, ground, plots,
// parking), selection frames, the grid cell, blank pictures and the fire and
// explosion frames.
#include "Artgen.h"

#include <QPainter>
#include <QString>
#include <cmath>
#include <functional>

namespace artgen {

namespace {

// Grass and water use the same values as the ground Building paints under standing pictures.
const QColor kWater(60, 120, 210), kBeach(225, 205, 130), kGrass(100, 175, 75);
const QColor kAsphalt(90, 90, 95), kPavement(170, 170, 165);

using Shader = std::function<QColor(double s, double t, int x, int y)>;

// Paints every pixel of a rhombus with the colour the shader gives for its
// footprint coordinates; the rest stays white.
void PaintRhombus(QImage &img, const Rhombus &r, const Shader &shade) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (!r.Inside(x, y)) continue;
      double s, t;
      r.Coords(x, y, s, t);
      img.setPixel(x, y, Visible(shade(s, t, x, y)).rgb());
    }
}

// Adds the same hashed offset to all three channels, in -amount..amount (amount 12 gives 25
// possible offsets). This shifts brightness rather than hue; each channel is clamped to 0..255.
QColor Speckle(QColor base, int x, int y, unsigned seed, int amount = 12) {
  const int d = int(Hash(x, y, seed) % (2 * amount + 1)) - amount;
  return QColor(qBound(0, base.red() + d, 255), qBound(0, base.green() + d, 255),
                qBound(0, base.blue() + d, 255));
}

// Shore: water with beach along the land edges (digits 1 3 5 7) and at the
// land corners (0 2 4 6) that the name lists.
QImage Shore(const QString &digits, int height = 26, int dy = 0) {
  QImage img = BlankImage(52, height);
  const auto has = [&](char c) { return digits.contains(QChar(c)); };
  // The conditions treat s and t as running 0..1 across the tile. An edge beach is a strip a fifth
  // of the tile wide, and a corner beach is the triangle where the distances from that corner add
  // up to less than 0.35. For example "15" gives beach where t < 0.2 or t > 0.8.
  const double edge = 0.2, corner = 0.35;
  PaintRhombus(img, Rhombus{1, 1, 0, dy}, [&](double s, double t, int x, int y) {
    const bool beach = (has('1') && t < edge) || (has('3') && s > 1 - edge) ||
                       (has('5') && t > 1 - edge) || (has('7') && s < edge) ||
                       (has('0') && s + t < corner) || (has('2') && (1 - s) + t < corner) ||
                       (has('4') && (1 - s) + (1 - t) < corner) ||
                       (has('6') && s + (1 - t) < corner);
    return beach ? Speckle(kBeach, x, y, 3, 6) : Speckle(kWater, x, y, 2, 5);
  });
  return img;
}

// Road arms: digits of N E S W by letter.
QImage Road(bool n, bool e, bool s_, bool w) {
  QImage img = BlankImage(52, 26);
  // The road bands are 0.28 wide and centred. Their shared centre square is always road, so the
  // arms meet.
  const double half = 0.14;
  PaintRhombus(img, Rhombus{}, [&](double s, double t, int x, int y) {
    const bool alongS = std::abs(s - 0.5) < half, alongT = std::abs(t - 0.5) < half;
    // An arm is half a band: north covers t < 0.5 of the s band, south t > 0.5; east and west
    // split the t band by s.
    const bool road = (alongS && alongT) || (n && alongS && t < 0.5) || (s_ && alongS && t > 0.5) ||
                      (e && alongT && s > 0.5) || (w && alongT && s < 0.5);
    return road ? Speckle(kAsphalt, x, y, 4, 4) : Speckle(kGrass, x, y, 1, 8);
  });
  return img;
}

QImage Bridge(bool northSouth) {
  // The water is drawn 4 pixels lower in a picture 30 pixels tall, while the deck below is painted
  // on a rhombus at dy 0. This leaves the deck 4 pixels above the water. A north-south bridge has
  // beach on edges 1 and 5 and its deck across s.
  QImage img = Shore(northSouth ? "15" : "37", 30, 4);
  QPainter p(&img);
  const QColor deck(150, 110, 70);
  Rhombus r{1, 1, 0, 0};
  for (int y = 0; y < 26; ++y)
    for (int x = 0; x < 52; ++x) {
      if (!r.Inside(x, y)) continue;
      double s, t;
      r.Coords(x, y, s, t);
      const double across = northSouth ? std::abs(s - 0.5) : std::abs(t - 0.5);
      // Offsets from 0.12 to 0.16 are dark rails and smaller ones are deck. For example s = 0.55
      // gives 0.05 (deck) and s = 0.64 gives 0.14 (rail).
      if (across < 0.16) img.setPixel(x, y, across > 0.12 ? qRgb(90, 60, 40) : deck.rgb());
    }
  return img;
}

QImage Ground(QColor base, unsigned seed, QColor dots = QColor(), int dotRate = 0) {
  QImage img = BlankImage(52, 26);
  PaintRhombus(img, Rhombus{}, [&](double, double, int x, int y) {
    // Hashing x / 3 and y / 2 makes each dot a 3 x 2 pixel block, picked about once in dotRate
    // blocks. A dotRate of 0 skips the test and so never takes a modulo by zero.
    if (dotRate && Hash(x / 3, y / 2, seed + 1) % dotRate == 0) return dots;
    return Speckle(base, x, y, seed, 10);
  });
  return img;
}

QImage Parking(int cars) {
  QImage img = BlankImage(52, 26);
  const QColor carColours[] = {QColor(200, 40, 40), QColor(40, 80, 200), QColor(230, 200, 40),
                               QColor(60, 60, 60)};
  PaintRhombus(img, Rhombus{}, [&](double s, double t, int x, int y) {
    for (int c = 0; c < cars; ++c) {
      // Car c sits at s 0.25 or 0.75 by c % 2, and at t 0.25 or 0.75 by c / 2, so c = 2 sits at
      // (0.25, 0.75). Cars are tested before the stripes, so they cover the lines.
      const double cs = 0.25 + 0.5 * (c % 2), ct = 0.25 + 0.5 * (c / 2);
      if (std::abs(s - cs) < 0.12 && std::abs(t - ct) < 0.08) return carColours[c];
    }
    // Stripes fall where s is within 0.03 above 0, 0.25, 0.5 or 0.75.
    if (std::abs(std::fmod(s, 0.25)) < 0.03) return QColor(235, 235, 235);
    return Speckle(kAsphalt, x, y, 5, 4);
  });
  return img;
}

QImage Plot(QColor colour) {
  QImage img = BlankImage(52, 26);
  PaintRhombus(img, Rhombus{}, [&](double s, double t, int, int) {
    // The rim is the outer 0.08 on every side, drawn darker(140).
    const bool rim = s < 0.08 || t < 0.08 || s > 0.92 || t > 0.92;
    return rim ? colour.darker(140) : colour;
  });
  return img;
}

// A footprint outline, 'width' pixels just inside the rhombus border.
QImage Outline(int columns, int rows, QColor colour, int width) {
  const Rhombus r{columns, rows, 0, 0};
  QImage img = BlankImage(r.Width(), r.Height());
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (!r.Inside(x, y)) continue;
      bool border = false;
      // An inside pixel is border if stepping 1..width pixels in any of the four directions leaves
      // the rhombus, so width 2 gives a line two pixels thick.
      for (int d = 1; d <= width && !border; ++d)
        border = !r.Inside(x - d, y) || !r.Inside(x + d, y) || !r.Inside(x, y - d) ||
                 !r.Inside(x, y + d);
      if (border) img.setPixel(x, y, colour.rgb());
    }
  return img;
}

QImage Frame(const QString &name) {
  const bool white = name.endsWith('v');
  // For "valintaruutu2x2v" the trailing v makes the frame white and leaves size "2x2".
  // Unrecognised sizes fall back to a red 1 x 1 frame.
  QString size = name.mid(QString("valintaruutu").size());
  if (white) size.chop(1);
  int c = 1, r = 1;
  if (size == "2x1")
    c = 2;
  else if (size == "2x2")
    c = r = 2;
  else if (size == "2x3")
    c = 3, r = 2; // three columns by two rows
  else if (size == "3x3")
    c = r = 3;
  else if (size == "4x4")
    c = r = 4;
  return Outline(c, r, white ? QColor(235, 235, 235) : QColor(220, 0, 0), 2);
}

QImage Explosion(int frame) {
  QImage img = BlankImage(52, 70);
  QPainter p(&img);
  p.setPen(Qt::NoPen);
  const QColor outer[] = {QColor(255, 240, 120), QColor(240, 120, 20), QColor(110, 110, 110)};
  const QColor inner[] = {QColor(250, 250, 200).darker(105), QColor(255, 210, 60),
                          QColor(160, 160, 160)};
  const int radius[] = {12, 20, 23};
  p.setBrush(outer[frame]);
  // Across frames 0..2 the centre rises from y 50 to 46 to 42. The outer radii are 12 x 12, 20 x
  // 18 and 23 x 19, and the inner circle has half the radius.
  p.drawEllipse(QPoint(26, 50 - 4 * frame), radius[frame], radius[frame] - 2 * frame);
  p.setBrush(inner[frame]);
  p.drawEllipse(QPoint(26, 50 - 4 * frame), radius[frame] / 2, radius[frame] / 2);
  return img;
}

QImage Fire(int frame) {
  QImage img = BlankImage(52, 126);
  // The scorched ground sits at the bottom: a rhombus at dy 100 in a picture 126 pixels tall.
  PaintRhombus(img, Rhombus{1, 1, 0, 100},
               [&](double, double, int x, int y) { return Speckle(QColor(60, 40, 30), x, y, 9); });
  QPainter p(&img);
  p.setPen(Qt::NoPen);
  // Frames 0, 1 and 2 give flame heights 82, 94 and 70; frame 3 gives 30.
  const int height = frame == 3 ? 30 : 70 + 12 * ((frame + 1) % 3);
  const QColor colours[] = {QColor(200, 30, 0), QColor(250, 130, 0), QColor(255, 220, 40)};
  for (int layer = 0; layer < 3; ++layer) {
    // Layers are drawn red to yellow, each on top of the one before: widths 20, 15 and 10, heights
    // the full height, two thirds and one third. The sway is -3, 0 or 3 pixels, from (frame +
    // layer) % 3.
    const int h = height * (3 - layer) / 3, w = 20 - 5 * layer;
    const int sway = ((frame + layer) % 3 - 1) * 3;
    const QPoint tip(26 + sway, 112 - h);
    p.setBrush(colours[layer]);
    p.drawPolygon(QPolygon({QPoint(26 - w, 114), tip, QPoint(26 + w, 114)}));
  }
  return img;
}

} // namespace

QImage DrawTilePicture(const AssetInfo &info) {
  const QString name = info.name;
  if (name == "vesi") return Shore("");
  // The digits after "vesi" list the land edges and corners, as in "vesi15".
  if (name.startsWith("vesi") && name.size() > 4 && name[4].isDigit()) return Shore(name.mid(4));
  if (name == "silta1") return Bridge(true);
  if (name == "silta2") return Bridge(false);
  if (name.startsWith("tie") && name.size() > 3 && name[3].isDigit()) {
    // Arms of the road pieces, north, east, south, west.
    static const struct {
      int piece;
      bool n, e, s, w;
    } arms[] = {{1, 0, 1, 0, 1}, {2, 1, 0, 1, 0},  {3, 1, 1, 1, 1}, {4, 1, 0, 0, 1},
                {5, 0, 1, 1, 0}, {6, 0, 0, 1, 1},  {7, 1, 1, 0, 0}, {8, 1, 1, 0, 1},
                {9, 1, 0, 1, 1}, {10, 0, 1, 1, 1}, {11, 1, 1, 1, 0}};
    // A piece number missing from the table falls through to the later name tests.
    const int piece = name.mid(3).toInt();
    for (const auto &a : arms)
      if (a.piece == piece) return Road(a.n, a.e, a.s, a.w);
  }
  if (name == "maa1") return Ground(kGrass, 11);
  if (name == "maa2") return Ground(QColor(120, 180, 70), 12);
  if (name == "maa3") return Ground(kGrass, 13, QColor(40, 110, 40), 9);
  if (name == "avohakkuu") return Ground(QColor(140, 130, 80), 14, QColor(110, 75, 40), 7);
  if (name == "wasteland") return Ground(QColor(150, 115, 80), 15, QColor(120, 120, 120), 8);
  // The number after the name is one more than the car count, so "parkkiruutu3" parks 2 cars.
  if (name.startsWith("parkkiruutu")) return Parking(name.mid(11).toInt() - 1);
  if (name == "varattu_vihree") return Plot(QColor(90, 200, 90));
  if (name == "varattu_oranssi") return Plot(QColor(240, 150, 50));
  if (name == "varattu_kelt") return Plot(QColor(235, 215, 60));
  if (name == "tyomaa1x1_1") return Plot(QColor(170, 140, 100));
  if (name.startsWith("valintaruutu")) return Frame(name);
  if (name == "grid") return Outline(1, 1, QColor(70, 70, 70), 1);
  // A blank picture at the size the asset table asks for.
  if (name == "nihil" || name == "tyhja") return BlankImage(info.width, info.height);
  // The last character picks the frame, so "boom_1x1_2" is frame 1.
  if (name.startsWith("boom_1x1_")) return Explosion(name.right(1).toInt() - 1);
  // "tuli2" is frame 1.
  if (name.startsWith("tuli")) return Fire(name.mid(4).toInt() - 1);
  return {};
}

} // namespace artgen
