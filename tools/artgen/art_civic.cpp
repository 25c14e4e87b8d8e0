// Public buildings, industry, the port, landmarks, recreation, forests and the
// twin-town link.
#include "style.h"

#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// π to double precision; it sets the angle steps of the barrel roof arcs, the helipad ring, the
// cooling tower rim and the water tower's window strokes.
constexpr double kPi = 3.14159265358979323846;

// --- grounds ---

// A lot: paving round the edges, grass inside, and an asphalt car park strip
// along the south edge when 'parking' is set.
void Lot(QImage &img, int columns, int rows, bool parking, unsigned seed) {
  // m is the distance from the pixel to the nearest footprint edge in tile units; for a 4x4 lot, s
  // = 2, t = 3.9 gives min(2, 3.9, 2, 0.1) = 0.1.
  PaintFootprint(img, columns, rows, [&](double s, double t, int x, int y) {
    const double m = std::min(std::min(s, t), std::min(columns - s, rows - t));
    // The car park covers the last 0.7 of the rows (t above 3.3 on a 4-row lot). Requiring m >
    // 0.05 there narrows the paving border to 0.05, against the 0.18 it has elsewhere.
    if (parking && t > rows - 0.7 && m > 0.05) {
      // Bay lines fall every 0.3 in s and only in the lower part of the strip, t > rows - 0.55;
      // for example s = 0.61 gives fmod 0.01, which is below 0.035, so that pixel is line colour.
      if (std::fmod(s, 0.3) < 0.035 && t > rows - 0.55) return QColor(226, 226, 220);
      return Speckle(pal::kAsphalt, x, y, seed, 3);
    }
    // This test is checked after the parking strip, so the 0.18-wide paving ring only shows where
    // the strip did not claim the pixel.
    if (m < 0.18) return Speckle(pal::kPaving, x, y, seed + 1, 4);
    return GrassAt(x, y, seed + 2);
  });
}

// Slots run at s = 0.3, 0.6, … while s < columns - 0.2, so a 4-column lot gets twelve. Each car
// sits at s + 0.15, between the bay lines Lot paints every 0.3, and at t = rows - 0.32, inside the
// lined part of the strip.
void ParkedCars(Iso &iso, int columns, int rows, unsigned seed) {
  const QColor colours[] = {QColor(196, 44, 40), QColor(46, 86, 180),  QColor(226, 226, 220),
                            QColor(60, 60, 64),  QColor(230, 190, 50), QColor(70, 130, 90)};
  // The slot's s is scaled by 10 and truncated to an int to feed Hash. A slot stays empty when
  // that hash is divisible by 3. A second hash, with 1 in place of rows, picks one of the six
  // colours.
  for (double s = 0.3; s < columns - 0.2; s += 0.3)
    if (Hash(int(s * 10), rows, seed) % 3 != 0)
      iso.Car(s + 0.15, rows - 0.32, false, colours[Hash(int(s * 10), 1, seed) % 6]);
}

// The pole is drawn in iso coordinates, but the flag is a fixed 7x4 pixel rectangle in screen
// space, starting one pixel right of the pole top. The painter is left with no pen and the flag
// brush, so callers set their own pen before drawing lines afterwards.
void Flagpole(Iso &iso, double s, double t, double h, QColor flag) {
  QPainter &p = iso.painter();
  p.setPen(QPen(QColor(200, 200, 200), 1));
  p.drawLine(iso.P(s, t, 0), iso.P(s, t, h));
  p.setPen(Qt::NoPen);
  p.setBrush(flag);
  const QPointF top = iso.P(s, t, h);
  p.drawRect(QRectF(top.x() + 1, top.y(), 7, 4));
}

// A band from z0 up to z1 across the two faces of the block [s0,s1] x [t0,t1]
// that the viewer sees, 'inset' short of each corner: the south face in the
// colour, the east face in its shade.
void Band(Iso &iso, double s0, double t0, double s1, double t1, double z0, double z1, QColor colour,
          double inset = 0) {
  // Only two faces are painted. The south face lies at t = t1 and spans s0+inset to s1-inset; the
  // east face lies at s = s1 and spans t0+inset to t1-inset. So a nonzero inset leaves bare wall
  // at both ends of each face.
  iso.Flat({{s0 + inset, t1, z0}, {s1 - inset, t1, z0}, {s1 - inset, t1, z1}, {s0 + inset, t1, z1}},
           colour);
  iso.Flat({{s1, t0 + inset, z0}, {s1, t1 - inset, z0}, {s1, t1 - inset, z1}, {s1, t0 + inset, z1}},
           Tint(colour, 0.8));
}

// Horizontal bands of ribbon windows.
void Ribbons(Iso &iso, double s0, double t0, double s1, double t1, double z0, int floors, double fh,
             double h, QColor glass) {
  // Each band of height h is centred in its floor of height fh. For the police station (z0 4, fh
  // 10, h 5) the bands run 6.5–11.5, 16.5–21.5 and 26.5–31.5, just below the blue band Band paints
  // at 32–36.
  for (int f = 0; f < floors; ++f) {
    const double zb = z0 + f * fh + (fh - h) / 2;
    Band(iso, s0, t0, s1, t1, zb, zb + h, glass, 0.06);
  }
  // Mullions.
  QPainter &p = iso.painter();
  // Mullions are 1-pixel lines in a darker tint of the glass, every 0.2 from the block's corner,
  // stopping 0.1 short of the far corner. Each spans zb to zb+h-1 of its own band. They are drawn
  // over the glass, which is why this loop comes after the bands.
  p.setPen(QPen(Tint(glass, 0.6), 1));
  for (int f = 0; f < floors; ++f) {
    const double zb = z0 + f * fh + (fh - h) / 2;
    for (double s = s0 + 0.2; s < s1 - 0.1; s += 0.2)
      p.drawLine(iso.P(s, t1, zb), iso.P(s, t1, zb + h - 1));
    for (double t = t0 + 0.2; t < t1 - 0.1; t += 0.2)
      p.drawLine(iso.P(s1, t, zb), iso.P(s1, t, zb + h - 1));
  }
}

// --- services ---

QImage TownHall(const AssetInfo &info) {
  // Everything below paints in sequence with one QPainter, so later calls cover earlier ones. The
  // order (trees at the back, wings, the central block, the portico, the tower) decides what hides
  // what.
  QImage img = StandingCanvas(info);
  PaintFootprint(img, 4, 4, [&](double s, double t, int x, int y) {
    if (t > 3.0) { // the square in front, with a pattern of stones
      // A stone is ring-coloured when its distance from (2, 3.5) is within 0.05 of 0.3, which
      // gives a 0.1-wide circle of radius 0.3 in the middle of the square.
      const bool ring = std::abs(std::hypot(s - 2, t - 3.5) - 0.3) < 0.05;
      return ring ? QColor(150, 120, 100) : Speckle(QColor(186, 176, 160), x, y, 300, 6);
    }
    // There is no south grass margin: pixels with t > 3 have already returned as part of the
    // square.
    if (s < 0.25 || s > 3.75 || t < 0.2) return GrassAt(x, y, 301);
    return Speckle(pal::kPaving, x, y, 302, 4);
  });
  Iso iso = Iso::ForBuilding(img, 4, 4);
  const QColor wall(226, 212, 170), roof(90, 110, 120), stone(180, 172, 160);
  iso.Spruce(0.2, 0.2, 30, 14);
  iso.Spruce(0.2, 1.2, 26, 12);
  // Wings and the central block.
  iso.Box(0.4, 0.4, 1.3, 2.8, 0, 30, wall, wall);
  iso.Hip(0.4, 0.4, 1.3, 2.8, 30, 10, roof);
  iso.Box(2.7, 0.4, 3.6, 2.8, 0, 30, wall, wall);
  // The window calls take the face coordinate first, matching the box they decorate: 3.6 is this
  // wing's s1 and 2.8 its t1. The next two values lie inside that face's span.
  iso.WindowsEast(3.6, 0.5, 2.7, 7, 0, 3, 10, 0.1, 6, pal::kGlass, pal::kTrim);
  iso.WindowsSouth(2.8, 2.75, 3.55, 2, 0, 3, 10, 0.12, 6, pal::kGlass, pal::kTrim);
  iso.WindowsSouth(2.8, 0.45, 1.25, 2, 0, 3, 10, 0.12, 6, pal::kGlass, pal::kTrim);
  iso.Hip(2.7, 0.4, 3.6, 2.8, 30, 10, roof);
  // The central block is taller (34 against 30) and overlaps both wings (s 1.2–2.8 against 0.4–1.3
  // and 2.7–3.6). Because it is drawn after their roofs, it covers their inner ends.
  iso.Box(1.2, 0.6, 2.8, 2.6, 0, 34, wall, wall);
  iso.Flat({{1.2, 2.6, 0}, {2.8, 2.6, 0}, {2.8, 2.6, 4}, {1.2, 2.6, 4}}, stone);
  // Portico with columns and a pediment.
  iso.WindowsSouth(2.6, 1.25, 2.75, 5, 4, 3, 10, 0.1, 6, pal::kGlass, pal::kTrim);
  iso.Box(1.55, 2.6, 2.45, 2.85, 0, 2, stone, stone);
  QPainter &p = iso.painter();
  iso.Hip(1.2, 0.6, 2.8, 2.6, 34, 10, roof);
  // Columns stand at s = 1.6, 1.8, 2.0, 2.2 and 2.4. The bound 2.41 rather than 2.4 keeps the last
  // one when repeated addition of 0.2 lands a hair above 2.4.
  for (double s = 1.6; s <= 2.41; s += 0.2)
    iso.Box(s - 0.03, 2.78, s + 0.03, 2.84, 2, 24, pal::kTrim, pal::kTrim);
  iso.Box(1.55, 2.6, 2.45, 2.88, 24, 27, pal::kTrim, pal::kTrim);
  // The triangular pediment sits on the entablature's front plane t = 2.88, from z 27 up to an
  // apex at z 34 over s = 2.0, with a normal facing +t.
  iso.Face({{1.55, 2.88, 27}, {2.45, 2.88, 27}, {2.0, 2.88, 34}}, pal::kTrim, {0, 1, 0});
  // The clock tower.
  iso.Box(1.75, 1.35, 2.25, 1.85, 34, 84, wall, wall);
  iso.WindowsSouth(1.85, 1.8, 2.2, 1, 40, 3, 12, 0.12, 8, pal::kGlass, pal::kTrim);
  iso.Box(1.72, 1.32, 2.28, 1.88, 84, 87, pal::kTrim, pal::kTrim);
  for (int side = 0; side < 2; ++side) {
    // Side 0 is the centre of the tower's south face (t = 1.85) and side 1 the centre of its east
    // face (s = 2.25), both at z 76. The hands are fixed screen offsets, so both dials look the
    // same.
    const QPointF c = side == 0 ? iso.P(2.0, 1.85, 76) : iso.P(2.25, 1.6, 76);
    p.setPen(QPen(QColor(40, 40, 50), 1));
    p.setBrush(QColor(240, 236, 220));
    p.drawEllipse(c, 4, 4);
    p.drawLine(c, c + QPointF(0, -3));
    p.drawLine(c, c + QPointF(2, 0));
  }
  // The spire starts at 87 and rises 24, so its apex is at 111. That is where the gold finial
  // line, from 111 to 118, begins.
  iso.Hip(1.75, 1.35, 2.25, 1.85, 87, 24, QColor(70, 130, 110), 0.02);
  p.setPen(QPen(QColor(200, 170, 60), 1));
  p.drawLine(iso.P(2.0, 1.6, 111), iso.P(2.0, 1.6, 118));
  Flagpole(iso, 1.2, 3.5, 40, QColor(40, 70, 170));
  Flagpole(iso, 2.8, 3.5, 40, QColor(40, 70, 170));
  iso.Deciduous(0.4, 3.5, 22, 8);
  iso.Deciduous(3.6, 3.5, 22, 8);
  return img;
}

QImage School(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  PaintFootprint(img, 4, 4, [&](double s, double t, int x, int y) {
    // Schoolyard: asphalt with a court, a sandpit, grass round the edge.
    if (s > 2.2 && t > 2.0 && s < 3.8 && t < 3.8) {
      const bool line = std::abs(s - 2.3) < 0.03 || std::abs(s - 3.7) < 0.03 ||
                        std::abs(t - 2.1) < 0.03 || std::abs(t - 3.7) < 0.03 ||
                        std::abs(s - 3.0) < 0.025;
      return line ? QColor(236, 236, 226) : Speckle(QColor(170, 90, 70), x, y, 310, 4);
    }
    // The sandpit is a circle of radius 0.35 around (1.0, 3.2). It is tested before the grass
    // margin, so it wins wherever the two overlap.
    if (std::hypot(s - 1.0, t - 3.2) < 0.35) return Speckle(pal::kSand, x, y, 311, 6);
    if (s < 0.15 || t < 0.15 || s > 3.85 || t > 3.85) return GrassAt(x, y, 312);
    return Speckle(QColor(120, 120, 124), x, y, 313, 4);
  });
  Iso iso = Iso::ForBuilding(img, 4, 4);
  const QColor brick(186, 96, 70), roof(80, 80, 86);
  iso.Spruce(0.25, 0.3, 30, 14);
  // An L: a long wing along s and a wing along t.
  iso.Box(0.4, 0.4, 3.7, 1.3, 0, 24, brick, brick);
  // The south windows of the long wing start at s = 1.6, east of the second wing's s1 = 1.4, so
  // the second wing does not cover them.
  iso.WindowsSouth(1.3, 1.6, 3.65, 8, 0, 2, 12, 0.16, 7, pal::kGlass, pal::kTrim);
  iso.WindowsEast(3.7, 0.45, 1.25, 3, 0, 2, 12, 0.14, 7, pal::kGlass, pal::kTrim);
  // The two wings pass opposite flags to Gable: true for the wing that is long in s, false for the
  // wing that is long in t.
  iso.Gable(0.4, 0.4, 3.7, 1.3, 24, 12, true, roof, brick, 0.04);
  iso.Box(0.4, 1.3, 1.4, 3.0, 0, 24, brick, brick);
  iso.WindowsEast(1.4, 1.35, 2.95, 5, 0, 2, 12, 0.16, 7, pal::kGlass, pal::kTrim);
  iso.WindowsSouth(3.0, 0.45, 1.35, 3, 0, 2, 12, 0.14, 7, pal::kGlass, pal::kTrim);
  iso.DoorEast(1.4, 2.2, 0.2, 10, QColor(40, 90, 140));
  iso.Gable(0.4, 1.3, 1.4, 3.0, 24, 12, false, roof, brick, 0.04);
  // Bell on a little turret.
  iso.Box(2.0, 0.7, 2.3, 1.0, 34, 44, pal::kTrim, pal::kTrim);
  iso.Hip(2.0, 0.7, 2.3, 1.0, 44, 8, roof, 0.03);
  QPainter &p = iso.painter();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 160, 50));
  // The bell is a 2-pixel disc on the turret's south face (t = 1.0) at z 38, within the turret's
  // 34–44 walls.
  p.drawEllipse(iso.P(2.15, 1.0, 38), 2, 2);
  // Basket hoops and children.
  p.setPen(QPen(QColor(60, 60, 60), 1));
  // The hoop posts stand at s = 2.4 and 3.6 on t = 2.9, just inside the court's end lines at s =
  // 2.3 and 3.7.
  p.drawLine(iso.P(2.4, 2.9, 0), iso.P(2.4, 2.9, 14));
  p.drawLine(iso.P(3.6, 2.9, 0), iso.P(3.6, 2.9, 14));
  const QColor shirts[] = {QColor(220, 60, 50), QColor(60, 90, 200), QColor(240, 200, 40)};
  // Children are spaced 0.27 apart in s, from 1.6 to 3.49. Their t offset is 0.21 times (5k mod 7)
  // over 2: k = 1 gives 5, so t = 2.325, and k = 2 gives 3, so t = 2.115. Shirt colours cycle
  // through three.
  for (int k = 0; k < 8; ++k)
    iso.Person(1.6 + 0.27 * k, 1.8 + 0.21 * ((k * 5) % 7) / 2.0, shirts[k % 3]);
  iso.Deciduous(3.7, 0.3 + 3.2, 20, 7);
  iso.Deciduous(0.3, 3.6, 20, 7);
  return img;
}

// A hall with a barrel roof along s.
void BarrelHall(Iso &iso, double s0, double t0, double s1, double t1, double wallH, double rise,
                QColor wall, QColor roof, QColor end) {
  iso.Box(s0, t0, s1, t1, 0, wallH, wall, wall);
  // Ten segments make up the half circle. More segments would give a smoother arc on both the end
  // face and the roof.
  const int n = 10;
  const double tm = (t0 + t1) / 2, half = (t1 - t0) / 2;
  std::vector<V3> gable;
  for (int i = 0; i <= n; ++i) {
    const double a = kPi * i / n;
    // Angle 0 gives t = t0 and z = wallH; angle π gives t = t1; the crown is at tm with z = wallH
    // + rise. For the ice arena (16, 22) that puts the crown at 38.
    gable.push_back({s1, tm - half * std::cos(a), wallH + rise * std::sin(a)});
  }
  iso.Face(gable, end, {1, 0, 0});
  for (int i = 0; i < n; ++i) {
    const double a0 = kPi * i / n, a1 = kPi * (i + 1) / n, am = (a0 + a1) / 2;
    const double ta = tm - half * std::cos(a0), tb = tm - half * std::cos(a1);
    const double za = wallH + rise * std::sin(a0), zb = wallH + rise * std::sin(a1);
    // Each roof strip spans the full s0..s1 length between two adjacent arc points. Its normal (0,
    // -cos, 2 sin) of the mid angle tilts toward -t on the first half and toward +t on the second,
    // and points straight up at the crown.
    iso.Face({{s0, ta, za}, {s1, ta, za}, {s1, tb, zb}, {s0, tb, zb}}, roof,
             {0, -std::cos(am), std::sin(am) * 2}, false);
  }
  // Roof ribs.
  QPainter &p = iso.painter();
  p.setPen(QPen(Tint(roof, 0.7), 1));
  // Ribs are drawn every 0.3 in s, but only on segments n/2..n-1, the half of the arc from the
  // crown down to the t1 side.
  for (double s = s0 + 0.3; s < s1; s += 0.3)
    for (int i = n / 2; i < n; ++i) {
      const double a0 = kPi * i / n, a1 = kPi * (i + 1) / n;
      p.drawLine(iso.P(s, tm - half * std::cos(a0), wallH + rise * std::sin(a0)),
                 iso.P(s, tm - half * std::cos(a1), wallH + rise * std::sin(a1)));
    }
}

QImage IceArena(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  // Seed 320 makes Lot use 320 for the asphalt, 321 for the paving and 322 for the grass.
  // ParkedCars is also given 321, but for its own hashes.
  Lot(img, 4, 4, true, 320);
  Iso iso = Iso::ForBuilding(img, 4, 4);
  BarrelHall(iso, 0.3, 0.35, 3.7, 3.05, 16, 22, QColor(200, 206, 214), QColor(150, 170, 196),
             QColor(180, 190, 204));
  // Entrance with glass, and the arena's emblem: crossed sticks.
  iso.Box(1.4, 3.05, 2.6, 3.25, 0, 12, QColor(60, 100, 160), QColor(80, 90, 100));
  // A single floor with z0 1, fh 12 and h 8 centres the glass at 3–11 on the entrance box, which
  // is 12 high.
  Ribbons(iso, 1.4, 3.05, 2.6, 3.25, 1, 1, 12, 8, pal::kGlassLit);
  QPainter &p = iso.painter();
  p.setPen(QPen(QColor(40, 60, 130), 2));
  // The emblem is centred on the east end face (s = 3.7, t = 1.7, midway between 0.35 and 3.05) at
  // z 22, above the 16-high wall and inside the arch, which peaks at 38.
  const QPointF c = iso.P(3.7, 1.7, 22);
  p.drawLine(c + QPointF(-6, -6), c + QPointF(6, 6));
  p.drawLine(c + QPointF(6, -6), c + QPointF(-6, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 20, 20));
  p.drawEllipse(c + QPointF(0, 7), 2, 1);
  ParkedCars(iso, 4, 4, 321);
  return img;
}

QImage Hospital(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  Lot(img, 4, 4, true, 330);
  Iso iso = Iso::ForBuilding(img, 4, 4);
  const QColor wall(230, 232, 228), band(80, 160, 110);
  iso.Deciduous(0.3, 0.3, 24, 9);
  // Low wing and the tower block.
  iso.Box(0.4, 1.9, 3.6, 3.1, 0, 20, wall, Tint(wall, 0.9));
  // Two floors with z0 2, fh 9 and h 5 give glass at 4–9 and 13–18 on the 20-high wing.
  Ribbons(iso, 0.4, 1.9, 3.6, 3.1, 2, 2, 9, 5, pal::kGlass);
  // The canopy starts at t 2.95, inside the wing's south face at 3.1, so it reads as attached to
  // the wall and projects 0.2 beyond it.
  iso.Box(1.2, 2.95, 2.0, 3.3, 0, 10, band, QColor(200, 200, 196)); // entrance canopy
  iso.Box(0.6, 0.5, 2.4, 1.9, 0, 62, wall, Tint(wall, 0.9));
  // Six floors with z0 2, fh 10 and h 5 put the top band at 54.5–59.5. The green band drawn next
  // at 58–62 partly covers it.
  Ribbons(iso, 0.6, 0.5, 2.4, 1.9, 2, 6, 10, 5, pal::kGlass);
  Band(iso, 0.6, 0.5, 2.4, 1.9, 58, 62, band);
  // Helipad on the roof.
  QPainter &p = iso.painter();
  iso.Flat({{0.9, 0.7, 62}, {2.1, 0.7, 62}, {2.1, 1.7, 62}, {0.9, 1.7, 62}}, QColor(90, 94, 100));
  QPolygonF ring;
  // The ring is 16 points of radius 0.38 around (1.5, 1.2), the centre of the pad quad at s
  // 0.9–2.1, t 0.7–1.7. It is drawn at roof height 62.
  for (int i = 0; i < 16; ++i) {
    const double a = 2 * kPi * i / 16;
    ring << iso.P(1.5 + 0.38 * std::cos(a), 1.2 + 0.38 * std::sin(a), 62);
  }
  p.setPen(QPen(QColor(236, 200, 60), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(ring);
  p.setPen(QPen(QColor(236, 236, 230), 1));
  // The H is made of two strokes along t at s = 1.35 and 1.65, joined by a crossbar along s at t =
  // 1.2.
  p.drawLine(iso.P(1.35, 1.05, 62), iso.P(1.35, 1.35, 62));
  p.drawLine(iso.P(1.65, 1.05, 62), iso.P(1.65, 1.35, 62));
  p.drawLine(iso.P(1.35, 1.2, 62), iso.P(1.65, 1.2, 62));
  // Green cross on the tower's east face.
  const QPointF c = iso.P(2.4, 1.2, 44);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 160, 80));
  p.drawRect(QRectF(c.x() - 2, c.y() - 6, 4, 12));
  p.drawRect(QRectF(c.x() - 6, c.y() - 2, 12, 4));
  // Ambulance.
  iso.Car(2.7, 3.5, true, QColor(236, 236, 226));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 160, 80));
  // This green mark is painted after iso.Car, so it lies on top of the white vehicle, 3 units up.
  p.drawRect(QRectF(iso.P(2.7, 3.58, 3) - QPointF(2, 1), QSizeF(4, 2)));
  ParkedCars(iso, 4, 4, 331);
  return img;
}

QImage FireStation(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  PaintFootprint(img, 4, 4, [&](double s, double t, int x, int y) {
    // The apron is tested before the grass margin, so for s between 0.3 and 3.4 it runs right to
    // the south edge of the footprint.
    if (t > 2.4 && s > 0.3 && s < 3.4) return Speckle(QColor(130, 130, 134), x, y, 340, 3); // apron
    if (s < 0.2 || t < 0.2 || s > 3.8 || t > 3.8) return GrassAt(x, y, 341);
    return Speckle(pal::kPaving, x, y, 342, 4);
  });
  Iso iso = Iso::ForBuilding(img, 4, 4);
  const QColor brick(176, 64, 48), roof(70, 70, 76);
  // The engine hall with its red doors.
  iso.Box(0.4, 1.0, 3.4, 2.4, 0, 26, Mix(brick, QColor(220, 200, 180), 0.25), roof);
  for (int k = 0; k < 4; ++k) {
    // The four doors start at s = 0.6, 1.3, 2.0 and 2.7. Each is 0.5 wide and 16 high on the
    // hall's south face t = 2.4, and the last one ends at 3.2, short of the hall's end at 3.4.
    const double a = 0.6 + k * 0.7;
    iso.Flat({{a, 2.4, 0}, {a + 0.5, 2.4, 0}, {a + 0.5, 2.4, 16}, {a, 2.4, 16}},
             QColor(210, 40, 30), QColor(120, 20, 16));
    QPainter &p = iso.painter();
    p.setPen(QPen(QColor(150, 26, 20), 1));
    // The panel lines sit at z 4, 8 and 12 on each door.
    for (double z = 4; z < 16; z += 4)
      p.drawLine(iso.P(a, 2.4, z), iso.P(a + 0.5, 2.4, z));
  }
  // This upper row starts at z 18, above the doors' 16, so windows and doors do not meet.
  iso.WindowsSouth(2.4, 0.5, 3.3, 6, 18, 1, 8, 0.1, 5, pal::kGlass, pal::kTrim);
  iso.WindowsEast(3.4, 1.1, 2.3, 3, 0, 2, 13, 0.14, 7, pal::kGlass, pal::kTrim);
  iso.Box(0.4, 1.0, 3.4, 2.4, 26, 29, Tint(brick, 0.9), roof);
  // The hose tower at the hall's east end.
  iso.Box(3.45, 1.3, 3.85, 1.7, 0, 72, brick, brick);
  iso.WindowsSouth(1.7, 3.5, 3.8, 1, 24, 4, 12, 0.1, 6, pal::kGlass, pal::kTrim);
  iso.WindowsEast(3.85, 1.35, 1.65, 1, 24, 4, 12, 0.1, 6, pal::kGlass, pal::kTrim);
  iso.Hip(3.45, 1.3, 3.85, 1.7, 72, 10, roof, 0.03);
  // A fire engine on the apron and the station's sign.
  iso.Box(1.1, 2.8, 1.3, 3.6, 0, 8, QColor(220, 40, 30), QColor(230, 230, 220));
  iso.Box(1.1, 2.8, 1.3, 3.0, 8, 11, QColor(220, 40, 30), pal::kGlassDark);
  iso.Car(2.5, 3.2, false, QColor(220, 40, 30));
  iso.Deciduous(3.7, 3.0, 20, 7);
  iso.Spruce(3.7, 3.5, 24, 12);
  return img;
}

QImage Library(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  Lot(img, 4, 4, false, 350);
  Iso iso = Iso::ForBuilding(img, 4, 4);
  const QColor wood(176, 130, 84), glass(110, 160, 196);
  iso.Birch(0.3, 0.3, 28, 9);
  iso.Birch(0.3, 1.0, 24, 8);
  iso.Box(0.6, 0.6, 3.4, 3.0, 0, 30, wood, QColor(220, 220, 214));
  // Glass walls with timber fins.
  Band(iso, 0.6, 0.6, 3.4, 3.0, 2, 26, glass, 0.1);
  QPainter &p = iso.painter();
  p.setPen(QPen(Tint(wood, 0.8), 1));
  // The timber fins stand every 0.16, from 0.8 to below 3.3 on the south face (t = 3.0) and to
  // below 2.9 on the east face (s = 3.4). Each spans the glass height, 2 to 26.
  for (double s = 0.8; s < 3.3; s += 0.16)
    p.drawLine(iso.P(s, 3.0, 2), iso.P(s, 3.0, 26));
  for (double t = 0.8; t < 2.9; t += 0.16)
    p.drawLine(iso.P(3.4, t, 2), iso.P(3.4, t, 26));
  // Books glimpsed behind the glass.
  const QColor spines[] = {QColor(170, 50, 40), QColor(50, 90, 150), QColor(220, 180, 60)};
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 12; ++k) {
    p.setBrush(spines[k % 3]);
    // The twelve spines run from s = 0.9 to 3.1 in steps of 0.2 on the south face at z 8. Each is
    // a 2x3 pixel rectangle, coloured in turn from the three spines.
    p.drawRect(QRectF(iso.P(0.9 + 0.2 * k, 3.0, 8), QSizeF(2, 3)));
  }
  // Overhanging roof slab.
  iso.Box(0.45, 0.45, 3.6, 3.2, 30, 34, QColor(236, 236, 230), QColor(200, 200, 196));
  iso.Box(1.6, 3.2, 2.4, 3.5, 0, 2, pal::kPaving, pal::kPaving);
  iso.Deciduous(3.7, 3.6, 20, 7);
  iso.Deciduous(0.4, 3.6, 18, 6);
  return img;
}

QImage SwimmingHall(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  Lot(img, 4, 4, true, 360);
  Iso iso = Iso::ForBuilding(img, 4, 4);
  const QColor wall(214, 222, 230), glass(150, 200, 226);
  iso.Spruce(0.25, 0.3, 26, 12);
  iso.Box(0.4, 0.5, 3.6, 3.0, 0, 14, wall, wall);
  // One floor with z0 2, fh 14 and h 9 centres the glass at 4.5–13.5 on the 14-high wall.
  Ribbons(iso, 0.4, 0.5, 3.6, 3.0, 2, 1, 14, 9, glass);
  // A glass gable roof with glazing bars.
  iso.Gable(0.4, 0.5, 3.6, 3.0, 14, 26, true, glass, glass, 0.02);
  QPainter &p = iso.painter();
  p.setPen(QPen(QColor(90, 110, 130), 1));
  // The bars run from the eaves (t = 3.0, z 14) to the ridge at t = 1.75, midway between 0.5 and
  // 3.0, and z 40, which is 14 plus the gable's 26. Bars fall every 0.25 from s = 0.6.
  for (double s = 0.6; s < 3.6; s += 0.25)
    p.drawLine(iso.P(s, 3.0, 14), iso.P(s, 1.75, 40));
  p.drawLine(iso.P(0.4, 1.75, 40), iso.P(3.6, 1.75, 40));
  // The pool glimpsed through the glass.
  iso.Flat({{1.0, 2.3, 20}, {3.0, 2.3, 20}, {3.0, 2.7, 16}, {1.0, 2.7, 16}}, QColor(60, 150, 210));
  // Entrance.
  iso.Box(1.6, 3.0, 2.4, 3.3, 0, 10, QColor(50, 120, 170), QColor(200, 200, 200));
  ParkedCars(iso, 4, 4, 361);
  return img;
}

QImage PoliceStation(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  Lot(img, 4, 4, true, 370);
  Iso iso = Iso::ForBuilding(img, 4, 4);
  const QColor wall(214, 216, 220), blue(40, 70, 160);
  iso.Spruce(0.25, 0.3, 26, 12);
  iso.Box(0.5, 0.5, 3.5, 2.8, 0, 36, wall, Tint(wall, 0.85));
  Ribbons(iso, 0.5, 0.5, 3.5, 2.8, 4, 3, 10, 5, pal::kGlass);
  // Blue bands at the roof edge and the plinth.
  Band(iso, 0.5, 0.5, 3.5, 2.8, 32, 36, blue);
  // The plinth is painted only on the south face, unlike Band, which would also paint the east
  // face.
  iso.Flat({{0.5, 2.8, 0}, {3.5, 2.8, 0}, {3.5, 2.8, 4}, {0.5, 2.8, 4}}, blue);
  iso.Box(1.6, 2.8, 2.4, 3.1, 0, 12, blue, QColor(200, 200, 200));
  iso.Box(2.6, 0.8, 3.0, 1.2, 36, 44, wall, QColor(120, 120, 126));
  QPainter &p = iso.painter();
  p.setPen(QPen(QColor(150, 150, 150), 1));
  // The mast rises from the rooftop box's top (44) at its centre (2.8, 1.0), up to 58.
  p.drawLine(iso.P(2.8, 1.0, 44), iso.P(2.8, 1.0, 58)); // radio mast
  // Blue lamp over the door.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 120, 240));
  p.drawRect(QRectF(iso.P(2.0, 3.1, 14) - QPointF(1, 0), QSizeF(3, 3)));
  // Police cars: white with a blue stripe.
  for (double s : {0.7, 1.0, 3.2}) {
    iso.Car(s, 3.55, false, QColor(236, 236, 232));
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRect(QRectF(iso.P(s, 3.55, 3) - QPointF(2, 0), QSizeF(4, 1)));
    p.setBrush(QColor(80, 140, 250));
    p.drawRect(QRectF(iso.P(s, 3.55, 6) - QPointF(0, 0), QSizeF(1, 1)));
  }
  Flagpole(iso, 0.4, 3.3, 36, blue);
  return img;
}

// --- industry ---

void Smoke(Iso &iso, QPointF at, int puffs, unsigned seed) {
  QPainter &p = iso.painter();
  for (int k = 0; k < puffs; ++k) {
    // Each puff is larger than the last (radius 4 + 1.5k). Its centre climbs 7k pixels and drifts
    // 5k pixels right, plus 0 to 2 pixels from the hash; for k = 3 that is r = 8.5 at an offset of
    // (15 + jitter, -21).
    const double r = 4 + k * 1.5;
    const QPointF c = at + QPointF(k * 5 + (Hash(k, seed) % 3), -k * 7.0);
    // Later puffs are both higher and larger, so once one would poke above the image's top row,
    // all later ones would too. Breaking here drops them all.
    if (c.y() - r < 0) break;
    p.setPen(QPen(QColor(150, 150, 156), 1));
    p.setBrush(QColor(200, 200, 204));
    p.drawEllipse(c, r, r * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(224, 224, 228));
    // The highlight is a smaller, pen-less ellipse shifted up and left by 0.3r. It sits on the
    // outlined puff, which is why it is drawn second.
    p.drawEllipse(c - QPointF(r * 0.3, r * 0.3), r * 0.5, r * 0.4);
  }
}

QImage PaperMill(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  PaintFootprint(img, 4, 4, [&](double s, double t, int x, int y) {
    // The grass margin is tested first, so the log yard and the yard paving stop 0.1 short of
    // every edge.
    if (s < 0.1 || t < 0.1 || s > 3.9 || t > 3.9) return GrassAt(x, y, 380);
    if (t > 2.7 && s < 1.8) return Speckle(QColor(120, 96, 70), x, y, 381, 6); // log yard
    return Speckle(QColor(140, 140, 140), x, y, 382, 4);
  });
  Iso iso = Iso::ForBuilding(img, 4, 4);
  const QColor hall(170, 166, 156), roof(110, 106, 104);
  // Chimneys at the back.
  iso.Cylinder(0.6, 0.6, 0.14, 0, 96, QColor(196, 190, 184), QColor(60, 56, 56), 12);
  QPainter &p = iso.painter();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(196, 60, 50));
  // The red bands sit at z 84 and 92 on the 96-high chimney. Each is an 8x3 pixel rectangle
  // centred on the chimney's axis.
  for (double z : {80.0, 88.0})
    p.drawRect(QRectF(iso.P(0.6, 0.6, z + 4) - QPointF(4, 0), QSizeF(8, 3)));
  iso.Cylinder(1.2, 0.5, 0.11, 0, 80, QColor(186, 180, 176), QColor(60, 56, 56), 12);
  // The machine hall with a sawtooth roof, and a tall pulp building.
  iso.Box(0.5, 1.0, 3.5, 2.5, 0, 26, hall, hall);
  // Six bays 0.5 wide cover the hall from s 0.5 to 3.5. Each has a roof face sloping from z 26 at
  // s0 up to 36 at s1, with normal (-1, 0, 2), and a glazed vertical face at s1 facing +s.
  for (int k = 0; k < 6; ++k) {
    const double s0 = 0.5 + k * 0.5, s1 = s0 + 0.5;
    iso.Face({{s0, 1.0, 26}, {s0, 2.5, 26}, {s1, 2.5, 36}, {s1, 1.0, 36}}, roof, {-1, 0, 2});
    iso.Face({{s1, 1.0, 26}, {s1, 2.5, 26}, {s1, 2.5, 36}, {s1, 1.0, 36}}, QColor(150, 180, 200),
             {1, 0, 0});
  }
  iso.Face({{0.5, 2.5, 26}, {3.5, 2.5, 26}, {3.5, 2.5, 26}, {0.5, 2.5, 26}}, hall, {0, 1, 0});
  iso.WindowsSouth(2.5, 0.6, 3.4, 10, 4, 1, 18, 0.12, 10, pal::kGlass);
  // The pulp building sits north-east of the hall (t 0.3–1.0) and is drawn after it, so its
  // 52-high walls cover the sawtooth roof where they overlap on screen.
  iso.Box(2.5, 0.3, 3.5, 1.0, 0, 52, QColor(150, 156, 160), QColor(110, 110, 116));
  iso.WindowsEast(3.5, 0.35, 0.95, 2, 4, 4, 12, 0.12, 5, pal::kGlass);
  // Conveyor to the log yard and the log piles.
  p.setPen(QPen(QColor(90, 90, 96), 2));
  // The conveyor runs from the hall's south face (t = 2.5, z 18) down to t = 3.1, z 6, over the
  // log yard, which covers t > 2.7 and s < 1.8.
  p.drawLine(iso.P(1.2, 2.5, 18), iso.P(1.2, 3.1, 6));
  for (int pile = 0; pile < 2; ++pile)
    for (int row = 0; row < 3; ++row)
      for (int k = 0; k < 5 - row; ++k) {
        const QPointF c = iso.P(0.4 + pile * 0.8 + k * 0.12 + row * 0.06, 3.4, 2 + row * 4);
        p.setPen(QPen(QColor(90, 60, 36), 1));
        p.setBrush(QColor(176, 130, 80));
        p.drawEllipse(c, 2.5, 2.5);
      }
  // Paper rolls waiting at the east end.
  for (int k = 0; k < 3; ++k)
    iso.Cylinder(2.6 + k * 0.3, 3.3, 0.12, 0, 10, QColor(232, 232, 226), QColor(240, 240, 236), 10);
  iso.Car(3.3, 3.6, true, QColor(40, 90, 160));
  // The smoke starts at z 98, two above the tall chimney's 96 top, at the same (0.6, 0.6).
  Smoke(iso, iso.P(0.6, 0.6, 98), 5, 383);
  return img;
}

QImage NuclearPlant(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  PaintFootprint(img, 4, 4, [&](double s, double t, int x, int y) {
    if (s < 0.15 || t < 0.15 || s > 3.85 || t > 3.85) return GrassAt(x, y, 390);
    return Speckle(QColor(150, 150, 148), x, y, 391, 4);
  });
  Iso iso = Iso::ForBuilding(img, 4, 4);
  // The cooling tower at the back: a waisted shell.
  iso.Lathe(1.05, 1.05, {{0.82, 0}, {0.7, 30}, {0.6, 60}, {0.58, 80}, {0.62, 100}, {0.62, 100}},
            QColor(206, 204, 198), 24);
  QPainter &p = iso.painter();
  QPolygonF rim;
  for (int i = 0; i < 24; ++i) {
    const double a = 2 * kPi * i / 24;
    // The rim uses the same radius (0.62) and height (100) as the top of the shell, so the dark
    // filled polygon exactly closes the tower's open top.
    rim << iso.P(1.05 + 0.62 * std::cos(a), 1.05 + 0.62 * std::sin(a), 100);
  }
  p.setPen(QPen(QColor(130, 128, 124), 1));
  p.setBrush(QColor(70, 70, 74));
  p.drawPolygon(rim);
  // Turbine hall and the reactor's dome.
  iso.Box(2.0, 0.6, 3.6, 1.6, 0, 28, QColor(190, 196, 204), QColor(120, 126, 134));
  // One floor with z0 18, fh 8 and h 4 gives a glass band at 20–24, high on the 28-high hall.
  Ribbons(iso, 2.0, 0.6, 3.6, 1.6, 18, 1, 8, 4, pal::kGlass);
  iso.Cylinder(2.4, 2.6, 0.7, 0, 34, QColor(214, 212, 206), QColor(214, 212, 206), 24);
  // The dome starts where the cylinder ends (radius 0.7 at z 34) and closes to radius 0 at z 62.
  iso.Lathe(2.4, 2.6, {{0.7, 34}, {0.66, 44}, {0.52, 54}, {0.3, 60}, {0.0, 62}},
            QColor(214, 212, 206), 24);
  // The atom sign on the reactor wall.
  const QPointF c = iso.P(2.4 + 0.5, 2.6 + 0.5, 18);
  p.setPen(QPen(QColor(240, 190, 30), 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 5, 2);
  p.drawEllipse(c, 2, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 190, 30));
  p.drawRect(QRectF(c - QPointF(1, 1), QSizeF(2, 2)));
  // Fence and a guard post.
  p.setPen(QPen(QColor(120, 120, 124), 1));
  // Fence lines are drawn along the south edge (t = 3.8) and the east edge (s = 3.8), both at z 4.
  p.drawLine(iso.P(0.2, 3.8, 4), iso.P(3.8, 3.8, 4));
  p.drawLine(iso.P(3.8, 0.2, 4), iso.P(3.8, 3.8, 4));
  iso.Box(0.4, 3.2, 0.7, 3.5, 0, 10, QColor(200, 200, 196), QColor(100, 100, 104));
  // Steam rising from the cooling tower.
  Smoke(iso, iso.P(1.05, 1.05, 104), 4, 392);
  return img;
}

// --- the port ---

// Quay on the south strip: paving down to t = 3.05, water beyond.
void PortGround(QImage &img, unsigned seed) {
  PaintFootprint(img, 4, 4, [&](double s, double t, int x, int y) {
    // The water begins at t > 3.1, and the strip from 2.98 to 3.1 is the quay edge. The tests run
    // from the water inward, so each band only claims what the previous ones left.
    if (t > 3.1) return Speckle(pal::kWater, x, y, seed, 3);
    if (t > 2.98) return QColor(110, 106, 100); // quay edge
    // Yellow stripes appear where s is within 0.02 above a whole number (s = 1.01 gives 0.01), and
    // only on the quay's last half tile, t > 2.5.
    if (std::fmod(s + t * 0.0, 1.0) < 0.02 && t > 2.5) return QColor(230, 200, 60);
    return Speckle(QColor(150, 148, 140), x, y, seed + 1, 4);
  });
}

void Bollards(Iso &iso) {
  // The bollards stand at s = 0.3, 0.9, … 3.9 (seven of them), on the quay edge at t 3.0–3.06.
  for (double s = 0.3; s < 4; s += 0.6)
    iso.Box(s - 0.03, 3.0, s + 0.03, 3.06, 0, 3, QColor(50, 50, 54), QColor(70, 70, 74));
}

void Ship(Iso &iso, double s0, double s1, QColor hull, QColor deck) {
  // Along the quay in the water strip.
  iso.Box(s0, 3.2, s1, 3.8, -2, 8, hull, deck);
  iso.Box(s1 - 0.5, 3.3, s1 - 0.1, 3.7, 8, 20, QColor(236, 236, 230), QColor(200, 200, 196));
  iso.WindowsSouth(3.7, s1 - 0.48, s1 - 0.12, 3, 14, 1, 5, 0.06, 3, pal::kGlassDark);
}

void GantryCrane(Iso &iso, double s, QColor colour) {
  // A portal on four legs astride the quay, its boom reaching out over the ship.
  const double h = 48, w = 0.3, back = 2.45, front = 2.95;
  const auto leg = [&](double ls, double lt) {
    iso.Box(ls - 0.025, lt - 0.025, ls + 0.025, lt + 0.025, 0, h, colour, colour);
  };
  leg(s, back);
  leg(s + w, back);
  iso.Box(s - 0.03, back - 0.03, s + w + 0.03, back + 0.03, h - 14, h - 11, colour,
          colour); // cross beam
  leg(s, front);
  leg(s + w, front);
  iso.Box(s - 0.03, front - 0.03, s + w + 0.03, front + 0.03, h - 14, h - 11, colour, colour);
  // The boom runs from t 1.95, behind the back legs, out to 3.9 over the water, at z 48–53. The
  // machinery house at its back end and the trolley under its far end hang off this span.
  iso.Box(s - 0.02, back - 0.5, s + w + 0.02, 3.9, h, h + 5, colour, Tint(colour, 1.1));
  iso.Box(s + 0.02, back - 0.45, s + w - 0.02, back - 0.1, h + 5, h + 13, QColor(226, 226, 220),
          QColor(200, 200, 196)); // machinery house
  iso.Box(s + 0.08, 3.35, s + w - 0.08, 3.5, h - 4, h, QColor(60, 60, 64),
          QColor(80, 80, 84)); // trolley
  QPainter &p = iso.painter();
  p.setPen(QPen(QColor(50, 50, 50), 1));
  // The hoist line drops from the trolley's middle (t ≈ 3.42) to z 14, which is the top of the
  // deck containers the container terminal places at z 8–14.
  p.drawLine(iso.P(s + w / 2, 3.42, h - 4), iso.P(s + w / 2, 3.42, 14));
}

QImage Terminal(const AssetInfo &info, int type) {
  QImage img = StandingCanvas(info);
  // The seed is 401, 402 or 403 depending on the type, so the three terminals get different water
  // and paving speckle.
  PortGround(img, 400 + type);
  Iso iso = Iso::ForBuilding(img, 4, 4);
  QPainter &p = iso.painter();
  Bollards(iso);
  if (type == 1) {
    // Container terminal: stacks of containers and two gantry cranes.
    const QColor colours[] = {QColor(190, 60, 40),  QColor(50, 100, 170),  QColor(60, 140, 90),
                              QColor(220, 170, 40), QColor(130, 130, 140), QColor(200, 110, 40)};
    iso.Box(0.3, 0.3, 1.2, 1.0, 0, 16, QColor(200, 200, 196), QColor(110, 110, 116)); // office
    iso.WindowsSouth(1.0, 0.35, 1.15, 4, 2, 2, 7, 0.1, 4, pal::kGlass);
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 5; ++col) {
        // Container columns start 0.48 apart at s 1.4 to 3.32, each 0.42 long. Rows are at t 0.4,
        // 1.0 and 1.6, each 0.2 deep. This keeps them between the office and the crane legs at t
        // 2.45.
        const double s0 = 1.4 + col * 0.48, t0 = 0.4 + row * 0.6;
        // A stack is 1 to 3 containers, each 6 high; three tiers fill 0–6, 6–12 and 12–18. Each
        // tier hashes col * 3 + k, so every tier in a column can take its own colour.
        const int tiers = 1 + Hash(row, col, 401) % 3;
        for (int k = 0; k < tiers; ++k)
          iso.Box(s0, t0, s0 + 0.42, t0 + 0.2, k * 6, k * 6 + 6,
                  colours[Hash(row, col * 3 + k, 402) % 6],
                  colours[Hash(row, col * 3 + k, 402) % 6]);
      }
    Ship(iso, 0.3, 2.3, QColor(40, 60, 110), QColor(170, 60, 50));
    // Three deck containers 0.4 long sit at s 0.5, 0.95 and 1.4 on the ship, which spans s
    // 0.3–2.3. They occupy z 8 to 14, on top of the hull's 8-high deck.
    for (int k = 0; k < 3; ++k)
      iso.Box(0.5 + k * 0.45, 3.3, 0.9 + k * 0.45, 3.5, 8, 14, colours[k], colours[k]);
    GantryCrane(iso, 1.0, QColor(200, 60, 40));
    GantryCrane(iso, 2.7, QColor(200, 60, 40));
  } else if (type == 2) {
    // Paper terminal: a long warehouse and rows of paper rolls.
    iso.Box(0.4, 0.4, 3.6, 1.6, 0, 26, QColor(120, 140, 160), QColor(90, 96, 104));
    iso.Gable(0.4, 0.4, 3.6, 1.6, 26, 8, true, QColor(100, 104, 112), QColor(120, 140, 160), 0.03);
    // The four loading doors sit on the warehouse front (t = 1.6) at s 0.7, 1.5, 2.3 and 3.1, each
    // 0.4 wide and 16 high.
    for (int k = 0; k < 4; ++k)
      iso.Flat({{0.7 + k * 0.8, 1.6, 0},
                {1.1 + k * 0.8, 1.6, 0},
                {1.1 + k * 0.8, 1.6, 16},
                {0.7 + k * 0.8, 1.6, 16}},
               QColor(70, 80, 90), QColor(50, 56, 64));
    // Two rows of nine rolls stand at t 2.0 and 2.4, spaced 0.36 in s from 0.5, between the
    // warehouse and the quay.
    for (int row = 0; row < 2; ++row)
      for (int k = 0; k < 9; ++k)
        iso.Cylinder(0.5 + k * 0.36, 2.0 + row * 0.4, 0.13, 0, 12, QColor(232, 230, 222),
                     QColor(244, 240, 230).darker(102), 10);
    Ship(iso, 1.4, 3.8, QColor(150, 40, 40), QColor(90, 90, 96));
    // A forklift.
    iso.Box(3.4, 2.6, 3.6, 2.75, 0, 6, QColor(236, 180, 30), QColor(60, 60, 60));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawLine(iso.P(3.62, 2.68, 0), iso.P(3.62, 2.68, 10));
    // A jib crane on the quay.
    p.setPen(QPen(QColor(90, 110, 150), 2));
    p.drawLine(iso.P(0.8, 2.8, 0), iso.P(0.8, 2.8, 40));
    // The jib runs from the mast top (t = 2.8, z 40) out over the water to t = 3.6, z 34. The hook
    // line hangs from its tip down to z 12.
    p.drawLine(iso.P(0.8, 2.8, 40), iso.P(0.8, 3.6, 34));
    p.setPen(QPen(QColor(50, 50, 50), 1));
    p.drawLine(iso.P(0.8, 3.6, 34), iso.P(0.8, 3.6, 12));
  } else {
    // Grain terminal: a row of silos, an elevator tower and a conveyor to the ship.
    iso.Box(2.9, 0.3, 3.6, 1.0, 0, 70, QColor(210, 200, 180), QColor(120, 110, 100));
    iso.WindowsSouth(1.0, 2.95, 3.55, 2, 6, 5, 12, 0.1, 5, pal::kGlass);
    // Eight silos stand in two rows at t 0.7 and 1.3, with s from 0.6 to 2.25 and radius 0.26. The
    // 58–64 gallery box drawn next covers their tops, which are at 58.
    for (int row = 0; row < 2; ++row)
      for (int k = 0; k < 4; ++k)
        iso.Cylinder(0.6 + k * 0.55, 0.7 + row * 0.6, 0.26, 0, 58, QColor(214, 208, 194),
                     QColor(150, 146, 140), 18);
    iso.Box(0.4, 0.4, 2.8, 1.8, 58, 64, QColor(180, 176, 168), QColor(130, 126, 120));
    p.setPen(QPen(QColor(90, 90, 96), 2));
    // The conveyor leaves the elevator at z 56 and slopes to t = 3.4, z 24 over the ship. A
    // vertical spout then drops to z 14.
    p.drawLine(iso.P(3.2, 1.0, 56), iso.P(3.2, 3.4, 24));
    p.drawLine(iso.P(3.2, 3.4, 24), iso.P(3.2, 3.4, 14));
    Ship(iso, 1.6, 3.8, QColor(60, 110, 80), QColor(150, 110, 60));
    iso.Car(0.8, 2.5, true, QColor(200, 160, 40));
    iso.Car(1.4, 2.5, true, QColor(200, 160, 40));
  }
  return img;
}

// --- landmarks ---

QImage WaterTower(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  PaintFootprint(img, 2, 2, [&](double s, double t, int x, int y) {
    // The paving is a circle of radius 0.45 around the tower's axis at (1, 1); the rest is grass.
    if (std::hypot(s - 1, t - 1) < 0.45) return Speckle(pal::kPaving, x, y, 410, 4);
    return GrassAt(x, y, 411);
  });
  Iso iso = Iso::ForBuilding(img, 2, 2);
  const QColor concrete(206, 204, 196);
  iso.Spruce(0.3, 0.3, 24, 12);
  iso.Lathe(1.0, 1.0, {{0.26, 0}, {0.22, 60}, {0.22, 80}}, concrete, 20);
  {
    QPainter &p = iso.painter();
    // The door's point is 0.18 out in both s and t from the axis, about 0.25 away, which is on the
    // shaft's base surface (radius 0.26) facing +s and +t. The rectangle ends one pixel above it.
    const QPointF door = iso.P(1.18, 1.18, 0);
    p.setPen(QPen(QColor(60, 66, 74), 1));
    p.setBrush(QColor(90, 100, 110));
    p.drawRect(QRectF(door.x() - 2, door.y() - 10, 4, 9));
  }
  // The bowl: widening, a band of windows, a flat cap.
  iso.Lathe(1.0, 1.0,
            {{0.22, 80}, {0.5, 90}, {0.82, 100}, {0.84, 104}, {0.84, 116}, {0.75, 120}, {0.0, 122}},
            concrete, 24);
  QPainter &p = iso.painter();
  p.setPen(QPen(QColor(70, 96, 128), 2));
  for (int i = 0; i < 12; ++i) {
    // The twelve angles cover a half circle centred on π/4, the direction facing +s and +t. The
    // test cos + sin > 0.3 drops the two outermost angles, at ±82.5° from the centre, so ten
    // strokes are drawn, just outside the 0.84 wall.
    const double a = -kPi / 4 + kPi * (i + 0.5) / 12;
    const double s = 1.0 + 0.85 * std::cos(a), t = 1.0 + 0.85 * std::sin(a);
    if (std::cos(a) + std::sin(a) > 0.3) p.drawLine(iso.P(s, t, 106), iso.P(s, t, 112));
  }
  // The aviation light on the cap.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 90, 96));
  // The light sits at the cap's apex (z 122): a 3x2 grey housing, with a 1x2 red light at z 124
  // above it.
  p.drawRect(QRectF(iso.P(1.0, 1.0, 122) - QPointF(1, 2), QSizeF(3, 2)));
  p.setBrush(QColor(230, 50, 40));
  p.drawRect(QRectF(iso.P(1.0, 1.0, 124) - QPointF(0, 2), QSizeF(1, 2)));
  iso.Deciduous(1.7, 1.7, 18, 6);
  return img;
}

QImage Church(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  PaintFootprint(img, 2, 2, [&](double s, double t, int x, int y) {
    // The path is a strip 0.24 wide at t ≈ 1 from the west edge to s = 0.3, reaching the tower's
    // west face at 0.25.
    if (std::abs(t - 1.0) < 0.12 && s < 0.3) return Speckle(QColor(190, 180, 160), x, y, 420, 5);
    return GrassAt(x, y, 421);
  });
  Iso iso = Iso::ForBuilding(img, 2, 2);
  const QColor stone(196, 188, 172), roof(70, 76, 86);
  // The nave along s, the tower at its west end.
  iso.Box(0.7, 0.62, 1.8, 1.38, 0, 26, stone, stone);
  for (int k = 0; k < 4; ++k) {
    // The nave windows stand at s = 0.85, 1.11, 1.37 and 1.63. Each is 0.1 wide, with straight
    // sides from z 6 to 18 and a point at z 21, as five-point shapes on the nave's south face.
    const double a = 0.85 + k * 0.26;
    iso.Flat({{a - 0.05, 1.38, 6},
              {a + 0.05, 1.38, 6},
              {a + 0.05, 1.38, 18},
              {a, 1.38, 21},
              {a - 0.05, 1.38, 18}},
             QColor(60, 80, 120), QColor(150, 140, 120));
  }
  // The gable rises 22 from the 26-high walls, so the ridge is at 48. The rose window is drawn
  // afterwards on the east end (s = 1.8) at z 30.
  iso.Gable(0.7, 0.62, 1.8, 1.38, 26, 22, true, roof, stone, 0.04);
  // Rose window on the east gable.
  QPainter &p = iso.painter();
  p.setPen(QPen(QColor(150, 140, 120), 1));
  p.setBrush(QColor(120, 60, 90));
  p.drawEllipse(iso.P(1.8, 1.0, 30), 3, 4);
  // The tower (s 0.25–0.75) is drawn after the nave, so its 64-high walls cover the nave's west
  // end.
  iso.Box(0.25, 0.7, 0.75, 1.3, 0, 64, stone, stone);
  iso.Flat({{0.4, 1.3, 0}, {0.6, 1.3, 0}, {0.6, 1.3, 12}, {0.5, 1.3, 15}, {0.4, 1.3, 12}},
           QColor(100, 64, 44), QColor(70, 50, 40));
  // The belfry windows use the tower's t1 (1.3) and s1 (0.75) as face coordinates and start at z
  // 24.
  iso.WindowsSouth(1.3, 0.3, 0.7, 1, 24, 2, 18, 0.1, 10, QColor(50, 60, 80));
  iso.WindowsEast(0.75, 0.75, 1.25, 1, 24, 2, 18, 0.1, 10, QColor(50, 60, 80));
  // Clock.
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(QColor(230, 210, 140));
  p.drawEllipse(iso.P(0.5, 1.3, 58), 3, 3);
  // The spire.
  iso.Hip(0.25, 0.7, 0.75, 1.3, 64, 58, QColor(60, 110, 100), 0.02);
  p.setPen(QPen(QColor(210, 180, 70), 1));
  const QPointF tip = iso.P(0.5, 1.0, 122);
  p.drawLine(tip, tip - QPointF(0, 8));
  p.drawLine(tip - QPointF(2, 5), tip - QPointF(-2, 5));
  // Churchyard trees.
  iso.Birch(1.85, 0.4, 24, 7);
  iso.Deciduous(1.7, 1.75, 20, 7);
  iso.Spruce(0.3, 1.75, 20, 10);
  return img;
}

QImage MaritimeMuseum(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  PaintFootprint(img, 2, 2, [&](double s, double t, int x, int y) {
    // Paving covers t > 1.45 or s > 1.6, which lies south and east of the building's footprint (s
    // 0.3–1.55, t 0.35–1.4).
    if (t > 1.45 || s > 1.6) return Speckle(QColor(176, 166, 150), x, y, 430, 5);
    return GrassAt(x, y, 431);
  });
  Iso iso = Iso::ForBuilding(img, 2, 2);
  const QColor brick(150, 70, 52), roof(60, 64, 70);
  iso.Box(0.3, 0.35, 1.55, 1.4, 0, 30, brick, brick);
  iso.WindowsSouth(1.4, 0.35, 1.5, 4, 0, 2, 15, 0.14, 9, pal::kGlass, QColor(220, 200, 170));
  iso.WindowsEast(1.55, 0.4, 1.35, 3, 0, 2, 15, 0.14, 9, pal::kGlass, QColor(220, 200, 170));
  iso.Flat({{0.75, 1.4, 0}, {1.05, 1.4, 0}, {1.05, 1.4, 14}, {0.75, 1.4, 14}}, QColor(40, 70, 110),
           QColor(30, 40, 60));
  iso.Gable(0.3, 0.35, 1.55, 1.4, 30, 16, false, roof, brick, 0.04);
  // A hoist beam at the gable and the big anchor in front.
  QPainter &p = iso.painter();
  p.setPen(QPen(QColor(50, 40, 36), 2));
  // The beam sticks out 0.2 from the south face (t 1.4 to 1.6) at z 40, above the 30-high walls
  // and below the ridge at 46.
  p.drawLine(iso.P(0.92, 1.4, 40), iso.P(0.92, 1.6, 40));
  const QPointF a = iso.P(1.75, 1.75, 0);
  p.setPen(QPen(QColor(40, 44, 50), 2));
  p.drawLine(a - QPointF(0, 18), a - QPointF(0, 2));
  p.drawLine(a - QPointF(4, 15), a - QPointF(-4, 15));
  // In Qt, arc angles are in sixteenths of a degree, so this draws the lower half (start 180°,
  // span 180°) of a 14x10 ellipse as the anchor's arms.
  p.drawArc(QRectF(a.x() - 7, a.y() - 12, 14, 10), 180 * 16, 180 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 44, 50));
  p.drawEllipse(a - QPointF(0, 20), 2, 2);
  // A ship's wheel beside the door and a flag.
  Flagpole(iso, 1.8, 1.2, 34, QColor(40, 80, 160));
  return img;
}

QImage YouthCentre(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  PaintFootprint(img, 2, 2, [&](double s, double t, int x, int y) {
    // The court is the south-east quarter, s and t both above 1.2; the hoop and the two figures
    // are placed on it.
    if (s > 1.2 && t > 1.2) return Speckle(QColor(90, 90, 96), x, y, 440, 3); // court
    return GrassAt(x, y, 441);
  });
  Iso iso = Iso::ForBuilding(img, 2, 2);
  iso.Box(0.3, 0.3, 1.1, 1.6, 0, 22, QColor(240, 150, 50), QColor(90, 90, 96));
  iso.Box(1.1, 0.3, 1.7, 1.0, 0, 16, QColor(60, 170, 170), QColor(90, 90, 96));
  // This 2-high cap is drawn after the lower teal block, so it finishes the orange block's top
  // over any overlap.
  iso.Box(0.3, 0.3, 1.1, 1.6, 22, 24, QColor(220, 220, 214), QColor(110, 110, 116));
  // The east windows use the orange block's s1 (1.1) and span t 1.05–1.55, the part of that face
  // south of the teal block, which ends at t = 1.0.
  iso.WindowsEast(1.1, 1.05, 1.55, 2, 2, 1, 18, 0.14, 10, pal::kGlassLit);
  iso.WindowsSouth(1.6, 0.35, 1.05, 3, 2, 2, 10, 0.14, 6, pal::kGlass);
  iso.WindowsSouth(1.0, 1.15, 1.65, 2, 2, 1, 14, 0.14, 8, pal::kGlass);
  iso.DoorEast(1.1, 1.3, 0.15, 10, QColor(240, 210, 50));
  // Graffiti stripes and the basket hoop.
  QPainter &p = iso.painter();
  const QColor paint[] = {QColor(220, 50, 120), QColor(240, 220, 50), QColor(60, 120, 220)};
  for (int k = 0; k < 3; ++k) {
    p.setPen(QPen(paint[k], 1));
    // Three slanted strokes on the teal block's east face (s = 1.7) each rise from z 3 to z 12
    // while moving 0.1 in t. They start at t = 0.35, 0.55 and 0.75.
    p.drawLine(iso.P(1.7, 0.35 + k * 0.2, 3), iso.P(1.7, 0.45 + k * 0.2, 12));
  }
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.drawLine(iso.P(1.9, 1.6, 0), iso.P(1.9, 1.6, 16));
  p.setPen(QPen(QColor(230, 100, 30), 1));
  // The hoop's rim is a short stroke at z 14 on the 16-high post at s = 1.9.
  p.drawLine(iso.P(1.85, 1.6, 14), iso.P(1.8, 1.6, 14));
  iso.Person(1.5, 1.6, QColor(60, 200, 90));
  iso.Person(1.6, 1.45, QColor(220, 60, 60));
  iso.Deciduous(0.2, 1.8, 16, 6);
  return img;
}

QImage OldTownHall(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  PaintFootprint(img, 2, 1, [&](double, double, int x, int y) {
    // Joints follow screen pixels, not footprint coordinates. Every third row is a joint, and on
    // other rows every fourth pixel is a joint, with odd rows shifted by 2. So x = 2, y = 1 gives
    // (2 + 2) % 4 = 0, a joint, while x = 0, y = 1 is stone.
    const bool joint = ((x + (y % 2) * 2) % 4 == 0) || y % 3 == 0;
    return joint ? QColor(140, 132, 122) : Speckle(QColor(180, 172, 158), x, y, 450, 6);
  });
  Iso iso = Iso::ForBuilding(img, 2, 1);
  const QColor stone(214, 208, 192), roof(80, 86, 94);
  iso.Box(0.15, 0.18, 1.85, 0.85, 0, 30, stone, stone);
  iso.Flat({{0.15, 0.85, 0}, {1.85, 0.85, 0}, {1.85, 0.85, 4}, {0.15, 0.85, 4}},
           QColor(150, 146, 136));
  // The windows start at z 4, just above the plinth painted before them, and use the building's t1
  // (0.85) and s1 (1.85) as face coordinates.
  iso.WindowsSouth(0.85, 0.2, 1.8, 6, 4, 2, 13, 0.12, 8, QColor(60, 76, 96), pal::kTrim);
  iso.WindowsEast(1.85, 0.22, 0.8, 2, 4, 2, 13, 0.12, 8, QColor(60, 76, 96), pal::kTrim);
  iso.Flat({{0.9, 0.85, 0}, {1.1, 0.85, 0}, {1.1, 0.85, 12}, {0.9, 0.85, 12}}, QColor(110, 70, 40),
           QColor(70, 46, 30));
  // Mansard-like hipped roof and a cupola with a bell.
  iso.Hip(0.15, 0.18, 1.85, 0.85, 30, 16, roof, 0.05);
  // The hip roof peaks at 30 + 16 = 46. The cupola box starts at 44, so it sinks 2 into the roof.
  // Its centre (1.0, 0.52) is the axis of the dome lathe below.
  iso.Box(0.88, 0.4, 1.12, 0.64, 44, 56, pal::kTrim, pal::kTrim);
  QPainter &p = iso.painter();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 50, 40));
  p.drawRect(QRectF(iso.P(1.0, 0.64, 53) - QPointF(1, 0), QSizeF(2, 4)));
  iso.Lathe(1.0, 0.52, {{0.16, 56}, {0.14, 62}, {0.08, 68}, {0.0, 72}}, QColor(70, 130, 110), 12);
  p.setPen(QPen(QColor(210, 180, 70), 1));
  p.drawLine(iso.P(1.0, 0.52, 72), iso.P(1.0, 0.52, 80));
  // The year over the door: a small stone plaque.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(180, 170, 150));
  // The plaque sits at z 16, four units above the door's 12-high top.
  p.drawRect(QRectF(iso.P(1.0, 0.85, 16) - QPointF(3, 0), QSizeF(6, 2)));
  return img;
}

QImage Lighthouse(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  PaintFootprint(img, 2, 1, [&](double s, double t, int x, int y) {
    // x / 3 and y / 2 group pixels into 3x2 blocks, so rocks come in small chunks. The test comes
    // first, so rocks can appear anywhere on the footprint.
    if (Hash(x / 3, y / 2, 460) % 5 == 0) return QColor(120, 116, 110); // rocks
    // Grey ground fills the western tile outside a circle of radius 0.45 around (0.45, 0.5); the
    // tower stands on grass inside that circle.
    if (s < 0.9 && std::hypot(s - 0.45, t - 0.5) > 0.45)
      return Speckle(QColor(150, 146, 136), x, y, 461, 8);
    return GrassAt(x, y, 462);
  });
  Iso iso = Iso::ForBuilding(img, 2, 1);
  // The pilot station: a red wooden house on the east tile.
  const QColor red(170, 52, 40);
  iso.Box(1.15, 0.25, 1.8, 0.8, 0, 14, red, red);
  iso.WindowsSouth(0.8, 1.2, 1.75, 2, 0, 1, 14, 0.1, 6, pal::kGlass, pal::kTrim);
  iso.WindowsEast(1.8, 0.3, 0.75, 2, 0, 1, 14, 0.1, 6, pal::kGlass, pal::kTrim);
  iso.Gable(1.15, 0.25, 1.8, 0.8, 14, 10, true, pal::kRoofBlack, red);
  iso.Box(1.55, 0.35, 1.7, 0.5, 14, 30, red, red); // lookout turret
  iso.Hip(1.52, 0.32, 1.73, 0.53, 30, 6, pal::kRoofBlack, 0.02);
  // The lighthouse: a tapering white tower with red bands, the lantern on top.
  const QColor white(234, 232, 226), band(200, 50, 40);
  // The tower is a stack of lathes, each starting at the radius and height where the previous one
  // ended: white to z 20, a band to 32, white to 52, a band to 64, the gallery flaring to 0.26 at
  // 66–68, the lantern at 68–78, and the cap closing at 86.
  iso.Lathe(0.5, 0.5, {{0.3, 0}, {0.26, 20}}, white, 20);
  iso.Lathe(0.5, 0.5, {{0.26, 20}, {0.24, 32}}, band, 20);
  iso.Lathe(0.5, 0.5, {{0.24, 32}, {0.2, 52}}, white, 20);
  iso.Lathe(0.5, 0.5, {{0.2, 52}, {0.18, 64}}, band, 20);
  iso.Lathe(0.5, 0.5, {{0.18, 64}, {0.26, 66}, {0.26, 68}}, QColor(60, 60, 64), 20); // gallery
  iso.Lathe(0.5, 0.5, {{0.15, 68}, {0.15, 78}}, QColor(250, 236, 140).darker(104), 16);
  iso.Lathe(0.5, 0.5, {{0.18, 78}, {0.1, 84}, {0.0, 86}}, band, 16);
  QPainter &p = iso.painter();
  p.setPen(QPen(QColor(60, 60, 64), 1));
  p.drawLine(iso.P(0.5, 0.5, 86), iso.P(0.5, 0.5, 90));
  // 0.79 lies just inside the base's south edge, t = 0.5 + 0.3, on the tower's axis line s = 0.5.
  iso.DoorSouth(0.79, 0.5, 0.1, 8, QColor(60, 60, 70));
  return img;
}

QImage LookoutTower(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  PaintFootprint(img, 1, 1, [&](double, double, int x, int y) { return GrassAt(x, y, 470); });
  Iso iso = Iso::ForBuilding(img, 1, 1);
  QPainter &p = iso.painter();
  const QColor timber(120, 84, 54), light(160, 120, 80);
  // The legs start at the corners a = 0.22 and b = 0.78 and lean in by 0.12, so their tops at z 80
  // enclose 0.34–0.66.
  const double a = 0.22, b = 0.78, top = 80;
  // Four legs leaning in, cross braces.
  const double in = 0.12;
  const auto leg = [&](double s, double t, double s2, double t2, QColor c) {
    p.setPen(QPen(c, 2));
    p.drawLine(iso.P(s, t, 0), iso.P(s2, t2, top));
  };
  leg(a, a, a + in, a + in, Tint(timber, 0.8));
  leg(b, a, b - in, a + in, timber);
  leg(a, b, a + in, b - in, light);
  leg(b, b, b - in, b - in, light);
  p.setPen(QPen(Tint(timber, 0.9), 1));
  for (double z = 10; z < top; z += 18) {
    // f is how far a leg has leaned in at a given height, z / top × in. At z = 10, f0 = 0.015 and
    // f1 = 0.042. Each level draws two crossing braces on the south face (t near b) and two on the
    // east face (s near b), spanning 18 units up.
    const double f0 = z / top * in, f1 = (z + 18) / top * in;
    p.drawLine(iso.P(a + f0, b - f0, z), iso.P(b - f1, b - f1, z + 18));
    p.drawLine(iso.P(b - f0, b - f0, z), iso.P(a + f1, b - f1, z + 18));
    p.drawLine(iso.P(b - f0, a + f0, z), iso.P(b - f1, b - f1, z + 18));
    p.drawLine(iso.P(b - f0, b - f0, z), iso.P(b - f1, a + f1, z + 18));
  }
  // The cabin and its roof.
  iso.Box(a + in - 0.06, a + in - 0.06, b - in + 0.06, b - in + 0.06, top, top + 14,
          QColor(150, 60, 44), QColor(150, 60, 44));
  iso.WindowsSouth(b - in + 0.06, a + in, b - in, 2, top + 3, 1, 10, 0.1, 6, pal::kGlass,
                   pal::kTrim);
  iso.WindowsEast(b - in + 0.06, a + in, b - in, 2, top + 3, 1, 10, 0.1, 6, pal::kGlass,
                  pal::kTrim);
  iso.Hip(a + in - 0.06, a + in - 0.06, b - in + 0.06, b - in + 0.06, top + 14, 10, pal::kRoofBlack,
          0.05);
  p.setPen(QPen(QColor(50, 50, 50), 1));
  p.drawLine(iso.P(0.5, 0.5, top + 24), iso.P(0.5, 0.5, top + 28));
  return img;
}

QImage ArtMuseum(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  PaintFootprint(img, 3, 2, [&](double s, double t, int x, int y) {
    // The path is 0.3 wide, centred on s = 1.5 (the middle of the porch at 1.2–1.8), and leads
    // from the porch at t 1.4 to the south edge.
    if (std::abs(s - 1.5) < 0.15 && t > 1.4) return Speckle(QColor(200, 190, 160), x, y, 480, 5);
    return GrassAt(x, y, 481);
  });
  Iso iso = Iso::ForBuilding(img, 3, 2);
  const QColor wall(236, 214, 150), roof(110, 60, 48);
  iso.Deciduous(0.3, 0.3, 26, 9);
  iso.Box(0.5, 0.4, 2.5, 1.4, 0, 30, wall, wall);
  iso.WindowsSouth(1.4, 0.55, 2.45, 6, 2, 2, 14, 0.11, 8, QColor(60, 76, 96), pal::kTrim);
  iso.WindowsEast(2.5, 0.45, 1.35, 3, 2, 2, 14, 0.11, 8, QColor(60, 76, 96), pal::kTrim);
  iso.Hip(0.5, 0.4, 2.5, 1.4, 30, 16, roof, 0.06);
  // The columned porch with a balcony over it.
  iso.Box(1.2, 1.4, 1.8, 1.62, 0, 2, pal::kTrim, pal::kTrim);
  // The columns are 0.05 square, 0.17 apart from s = 1.25 up to the bound 1.76, on t 1.56–1.6.
  // They rise from the porch floor (2) to the balcony slab, drawn next at 16–18.
  for (double s = 1.25; s <= 1.76; s += 0.17)
    iso.Box(s - 0.025, 1.56, s + 0.025, 1.6, 2, 16, pal::kTrim, pal::kTrim);
  iso.Box(1.2, 1.4, 1.8, 1.62, 16, 18, pal::kTrim, pal::kTrim);
  // A tower room at the corner.
  iso.Box(2.2, 0.4, 2.6, 0.8, 0, 42, wall, wall);
  iso.WindowsSouth(0.8, 2.25, 2.55, 1, 30, 1, 10, 0.1, 6, QColor(60, 76, 96), pal::kTrim);
  iso.Hip(2.2, 0.4, 2.6, 0.8, 42, 14, roof, 0.04);
  // Sculptures on the lawn.
  iso.Box(0.5, 1.7, 0.6, 1.8, 0, 4, QColor(200, 200, 196), QColor(200, 200, 196));
  // The cone is centred on the plinth box just drawn, (0.55, 1.75), on top of its 4-high top.
  iso.Cone(0.55, 1.75, 0.06, 4, 10, QColor(60, 140, 120), 8);
  iso.Deciduous(2.8, 1.7, 18, 6);
  iso.Birch(2.85, 0.3, 24, 7);
  return img;
}

QImage TwinTownLink(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  // The road comes from the east edge and ends at a gate.
  PaintFootprint(img, 1, 1, [&](double s, double t, int x, int y) {
    // The road is a band 0.4 wide around t = 0.5, from s = 0.25 to the east edge. Centre dashes
    // are 0.12 long every 0.25: s = 0.3 gives fmod 0.05, a dash, and s = 0.4 gives 0.15, asphalt.
    if (std::abs(t - 0.5) < 0.2 && s > 0.25) {
      if (std::abs(t - 0.5) < 0.03 && std::fmod(s, 0.25) < 0.12) return pal::kLine;
      return Speckle(pal::kAsphalt, x, y, 490, 3);
    }
    return GrassAt(x, y, 491);
  });
  Iso iso = Iso::ForBuilding(img, 1, 1);
  QPainter &p = iso.painter();
  // The boom gate.
  iso.Box(0.22, 0.22, 0.3, 0.3, 0, 8, QColor(200, 200, 196), QColor(200, 200, 196));
  for (int k = 0; k < 5; ++k) {
    // The boom is five 2-pixel segments along t at s = 0.27 and z 6, from 0.3 to 0.75, alternating
    // red (even k) and white across the road. It stands at the road's west end.
    p.setPen(QPen(k % 2 ? QColor(236, 236, 230) : QColor(210, 40, 30), 2));
    p.drawLine(iso.P(0.27, 0.3 + k * 0.09, 6), iso.P(0.27, 0.39 + k * 0.09, 6));
  }
  // The signpost: a blue board with a white arrow pointing west.
  p.setPen(QPen(QColor(90, 90, 96), 1));
  p.drawLine(iso.P(0.55, 0.85, 0), iso.P(0.55, 0.85, 26));
  const QPointF c = iso.P(0.55, 0.85, 30);
  p.setPen(QPen(QColor(20, 40, 110), 1));
  p.setBrush(QColor(40, 80, 180));
  // The board is an 18x10 pixel rectangle set on the 26-high post. The arrow is a 12-pixel shaft
  // with its head at the left end.
  p.drawRect(QRectF(c.x() - 9, c.y() - 6, 18, 10));
  p.setPen(QPen(QColor(236, 236, 236), 1));
  p.drawLine(c + QPointF(-6, -1), c + QPointF(6, -1));
  p.drawLine(c + QPointF(-6, -1), c + QPointF(-3, -4));
  p.drawLine(c + QPointF(-6, -1), c + QPointF(-3, 2));
  iso.Spruce(0.8, 0.2, 24, 12);
  return img;
}

// --- recreation and nature ---

QImage Forest(const AssetInfo &info, int age) {
  QImage img = StandingCanvas(info);
  PaintFootprint(img, 1, 1, [&](double, double, int x, int y) {
    // The ground colour is picked per pixel from a hash seeded by age. Multiples of 7 give dark
    // green, then multiples of 11 give brown, and the rest is speckled green.
    const unsigned h = Hash(x, y, 500 + age);
    if (h % 7 == 0) return QColor(70, 104, 50);
    if (h % 11 == 0) return QColor(110, 90, 60);
    return Speckle(QColor(84, 128, 60), x, y, 501, 6);
  });
  Iso iso = Iso::ForBuilding(img, 1, 1);
  // Tree height scales with the picture's height. With info.height 76, room is 50, and h % 4 = 2
  // gives 50 × 0.86 + 6 = 49.
  const int room = info.height - 26;
  struct T {
    double s, t;
  };
  // The seven spots are listed in rising s + t order (0.4, 0.75, 0.8, 1.05, 1.25, 1.25, 1.67), so
  // later trees are painted over earlier ones in that order.
  const T spots[] = {{0.2, 0.2},  {0.6, 0.15}, {0.2, 0.6},  {0.55, 0.5},
                     {0.85, 0.4}, {0.4, 0.85}, {0.85, 0.82}};
  for (const T &sp : spots) {
    const unsigned h = Hash(int(sp.s * 10), int(sp.t * 10), 510 + age);
    const double hgt = room * (0.62 + 0.12 * (h % 4)) + 6;
    // Age 2 gives spruces 6 taller, alternating two shades by h % 2. Age 3 gives a birch or a pine
    // by h % 2. Any other age gives a deciduous tree at 0.85 height when h % 3 is 0, and otherwise
    // a spruce.
    if (age == 2) // dense tall spruces
      iso.Spruce(sp.s, sp.t, hgt + 6, 14, h % 2 ? pal::kSpruce : Tint(pal::kSpruce, 1.12));
    else if (age == 3) { // birches and pines
      if (h % 2)
        iso.Birch(sp.s, sp.t, hgt, 7);
      else
        iso.Spruce(sp.s, sp.t, hgt, 12, pal::kPine);
    } else { // mixed
      if (h % 3 == 0)
        iso.Deciduous(sp.s, sp.t, hgt * 0.85, 7, Tint(pal::kLeaf, 0.9));
      else
        iso.Spruce(sp.s, sp.t, hgt, 13, pal::kSpruce);
    }
  }
  return img;
}

QImage YoungForest(const AssetInfo &info, bool grown) {
  QImage img = StandingCanvas(info);
  PaintFootprint(img, 1, 1, [&](double s, double t, int x, int y) {
    // Unplanted ground shows furrows where s + t falls within 0.05 above a multiple of 0.33,
    // diagonal stripes across the tile; grown ground is plain grass.
    if (!grown && std::fmod(s + t, 0.33) < 0.05) return Speckle(QColor(120, 100, 70), x, y, 520, 5);
    return GrassAt(x, y, 521);
  });
  Iso iso = Iso::ForBuilding(img, 1, 1);
  const int room = info.height - 26;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // The trees form a 3x3 grid at 0.2, 0.5 and 0.8. Trees where i + j is odd get 3 extra height
      // when grown, or 2 extra as seedlings (11 rather than 9).
      const double s = 0.2 + 0.3 * i, t = 0.2 + 0.3 * j;
      if (grown)
        iso.Spruce(s, t, room * 0.7 + 6 + (i + j) % 2 * 3, 9, pal::kPine);
      else
        iso.Spruce(s, t, 9 + (i + j) % 2 * 2, 6, QColor(80, 150, 70));
    }
  return img;
}

QImage Park(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  PaintFootprint(img, 3, 3, [&](double s, double t, int x, int y) {
    const double r = std::hypot(s - 1.5, t - 1.5);
    // The tests run from the centre outward: the plaza within 0.42 of (1.5, 1.5), then the two
    // 0.2-wide cross paths, then the flower bed. The bed is a 0.24-wide ring of radius 1.05,
    // limited to the quarter with s > 1.6 and t < 1.4.
    if (r < 0.42) return Speckle(QColor(200, 190, 160), x, y, 530, 5);
    if (std::abs(s - 1.5) < 0.1 || std::abs(t - 1.5) < 0.1)
      return Speckle(QColor(206, 194, 160), x, y, 531, 5);
    if (std::abs(r - 1.05) < 0.12 && s > 1.6 && t < 1.4) // flower bed
      return (Hash(x, y, 532) % 3) ? QColor(220, 70, 90) : QColor(240, 210, 60);
    return GrassAt(x, y, 533);
  });
  Iso iso = Iso::ForBuilding(img, 3, 3);
  QPainter &p = iso.painter();
  const struct {
    double s, t, h;
    int kind;
  } trees[] = {{0.4, 0.4, 30, 1}, {1.0, 0.35, 24, 2}, {2.6, 0.4, 28, 0}, {0.35, 1.0, 26, 0},
               {0.4, 2.6, 28, 1}, {2.6, 2.6, 30, 1},  {2.2, 2.2, 22, 2}, {0.8, 2.2, 20, 1}};
  // kind 0 is a spruce with width h × 0.5, kind 1 a deciduous tree with width h × 0.35, and any
  // other kind a birch with width 8.
  const auto tree = [&](const auto &tr) {
    if (tr.kind == 0)
      iso.Spruce(tr.s, tr.t, tr.h, tr.h * 0.5);
    else if (tr.kind == 1)
      iso.Deciduous(tr.s, tr.t, tr.h, tr.h * 0.35);
    else
      iso.Birch(tr.s, tr.t, tr.h, 8);
  };
  // Trees with s + t below 3, such as (0.4, 0.4) at 0.8, are painted before the fountain, benches
  // and people. The rest, such as (2.6, 2.6) at 5.2, are painted after, so they overlap those.
  for (const auto &tr : trees)
    if (tr.s + tr.t < 3) tree(tr);
  // The fountain.
  iso.Lathe(1.5, 1.5, {{0.36, 0}, {0.36, 4}, {0.3, 4}}, QColor(190, 186, 176), 20);
  // The water square's corners lie 0.25 from the centre along both s and t, about 0.354 away, just
  // inside the basin's 0.36 radius. It sits at z 3, below the rim at 4.
  iso.Flat({{1.25, 1.25, 3}, {1.75, 1.25, 3}, {1.75, 1.75, 3}, {1.25, 1.75, 3}},
           QColor(80, 150, 210));
  iso.Lathe(1.5, 1.5, {{0.06, 3}, {0.04, 12}, {0.12, 13}, {0.0, 14}}, QColor(190, 186, 176), 12);
  p.setPen(QPen(QColor(170, 210, 240), 1));
  const QPointF jet = iso.P(1.5, 1.5, 14);
  // The jet rises 6 pixels above the column's top at z 14 and splays left and right from there.
  p.drawLine(jet, jet - QPointF(0, 6));
  p.drawLine(jet - QPointF(0, 6), jet + QPointF(-4, -2));
  p.drawLine(jet - QPointF(0, 6), jet + QPointF(4, -2));
  // Benches and strollers.
  for (const auto &b : {std::pair{1.5, 0.9}, {0.9, 1.5}, {2.1, 1.5}})
    iso.Box(b.first - 0.1, b.second - 0.03, b.first + 0.1, b.second + 0.03, 2, 3, pal::kWood,
            pal::kWood);
  iso.Person(1.3, 2.2, QColor(200, 60, 60));
  iso.Person(2.3, 1.4, QColor(60, 80, 200));
  iso.Person(1.6, 0.6, QColor(240, 200, 60));
  for (const auto &tr : trees)
    if (tr.s + tr.t >= 3) tree(tr);
  return img;
}

QImage OutdoorPool(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  PaintFootprint(img, 3, 3, [&](double s, double t, int x, int y) {
    // The bounds are strict, and the tests run from the innermost area outward: the lane pool, the
    // paddling pool, then the deck (s 0.35–2.65, t 0.75–2.95), so the pools override the deck.
    const auto in = [&](double s0, double t0, double s1, double t1) {
      return s > s0 && s < s1 && t > t0 && t < t1;
    };
    if (in(0.5, 0.9, 2.5, 2.1)) { // big pool with lanes
      // Lane lines fall every 0.3 in t from 0.9, at 0.9, 1.2, 1.5 and 1.8; t = 1.51 gives fmod
      // 0.01, which is line colour.
      if (std::fmod(t - 0.9, 0.3) < 0.03) return QColor(236, 236, 230);
      return Speckle(QColor(70, 170, 226), x, y, 540, 4);
    }
    if (in(0.5, 2.3, 1.2, 2.8)) return Speckle(QColor(100, 190, 236), x, y, 541, 4); // paddling
    if (in(0.35, 0.75, 2.65, 2.95)) return Speckle(QColor(214, 208, 196), x, y, 542, 4);
    return GrassAt(x, y, 543);
  });
  Iso iso = Iso::ForBuilding(img, 3, 3);
  // Changing rooms at the back, a diving tower, parasols, bathers.
  iso.Box(0.3, 0.2, 2.2, 0.55, 0, 12, QColor(60, 140, 190), QColor(220, 220, 214));
  iso.WindowsSouth(0.55, 0.4, 2.1, 5, 2, 1, 10, 0.08, 4, pal::kGlass);
  QPainter &p = iso.painter();
  // The diving tower stands at (2.35, 1.5). Its posts rise to 30 at s 2.45. The top platform
  // reaches west from 2.47 to 2.1, over the pool, which ends at s 2.5; a lower platform is at
  // 16–18.
  const double ds = 2.35, dt = 1.5;
  p.setPen(QPen(QColor(236, 236, 230), 2));
  p.drawLine(iso.P(ds + 0.1, dt - 0.12, 0), iso.P(ds + 0.1, dt - 0.12, 30));
  p.drawLine(iso.P(ds + 0.1, dt + 0.12, 0), iso.P(ds + 0.1, dt + 0.12, 30));
  iso.Box(ds - 0.25, dt - 0.12, ds + 0.12, dt + 0.12, 30, 32, QColor(60, 140, 190),
          QColor(236, 236, 230));
  iso.Box(ds - 0.1, dt - 0.08, ds + 0.1, dt + 0.08, 16, 18, QColor(60, 140, 190),
          QColor(236, 236, 230));
  const QColor tops[] = {QColor(230, 60, 50), QColor(240, 200, 50), QColor(60, 120, 220)};
  for (int k = 0; k < 3; ++k) {
    // The parasols stand at s = 2.75, t = 0.9, 1.45 and 2.0. Each has a 12-pixel pole and a
    // triangular top 14 pixels wide, spanning 10 to 15 pixels above the ground point.
    const QPointF at = iso.P(2.75, 0.9 + k * 0.55, 0);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(at, at - QPointF(0, 12));
    p.setPen(QPen(Tint(tops[k], 0.6), 1));
    p.setBrush(tops[k]);
    p.drawPolygon(QPolygonF({at - QPointF(7, 10), at - QPointF(0, 15), at - QPointF(-7, 10)}));
  }
  // The bathers stand at s 0.8 to 2.3 in steps of 0.3, with t = 1.0, 1.2, 1.4, 1.6, 1.0, 1.2, all
  // inside the lane pool (t 0.9–2.1).
  for (int k = 0; k < 6; ++k)
    iso.Person(0.8 + k * 0.3, 1.0 + 0.2 * (k % 4), QColor(230, 90, 60));
  iso.Deciduous(0.25, 2.7, 24, 8);
  iso.Deciduous(2.7, 2.75, 20, 7);
  return img;
}

QImage SoccerField(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  PaintFootprint(img, 3, 2, [&](double s, double t, int x, int y) {
    const bool pitch = s > 0.2 && s < 2.8 && t > 0.25 && t < 1.75;
    if (!pitch) return Speckle(QColor(170, 80, 60), x, y, 550, 4); // running track
    // The touchlines run at s 0.22 and 2.78 and at t 0.27 and 1.73, with halfway at s 1.5 and a
    // centre circle of radius 0.3 at (1.5, 1.0). The penalty boxes' front lines are at s 0.6 and
    // 2.4 for t 0.65–1.35, and their sides at t 0.65 and 1.35 toward each goal line.
    const bool line = std::abs(s - 0.22) < 0.025 || std::abs(s - 2.78) < 0.025 ||
                      std::abs(t - 0.27) < 0.03 || std::abs(t - 1.73) < 0.03 ||
                      std::abs(s - 1.5) < 0.02 ||
                      std::abs(std::hypot(s - 1.5, t - 1.0) - 0.3) < 0.025 ||
                      (std::abs(s - 0.6) < 0.02 && std::abs(t - 1.0) < 0.35) ||
                      (std::abs(s - 2.4) < 0.02 && std::abs(t - 1.0) < 0.35) ||
                      (std::abs(t - 0.65) < 0.025 && (s < 0.6 || s > 2.4)) ||
                      (std::abs(t - 1.35) < 0.025 && (s < 0.6 || s > 2.4));
    if (line) return QColor(236, 236, 230);
    // Mowing stripes alternate every 0.2 in s: s = 0.3 gives int(1.5) = 1, the darker green, and s
    // = 0.5 gives 2, the lighter.
    return (int(s * 5) % 2) ? Speckle(QColor(80, 160, 70), x, y, 551, 3)
                            : Speckle(QColor(96, 176, 80), x, y, 552, 3);
  });
  Iso iso = Iso::ForBuilding(img, 3, 2);
  QPainter &p = iso.painter();
  // A small stand along the back.
  iso.Box(0.8, 0.02, 2.2, 0.2, 0, 6, QColor(150, 150, 156), QColor(60, 110, 170));
  iso.Box(0.8, 0.02, 2.2, 0.1, 6, 10, QColor(150, 150, 156), QColor(60, 110, 170));
  // Goals.
  for (double s : {0.22, 2.78}) {
    p.setPen(QPen(QColor(240, 240, 236).darker(102), 1));
    // Each goal is two 8-high posts at t 0.85 and 1.15 on its goal line, joined by a crossbar,
    // centred on t = 1.0 like the penalty box.
    p.drawLine(iso.P(s, 0.85, 0), iso.P(s, 0.85, 8));
    p.drawLine(iso.P(s, 1.15, 0), iso.P(s, 1.15, 8));
    p.drawLine(iso.P(s, 0.85, 8), iso.P(s, 1.15, 8));
  }
  const QColor teams[] = {QColor(220, 50, 40), QColor(40, 80, 200)};
  for (int k = 0; k < 10; ++k)
    iso.Person(0.5 + 0.21 * k, 0.5 + 0.9 * ((k * 7) % 10) / 10.0, teams[k % 2]);
  return img;
}

QImage Marina(const AssetInfo &info, int side) {
  // side: 0 water to the east, 1 south, 2 north, 3 west.
  QImage img = StandingCanvas(info);
  const auto water = [side](double s, double t) {
    switch (side) {
    case 0:
      return s > 1.5;
    case 1:
      return t > 1.5;
    case 2:
      return t < 1.5;
    default:
      return s < 1.5;
    }
  };
  // Distance out from the shore line.
  const auto out = [side](double s, double t) {
    // v is the signed distance from the shore line at 1.5, positive into the water and negative
    // inland. u, from along, is the position parallel to the shore.
    switch (side) {
    case 0:
      return s - 1.5;
    case 1:
      return t - 1.5;
    case 2:
      return 1.5 - t;
    default:
      return 1.5 - s;
    }
  };
  // Position along the shore.
  const auto along = [side](double s, double t) { return side == 0 || side == 3 ? t : s; };
  // at turns (u, v) back into (s, t), undoing along and out. For side 1, at(0.6, 0.45) = (0.6,
  // 1.95), and out(0.6, 1.95) = 0.45, along = 0.6.
  const auto at = [side](double u, double v) -> std::pair<double, double> {
    switch (side) {
    case 0:
      return {1.5 + v, u};
    case 1:
      return {u, 1.5 + v};
    case 2:
      return {u, 1.5 - v};
    default:
      return {1.5 - v, u};
    }
  };
  PaintFootprint(img, 3, 3, [&](double s, double t, int x, int y) {
    const double v = out(s, t), u = along(s, t);
    if (water(s, t)) {
      // Jetties reaching out, each a wooden walk.
      for (double j : {0.6, 1.5, 2.4})
        if (std::abs(u - j) < 0.07 && v < 1.25)
          return (x + y) % 3 ? QColor(170, 130, 86) : QColor(140, 104, 66);
      if (v < 0.06) return QColor(120, 116, 110); // quay edge
      return Speckle(pal::kWater, x, y, 560, 3);
    }
    // Land within 0.35 of the shore is promenade; farther inland is grass.
    if (v > -0.35) return Speckle(QColor(200, 190, 170), x, y, 561, 5); // promenade
    return GrassAt(x, y, 562);
  });
  Iso iso = Iso::ForBuilding(img, 3, 3);
  // Boats moored beside the jetties, and the harbour office on land, drawn back to front.
  struct Thing {
    double s, t;
    int kind; // 0 sailboat, 1 motorboat, 2 office, 3 tree
  };
  std::vector<Thing> things;
  for (int j = 0; j < 3; ++j)
    for (int k = 0; k < 2; ++k) {
      // Each jetty gets two boats, one 0.2 before it at v 0.45 and one 0.2 after it at v 0.95,
      // beside the walk and within its 1.25 reach. Hash mod 2 chooses sailboat or motorboat.
      const double u = 0.6 + 0.9 * j + (k ? 0.2 : -0.2), v = 0.45 + 0.5 * k;
      const auto [s, t] = at(u, v);
      things.push_back({s, t, int(Hash(j, k, 563) % 2)});
    }
  // Negative v puts the office 0.9 inland and the tree 1.1 inland.
  const auto [os, ot] = at(0.9, -0.9);
  things.push_back({os, ot, 2});
  const auto [ts, tt] = at(2.3, -1.1);
  things.push_back({ts, tt, 3});
  // std::sort is not stable, so things with equal s + t are drawn in no fixed order relative to
  // each other.
  std::sort(things.begin(), things.end(),
            [](const Thing &a, const Thing &b) { return a.s + a.t < b.s + b.t; });
  // Boats lie perpendicular to the shore, like the jetties. When the shore runs along s, the 0.18
  // half-length goes along t and the 0.07 half-width along s; otherwise the two are swapped.
  const bool alongS = side == 1 || side == 2; // the shore runs along s
  QPainter &p = iso.painter();
  for (const Thing &th : things) {
    const double l = 0.18, w = 0.07;
    const double s0 = alongS ? th.s - w : th.s - l, s1 = alongS ? th.s + w : th.s + l;
    const double t0 = alongS ? th.t - l : th.t - w, t1 = alongS ? th.t + l : th.t + w;
    if (th.kind == 0 || th.kind == 1) {
      // The hull runs from z -1 to 3, so it sits in the water. A sailboat adds a 22-pixel mast
      // with a triangular sail on its +x side; a motorboat adds a small cabin, 0.08 across,
      // centred on the hull at z 3–7.
      iso.Box(s0, t0, s1, t1, -1, 3, QColor(236, 236, 230), QColor(200, 170, 120));
      if (th.kind == 0) {
        const QPointF base = iso.P(th.s, th.t, 3);
        p.setPen(QPen(QColor(90, 80, 70), 1));
        p.drawLine(base, base - QPointF(0, 22));
        p.setPen(QPen(QColor(200, 200, 196), 1));
        p.setBrush(QColor(238, 238, 232));
        p.drawPolygon(
            QPolygonF({base - QPointF(-1, 20), base - QPointF(-8, 3), base - QPointF(-1, 3)}));
      } else {
        iso.Box((s0 + s1) / 2 - 0.04, (t0 + t1) / 2 - 0.04, (s0 + s1) / 2 + 0.04,
                (t0 + t1) / 2 + 0.04, 3, 7, QColor(60, 110, 170), pal::kGlassDark);
      }
    } else if (th.kind == 2) {
      // The office is a 0.6 by 0.5 box, 14 high. Its window calls use the box's t1 (th.t + 0.25)
      // and s1 (th.s + 0.3) as face coordinates. The flagpole stands just outside its south-east
      // corner.
      iso.Box(th.s - 0.3, th.t - 0.25, th.s + 0.3, th.t + 0.25, 0, 14, QColor(236, 230, 214),
              QColor(236, 230, 214));
      iso.WindowsSouth(th.t + 0.25, th.s - 0.25, th.s + 0.25, 2, 0, 1, 14, 0.1, 6, pal::kGlass,
                       QColor(40, 80, 140));
      iso.WindowsEast(th.s + 0.3, th.t - 0.2, th.t + 0.2, 2, 0, 1, 14, 0.1, 6, pal::kGlass,
                      QColor(40, 80, 140));
      iso.Gable(th.s - 0.3, th.t - 0.25, th.s + 0.3, th.t + 0.25, 14, 9, true, QColor(40, 80, 140),
                QColor(236, 230, 214));
      Flagpole(iso, th.s + 0.45, th.t + 0.35, 30, QColor(40, 80, 160));
    } else {
      iso.Deciduous(th.s, th.t, 24, 8);
    }
  }
  return img;
}

} // namespace

QImage DrawCivicArt(const AssetInfo &info) {
  const QString name = info.name;
  // Pictures are matched by exact name; the first match wins, and any other name yields a null
  // QImage. The three port names share Terminal with types 1, 2 and 3.
  if (name == "kaupungintalo_uus") return TownHall(info);
  if (name == "lampijarvi") return School(info);
  if (name == "jaahalli") return IceArena(info);
  if (name == "sairaala_uus") return Hospital(info);
  if (name == "Palolaitos") return FireStation(info);
  if (name == "kirjasto") return Library(info);
  if (name == "uimahalli") return SwimmingHall(info);
  if (name == "poliisiasema") return PoliceStation(info);
  if (name == "paperitehdas") return PaperMill(info);
  if (name == "ydinvoimala") return NuclearPlant(info);
  if (name == "satama1") return Terminal(info, 1);
  if (name == "satama2") return Terminal(info, 2);
  if (name == "satama3") return Terminal(info, 3);
  if (name == "vesitorni") return WaterTower(info);
  if (name == "kirkko") return Church(info);
  if (name == "merimuseo") return MaritimeMuseum(info);
  if (name == "nuorisotalo") return YouthCentre(info);
  if (name == "raatihuone") return OldTownHall(info);
  if (name == "tuulenkivi") return Lighthouse(info);
  if (name == "vahtitorni4") return LookoutTower(info);
  if (name == "orrenius") return ArtMuseum(info);
  if (name == "vesterby") return TwinTownLink(info);
  return {};
}

QImage DrawNatureArt(const AssetInfo &info) {
  const QString name = info.name;
  // The forest names map to ages 1, 2 and 3 in the order metsa3, metsa5, metsa4. The four marina
  // names give water sides 0 to 3, and any other name yields a null QImage.
  if (name == "metsa3") return Forest(info, 1);
  if (name == "metsa5") return Forest(info, 2);
  if (name == "metsa4") return Forest(info, 3);
  if (name == "maa_metsa1") return YoungForest(info, false);
  if (name == "maa_metsa2") return YoungForest(info, true);
  if (name == "puisto") return Park(info);
  if (name == "maauimala") return OutdoorPool(info);
  if (name == "jalkapallokentta") return SoccerField(info);
  if (name == "pienvenesatama") return Marina(info, 0);
  if (name == "pienvenesatama2") return Marina(info, 1);
  if (name == "pienvenesatama3") return Marina(info, 2);
  if (name == "pienvenesatama4") return Marina(info, 3);
  return {};
}

} // namespace artgen
