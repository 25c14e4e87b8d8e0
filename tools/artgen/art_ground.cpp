// Flat tile pictures (water and shore, roads and bridges, ground, plots,
// parking), selection frames, the grid cell, blank pictures and the fire and
// explosion frames.
#include "style.h"

#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Keeps only the tile diamond of a 52 x 26 picture: everything outside turns white.
void ClipToDiamond(QImage &img) {
  // The last field gets the picture's height beyond 26, the same offset Shore passes to
  // PaintGround, so the inside test follows the ground's rows in pictures taller than a flat tile.
  const Rhombus r{1, 1, 0, img.height() - 26};
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (!r.Inside(x, y)) img.setPixel(x, y, qRgb(255, 255, 255));
}

// --- water and shore ---

constexpr double kBeach = 0.22; // width of the beach strip, in tiles

// Distance (in tiles) from the nearest land that the digits name; large when none.
double LandDistance(const QString &digits, double s, double t) {
  // Each edge digit gives the straight distance to one side (1 to t = 0, 3 to s = 1, 5 to t = 1, 7
  // to s = 0), and each corner digit gives the radial distance to one corner (0, 2, 4, 6); the
  // smallest one wins. Starting at 9 means an empty string returns 9, beyond every band in ShoreAt
  // and WaterAt, so only open water is drawn. Example: "15" at s = 0.3, t = 0.1 gives min(0.1,
  // 0.9) = 0.1, under 0.22 × 0.62 ≈ 0.136, so that pixel is sand.
  double d = 9;
  const auto has = [&](char c) { return digits.contains(QChar(c)); };
  if (has('1')) d = std::min(d, t);
  if (has('3')) d = std::min(d, 1 - s);
  if (has('5')) d = std::min(d, 1 - t);
  if (has('7')) d = std::min(d, s);
  if (has('0')) d = std::min(d, std::hypot(s, t));
  if (has('2')) d = std::min(d, std::hypot(1 - s, t));
  if (has('4')) d = std::min(d, std::hypot(1 - s, 1 - t));
  if (has('6')) d = std::min(d, std::hypot(s, 1 - t));
  return d;
}

// ShoreAt only calls this with d at least kBeach, so surf covers d from 0.22 to 0.27 and shallows
// from 0.27 to 0.36. Glints are tested first and need d above 0.32, so they can appear in the
// outer shallows. Hash takes x / 4, so each four-pixel run shares one hash, and x % 4 != 3 leaves
// one pixel out, which gives three-pixel dashes.
QColor WaterAt(double d, int x, int y) {
  // Wave glints: short light dashes away from the tile's rim.
  const unsigned h = Hash(x / 4, y, 77);
  if (d > kBeach + 0.1 && h % 37 == 0 && (x % 4) != 3) return pal::kWaterLight;
  if (d < kBeach + 0.05) return Mix(pal::kWater, pal::kWaterLight, 0.55); // surf
  if (d < kBeach + 0.14) return Mix(pal::kWater, pal::kWaterLight, 0.22); // shallows
  return Speckle(pal::kWater, x, y, 2, 3);
}

// Sand lies within about 0.136 of land (0.62 of the beach width) and wet sand from there out to
// 0.22. Past that, WaterAt chooses the water shade.
QColor ShoreAt(const QString &digits, double s, double t, int x, int y) {
  const double d = LandDistance(digits, s, t);
  if (d < kBeach * 0.62) return Speckle(pal::kSand, x, y, 3, 6);
  if (d < kBeach) return Speckle(pal::kSandWet, x, y, 4, 5);
  return WaterAt(d, x, y);
}

// The height beyond 26 goes to PaintGround as its last argument, as Fire does with 100 for its
// 126-pixel picture. Bridge uses 30 to make room for its arch.
QImage Shore(const QString &digits, int height = 26) {
  QImage img = BlankImage(52, height);
  PaintGround(img, 1, 1, 0, height - 26,
              [&](double s, double t, int x, int y) { return ShoreAt(digits, s, t, x, y); });
  return img;
}

// --- roads ---

constexpr double kRoad = 0.2; // half width of the carriageway, in tiles

// across and along measure the distance from the tile's two centre lines. The carriageway is the
// centre square, where both are under 0.2 (s and t within 0.3 to 0.7), plus each present arm,
// which carries that band out to its edge; for example, n covers the north-south band for t below
// 0.5. Everything else is grass, a darker verge within 0.07 of the carriageway.
QColor RoadAt(bool n, bool e, bool so, bool w, double s, double t, int x, int y) {
  const double across = std::abs(s - 0.5), along = std::abs(t - 0.5);
  const bool centre = across < kRoad && along < kRoad;
  const bool ns = across < kRoad && ((n && t < 0.5) || (so && t > 0.5));
  const bool ew = along < kRoad && ((e && s > 0.5) || (w && s < 0.5));
  if (!(centre || ns || ew)) {
    // Verge: a little darker grass along the road.
    const bool verge =
        (across < kRoad + 0.07 && ((n && t < 0.5) || (so && t > 0.5) || along < kRoad + 0.07)) ||
        (along < kRoad + 0.07 && ((e && s > 0.5) || (w && s < 0.5) || across < kRoad + 0.07));
    return verge ? Speckle(pal::kGrassDark, x, y, 8, 5) : GrassAt(x, y, 11);
  }
  // Kerb: the outer pixels of the carriageway.
  const bool kerbNS = ns && !centre && across > kRoad - 0.045;
  const bool kerbEW = ew && !centre && along > kRoad - 0.045;
  const bool kerbC = centre && !(ns || ew) && false;
  if ((kerbNS && !ew) || (kerbEW && !ns) || kerbC) return pal::kAsphaltEdge;
  // The centre square's sides where no arm leaves.
  if (centre) {
    if ((!n && t < 0.5 - kRoad + 0.045) || (!so && t > 0.5 + kRoad - 0.045) ||
        (!e && s > 0.5 + kRoad - 0.045) || (!w && s < 0.5 - kRoad + 0.045))
      return pal::kAsphaltEdge;
  }
  // Dashed centre lines on the arms.
  const bool straight = (n + e + so + w) <= 2;
  if (straight || !centre) {
    // A dash covers 0.11 of every 0.25 tile, shifted by 0.03: t = 0 gives 0.03 and is drawn, while
    // t = 0.1 gives 0.13 and is not. On three- and four-arm junctions, the along > kRoad test
    // keeps the lines out of the crossing square.
    if (ns && across < 0.021 && std::fmod(t + 0.03, 0.25) < 0.11 && (straight || along > kRoad))
      return pal::kLine;
    if (ew && along < 0.021 && std::fmod(s + 0.03, 0.25) < 0.11 && (straight || across > kRoad))
      return pal::kLine;
  }
  return Speckle(pal::kAsphalt, x, y, 4, 3);
}

QImage Road(bool n, bool e, bool so, bool w) {
  QImage img = BlankImage(52, 26);
  PaintGround(img, 1, 1, 0, 0,
              [&](double s, double t, int x, int y) { return RoadAt(n, e, so, w, s, t, x, y); });
  return img;
}

// A bridge: the channel with an arched deck between two edge midpoints,
// rising 4 pixels at its middle so that its ends meet the roads on land.
QImage Bridge(bool northSouth) {
  // The digits put land on the two edges the deck joins: "15" gives t = 0 and t = 1 for a
  // north-south bridge, and "37" gives s = 1 and s = 0 otherwise. The picture is 30 pixels high, 4
  // more than a flat tile, to fit the arch.
  QImage img = Shore(northSouth ? "15" : "37", 30);
  Iso iso(img, 26, 4);
  QPainter &p = iso.painter();
  const int segments = 10;
  const QColor deck = pal::kAsphalt, side(150, 140, 126), rail(70, 64, 60);
  // Piers in the water.
  for (double a : {0.35, 0.65}) {
    if (northSouth)
      iso.Box(0.5 - kRoad + 0.04, a - 0.03, 0.5 + kRoad - 0.04, a + 0.03, -2, 3, side, side);
    else
      iso.Box(a - 0.03, 0.5 - kRoad + 0.04, a + 0.03, 0.5 + kRoad - 0.04, -2, 3, side, side);
  }
  for (int i = 0; i < segments; ++i) {
    const double a0 = double(i) / segments, a1 = double(i + 1) / segments;
    // The deck height follows z = 4 sin(πa) along the span: 0 at both ends, about 1.24 at a = 0.1
    // and 0.9, and 4 at a = 0.5.
    const double z0 = 4 * std::sin(kPi * a0), z1 = 4 * std::sin(kPi * a1);
    const double lo = 0.5 - kRoad, hi = 0.5 + kRoad;
    if (northSouth) {
      // The side face is a 2-pixel-deep strip under the high-side edge. It is drawn before the
      // same segment's deck quad so the deck edge stays on top.
      iso.Flat({{hi, a0, z0 - 2}, {hi, a1, z1 - 2}, {hi, a1, z1}, {hi, a0, z0}}, Tint(side, 0.8));
      iso.Flat({{lo, a0, z0}, {hi, a0, z0}, {hi, a1, z1}, {lo, a1, z1}}, deck);
    } else {
      iso.Flat({{a0, hi, z0 - 2}, {a1, hi, z1 - 2}, {a1, hi, z1}, {a0, hi, z0}}, side);
      iso.Flat({{a0, lo, z0}, {a0, hi, z0}, {a1, hi, z1}, {a1, lo, z1}}, deck);
    }
  }
  // Centre line and railings.
  for (int i = 0; i < segments; ++i) {
    const double a0 = double(i) / segments, a1 = double(i + 1) / segments;
    const double z0 = 4 * std::sin(kPi * a0), z1 = 4 * std::sin(kPi * a1);
    const auto at = [&](double across, double a, double z) {
      return northSouth ? iso.P(across, a, z) : iso.P(a, across, z);
    };
    if (i % 2 == 0) {
      p.setPen(QPen(pal::kLine, 1));
      p.drawLine(at(0.5, a0 + 0.02, z0), at(0.5, a1 - 0.02, z1));
    }
    p.setPen(QPen(rail, 1));
    p.drawLine(at(0.5 - kRoad, a0, z0 + 2), at(0.5 - kRoad, a1, z1 + 2));
    p.drawLine(at(0.5 + kRoad, a0, z0 + 2), at(0.5 + kRoad, a1, z1 + 2));
    p.setPen(QPen(Tint(rail, 1.4), 1));
    p.drawPoint(at(0.5 + kRoad, a0, z0 + 1));
  }
  return img;
}

// --- ground ---

QImage Ground(int variant) {
  // Variant 2 scatters flowers over a lighter speckled grass, while variants 1 and 3 use GrassAt
  // with seeds 12 and 14. Variant 3 then paints bushes whose ellipses can reach past the diamond,
  // which is why ClipToDiamond runs afterwards.
  QImage img = BlankImage(52, 26);
  PaintGround(img, 1, 1, 0, 0, [&](double, double, int x, int y) {
    if (variant == 2) {
      const unsigned h = Hash(x, y, 21);
      if (h % 41 == 0) return QColor(236, 220, 90); // dandelions
      if (h % 97 == 0) return QColor(230, 230, 236);
      return Speckle(Mix(pal::kGrass, pal::kGrassLight, 0.15), x, y, 22, 5);
    }
    return GrassAt(x, y, 11 + variant);
  });
  if (variant == 3) {
    Iso iso(img, 26, 0);
    QPainter &p = iso.painter();
    const struct {
      double s, t, r;
    } bushes[] = {{0.3, 0.25, 3.5}, {0.7, 0.4, 3}, {0.35, 0.7, 4}, {0.72, 0.78, 2.5}};
    for (const auto &b : bushes) {
      // Each bush is a dark-outlined ellipse raised 0.6 r above its ground point, with a smaller
      // lighter ellipse up and to the left as a highlight.
      const QPointF c = iso.P(b.s, b.t, 0);
      p.setPen(QPen(Tint(pal::kLeaf, 0.5), 1));
      p.setBrush(Tint(pal::kLeaf, 0.8));
      p.drawEllipse(c - QPointF(0, b.r * 0.6), b.r, b.r * 0.75);
      p.setPen(Qt::NoPen);
      p.setBrush(Tint(pal::kLeaf, 1.15));
      p.drawEllipse(c - QPointF(b.r * 0.3, b.r * 0.9), b.r * 0.5, b.r * 0.4);
    }
    ClipToDiamond(img);
  }
  return img;
}

QImage ChoppedForest() {
  QImage img = BlankImage(52, 26);
  PaintGround(img, 1, 1, 0, 0, [&](double, double, int x, int y) {
    // Multiples of 9 are tested first, so a hash divisible by both 9 and 13 gives dark grass
    // rather than brown.
    const unsigned h = Hash(x, y, 31);
    if (h % 9 == 0) return pal::kGrassDark;
    if (h % 13 == 0) return QColor(120, 90, 50);
    return Speckle(Mix(pal::kEarth, pal::kGrass, 0.35), x, y, 32, 7);
  });
  Iso iso(img, 26, 0);
  QPainter &p = iso.painter();
  // Each stump is a 4 × 3 box standing on its ground point, with a lighter 2 × 1 cut face along
  // its top row.
  const double stumps[][2] = {{0.25, 0.3}, {0.6, 0.22}, {0.45, 0.6}, {0.8, 0.65}, {0.3, 0.82}};
  for (const auto &st : stumps) {
    const QPointF c = iso.P(st[0], st[1]);
    p.setPen(QPen(pal::kWoodDark, 1));
    p.setBrush(pal::kWood);
    p.drawRect(QRectF(c.x() - 2, c.y() - 3, 4, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 184, 130));
    p.drawRect(QRectF(c.x() - 1, c.y() - 3, 2, 1));
  }
  // A felled log.
  p.setPen(QPen(pal::kWoodDark, 1));
  p.setBrush(pal::kWood);
  // The log slopes from height 1 at t = 0.4 down to 0 at t = 0.46.
  p.drawPolygon(QPolygonF(
      {iso.P(0.55, 0.4, 1), iso.P(0.8, 0.4, 1), iso.P(0.8, 0.46, 0), iso.P(0.55, 0.46, 0)}));
  ClipToDiamond(img);
  return img;
}

QImage Wasteland() {
  QImage img = BlankImage(52, 26);
  PaintGround(img, 1, 1, 0, 0, [&](double s, double t, int x, int y) {
    // The hash uses x / 2, so rubble chips are two pixels wide.
    const unsigned h = Hash(x / 2, y, 41);
    if (h % 17 == 0) return QColor(128, 124, 118); // rubble
    if (h % 23 == 0) return QColor(170, 160, 146);
    // The tracks are two bands reaching 0.04 either side of the diagonals s − t = 0.1 and s − t =
    // −0.15.
    if (std::abs(s - t - 0.1) < 0.04 || std::abs(s - t + 0.15) < 0.04)
      return Speckle(pal::kEarthDark, x, y, 43, 5); // tyre tracks
    if (Hash(x / 3, y / 2, 44) % 11 == 0) return Speckle(pal::kGrassDark, x, y, 45, 6);
    return Speckle(pal::kEarth, x, y, 42, 8);
  });
  return img;
}

// cars indexes the four bay positions, so it must run from 0 to 4. DrawGroundArt passes the name's
// number minus 1.
QImage Parking(int cars) {
  QImage img = BlankImage(52, 26);
  PaintGround(img, 1, 1, 0, 0, [&](double s, double t, int x, int y) {
    if (s < 0.06 || t < 0.06 || s > 0.94 || t > 0.94) return pal::kPavingDark; // kerb
    // Two rows of bays (along s), split at t = 0.5 by the aisle.
    if ((t < 0.36 || t > 0.64) && std::fmod(s - 0.06, 0.22) < 0.035) return QColor(232, 232, 226);
    return Speckle(pal::kAsphalt, x, y, 5, 3);
  });
  Iso iso(img, 26, 0);
  const QColor colours[] = {QColor(196, 44, 40), QColor(46, 86, 180), QColor(230, 200, 50),
                            QColor(232, 232, 228), QColor(60, 130, 80)};
  const double bays[][2] = {{0.28, 0.78}, {0.72, 0.24}, {0.5, 0.78}, {0.5, 0.24}};
  // The colour index (3c + cars) mod 5 shifts with the car count: two cars take colours 2 and 0,
  // and three cars take 3, 1 and 4.
  for (int c = 0; c < cars; ++c)
    iso.Car(bays[c][0], bays[c][1], false, colours[(c * 3 + cars) % 5]);
  ClipToDiamond(img);
  return img;
}

QImage Plot(QColor colour) {
  QImage img = BlankImage(52, 26);
  PaintGround(img, 1, 1, 0, 0, [&](double s, double t, int x, int y) {
    // A 0.07-wide darker rim comes first, then a lighter line out to 0.12, then the speckled
    // colour inside.
    if (s < 0.07 || t < 0.07 || s > 0.93 || t > 0.93) return Tint(colour, 0.72);
    if (s < 0.12 || t < 0.12 || s > 0.88 || t > 0.88) return Tint(colour, 1.12);
    return Speckle(colour, x, y, 6, 4);
  });
  return img;
}

// A staked plot: bare earth, pegs at the corners and a string between them.
QImage StakedPlot() {
  QImage img = BlankImage(52, 26);
  PaintGround(img, 1, 1, 0, 0, [&](double s, double t, int x, int y) {
    // m is the distance to the nearest edge: grass below 0.12, a pale string 0.02 wide up to 0.14,
    // and bare earth inside. The pegs at 0.13 stand on the string's corners as 3-pixel vertical
    // strokes.
    const double m = std::min(std::min(s, t), std::min(1 - s, 1 - t));
    if (m < 0.12) return GrassAt(x, y, 51);
    if (m < 0.14) return QColor(236, 236, 230);
    return Speckle(pal::kEarth, x, y, 52, 7);
  });
  Iso iso(img, 26, 0);
  QPainter &p = iso.painter();
  for (const auto &c : {std::pair{0.13, 0.13}, {0.87, 0.13}, {0.87, 0.87}, {0.13, 0.87}}) {
    const QPointF at = iso.P(c.first, c.second);
    p.setPen(QPen(QColor(210, 70, 40), 1));
    p.drawLine(at, at - QPointF(0, 3));
  }
  ClipToDiamond(img);
  return img;
}

// --- frames and grid ---

// A footprint outline, 'width' pixels just inside the rhombus border.
QImage Outline(int columns, int rows, QColor colour, int width) {
  // A pixel is border when it lies inside and some pixel 1 to width steps left, right, up or down
  // lies outside; width 2 gives a two-pixel frame. The inner loop stops at the first outside
  // neighbour, and outside pixels stay as BlankImage made them.
  const Rhombus r{columns, rows, 0, 0};
  QImage img = BlankImage(r.Width(), r.Height());
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (!r.Inside(x, y)) continue;
      bool border = false;
      for (int d = 1; d <= width && !border; ++d)
        border = !r.Inside(x - d, y) || !r.Inside(x + d, y) || !r.Inside(x, y - d) ||
                 !r.Inside(x, y + d);
      if (border) img.setPixel(x, y, Visible(colour).rgb());
    }
  return img;
}

QImage Frame(const QString &name) {
  // A trailing 'v' selects the light colour and is chopped before the size is read, so
  // "valintaruutu2x2v" yields "2x2". Sizes not listed, including an empty one, keep 1 × 1.
  const bool light = name.endsWith('v');
  QString size = name.mid(QString("valintaruutu").size());
  if (light) size.chop(1);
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
  return Outline(c, r, light ? QColor(235, 235, 235) : QColor(220, 0, 0), 2);
}

// --- effects ---

void Blob(QPainter &p, QPointF c, double r, QColor fill, QColor line) {
  // An invalid colour, such as a default QColor(), turns the outline off. The ellipse is 0.85 as
  // tall as it is wide.
  p.setPen(line.isValid() ? QPen(line, 1) : QPen(Qt::NoPen));
  p.setBrush(fill);
  p.drawEllipse(c, r, r * 0.85);
}

// frame is the name's last digit minus 1. 0 draws the flash and 1 the fireball; any other value
// draws smoke, including −1 from a non-digit, since QString::toInt returns 0 on failure.
QImage Explosion(int frame) {
  QImage img = BlankImage(52, 70);
  QPainter p(&img);
  const QPointF c(26, 50);
  if (frame == 0) { // flash: a star burst
    QPolygonF star;
    for (int i = 0; i < 16; ++i) {
      // The addition sits inside the false branch of ?:, so odd points get radius 7, even points
      // 15, and every fourth point 19. That gives four long spikes and four shorter ones with
      // notches between, squashed to 0.8 in y.
      const double a = kPi * i / 8, r = i % 2 ? 7 : 15 + (i % 4 == 0 ? 4 : 0);
      star << c + QPointF(r * std::cos(a), r * 0.8 * std::sin(a));
    }
    p.setPen(QPen(QColor(230, 120, 20), 1));
    p.setBrush(QColor(255, 226, 90));
    p.drawPolygon(star);
    Blob(p, c, 6, QColor(250, 248, 200).darker(103), QColor());
  } else if (frame == 1) { // fireball with debris
    const QColor dark(150, 40, 20);
    // Seven outer blobs sit on a 12 × 9 ring raised 6 above c. The three core blobs then stack
    // smaller, lighter and higher over them.
    for (int i = 0; i < 7; ++i) {
      const double a = kPi * 2 * i / 7 + 0.3;
      Blob(p, c + QPointF(12 * std::cos(a), 9 * std::sin(a) - 6), 9, QColor(222, 90, 24), dark);
    }
    Blob(p, c - QPointF(0, 6), 14, QColor(246, 150, 30), QColor());
    Blob(p, c - QPointF(2, 9), 8, QColor(255, 214, 70), QColor());
    Blob(p, c - QPointF(3, 11), 3, QColor(250, 246, 200).darker(103), QColor());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 50, 46));
    // Nine 2 × 2 debris chips sit on a 23 × 17 ring centred 8 above c.
    for (int i = 0; i < 9; ++i) {
      const double a = kPi * 2 * i / 9;
      p.drawRect(QRectF(c.x() + 23 * std::cos(a), c.y() - 8 + 17 * std::sin(a), 2, 2));
    }
  } else { // smoke
    const QColor line(70, 70, 74);
    const double puffs[][3] = {{-12, -4, 9}, {12, -6, 9}, {0, -14, 11}, {-8, -24, 8},
                               {9, -26, 8},  {0, -34, 8}, {0, 0, 9}};
    // There are two passes: every dark puff first, then every highlight at 0.55 of its puff's
    // radius, shifted by (−2, −2). This way no later dark puff covers a highlight.
    for (const auto &pf : puffs)
      Blob(p, c + QPointF(pf[0], pf[1]), pf[2], QColor(132, 130, 128), line);
    for (const auto &pf : puffs)
      Blob(p, c + QPointF(pf[0] - 2, pf[1] - 2), pf[2] * 0.55, QColor(170, 168, 164), QColor());
  }
  return img;
}

QImage Fire(int frame) {
  QImage img = BlankImage(52, 126);
  // The burnt tile: charred ground with glowing embers.
  PaintGround(img, 1, 1, 0, 100, [&](double, double, int x, int y) {
    const unsigned h = Hash(x, y, 60 + frame);
    if (h % 17 == 0) return QColor(230, 110, 30);
    if (h % 7 == 0) return QColor(70, 60, 54);
    return Speckle(QColor(44, 36, 32), x, y, 61, 6);
  });
  Iso iso(img, 26, 100);
  QPainter &p = iso.painter();
  // The charred frame of what stood here.
  const QColor beam(36, 30, 28);
  p.setPen(QPen(beam, 2));
  p.drawLine(iso.P(0.25, 0.75, 0), iso.P(0.25, 0.75, 34));
  p.drawLine(iso.P(0.75, 0.75, 0), iso.P(0.75, 0.75, 28));
  p.drawLine(iso.P(0.75, 0.25, 0), iso.P(0.75, 0.25, 30));
  p.setPen(QPen(beam, 1));
  p.drawLine(iso.P(0.25, 0.75, 34), iso.P(0.5, 0.75, 40));
  p.drawLine(iso.P(0.75, 0.75, 28), iso.P(0.75, 0.45, 32));
  // Flames: tongues swaying from frame to frame; frame 4 dies down.
  const bool dying = frame == 3;
  const int tongues = dying ? 3 : 5;
  const QColor colours[] = {QColor(200, 40, 16), QColor(244, 128, 22), QColor(255, 214, 64)};
  for (int layer = 0; layer < 3; ++layer) {
    for (int k = 0; k < tongues; ++k) {
      // Tongues spread evenly from x = 10 to 42: five give 10, 18, 26, 34 and 42, and three give
      // 10, 26 and 42. Each layer shrinks height by 0.28 and width by 0.3 of the full size, so the
      // red, orange and yellow layers nest in the order they are drawn.
      const double base = 10 + k * (32.0 / (tongues - 1));
      const double phase = frame * 2.1 + k * 1.7;
      // While burning, the height swings 56 ± 18 with phase = 2.1 × frame + 1.7 × k. For example,
      // frame 0 and k = 2 give phase 3.4 and about 51.4 in the outer layer. Both edge tongues are
      // then cut to 0.7 of that.
      double h = (dying ? 22 : 56 + 18 * std::sin(phase)) * (1.0 - 0.28 * layer);
      if (k == 0 || k == tongues - 1) h *= 0.7;
      const double w = (dying ? 6 : 9) * (1.0 - 0.3 * layer);
      const double sway = 4 * std::sin(phase + 1.3);
      // The foot rises 2 pixels for each step away from the middle tongue: 116 in the middle and
      // 112 for the outermost of five.
      const double foot = 116 - 2 * std::abs(k - (tongues - 1) / 2.0);
      QPolygonF flame;
      flame << QPointF(base - w, foot) << QPointF(base - w * 0.7, foot - h * 0.45)
            << QPointF(base + sway, foot - h) << QPointF(base + w * 0.6, foot - h * 0.5)
            << QPointF(base + w, foot);
      p.setPen(layer == 0 ? QPen(QColor(130, 24, 10), 1) : QPen(Qt::NoPen));
      p.setBrush(colours[layer]);
      p.drawPolygon(flame);
    }
  }
  // Smoke above.
  const QColor smoke(90, 88, 90), line(60, 58, 60);
  // Three puffs climb 8 pixels apart and shrink from radius 6 to 4. The dying frame starts them at
  // 70, other frames sway around 30, and odd frames drop 2 pixels.
  const double top = dying ? 70 : 30 + 6 * std::sin(frame * 2.0);
  for (int k = 0; k < 3; ++k)
    Blob(p, QPointF(20 + 8 * k + 3 * std::sin(frame + k), top - 8 * k + (frame % 2) * 2), 6 - k,
         smoke, line);
  return img;
}

} // namespace

QImage DrawGroundArt(const AssetInfo &info) {
  const QString name = info.name;
  // "vesi" alone passes no digits, so the whole tile is water. "vesi" followed by digits passes
  // those digits as the land sides.
  if (name == "vesi") return Shore("");
  if (name.startsWith("vesi") && name.size() > 4 && name[4].isDigit()) return Shore(name.mid(4));
  if (name == "silta1") return Bridge(true);
  if (name == "silta2") return Bridge(false);
  if (name.startsWith("tie") && name.size() > 3 && name[3].isDigit()) {
    // Each piece number lists its arms in n, e, s, w order; for example, tie4 has north and west.
    // A number missing from the table matches no later test and returns a null image.
    static const struct {
      int piece;
      bool n, e, s, w;
    } arms[] = {{1, 0, 1, 0, 1}, {2, 1, 0, 1, 0},  {3, 1, 1, 1, 1}, {4, 1, 0, 0, 1},
                {5, 0, 1, 1, 0}, {6, 0, 0, 1, 1},  {7, 1, 1, 0, 0}, {8, 1, 1, 0, 1},
                {9, 1, 0, 1, 1}, {10, 0, 1, 1, 1}, {11, 1, 1, 1, 0}};
    const int piece = name.mid(3).toInt();
    for (const auto &a : arms)
      if (a.piece == piece) return Road(a.n, a.e, a.s, a.w);
  }
  if (name == "maa1") return Ground(1);
  if (name == "maa2") return Ground(2);
  if (name == "maa3") return Ground(3);
  if (name == "avohakkuu") return ChoppedForest();
  if (name == "wasteland") return Wasteland();
  // "parkkiruutu" is 11 characters, so the number after it minus 1 is the car count;
  // "parkkiruutu1" draws an empty lot.
  if (name.startsWith("parkkiruutu")) return Parking(name.mid(11).toInt() - 1);
  if (name == "varattu_vihree") return Plot(QColor(92, 190, 80));
  if (name == "varattu_oranssi") return Plot(QColor(236, 142, 46));
  if (name == "varattu_kelt") return Plot(QColor(234, 206, 60));
  if (name == "tyomaa1x1_1") return StakedPlot();
  if (name.startsWith("valintaruutu")) return Frame(name);
  if (name == "grid") return Outline(1, 1, QColor(70, 70, 70), 1);
  // Blank pictures take their size from info rather than the fixed 52-pixel width used elsewhere.
  if (name == "nihil" || name == "tyhja") return BlankImage(info.width, info.height);
  if (name.startsWith("boom_1x1_")) return Explosion(name.right(1).toInt() - 1);
  // "tuliN" gives frame N − 1, so "tuli4" is the dying frame.
  if (name.startsWith("tuli")) return Fire(name.mid(4).toInt() - 1);
  // Names that match no test return a null QImage.
  return {};
}

} // namespace artgen
