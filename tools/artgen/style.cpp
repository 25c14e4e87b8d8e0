/*
 * Implements the colour helpers, the isometric drawing primitives and the ground painting that the
 * art files share. Iso::P maps a point in footprint space to pixels. Iso::Face turns a polygon
 * into a shaded, back-face-culled fill, using its Newell normal, Shade and Tint. Box, Gable, Hip,
 * Cylinder, Lathe and Cone build vertex lists and pass them to Face, while windows and doors go
 * through Flat without lighting. Each Iso keeps one QPainter open on its image and paints at once,
 * so later calls cover earlier ones and callers must draw from back to front.
 */
#include "style.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Heights in normals are multiplied by this, so 32 pixels of height weigh the same as one tile of
// ground distance.
constexpr double kZ = 1.0 / 32.0; // pixels of height per tile, for normals

// Towards the light: from the upper left of the screen and from above.
const double kLight[3] = {-0.33, 0.42, 0.84};
// Towards the viewer.
const double kView[3] = {1.0, 1.0, 26.0 * kZ};

// Returns a brightness factor for Tint. A zero normal gives 1. The Lambert term is clamped at 0,
// and |kLight| is about 0.995. So a south wall (0,1,0) gives (0.60+0.46·0.42)/0.84 ≈ 0.95, a top
// (0,0,1) gives ≈ 1.18, and an east wall (1,0,0) has a negative dot, so it gets 0.60/0.84 ≈ 0.71.
double Shade(const double n[3]) {
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (len <= 0) return 1.0;
  const double lambert = std::max(
      0.0, (n[0] * kLight[0] + n[1] * kLight[1] + n[2] * kLight[2]) /
               std::sqrt(kLight[0] * kLight[0] + kLight[1] * kLight[1] + kLight[2] * kLight[2]) /
               len);
  // A lit south wall keeps its colour; tops are brighter, east walls darker.
  return (0.60 + 0.46 * lambert) / 0.84;
}

} // namespace

QColor Tint(QColor c, double f) {
  // Channels are capped at 250 rather than 255, so brightening saturates there: 200 at f = 1.25
  // stays 250.
  const auto ch = [f](int v) { return std::clamp(int(std::lround(v * f)), 0, 250); };
  return Visible(QColor(ch(c.red()), ch(c.green()), ch(c.blue())));
}

QColor Mix(QColor a, QColor b, double w) {
  const auto ch = [w](int x, int y) {
    // w = 0 returns a and w = 1 returns b. Values outside [0,1] extrapolate and are then clamped
    // per channel.
    return std::clamp(int(std::lround(x + (y - x) * w)), 0, 255);
  };
  return Visible(QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue())));
}

QColor Speckle(QColor base, int x, int y, unsigned seed, int amount) {
  // d is Hash modulo 2·amount+1, shifted down, so amount 5 gives one of −5…5. The same d goes to
  // all three channels, which moves brightness, not hue. It is deterministic for each (x, y,
  // seed).
  const int d = int(Hash(x, y, seed) % unsigned(2 * amount + 1)) - amount;
  return Visible(QColor(std::clamp(base.red() + d, 0, 255), std::clamp(base.green() + d, 0, 255),
                        std::clamp(base.blue() + d, 0, 255)));
}

QColor GrassAt(int x, int y, unsigned seed) {
  const unsigned h = Hash(x, y, seed);
  // The test for 23 comes first, so a hash divisible by both 23 and 19 picks the light colour. The
  // speckle uses seed+7 so that its offset is not tied to this choice.
  if (h % 23 == 0) return pal::kGrassLight;
  if (h % 19 == 0) return pal::kGrassDark;
  return Speckle(pal::kGrass, x, y, seed + 7, 5);
}

Iso::Iso(QImage &img, double ox, double oy) : img_(img), p_(&img), ox_(ox), oy_(oy) {
  // The painter stays active on img for the whole life of the Iso.
  p_.setRenderHint(QPainter::Antialiasing, false);
}

Iso Iso::ForBuilding(QImage &img, int columns, int rows) {
  // ox puts the west corner (0, rows) at x = 0, and oy puts the south corner (columns, rows) at
  // the bottom row. For 2×3 tiles: ox = 78, oy = height − 65.
  return Iso(img, 26.0 * rows, img.height() - 13.0 * (columns + rows));
}

QPointF Iso::P(double s, double t, double z) const {
  // One step in s moves 26 right and 13 down, one step in t moves 26 left and 13 down, and z lifts
  // one pixel per unit. P(1,0,0) = (ox+26, oy+13).
  return {ox_ + 26.0 * (s - t), oy_ + 13.0 * (s + t) - z};
}

void Iso::Face(const std::vector<V3> &pts, QColor base, V3 outward, bool outline) {
  if (pts.size() < 3) return;
  // Newell's normal, heights in tile units.
  double n[3] = {0, 0, 0};
  // Newell's method sums over all edges, so it tolerates repeated vertices (zero edges add
  // nothing) and gives an averaged normal for slightly non-planar loops.
  for (size_t i = 0; i < pts.size(); ++i) {
    const V3 &a = pts[i], &b = pts[(i + 1) % pts.size()];
    n[0] += (a.t - b.t) * (a.z + b.z) * kZ;
    n[1] += (a.z - b.z) * kZ * (a.s + b.s);
    n[2] += (a.s - b.s) * (a.t + b.t);
  }
  // Aligning with outward makes the winding of pts irrelevant to callers.
  if (n[0] * outward.s + n[1] * outward.t + n[2] * outward.z < 0)
    for (double &v : n)
      v = -v;
  // Culls faces turned from the viewer. A north wall (0,−1,0) gives −1 and a west wall gives −1,
  // so both are skipped. A top gives 26/32 and is drawn.
  if (n[0] * kView[0] + n[1] * kView[1] + n[2] * kView[2] <= 1e-9) return; // faces away
  const QColor colour = Tint(base, Shade(n));
  QPolygonF poly;
  for (const V3 &v : pts)
    poly << P(v);
  p_.setBrush(colour);
  // The outline is the shaded colour darkened again to 58%.
  p_.setPen(outline ? QPen(Tint(colour, 0.58), 1) : QPen(Qt::NoPen));
  p_.drawPolygon(poly);
}

void Iso::Flat(const std::vector<V3> &pts, QColor colour, QColor line) {
  QPolygonF poly;
  for (const V3 &v : pts)
    poly << P(v);
  // No culling or light here. An invalid line colour means the polygon is drawn without a pen.
  p_.setBrush(Visible(colour));
  p_.setPen(line.isValid() ? QPen(Visible(line), 1) : QPen(Qt::NoPen));
  p_.drawPolygon(poly);
}

void Iso::Box(double s0, double t0, double s1, double t1, double z0, double z1, QColor wall,
              QColor top) {
  // Only the south, east and top faces are passed, since Face would cull north and west. The top
  // comes last so it paints over the upper wall edges.
  Face({{s0, t1, z0}, {s1, t1, z0}, {s1, t1, z1}, {s0, t1, z1}}, wall, {0, 1, 0});
  Face({{s1, t0, z0}, {s1, t1, z0}, {s1, t1, z1}, {s1, t0, z1}}, wall, {1, 0, 0});
  Face({{s0, t0, z1}, {s1, t0, z1}, {s1, t1, z1}, {s0, t1, z1}}, top, {0, 0, 1});
}

void Iso::Gable(double s0, double t0, double s1, double t1, double z, double rise, bool alongS,
                QColor roof, QColor gableWall, double over) {
  if (alongS) {
    const double tm = (t0 + t1) / 2;
    // Gable end on the east wall first (it lies under the roof's overhang).
    Face({{s1, t0, z}, {s1, t1, z}, {s1, tm, z + rise}}, gableWall, {1, 0, 0});
    // The eaves start 2 px below z so the slope covers the wall tops. The gable end was painted
    // first, so the slopes overdraw it.
    Face({{s0 - over, t0 - over, z - 2},
          {s1 + over, t0 - over, z - 2},
          {s1 + over, tm, z + rise},
          {s0 - over, tm, z + rise}},
         roof, {0, -1, 2});
    Face({{s0 - over, t1 + over, z - 2},
          {s1 + over, t1 + over, z - 2},
          {s1 + over, tm, z + rise},
          {s0 - over, tm, z + rise}},
         roof, {0, 1, 2});
  } else {
    // The ridge runs along t: the triangular end stands on the south wall, then come the west and
    // east slopes.
    const double sm = (s0 + s1) / 2;
    Face({{s0, t1, z}, {s1, t1, z}, {sm, t1, z + rise}}, gableWall, {0, 1, 0});
    Face({{s0 - over, t0 - over, z - 2},
          {s0 - over, t1 + over, z - 2},
          {sm, t1 + over, z + rise},
          {sm, t0 - over, z + rise}},
         roof, {-1, 0, 2});
    Face({{s1 + over, t0 - over, z - 2},
          {s1 + over, t1 + over, z - 2},
          {sm, t1 + over, z + rise},
          {sm, t0 - over, z + rise}},
         roof, {1, 0, 2});
  }
}

void Iso::Hip(double s0, double t0, double s1, double t1, double z, double rise, QColor roof,
              double over) {
  // Widening first means the hips and ridge are placed over the overhanging outline, not the
  // walls.
  s0 -= over, t0 -= over, s1 += over, t1 += over;
  const double ws = s1 - s0, wt = t1 - t0;
  // The ridge runs along the longer side.
  V3 a, b;
  // Each ridge end is inset by half the shorter width, so the ends slope like the sides. With ws =
  // 2 and wt = 1 the ends sit 0.5 in from s0 and s1. A square gives a == b, a pyramid whose quads
  // hold a repeated vertex.
  if (ws >= wt) {
    a = {s0 + wt / 2, (t0 + t1) / 2, z + rise};
    b = {s1 - wt / 2, (t0 + t1) / 2, z + rise};
  } else {
    a = {(s0 + s1) / 2, t0 + ws / 2, z + rise};
    b = {(s0 + s1) / 2, t1 - ws / 2, z + rise};
  }
  const V3 nw{s0, t0, z - 2}, ne{s1, t0, z - 2}, se{s1, t1, z - 2}, sw{s0, t1, z - 2};
  if (ws >= wt) {
    Face({nw, ne, b, a}, roof, {0, -1, 1});
    Face({nw, sw, a}, roof, {-1, 0, 1});
    Face({sw, se, b, a}, roof, {0, 1, 1});
    Face({ne, se, b}, roof, {1, 0, 1});
  } else {
    Face({nw, sw, b, a}, roof, {-1, 0, 1});
    Face({nw, ne, a}, roof, {0, -1, 1});
    Face({ne, se, b, a}, roof, {1, 0, 1});
    Face({sw, se, b}, roof, {0, 1, 1});
  }
}

void Iso::Cylinder(double cs, double ct, double radius, double z0, double z1, QColor wall,
                   QColor top, int n) {
  std::vector<V3> ring;
  // The ring is built at z = 0, and each use supplies its own height.
  for (int i = 0; i < n; ++i) {
    const double a = 2 * kPi * i / n;
    ring.push_back({cs + radius * std::cos(a), ct + radius * std::sin(a), 0});
  }
  // Each facet's normal points at its mid-angle, so Face culls the far facets and shades the rest
  // round the curve.
  for (int i = 0; i < n; ++i) {
    const V3 &a = ring[i], &b = ring[(i + 1) % n];
    const double mid = 2 * kPi * (i + 0.5) / n;
    Face({{a.s, a.t, z0}, {b.s, b.t, z0}, {b.s, b.t, z1}, {a.s, a.t, z1}}, wall,
         {std::cos(mid), std::sin(mid), 0}, false);
  }
  std::vector<V3> cap;
  for (const V3 &v : ring)
    cap.push_back({v.s, v.t, z1});
  Face(cap, top, {0, 0, 1}, false);
  // One outline round the silhouette.
  QPolygonF outline;
  // Angles −π/4 and 3π/4 are where s − t, and so screen x, is largest and smallest. The first loop
  // traces the near half of the base rim, the second runs back along the near half of the top rim,
  // and the third adds the far half of the top rim.
  for (int i = 0; i <= n / 2; ++i) {
    const double a = -kPi / 4 + kPi * i / (n / 2);
    outline << P(cs + radius * std::cos(a), ct + radius * std::sin(a), z0);
  }
  for (int i = n / 2; i >= 0; --i) {
    const double a = -kPi / 4 + kPi * i / (n / 2);
    outline << P(cs + radius * std::cos(a), ct + radius * std::sin(a), z1);
  }
  for (int i = n / 2; i <= n; ++i) {
    const double a = -kPi / 4 + kPi * i / (n / 2);
    outline << P(cs + radius * std::cos(a), ct + radius * std::sin(a), z1);
  }
  p_.setBrush(Qt::NoBrush);
  p_.setPen(QPen(Tint(wall, 0.5), 1));
  p_.drawPolygon(outline);
}

void Iso::Lathe(double cs, double ct, const std::vector<std::pair<double, double>> &profile,
                QColor colour, int n) {
  for (size_t k = 0; k + 1 < profile.size(); ++k) {
    const auto [r0, z0] = profile[k];
    const auto [r1, z1] = profile[k + 1];
    for (int i = 0; i < n; ++i) {
      const double a0 = 2 * kPi * i / n, a1 = 2 * kPi * (i + 1) / n, mid = (a0 + a1) / 2;
      // The normal stands perpendicular to the profile step in (radius, kZ·height). A straight
      // band (r0 = r1) points purely sideways, and a narrowing band gains a positive up component.
      const double radial = (z1 - z0) * kZ, up = -(r1 - r0);
      const V3 outward{std::cos(mid) * radial, std::sin(mid) * radial, up};
      std::vector<V3> quad{{cs + r0 * std::cos(a0), ct + r0 * std::sin(a0), z0},
                           {cs + r0 * std::cos(a1), ct + r0 * std::sin(a1), z0}};
      // A top radius of about 0 collapses the quad to a triangle, and so does a bottom radius of
      // about 0. If both are zero, two points remain and Face skips them.
      if (r1 > 1e-9) quad.push_back({cs + r1 * std::cos(a1), ct + r1 * std::sin(a1), z1});
      quad.push_back({cs + r1 * std::cos(a0), ct + r1 * std::sin(a0), z1});
      if (r0 <= 1e-9) quad.erase(quad.begin());
      Face(quad, colour, outward, false);
    }
  }
}

void Iso::Cone(double cs, double ct, double radius, double z, double rise, QColor colour, int n) {
  const V3 apex{cs, ct, z + rise};
  for (int i = 0; i < n; ++i) {
    const double a0 = 2 * kPi * i / n, a1 = 2 * kPi * (i + 1) / n, mid = (a0 + a1) / 2;
    // Slope rise px over radius tiles gives the normal (1, radius·32/rise) in kZ units. max(1,
    // rise) keeps a flat cap from dividing by zero.
    Face({{cs + radius * std::cos(a0), ct + radius * std::sin(a0), z},
          {cs + radius * std::cos(a1), ct + radius * std::sin(a1), z},
          apex},
         colour, {std::cos(mid), std::sin(mid), radius * 32 / std::max(1.0, rise)}, false);
  }
}

void Iso::WindowsSouth(double t, double a0, double a1, int count, double z0, int floors, double fh,
                       double w, double h, QColor glass, QColor frame) {
  // Windows are centred in equal slots: 3 across [0, 1.5] sit at 0.25, 0.75 and 1.25. zb leaves
  // 55% of the spare floor height below: fh = 20 and h = 10 give 5.5 px.
  const double step = (a1 - a0) / count;
  for (int f = 0; f < floors; ++f)
    for (int i = 0; i < count; ++i) {
      const double a = a0 + (i + 0.5) * step, zb = z0 + f * fh + (fh - h) * 0.55;
      Flat({{a - w / 2, t, zb}, {a + w / 2, t, zb}, {a + w / 2, t, zb + h}, {a - w / 2, t, zb + h}},
           glass, frame);
    }
}

void Iso::WindowsEast(double s, double a0, double a1, int count, double z0, int floors, double fh,
                      double w, double h, QColor glass, QColor frame) {
  const double step = (a1 - a0) / count;
  // Flat does no lighting, so the east side gets pre-dimmed colours. An invalid frame stays
  // invalid, which means no line.
  const QColor dim = Tint(glass, 0.78);
  const QColor dimFrame = frame.isValid() ? Tint(frame, 0.8) : QColor();
  for (int f = 0; f < floors; ++f)
    for (int i = 0; i < count; ++i) {
      const double a = a0 + (i + 0.5) * step, zb = z0 + f * fh + (fh - h) * 0.55;
      Flat({{s, a - w / 2, zb}, {s, a + w / 2, zb}, {s, a + w / 2, zb + h}, {s, a - w / 2, zb + h}},
           dim, dimFrame);
    }
}

void Iso::DoorSouth(double t, double a, double w, double h, QColor colour) {
  // Doors stand on z = 0 with an edge at 60% of their colour.
  Flat({{a - w / 2, t, 0}, {a + w / 2, t, 0}, {a + w / 2, t, h}, {a - w / 2, t, h}}, colour,
       Tint(colour, 0.6));
}

void Iso::DoorEast(double s, double a, double w, double h, QColor colour) {
  const QColor c = Tint(colour, 0.8);
  Flat({{s, a - w / 2, 0}, {s, a + w / 2, 0}, {s, a + w / 2, h}, {s, a - w / 2, h}}, c,
       Tint(c, 0.6));
}

void Iso::Spruce(double s, double t, double height, double width, QColor c) {
  const QPointF base = P(s, t, 0);
  // Rounding to whole pixels keeps the unantialiased shapes sharp.
  const double x = std::round(base.x()), y = std::round(base.y());
  p_.setPen(Qt::NoPen);
  p_.setBrush(pal::kTrunk);
  p_.drawRect(QRectF(x - 1, y - 3, 2, 3));
  // Three tiers, each a triangle lit on its left half.
  const int tiers = height > 24 ? 3 : 2;
  for (int k = 0; k < tiers; ++k) {
    const double bottom = y - 2 - k * height * 0.26;
    const double top = bottom - height * (tiers == 3 ? 0.52 : 0.7);
    const double half = width / 2 * (1.0 - 0.22 * k);
    QPolygonF left({QPointF(x - half, bottom), QPointF(x, top), QPointF(x, bottom + 1)});
    QPolygonF right({QPointF(x, bottom + 1), QPointF(x, top), QPointF(x + half, bottom)});
    p_.setPen(QPen(Tint(c, 0.55), 1));
    p_.setBrush(Tint(c, 1.12));
    p_.drawPolygon(left);
    p_.setBrush(Tint(c, 0.82));
    p_.drawPolygon(right);
  }
}

void Iso::Deciduous(double s, double t, double height, double radius, QColor c) {
  const QPointF base = P(s, t, 0);
  const double x = std::round(base.x()), y = std::round(base.y());
  p_.setPen(Qt::NoPen);
  p_.setBrush(pal::kTrunk);
  p_.drawRect(QRectF(x - 1, y - height * 0.45, 2, height * 0.45));
  // Centring the crown one radius below the tip puts its top near y − height. The smaller ellipses
  // shift up-left towards the light.
  const double cy = y - height + radius;
  p_.setPen(QPen(Tint(c, 0.55), 1));
  p_.setBrush(Tint(c, 0.85));
  p_.drawEllipse(QPointF(x, cy), radius, radius * 0.9);
  p_.setPen(Qt::NoPen);
  p_.setBrush(Tint(c, 1.05));
  p_.drawEllipse(QPointF(x - radius * 0.25, cy - radius * 0.22), radius * 0.62, radius * 0.55);
  p_.setBrush(Tint(c, 1.25));
  p_.drawEllipse(QPointF(x - radius * 0.4, cy - radius * 0.4), radius * 0.28, radius * 0.25);
}

void Iso::Birch(double s, double t, double height, double radius) {
  const QPointF base = P(s, t, 0);
  const double x = std::round(base.x()), y = std::round(base.y());
  p_.setPen(Qt::NoPen);
  p_.setBrush(pal::kBirchBark);
  p_.drawRect(QRectF(x - 1, y - height * 0.6, 2, height * 0.6));
  p_.setBrush(pal::kOutline);
  // Bark marks come every 4 px, alternating columns: k = 1, 9, … at x and k = 5, 13, … at x−1.
  for (int k = 1; k < int(height * 0.6); k += 4)
    p_.drawRect(QRectF(x - 1 + (k % 8 == 1), y - k, 1, 1));
  const QColor leaf(128, 176, 70);
  const double cy = y - height + radius;
  p_.setPen(QPen(Tint(leaf, 0.55), 1));
  p_.setBrush(Tint(leaf, 0.88));
  p_.drawEllipse(QPointF(x, cy), radius * 0.8, radius);
  p_.setPen(Qt::NoPen);
  p_.setBrush(Tint(leaf, 1.15));
  p_.drawEllipse(QPointF(x - radius * 0.25, cy - radius * 0.3), radius * 0.45, radius * 0.5);
}

void Iso::Car(double s, double t, bool alongS, QColor colour) {
  // The body is 0.32 by 0.16 tiles and 3 px high. The cabin rises from 3 to 5 px, inset 0.02 all
  // round plus 0.06 at each end of the length.
  const double l = 0.16, w = 0.08;
  const double s0 = alongS ? s - l : s - w, s1 = alongS ? s + l : s + w;
  const double t0 = alongS ? t - w : t - l, t1 = alongS ? t + w : t + l;
  Box(s0, t0, s1, t1, 0, 3, colour, colour);
  const double is = alongS ? 0.06 : 0.0, it = alongS ? 0.0 : 0.06;
  Box(s0 + is + 0.02, t0 + it + 0.02, s1 - is - 0.02, t1 - it - 0.02, 3, 5, pal::kGlassDark,
      Tint(colour, 1.1));
}

void Iso::Person(double s, double t, QColor shirt) {
  const QPointF base = P(s, t, 0);
  // A figure one pixel wide and five tall: two for legs, two for shirt, one for head.
  const int x = int(std::round(base.x())), y = int(std::round(base.y()));
  p_.setPen(Qt::NoPen);
  p_.setBrush(QColor(60, 60, 80));
  p_.drawRect(x, y - 2, 1, 2);
  p_.setBrush(shirt);
  p_.drawRect(x, y - 4, 1, 2);
  p_.setBrush(QColor(230, 190, 160));
  p_.drawRect(x, y - 5, 1, 1);
}

void PaintGround(QImage &img, int columns, int rows, int dx, int dy, const GroundShader &shade) {
  const Rhombus r{columns, rows, dx, dy};
  // The scan is clipped to both the image and the rhombus's bounding box. Only pixels that Inside
  // accepts are shaded, with s and t from Coords.
  for (int y = std::max(0, dy); y < std::min(img.height(), dy + r.Height()); ++y)
    for (int x = std::max(0, dx); x < std::min(img.width(), dx + r.Width()); ++x) {
      if (!r.Inside(x, y)) continue;
      double s, t;
      r.Coords(x, y, s, t);
      img.setPixel(x, y, Visible(shade(s, t, x, y)).rgb());
    }
}

void PaintFootprint(QImage &img, int columns, int rows, const GroundShader &shade) {
  // The top y matches Iso::ForBuilding's oy, so the rhombus ends on the bottom row.
  PaintGround(img, columns, rows, 0, img.height() - 13 * (columns + rows), shade);
}

QImage StandingCanvas(const AssetInfo &info) {
  return BlankImage(info.width, info.height);
}

QFont BoldFont(int pixelSize) {
  QFont font("DejaVu Sans");
  font.setPixelSize(pixelSize);
  font.setBold(true);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

} // namespace artgen
