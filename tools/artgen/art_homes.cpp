// Homes: small houses, detached houses, row houses, apartment buildings, the
// old town's wooden houses, their abandoned forms and the construction sites.
#include "style.h"

#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// --- shared pieces ---

struct Tree {
  double s, t;
  int type; // 0 spruce, 1 broadleaf, 2 birch
  double height;
};

// The second size passed is height times 0.55 for a spruce, 0.36 for a broadleaf and 0.33 for a
// birch. Any type other than 0 or 1 draws a birch.
void DrawTree(Iso &iso, const Tree &tr) {
  if (tr.type == 0)
    iso.Spruce(tr.s, tr.t, tr.height, tr.height * 0.55);
  else if (tr.type == 1)
    iso.Deciduous(tr.s, tr.t, tr.height, tr.height * 0.36);
  else
    iso.Birch(tr.s, tr.t, tr.height, tr.height * 0.33);
}

// A yard: grass, a gravel path from (ps, pt) to the plot's south or east edge.
void Yard(QImage &img, int columns, int rows, double ps, double pt, bool pathSouth, unsigned seed,
          QColor grass = pal::kGrass) {
  // s runs from 0 to columns and t from 0 to rows, as the edge distance m shows. The path is 0.2
  // wide: with pathSouth it is centred on s = ps for every t past pt, otherwise on t = pt for
  // every s past ps. It is tested first, so it crosses the dark 0.04 rim. The default grass goes
  // through GrassAt, and any other colour is speckled.
  PaintFootprint(img, columns, rows, [&](double s, double t, int x, int y) {
    const bool path =
        pathSouth ? (std::abs(s - ps) < 0.1 && t > pt) : (std::abs(t - pt) < 0.1 && s > ps);
    if (path) return Speckle(QColor(196, 182, 150), x, y, seed + 1, 6);
    const double m = std::min(std::min(s, t), std::min(columns - s, rows - t));
    if (m < 0.04) return Speckle(pal::kGrassDark, x, y, seed + 2, 4);
    if (grass == pal::kGrass) return GrassAt(x, y, seed);
    return Speckle(grass, x, y, seed, 5);
  });
}

// A picket fence along the plot's west and north edges (behind the house) or
// the south and east edges (in front).
void Fence(Iso &iso, int columns, int rows, bool front, QColor colour) {
  QPainter &p = iso.painter();
  p.setPen(QPen(colour, 1));
  // Rails sit at height 3, with 4-high posts every 0.16, inset 0.04 from the edges. The 1e-6
  // tolerance lets the last post land on the far inset despite rounding in the repeated additions:
  // for 2 columns, 0.04 + 12 × 0.16 = 1.96 is the 13th post. Callers draw the back fence before
  // the house and the front fence after it, so each is covered or covering as it should be.
  const double in = 0.04;
  const auto post = [&](double s, double t) { p.drawLine(iso.P(s, t, 0), iso.P(s, t, 4)); };
  if (!front) {
    p.drawLine(iso.P(in, in, 3), iso.P(columns - in, in, 3));
    p.drawLine(iso.P(in, in, 3), iso.P(in, rows - in, 3));
    for (double a = in; a <= columns - in + 1e-6; a += 0.16)
      post(a, in);
    for (double a = in; a <= rows - in + 1e-6; a += 0.16)
      post(in, a);
  } else {
    p.drawLine(iso.P(in, rows - in, 3), iso.P(columns - in, rows - in, 3));
    p.drawLine(iso.P(columns - in, in, 3), iso.P(columns - in, rows - in, 3));
    for (double a = in; a <= columns - in + 1e-6; a += 0.16)
      post(a, rows - in);
    for (double a = in; a <= rows - in + 1e-6; a += 0.16)
      post(columns - in, a);
  }
}

// --- detached and small houses ---

struct HouseLook {
  // Each kHouses row fills one of these. alongS also decides where the door, path, garage, chimney
  // and wing go.
  QColor wall, roof, trim, door;
  bool alongS;  // ridge direction
  bool hip;     // hipped roof instead of gables
  bool ell;     // a wing towards the south
  bool garage;  // a garage beside the house
  int floors;   // 1 or 2
  int treeKind; // kind of the yard's trees
  bool fence;
};

// DrawHomeArt maps "omakotitalo" to row 0 and "omakotitaloN" to row N − 1, so N from 1 to 10
// indexes this table.
const HouseLook kHouses[10] = {
    {pal::kFaluRed, pal::kRoofBlack, pal::kTrim, QColor(60, 90, 60), true, false, false, false, 1,
     2, true},
    {pal::kPaleYellow, pal::kRoofRed, pal::kTrim, QColor(120, 60, 40), false, false, true, false, 1,
     1, false},
    {QColor(150, 180, 206), pal::kRoofGrey, pal::kTrim, QColor(80, 60, 50), true, true, false, true,
     1, 0, true},
    {QColor(226, 224, 214), QColor(70, 110, 90), QColor(120, 120, 110), QColor(150, 40, 40), false,
     false, false, false, 2, 1, false},
    {QColor(128, 84, 52), pal::kRoofRed, pal::kTrim, QColor(200, 180, 80), true, false, true, false,
     1, 0, true},
    {QColor(196, 206, 150), pal::kRoofBrown, pal::kTrim, QColor(80, 100, 140), false, true, false,
     true, 1, 2, false},
    {QColor(214, 160, 150), pal::kRoofBlack, pal::kTrim, QColor(70, 70, 90), true, false, false,
     true, 2, 1, true},
    {pal::kOchre, pal::kRoofGrey, QColor(120, 70, 40), QColor(90, 60, 40), false, false, true,
     false, 1, 0, false},
    {QColor(176, 176, 172), QColor(150, 64, 50), pal::kTrim, QColor(40, 80, 120), true, true, true,
     false, 1, 2, true},
    {QColor(90, 116, 100), pal::kRoofBlack, pal::kTrim, QColor(170, 60, 40), false, false, false,
     true, 2, 1, false},
};

// A house body with windows, a door and its roof over [s0,s1] x [t0,t1].
void HouseBody(Iso &iso, const HouseLook &h, double s0, double t0, double s1, double t1,
               double wallH, double rise) {
  // The walls come first, then trim, windows and door, and the roof last so that it is painted
  // over the wall tops.
  iso.Box(s0, t0, s1, t1, 0, wallH, h.wall, h.wall);
  // Corner boards.
  QPainter &p = iso.painter();
  p.setPen(QPen(Tint(h.trim, 0.9), 1));
  // The corner board runs up the front corner (s1, t1), stopping one pixel short of the ground and
  // the eaves.
  p.drawLine(iso.P(s1, t1, 1), iso.P(s1, t1, wallH - 1));
  // fh is the storey height. Window counts are the face length over 0.3, rounded, with at least 1:
  // a 1.05 face gives 3.5, rounded to 4. Window height is half a storey, capped at 7: 7 for a
  // 14-pixel storey and 5.5 for an 11-pixel one.
  const double fh = wallH / h.floors;
  const int nS = std::max(1, int(std::round((s1 - s0) / 0.3))),
            nE = std::max(1, int(std::round((t1 - t0) / 0.3)));
  iso.WindowsSouth(t1, s0 + 0.05, s1 - 0.05, nS, 0, h.floors, fh, 0.1, std::min(7.0, fh * 0.5),
                   pal::kGlass, h.trim);
  iso.WindowsEast(s1, t0 + 0.05, t1 - 0.05, nE, 0, h.floors, fh, 0.1, std::min(7.0, fh * 0.5),
                  pal::kGlass, h.trim);
  // Ridges along s put the door on the south face, at the middle when there are more than two
  // windows and 0.3 along otherwise. Ridges along t put it midway along the east face.
  if (h.alongS)
    iso.DoorSouth(t1, s0 + (s1 - s0) * (nS > 2 ? 0.5 : 0.3), 0.1, 9, h.door);
  else
    iso.DoorEast(s1, t0 + (t1 - t0) * 0.5, 0.1, 9, h.door);
  if (h.hip)
    iso.Hip(s0, t0, s1, t1, wallH, rise, h.roof);
  else
    iso.Gable(s0, t0, s1, t1, wallH, rise, h.alongS, h.roof, h.wall);
}

void Chimney(Iso &iso, double s, double t, double z0, double z1) {
  // This draws a 0.1 × 0.1 brick stack from z0 to z1.
  iso.Box(s - 0.05, t - 0.05, s + 0.05, t + 0.05, z0, z1, pal::kBrick, QColor(60, 50, 50));
}

QImage DetachedHouse(const AssetInfo &info, int variant) {
  const HouseLook &h = kHouses[variant];
  QImage img = StandingCanvas(info);
  const bool pathSouth = h.alongS;
  // The path runs from 0.95 on one axis and 1.3 on the other to the edge of the face that carries
  // the door: south for ridges along s, east otherwise.
  Yard(img, 2, 2, pathSouth ? 0.95 : 1.3, pathSouth ? 1.3 : 0.95, pathSouth, 100 + variant);
  Iso iso = Iso::ForBuilding(img, 2, 2);
  // The drawing order is back fence, back tree, garage, house, chimney, wing, front tree and bush,
  // then front fence; each later item covers the earlier ones.
  if (h.fence) Fence(iso, 2, 2, false, QColor(226, 222, 210));
  // Trees in the back corner first.
  const Tree back{0.3, 0.28 + 0.1 * (variant % 3), h.treeKind, 22.0 + 2 * (variant % 4)};
  DrawTree(iso, back);
  // Two floors give 22-pixel walls with a 12 rise; one floor gives 14 with 13.
  const double wallH = h.floors == 2 ? 22 : 14, rise = h.floors == 2 ? 12 : 13;
  // The long side follows the ridge: 1.05 × 0.8 along s, or 0.8 × 1.1 along t.
  double s0 = 0.5, t0 = 0.45, s1 = 1.55, t1 = 1.25;
  if (!h.alongS) s0 = 0.55, t0 = 0.45, s1 = 1.35, t1 = 1.55;
  // The 9-high garage touches the house's west side (ridge along s) or north side (ridge along t).
  // It is drawn first so the house covers the seam.
  if (h.garage) {
    if (h.alongS)
      iso.Box(s0 - 0.35, t0 + 0.35, s0 - 0.02, t1, 0, 9, Tint(h.wall, 0.92), QColor(90, 90, 96));
    else
      iso.Box(s0 + 0.35, t0 - 0.35, s1, t0 - 0.02, 0, 9, Tint(h.wall, 0.92), QColor(90, 90, 96));
  }
  HouseBody(iso, h, s0, t0, s1, t1, wallH, rise);
  if (!h.hip) {
    const double cs = h.alongS ? s0 + 0.25 : (s0 + s1) / 2,
                 ct = h.alongS ? (t0 + t1) / 2 : t0 + 0.3;
    Chimney(iso, cs, ct, wallH + rise - 6, wallH + rise + 4);
  }
  if (h.ell) {
    // A lower wing towards the garden.
    HouseLook wing = h;
    wing.floors = 1;
    wing.alongS = !h.alongS;
    if (h.alongS)
      HouseBody(iso, wing, s1 - 0.45, t1 - 0.05, s1 - 0.02, t1 + 0.45, 11, 9);
    else
      HouseBody(iso, wing, s1 - 0.05, t1 - 0.45, s1 + 0.42, t1 - 0.02, 11, 9);
  }
  // A front tree or bush and a letterbox.
  const Tree front{1.75, 0.35 + 0.2 * (variant % 2), (h.treeKind + 1) % 3, 18};
  DrawTree(iso, front);
  iso.Deciduous(0.25, 1.75, 9, 4, QColor(70, 130, 60));
  if (h.fence) Fence(iso, 2, 2, true, QColor(226, 222, 210));
  return img;
}

QImage SmallHouse(const AssetInfo &info, int variant) {
  const HouseLook looks[3] = {
      {QColor(206, 190, 120), pal::kRoofRed, pal::kTrim, QColor(90, 70, 50), true, false, false,
       false, 1, 2, false},
      {pal::kFaluRed, pal::kRoofBlack, pal::kTrim, QColor(60, 90, 60), false, false, false, false,
       1, 0, false},
      {QColor(170, 196, 176), pal::kRoofBrown, pal::kTrim, QColor(120, 60, 40), true, false, false,
       false, 1, 1, false},
  };
  // variant comes from "rintamamiestaloN" as N − 2, so N runs from 2 to 4.
  const HouseLook &h = looks[variant];
  QImage img = StandingCanvas(info);
  Yard(img, 1, 1, 0.5, 0.7, h.alongS, 130 + variant);
  Iso iso = Iso::ForBuilding(img, 1, 1);
  const double s0 = 0.22, t0 = 0.24, s1 = 0.76, t1 = 0.72;
  // The 11-pixel walls with a 15 rise reach 26, so the chimney from 20 to 29 straddles the ridge.
  // The gable end faces east when the ridge runs along s, so the extra window goes there at height
  // 12, just above the eaves; otherwise it goes on the south face.
  HouseBody(iso, h, s0, t0, s1, t1, 11, 15);
  // A dormer-like small window in the gable, and the chimney on the ridge.
  if (h.alongS)
    iso.WindowsEast(s1, t0 + 0.18, t1 - 0.18, 1, 12, 1, 8, 0.08, 4, pal::kGlass, h.trim);
  else
    iso.WindowsSouth(t1, s0 + 0.18, s1 - 0.18, 1, 12, 1, 8, 0.08, 4, pal::kGlass, h.trim);
  Chimney(iso, (s0 + s1) / 2, (t0 + t1) / 2, 20, 29);
  iso.Deciduous(0.84, 0.22, 12, 4, QColor(76, 140, 60));
  return img;
}

// --- row houses ---

QImage RowHouse(const AssetInfo &info, int variant, bool abandoned) {
  // variant indexes these four-entry tables. DrawHomeArt passes N − 1 for "rivitaloN" and 3 for
  // the abandoned row.
  const QColor walls[] = {QColor(176, 110, 78), QColor(214, 196, 150), QColor(120, 132, 150),
                          QColor(150, 140, 128)};
  const QColor roofs[] = {pal::kRoofBlack, pal::kRoofRed, pal::kRoofGrey, QColor(92, 86, 80)};
  const QColor wall = walls[variant], roof = roofs[variant];
  QImage img = StandingCanvas(info);
  PaintFootprint(img, 3, 2, [&](double s, double t, int x, int y) {
    // Hedges are 0.06-wide strips every 0.75 in s, south of t = 1.5, and are left out when
    // abandoned. They are tested before the path stubs, which sit at t ≈ 1.75 from 0.3 to 0.45
    // into each 0.75 period.
    if (t > 1.5 && std::fmod(s, 0.75) < 0.06 && !abandoned) return QColor(160, 120, 80); // hedges
    if (std::abs(t - 1.75) < 0.08 && std::fmod(s, 0.75) > 0.3 && std::fmod(s, 0.75) < 0.45)
      return Speckle(QColor(196, 182, 150), x, y, 141, 5);
    if (abandoned && Hash(x / 2, y, 142) % 5 == 0) return QColor(140, 130, 70);
    return abandoned ? Speckle(QColor(120, 140, 80), x, y, 143, 8) : GrassAt(x, y, 140 + variant);
  });
  Iso iso = Iso::ForBuilding(img, 3, 2);
  if (!abandoned) iso.Spruce(0.3, 0.25, 26, 14);
  // The body is 2.6 long and splits into four units of 0.65. Each unit gets a party wall at its
  // west end (except the first), a door a quarter of the way in, and two windows over its last
  // 0.6.
  const double s0 = 0.2, t0 = 0.45, s1 = 2.8, t1 = 1.35, wallH = 18, rise = 9;
  iso.Box(s0, t0, s1, t1, 0, wallH, wall, wall);
  QPainter &p = iso.painter();
  // Four homes: party walls, doors, windows, a porch roof each.
  const QColor doors[] = {QColor(50, 80, 120), QColor(140, 50, 40), QColor(60, 100, 60),
                          QColor(200, 160, 60)};
  for (int u = 0; u < 4; ++u) {
    const double a = s0 + (s1 - s0) * u / 4;
    if (u > 0) {
      p.setPen(QPen(Tint(wall, 0.7), 1));
      p.drawLine(iso.P(a, t1, 0), iso.P(a, t1, wallH));
    }
    const double w = (s1 - s0) / 4;
    iso.DoorSouth(t1, a + w * 0.25, 0.09, 9, abandoned ? QColor(90, 80, 70) : doors[u]);
    iso.WindowsSouth(t1, a + w * 0.4, a + w, 2, 0, 1, wallH, 0.12, 7,
                     abandoned ? QColor(40, 36, 34) : pal::kGlass,
                     abandoned ? QColor(120, 100, 70) : pal::kTrim);
  }
  iso.WindowsEast(s1, t0 + 0.1, t1 - 0.1, 2, 0, 1, wallH, 0.12, 7,
                  abandoned ? QColor(40, 36, 34) : pal::kGlass, pal::kTrim);
  // The parapet extends 0.04 past each wall and rises 3 above wallH.
  if (variant == 2) {
    // A low-pitched shed roof look: flat with a parapet.
    iso.Box(s0 - 0.04, t0 - 0.04, s1 + 0.04, t1 + 0.04, wallH, wallH + 3, Tint(roof, 1.1), roof);
  } else {
    iso.Gable(s0, t0, s1, t1, wallH, rise, true, roof, wall);
  }
  if (abandoned) {
    // Boards over the windows, a hole in the roof, weeds.
    p.setPen(QPen(QColor(150, 120, 80), 1));
    for (int u = 0; u < 4; ++u) {
      // Each board crosses the window pair at 0.7 of its unit, rising from height 5 to 10.
      const double a = s0 + (s1 - s0) * (u + 0.7) / 4;
      p.drawLine(iso.P(a - 0.1, t1, 5), iso.P(a + 0.1, t1, 10));
    }
    // The hole lies on the south slope: from the eave (t1 + 0.06, wallH - 2)
    // up to the ridge ((t0 + t1) / 2, wallH + rise).
    const double eave = t1 + 0.06, ridge = (t0 + t1) / 2;
    // roofZ interpolates linearly from eave to ridge. With eave = 1.41 and ridge = 0.9, z = 16 +
    // (1.41 − t) / 0.51 × 11, so the hole's corners at t = 0.98 and 1.2 sit at about 25.3 and
    // 20.5.
    const auto roofZ = [&](double t) {
      return wallH - 2 + (eave - t) / (eave - ridge) * (rise + 2);
    };
    iso.Flat({{1.5, 0.98, roofZ(0.98)},
              {1.8, 0.98, roofZ(0.98)},
              {1.8, 1.2, roofZ(1.2)},
              {1.5, 1.2, roofZ(1.2)}},
             QColor(40, 34, 30));
    // Bushes every 0.37 from s = 0.3 give seven, the last at 2.52.
    for (double s = 0.3; s < 2.8; s += 0.37)
      iso.Deciduous(s, 1.6, 6, 3, QColor(110, 130, 60));
  } else {
    // Terrace fences and garden trees in front.
    for (int u = 0; u < 4; ++u)
      iso.Deciduous(s0 + (s1 - s0) * (u + 0.75) / 4, 1.72, 10, 3.5, QColor(80, 140, 60));
    iso.Birch(2.9, 0.5, 24, 7);
  }
  return img;
}

// --- apartment buildings ---

struct BlockLook {
  QColor wall, roof, accent;
  int floors;
  int roofType; // 0 flat, 1 hip, 2 gable
  bool balconies;
};

// The five 2 x 2 variants and the three 3 x 2 ones.
QImage Apartment(const AssetInfo &info, int columns, const BlockLook &b, bool abandoned,
                 unsigned seed) {
  // seed varies the grass, lit windows, decay and car positions. DrawHomeArt gives each table row
  // 200 + 17 × its index.
  QImage img = StandingCanvas(info);
  const int rows = 2;
  PaintFootprint(img, columns, rows, [&](double s, double t, int x, int y) {
    const double m = std::min(std::min(s, t), std::min(columns - s, rows - t));
    // The parking strip is tested before the paved rim, so within its s range it replaces the rim
    // along t > 1.88. Its stripes fall every 0.3 in s and are 0.03 wide.
    if (t > rows - 0.35 && s > 0.15 && s < columns - 0.6) // parking strip in front
      return std::fmod(s, 0.3) < 0.03 ? QColor(220, 220, 214)
                                      : Speckle(pal::kAsphalt, x, y, seed, 3);
    if (m < 0.12) return Speckle(pal::kPaving, x, y, seed + 1, 4);
    if (abandoned && Hash(x / 2, y, seed + 2) % 4 == 0) return QColor(132, 126, 80);
    return abandoned ? Speckle(QColor(120, 136, 84), x, y, seed + 3, 7) : GrassAt(x, y, seed + 4);
  });
  Iso iso = Iso::ForBuilding(img, columns, rows);
  if (!abandoned) iso.Spruce(0.25, 0.3, 24, 12);
  const double s0 = 0.3, t0 = 0.3, s1 = columns - 0.3, t1 = 1.5;
  // Each storey is 11 high above a 3-pixel plinth, so six floors give walls 69 high. The windows
  // start at z = 3.
  const double fh = 11, wallH = b.floors * fh + 3;
  QColor wall = b.wall;
  if (abandoned) wall = Mix(wall, QColor(120, 116, 100), 0.45);
  iso.Box(s0, t0, s1, t1, 0, wallH, wall, Tint(wall, 0.8));
  QPainter &p = iso.painter();
  // Plinth.
  iso.Flat({{s0, t1, 0}, {s1, t1, 0}, {s1, t1, 3}, {s0, t1, 3}}, Tint(wall, 0.72));
  // With 2 columns, the south face gives 1.4 / 0.22 ≈ 6.4, so 6 windows; with 3 columns, 2.4 /
  // 0.22 ≈ 10.9, so 11. The east face gives 1.2 / 0.22 ≈ 5.5, so 5.
  const int nS = int(std::round((s1 - s0) / 0.22)), nE = int(std::round((t1 - t0) / 0.22));
  const QColor glass = abandoned ? QColor(36, 34, 36) : pal::kGlass;
  iso.WindowsSouth(t1, s0 + 0.04, s1 - 0.04, nS, 3, b.floors, fh, 0.11, 6, glass);
  iso.WindowsEast(s1, t0 + 0.04, t1 - 0.04, nE, 3, b.floors, fh, 0.11, 6, glass);
  if (!abandoned) {
    // Lit panes: a light pixel in a few windows.
    p.setPen(QPen(pal::kGlassLit, 1));
    // A window whose Hash(floor, index, seed) is a multiple of 3 gets one lit pixel, 7 above its
    // storey's base and just left of the centre of slot i among nS equal slots on the face.
    for (int f = 0; f < b.floors; ++f)
      for (int i = 0; i < nS; ++i)
        if (Hash(f, i, seed) % 3 == 0) {
          const double a = s0 + 0.04 + (i + 0.5) * (s1 - s0 - 0.08) / nS;
          p.drawPoint(iso.P(a - 0.02, t1, 3 + f * fh + 7));
        }
  }
  // Stairwell doors.
  const int stairs = columns == 3 ? 3 : 2;
  for (int k = 0; k < stairs; ++k)
    iso.DoorSouth(t1, s0 + (s1 - s0) * (k + 0.5) / stairs, 0.12, 9,
                  abandoned ? QColor(70, 60, 56) : Tint(b.accent, 0.8));
  if (b.balconies && !abandoned) {
    // Balcony slabs on the east face, coloured fronts.
    for (int f = 1; f < b.floors; ++f)
      for (int k = 0; k < 2; ++k) {
        const double a = t0 + (t1 - t0) * (k + 0.5) / 2;
        iso.Box(s1, a - 0.14, s1 + 0.12, a + 0.14, 3 + f * fh - 1, 3 + f * fh + 4, b.accent,
                Tint(b.accent, 1.1));
      }
  }
  // Roof.
  if (b.roofType == 0) {
    // A flat roof is a 3-high parapet box over the whole footprint, plus a 0.3 × 0.25 machine room
    // rising 6 more near the low-s, low-t corner.
    iso.Box(s0, t0, s1, t1, wallH, wallH + 3, Tint(wall, 0.9), b.roof);
    iso.Box(s0 + 0.3, t0 + 0.3, s0 + 0.6, t0 + 0.55, wallH + 3, wallH + 9, Tint(wall, 0.85),
            Tint(b.roof, 1.1)); // machine room
  } else if (b.roofType == 1) {
    iso.Hip(s0, t0, s1, t1, wallH, 12, b.roof, 0.04);
  } else {
    // columns == 3 is passed in the ridge-direction slot that HouseBody fills from alongS, so only
    // 3-column blocks get a ridge along s.
    iso.Gable(s0, t0, s1, t1, wallH, 14, columns == 3, b.roof, wall, 0.04);
  }
  if (abandoned) {
    // Broken panes, boards, stains and weeds.
    p.setPen(QPen(QColor(150, 120, 80), 1));
    for (int f = 0; f < b.floors; ++f)
      for (int i = 0; i < nS; ++i) {
        // Each window's Hash(f, i, seed + 9) decides its decay. Multiples of 4 get a diagonal
        // board, and values leaving 1 mod 5 get a stain from 2 above to 6 below the storey base.
        // The board pen is restored after each stain.
        const unsigned h = Hash(f, i, seed + 9);
        const double a = s0 + 0.04 + (i + 0.5) * (s1 - s0 - 0.08) / nS;
        if (h % 4 == 0)
          p.drawLine(iso.P(a - 0.07, t1, 3 + f * fh + 3), iso.P(a + 0.07, t1, 3 + f * fh + 8));
        if (h % 5 == 1) {
          p.setPen(QPen(QColor(110, 100, 80), 1));
          p.drawLine(iso.P(a, t1, 3 + f * fh + 2), iso.P(a, t1, 3 + f * fh - 6));
          p.setPen(QPen(QColor(150, 120, 80), 1));
        }
      }
    // Graffiti on the plinth.
    p.setPen(QPen(QColor(200, 60, 140), 1));
    // Two 1-pixel strokes rise and fall across the plinth, from height 1 up to 3 and back.
    p.drawLine(iso.P(s0 + 0.3, t1, 1), iso.P(s0 + 0.4, t1, 3));
    p.drawLine(iso.P(s0 + 0.4, t1, 3), iso.P(s0 + 0.5, t1, 1));
    for (double s = 0.2; s < columns - 0.2; s += 0.43)
      iso.Deciduous(s, 1.75, 6, 3, QColor(110, 130, 60));
  } else {
    iso.Deciduous(columns - 0.2, 0.35, 16, 6);
    // Car positions depend on seed: 217 gives s = 0.5 + 0.3 × 1 = 0.8 and 1.1 + 0.3 × 1 = 1.4. t =
    // rows − 0.18 lies inside the parking strip.
    iso.Car(0.5 + 0.3 * (seed % 3), rows - 0.18, false, QColor(180, 40, 40));
    iso.Car(1.1 + 0.3 * (seed % 2), rows - 0.18, false, QColor(40, 70, 150));
  }
  return img;
}

// --- old town ---

struct OldLook {
  QColor wall, roof, trim;
  bool alongS, twoStorey, hip, gate;
};

// "vanhajokvaN" selects row N − 1.
const OldLook kOld[7] = {
    {QColor(232, 206, 150), pal::kRoofRed, pal::kTrim, true, false, false, true},
    {QColor(170, 196, 210), pal::kRoofBlack, pal::kTrim, false, true, false, false},
    {QColor(226, 176, 170), QColor(150, 70, 56), pal::kTrim, true, false, true, false},
    {QColor(196, 216, 168), pal::kRoofRed, pal::kTrim, false, false, false, true},
    {pal::kFaluRed, pal::kRoofBlack, pal::kTrim, true, true, false, false},
    {QColor(236, 226, 196), QColor(90, 110, 100), QColor(150, 90, 60), false, false, true, true},
    {QColor(214, 184, 110), pal::kRoofBrown, pal::kTrim, true, false, false, false},
};

QImage OldTown(const AssetInfo &info, int variant) {
  const OldLook &o = kOld[variant];
  QImage img = StandingCanvas(info);
  // Cobbled street edge in front, a yard behind.
  PaintFootprint(img, 2, 2, [&](double s, double t, int x, int y) {
    // Cobbles cover t > 1.7 or s > 1.75, the south and east street edges. Joints fall every fourth
    // column, shifted by 2 on odd rows, plus every third row, which staggers the stones.
    if (t > 1.7 || s > 1.75) {
      const bool joint = ((x + (y % 2) * 2) % 4 == 0) || y % 3 == 0;
      return joint ? QColor(130, 124, 116) : Speckle(QColor(170, 160, 146), x, y, 150, 8);
    }
    return GrassAt(x, y, 151 + variant);
  });
  Iso iso = Iso::ForBuilding(img, 2, 2);
  iso.Deciduous(0.3, 0.3, 24, 9, QColor(90, 144, 62));
  // Two storeys use 24-pixel walls with an 11 rise; one storey uses 15 with 14. Along the street
  // the body is 1.5 × 0.75 at the plot's front; turned, it is 0.75 × 1.45 at its east side.
  const double wallH = o.twoStorey ? 24 : 15, rise = o.twoStorey ? 11 : 14;
  double s0 = 0.2, t0 = 0.9, s1 = 1.7, t1 = 1.65; // along the street (s)
  if (!o.alongS) s0 = 0.95, t0 = 0.2, s1 = 1.7, t1 = 1.65;
  iso.Box(s0, t0, s1, t1, 0, wallH, o.wall, o.wall);
  QPainter &p = iso.painter();
  // Plinth stones and corner boards.
  iso.Flat({{s0, t1, 0}, {s1, t1, 0}, {s1, t1, 2}, {s0, t1, 2}}, QColor(130, 126, 120));
  iso.Flat({{s1, t0, 0}, {s1, t1, 0}, {s1, t1, 2}, {s1, t0, 2}}, QColor(110, 106, 100));
  p.setPen(QPen(o.trim, 1));
  p.drawLine(iso.P(s1, t1, 2), iso.P(s1, t1, wallH));
  p.drawLine(iso.P(s0, t1, 2), iso.P(s0, t1, wallH));
  // Tall six-pane windows with trims.
  const int floors = o.twoStorey ? 2 : 1;
  // Storeys start above the 2-pixel plinth: 22 / 2 = 11, or 13 for one storey. Along the street,
  // nS = round(1.5 / 0.26) = 6; turned, nS is 3 and nE is 6.
  const double fh = (wallH - 2) / floors;
  const int nS = int(std::round((s1 - s0) / 0.26)), nE = int(std::round((t1 - t0) / 0.26));
  iso.WindowsSouth(t1, s0 + 0.05, s1 - 0.05, nS, 2, floors, fh, 0.1, 8, QColor(60, 80, 100),
                   o.trim);
  iso.WindowsEast(s1, t0 + 0.05, t1 - 0.05, nE, 2, floors, fh, 0.1, 8, QColor(60, 80, 100), o.trim);
  // Cross-bars on the south windows.
  p.setPen(QPen(o.trim, 1));
  // Each bar spans 8 pixels from zb, which sits 0.55 of the storey's spare height up. On a
  // 13-pixel ground floor, zb = 2 + 2.75 = 4.75.
  for (int f = 0; f < floors; ++f)
    for (int i = 0; i < nS; ++i) {
      const double a = s0 + 0.05 + (i + 0.5) * (s1 - s0 - 0.1) / nS;
      const double zb = 2 + f * fh + (fh - 8) * 0.55;
      p.drawLine(iso.P(a, t1, zb), iso.P(a, t1, zb + 8));
    }
  if (o.alongS)
    iso.DoorSouth(t1, (s0 + s1) / 2 + 0.02, 0.14, 11, QColor(110, 60, 40));
  else
    iso.DoorEast(s1, (t0 + t1) / 2, 0.14, 11, QColor(60, 90, 110));
  if (o.hip)
    iso.Hip(s0, t0, s1, t1, wallH, rise, o.roof, 0.06);
  else
    iso.Gable(s0, t0, s1, t1, wallH, rise, o.alongS, o.roof, o.wall, 0.07);
  // Chimneys.
  if (o.alongS) {
    // Along the street, two chimneys sit on the ridge 0.35 from each end, from 5 below to 5 above
    // wallH + rise. The turned house gets one, 0.4 from its north end.
    Chimney(iso, s0 + 0.35, (t0 + t1) / 2, wallH + rise - 5, wallH + rise + 5);
    Chimney(iso, s1 - 0.35, (t0 + t1) / 2, wallH + rise - 5, wallH + rise + 5);
  } else {
    Chimney(iso, (s0 + s1) / 2, t0 + 0.4, wallH + rise - 5, wallH + rise + 5);
  }
  if (o.gate) {
    // A board fence with a gate closing the yard.
    const QColor fence = Tint(o.wall, 0.85);
    // Along the street, the fence closes the gap from the house's east end to s = 1.95 on the
    // front line. Turned, it runs from 0.6 west of the house up to it.
    if (o.alongS)
      iso.Box(s1 + 0.02, t1 - 0.06, 1.95, t1, 0, 10, fence, Tint(fence, 0.8));
    else
      iso.Box(s0 - 0.6, t1 - 0.06, s0 - 0.02, t1, 0, 10, fence, Tint(fence, 0.8));
  }
  // A street lamp.
  p.setPen(QPen(QColor(40, 40, 44), 1));
  // The lamp post is 16 high at (1.9, 1.9) on the cobbles, with a 3 × 2 lamp at height 18.
  p.drawLine(iso.P(1.9, 1.9, 0), iso.P(1.9, 1.9, 16));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 230, 150).darker(103));
  p.drawRect(QRectF(iso.P(1.9, 1.9, 18) - QPointF(1, 0), QSizeF(3, 2)));
  return img;
}

QImage AbandonedHouse(const AssetInfo &info) {
  QImage img = StandingCanvas(info);
  PaintFootprint(img, 2, 2, [&](double, double, int x, int y) {
    const unsigned h = Hash(x / 2, y, 160);
    if (h % 4 == 0) return QColor(134, 128, 76);
    if (h % 7 == 0) return QColor(110, 100, 80);
    return Speckle(QColor(122, 138, 84), x, y, 161, 8);
  });
  Iso iso = Iso::ForBuilding(img, 2, 2);
  iso.Deciduous(0.35, 0.35, 22, 8, QColor(110, 130, 64));
  const QColor wall(150, 140, 126), roof(84, 80, 78);
  const double s0 = 0.5, t0 = 0.45, s1 = 1.55, t1 = 1.3, wallH = 15;
  iso.Box(s0, t0, s1, t1, 0, wallH, wall, wall);
  iso.WindowsSouth(t1, s0 + 0.05, s1 - 0.05, 3, 0, 1, wallH, 0.12, 7, QColor(36, 32, 30));
  iso.WindowsEast(s1, t0 + 0.05, t1 - 0.05, 2, 0, 1, wallH, 0.12, 7, QColor(36, 32, 30));
  QPainter &p = iso.painter();
  // Boards across the windows.
  p.setPen(QPen(QColor(168, 134, 90), 1));
  // Crossed boards sit at the centres of three equal slots over the same span given to
  // WindowsSouth.
  for (int i = 0; i < 3; ++i) {
    const double a = s0 + 0.05 + (i + 0.5) * (s1 - s0 - 0.1) / 3;
    p.drawLine(iso.P(a - 0.08, t1, 4), iso.P(a + 0.08, t1, 10));
    p.drawLine(iso.P(a - 0.08, t1, 10), iso.P(a + 0.08, t1, 4));
  }
  iso.DoorSouth(t1, s0 + 0.3, 0.1, 9, QColor(80, 70, 60));
  // The roof goes on before the hole so the hole's dark quad lies over it, sloping from wallH + 7
  // at t = 0.95 to wallH + 2 at t = 1.15.
  iso.Gable(s0, t0, s1, t1, wallH, 12, true, roof, wall);
  // A hole in the roof and a sagging gutter.
  iso.Flat({{1.0, 0.95, wallH + 7},
            {1.25, 0.95, wallH + 7},
            {1.25, 1.15, wallH + 2},
            {1.0, 1.15, wallH + 2}},
           QColor(30, 26, 24));
  p.setPen(QPen(QColor(60, 60, 64), 1));
  // The gutter hangs 0.06 in front of the south face and sags from 1 to 4 below wallH along s.
  p.drawLine(iso.P(s0, t1 + 0.06, wallH - 1), iso.P(s1, t1 + 0.06, wallH - 4));
  // Weeds every 0.35 from s = 0.3 give five, the last at 1.7.
  for (double s = 0.3; s < 1.9; s += 0.35)
    iso.Deciduous(s, 1.75, 7, 3, QColor(116, 134, 60));
  iso.Deciduous(1.8, 0.6, 10, 4, QColor(116, 134, 60));
  return img;
}

// --- construction sites ---

void Crane(Iso &iso, double s, double t, double height, double jib) {
  // The mast is a 4-wide rectangle from top to foot, with diagonal lattice strokes every 6 pixels
  // from z = 4. The jib reaches jib along +t and the counter-jib 0.35 of that along −t, both at
  // mast height and tied from 6 pixels above the top. The weight hangs at the back end, and the
  // hook at 0.7 of the jib on a 14-pixel cable.
  QPainter &p = iso.painter();
  const QColor yellow(236, 186, 30), dark(150, 110, 20);
  const QPointF foot = iso.P(s, t, 0), top = iso.P(s, t, height);
  p.setPen(QPen(dark, 1));
  p.setBrush(yellow);
  p.drawRect(QRectF(top.x() - 2, top.y(), 4, foot.y() - top.y()));
  p.setPen(QPen(dark, 1));
  for (double z = 4; z < height; z += 6)
    p.drawLine(iso.P(s, t, z) - QPointF(2, 0), iso.P(s, t, z + 6) + QPointF(2, 0));
  // Jib towards the south-west, counter-jib with its weight.
  const QPointF end = iso.P(s, t + jib, height), back = iso.P(s, t - jib * 0.35, height);
  p.setPen(QPen(yellow, 2));
  p.drawLine(back, end);
  p.setPen(QPen(dark, 1));
  p.drawLine(top - QPointF(0, 6), end);
  p.drawLine(top - QPointF(0, 6), back);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 110, 116));
  p.drawRect(QRectF(back.x() - 2, back.y(), 5, 4));
  // Hook.
  const QPointF hook = iso.P(s, t + jib * 0.7, height);
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.drawLine(hook, hook + QPointF(0, 14));
  p.drawRect(QRectF(hook.x() - 1, hook.y() + 14, 2, 2));
}

void SiteGround(QImage &img, int columns, int rows, bool pit, unsigned seed) {
  PaintFootprint(img, columns, rows, [&](double s, double t, int x, int y) {
    // A 0.06 grass rim comes first. With pit, everything more than 0.3 from every edge is dark
    // earth; elsewhere it is earth with gravel chips where the hash is a multiple of 13.
    const double m = std::min(std::min(s, t), std::min(columns - s, rows - t));
    if (m < 0.06) return GrassAt(x, y, seed);
    if (pit && m > 0.3) return Speckle(pal::kEarthDark, x, y, seed + 1, 6);
    if (Hash(x / 2, y, seed + 2) % 13 == 0) return QColor(170, 150, 110);
    return Speckle(pal::kEarth, x, y, seed + 3, 8);
  });
}

void SiteFence(Iso &iso, int columns, int rows, bool front) {
  QPainter &p = iso.painter();
  const QColor fence(200, 200, 196), post(120, 120, 124);
  const double in = 0.07;
  const auto line = [&](double s0, double t0, double s1, double t1) {
    p.setPen(QPen(fence, 1));
    p.drawLine(iso.P(s0, t0, 5), iso.P(s1, t1, 5));
    p.drawLine(iso.P(s0, t0, 2), iso.P(s1, t1, 2));
    p.setPen(QPen(post, 1));
    // Posts number n + 1, evenly spread. A 1.86 side (2 columns) gives n = int(9.3) + 1 = 10, so
    // 11 posts 0.186 apart. The + 1 keeps n at least 1, so a zero-length side never divides by
    // zero.
    const int n = int(std::hypot(s1 - s0, t1 - t0) / 0.2) + 1;
    for (int i = 0; i <= n; ++i) {
      const double a = double(i) / n;
      const QPointF base = iso.P(s0 + (s1 - s0) * a, t0 + (t1 - t0) * a, 0);
      p.drawLine(base, base - QPointF(0, 6));
    }
  };
  // Sites draw the back pair first and the front pair last, after everything else.
  if (!front) {
    line(in, in, columns - in, in);
    line(in, in, in, rows - in);
  } else {
    line(in, rows - in, columns - in, rows - in);
    line(columns - in, in, columns - in, rows - in);
  }
}

// The digger is a dark track box with a yellow cab on it, and a two-segment arm that rises to
// height 12 at s + 0.3 and then drops to height 2 at s + 0.38.
void Digger(Iso &iso, double s, double t) {
  const QColor yellow(236, 186, 30);
  iso.Box(s - 0.12, t - 0.08, s + 0.12, t + 0.08, 0, 3, QColor(50, 50, 50), QColor(60, 60, 60));
  iso.Box(s - 0.1, t - 0.07, s + 0.06, t + 0.07, 3, 9, yellow, yellow);
  QPainter &p = iso.painter();
  p.setPen(QPen(QColor(150, 110, 20), 2));
  p.drawLine(iso.P(s + 0.06, t, 8), iso.P(s + 0.3, t, 12));
  p.drawLine(iso.P(s + 0.3, t, 12), iso.P(s + 0.38, t, 2));
}

// A building under way: 'level' 0 foundation, 1 frame, 2 roofed with
// scaffolding; tall sites rise 'floors' storeys with a crane.
QImage Site(const AssetInfo &info, int columns, int rows, int stage, bool apartments) {
  QImage img = StandingCanvas(info);
  // The pit shows only on apartment sites at stage 2, the stage with no storeys yet.
  const bool pit = apartments && stage == 2;
  SiteGround(img, columns, rows, pit, 170 + stage + columns);
  Iso iso = Iso::ForBuilding(img, columns, rows);
  QPainter &p = iso.painter();
  // The building is inset 0.2 on one-column plots and 0.35 otherwise.
  const double in = columns == 1 ? 0.2 : 0.35;
  const double s0 = in, t0 = in, s1 = columns - in, t1 = rows - in;
  const QColor concrete = pal::kConcrete, timber(196, 160, 110), timberDark(140, 104, 64);
  SiteFence(iso, columns, rows, false);
  if (!apartments) {
    // Stage 1 is cleared ground with a gravel cone, plus a digger on wider plots. Every later
    // stage starts with a 3-high slab.
    if (stage == 1) {
      if (columns > 1) Digger(iso, columns * 0.55, rows * 0.6);
      // Stakes and a pile of gravel.
      iso.Cone(columns * 0.3, rows * 0.35, 0.22, 0, 8, QColor(170, 160, 140), 10);
    } else {
      // Foundation slab.
      iso.Box(s0, t0, s1, t1, 0, 3, concrete, Tint(concrete, 0.95));
      const double wallH = columns == 1 ? 12 : 15;
      if (stage >= 3) {
        // Timber frame: studs and plates.
        const auto stud = [&](double s, double t) {
          p.drawLine(iso.P(s, t, 3), iso.P(s, t, 3 + wallH));
        };
        // Stud spacing splits each wall into int(length / 0.2) bays, at least 2. With 3 columns,
        // 2.3 / 11 ≈ 0.209; the 1.3-long sides give 1.3 / 6 ≈ 0.217.
        const double ds = (s1 - s0) / std::max(2, int((s1 - s0) / 0.2)),
                     dt = (t1 - t0) / std::max(2, int((t1 - t0) / 0.2));
        // The studs of the wall at t along s, and of the wall at s along t.
        const auto studsAlongS = [&](double t) {
          for (double s = s0; s <= s1 + 1e-6; s += ds)
            stud(s, t);
        };
        const auto studsAlongT = [&](double s) {
          for (double t = t0; t <= t1 + 1e-6; t += dt)
            stud(s, t);
        };
        // The back walls (t0 and s0) are drawn first in the darker timber so the front walls,
        // drawn later, cross over them. The 2-pixel plates then ring the tops.
        p.setPen(QPen(timberDark, 1));
        studsAlongS(t0);
        studsAlongT(s0);
        p.setPen(QPen(timber, 1));
        studsAlongS(t1);
        studsAlongT(s1);
        p.setPen(QPen(timber, 2));
        p.drawLine(iso.P(s0, t1, 3 + wallH), iso.P(s1, t1, 3 + wallH));
        p.drawLine(iso.P(s1, t0, 3 + wallH), iso.P(s1, t1, 3 + wallH));
        p.drawLine(iso.P(s0, t0, 3 + wallH), iso.P(s1, t0, 3 + wallH));
        p.drawLine(iso.P(s0, t0, 3 + wallH), iso.P(s0, t1, 3 + wallH));
      }
      // The sheathing box hides the studs drawn above. The ridge runs along s for 1 and 3 columns
      // and along t for 2. The scaffolding, 0.1 in front of the south face, has four standards at
      // thirds and ledgers at 8 and wallH + 1.
      if (stage == 4) {
        // Walls closed (sheathing), roof on, scaffolding in front.
        iso.Box(s0, t0, s1, t1, 3, 3 + wallH, QColor(210, 190, 150), QColor(210, 190, 150));
        iso.WindowsSouth(t1, s0, s1, std::max(1, int((s1 - s0) / 0.3)), 3, 1, wallH, 0.1, 6,
                         QColor(90, 80, 70));
        iso.Gable(s0, t0, s1, t1, 3 + wallH, columns == 1 ? 10 : 12, columns != 2,
                  QColor(90, 90, 96), QColor(210, 190, 150));
        p.setPen(QPen(QColor(150, 150, 156), 1));
        for (double s = s0; s <= s1 + 1e-6; s += (s1 - s0) / 3) {
          p.drawLine(iso.P(s, t1 + 0.1, 0), iso.P(s, t1 + 0.1, wallH + 2));
        }
        p.drawLine(iso.P(s0, t1 + 0.1, 8), iso.P(s1, t1 + 0.1, 8));
        p.drawLine(iso.P(s0, t1 + 0.1, wallH + 1), iso.P(s1, t1 + 0.1, wallH + 1));
      }
      // Stacked timber.
      if (columns > 1)
        iso.Box(columns - 0.3, 0.15, columns - 0.1, 0.45, 0, 4, timber, Tint(timber, 1.1));
    }
  } else {
    // Apartment site: a pit with a crane, then storeys of concrete rising.
    const int floors = stage == 2 ? 0 : stage == 3 ? 2 : stage == 4 ? 4 : (columns == 3 ? 7 : 6);
    const double fh = 11;
    // The crane stands behind the building's west side.
    const double craneH = std::min(info.height - 13.0 * (columns + rows) + 10, floors * fh + 30.0);
    Crane(iso, s0 - 0.12, t0 + 0.3, std::max(36.0, craneH), std::min(1.4, rows - 0.2));
    if (floors == 0) {
      // The pit is a dark quad under a 2-high slab inset 0.1, with the digger near the front
      // corner.
      iso.Flat({{s0, t0, 0}, {s1, t0, 0}, {s1, t1, 0}, {s0, t1, 0}}, pal::kEarthDark);
      iso.Box(s0 + 0.1, t0 + 0.1, s1 - 0.1, t1 - 0.1, 0, 2, concrete, Tint(concrete, 0.9));
      Digger(iso, s1 - 0.4, t1 - 0.3);
    } else {
      const double h = floors * fh + 3;
      iso.Box(s0, t0, s1, t1, 0, h, concrete, Tint(concrete, 0.85));
      const int nS = int(std::round((s1 - s0) / 0.22)), nE = int(std::round((t1 - t0) / 0.22));
      iso.WindowsSouth(t1, s0 + 0.04, s1 - 0.04, nS, 3, floors, fh, 0.11, 6, QColor(60, 56, 54));
      iso.WindowsEast(s1, t0 + 0.04, t1 - 0.04, nE, 3, floors, fh, 0.11, 6, QColor(60, 56, 54));
      // Rebar on top, and scaffolding on the last stage.
      p.setPen(QPen(QColor(120, 80, 60), 1));
      // Rebar stubs stand every 0.25 along the south top edge, 4 pixels high.
      for (double s = s0 + 0.1; s < s1; s += 0.25)
        p.drawLine(iso.P(s, t1 - 0.05, h), iso.P(s, t1 - 0.05, h + 4));
      // Stage 5 scaffolding has five standards at quarters, ledgers every 11 from height 8, and
      // green netting every 22 from height 11.
      if (stage == 5) {
        p.setPen(QPen(QColor(150, 150, 156), 1));
        for (double s = s0; s <= s1 + 1e-6; s += (s1 - s0) / 4)
          p.drawLine(iso.P(s, t1 + 0.1, 0), iso.P(s, t1 + 0.1, h));
        for (double z = 8; z < h; z += 11)
          p.drawLine(iso.P(s0, t1 + 0.1, z), iso.P(s1, t1 + 0.1, z));
        p.setPen(QPen(QColor(60, 120, 70), 1)); // safety netting
        for (double z = 10; z < h; z += 22)
          p.drawLine(iso.P(s0, t1 + 0.1, z + 1), iso.P(s1, t1 + 0.1, z + 1));
      }
    }
    // Site hut.
    iso.Box(columns - 0.35, 0.12, columns - 0.1, 0.5, 0, 7, QColor(60, 120, 170),
            QColor(200, 200, 200));
  }
  // The front fence goes last so it is painted over the building and the crane foot.
  SiteFence(iso, columns, rows, true);
  return img;
}

} // namespace

QImage DrawHomeArt(const AssetInfo &info) {
  const QString name = info.name;
  // "omakotitalo" without a number is variant 0, the same as "omakotitalo1". Names containing
  // "kuvake" skip this branch and the old-town one, match nothing below, and return a null image.
  if (name == "omakotitalo") return DetachedHouse(info, 0);
  if (name.startsWith("omakotitalo") && !name.contains("kuvake"))
    return DetachedHouse(info, name.mid(11).toInt() - 1);
  // "rintamamiestalo" is 15 characters, so its number minus 2 is the variant.
  if (name.startsWith("rintamamiestalo")) return SmallHouse(info, name.mid(15).toInt() - 2);
  // This is tested before the "rivitalo" prefix, whose number parse would turn "_hylatty" into 0
  // and the variant into −1.
  if (name == "rivitalo_hylatty") return RowHouse(info, 3, true);
  if (name.startsWith("rivitalo")) return RowHouse(info, name.mid(8).toInt() - 1, false);
  if (name == "hylatty2x2") return AbandonedHouse(info);
  if (name.startsWith("vanhajokva") && !name.contains("kuvake"))
    return OldTown(info, name.mid(10).toInt() - 1);
  // Apartment buildings: 2 x 2 variants 1-4 and 8, 3 x 2 variants 5-7.
  static const struct {
    const char *name;
    int columns;
    BlockLook look;
    bool abandoned;
  } blocks[] = {
      {"kerrostalo1",
       2,
       {QColor(226, 222, 212), QColor(90, 92, 98), QColor(200, 90, 60), 6, 0, true},
       false},
      {"kerrostalo2",
       2,
       {QColor(176, 96, 72), pal::kRoofBlack, QColor(220, 200, 150), 6, 1, false},
       false},
      {"kerrostalo3",
       2,
       {QColor(226, 206, 140), pal::kRoofRed, QColor(90, 130, 160), 5, 2, true},
       false},
      {"kerrostalo4",
       2,
       {QColor(196, 204, 214), QColor(80, 84, 96), QColor(70, 150, 110), 7, 0, true},
       false},
      {"kerrostalo8",
       2,
       {QColor(170, 196, 190), QColor(70, 96, 90), QColor(230, 190, 70), 5, 1, false},
       false},
      {"kerrostalo5",
       3,
       {QColor(216, 210, 196), QColor(96, 96, 100), QColor(60, 110, 170), 6, 0, true},
       false},
      {"kerrostalo6",
       3,
       {QColor(186, 110, 84), QColor(80, 76, 76), QColor(230, 220, 190), 7, 0, false},
       false},
      {"kerrostalo7",
       3,
       {QColor(230, 220, 170), pal::kRoofRed, QColor(180, 70, 60), 6, 2, true},
       false},
      {"kerrostalo_hylatty",
       2,
       {QColor(200, 196, 186), QColor(80, 80, 84), QColor(120, 120, 120), 6, 0, false},
       true},
      {"kerrostalo_3x2_hylatty",
       3,
       {QColor(190, 180, 166), QColor(80, 80, 84), QColor(120, 120, 120), 6, 0, false},
       true},
  };
  // The seed comes from the table position, so reordering the rows changes each block's windows,
  // decay and cars.
  for (size_t i = 0; i < std::size(blocks); ++i)
    if (name == blocks[i].name)
      return Apartment(info, blocks[i].columns, blocks[i].look, blocks[i].abandoned,
                       200 + 17 * unsigned(i));
  if (name.startsWith("tyomaa")) {
    // Sites are apartments when the name contains "k_". The columns come from the 1x1 or 2x2
    // prefix, with anything else taken as 3. Rows are 1 only for one column, and the stage is the
    // last character's digit.
    const bool apartments = name.contains("k_");
    const int columns = name.startsWith("tyomaa1x1") ? 1 : name.startsWith("tyomaa2x2") ? 2 : 3;
    const int rows = columns == 1 ? 1 : 2;
    const int stage = name.right(1).toInt();
    return Site(info, columns, rows, stage, apartments);
  }
  return {};
}

} // namespace artgen
