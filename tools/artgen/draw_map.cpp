// The terrain of a new map (water, forest, flood and recede masks) and the
// mini-map drawn from it. One pixel per map tile: pixel (x, y) is column x,
// row y, tile x + 250y + 1. Black marks, white does not.
//
// The town site: a southern sea with islands, its coast rising towards the
// west; an eastern sea; a river along column 166 from a pond in the north into
// the sea, with a tributary along row 90 from a western pond; an inland lake;
// forests away from the town centre, the harbour front and the shores.
#include "Artgen.h"
#include "TerrainMap.h"

#include <QPainter>
#include <cmath>
#include <cstring>

namespace artgen {

namespace {

constexpr int N = TerrainMap::kSize;

// Smooth noise in 0..1, from a hashed lattice every 'cell' tiles.
double SmoothNoise(int x, int y, int cell, unsigned seed) {
  const int gx = x / cell, gy = y / cell;
  const double fx = double(x % cell) / cell, fy = double(y % cell) / cell;
  auto v = [&](int a, int b) { return (Hash(a, b, seed) & 0xffff) / 65535.0; };
  const double top = v(gx, gy) * (1 - fx) + v(gx + 1, gy) * fx;
  const double bottom = v(gx, gy + 1) * (1 - fx) + v(gx + 1, gy + 1) * fx;
  return top * (1 - fy) + bottom * fy;
}

// The row where the southern sea begins in column x (water from this row down).
int SouthCoastRow(int x) {
  if (x >= 138) return 106;
  // Rising linearly from row 134 at the western edge, with a shallow bay.
  double row = 134.0 - 28.0 * x / 138.0;
  const double bay = (x - 72) / 12.0;
  row -= 5.0 * std::exp(-bay * bay);
  return int(std::lround(row));
}

struct Circle {
  int x, y, r;
};

constexpr Circle kIslands[] = {{170, 150, 6}, {200, 135, 5}, {150, 190, 8},
                               {218, 178, 4}, {100, 165, 7}, {235, 120, 5}};

constexpr Circle kForests[] = {
    {28, 30, 15}, {70, 22, 13}, {112, 24, 10}, {150, 14, 9},  {200, 26, 15}, {236, 40, 10},
    {22, 78, 13}, {62, 70, 16}, {96, 56, 9},   {148, 50, 11}, {188, 62, 9},  {42, 102, 10},
    {90, 98, 10}, {225, 20, 8}, {150, 190, 6}, {100, 165, 5}, {185, 44, 7},  {120, 75, 8}};

bool InCircle(int x, int y, const Circle &c, double scale = 1.0) {
  const double dx = x - c.x, dy = y - c.y;
  return dx * dx + dy * dy <= c.r * c.r * scale * scale;
}

bool IsWaterAt(int x, int y) {
  if (y >= SouthCoastRow(x)) {
    for (const Circle &c : kIslands)
      if (InCircle(x, y, c)) return false;
    return true;
  }
  if (x >= 206 && y >= 60) return true; // the eastern sea
  // The river and the pond at its head.
  if (x == 166 && y >= 30) return true;
  if (x >= 163 && x <= 169 && y >= 24 && y <= 29 &&
      !((x == 163 || x == 169) && (y == 24 || y == 29)))
    return true;
  // The tributary and its pond.
  if (y == 90 && x >= 100 && x <= 165) return true;
  if (x >= 94 && x <= 99 && y >= 87 && y <= 93 && !((x == 94 || x == 99) && (y == 87 || y == 93)))
    return true;
  // The lake, corners rounded by one tile.
  if (x >= 118 && x <= 133 && y >= 50 && y <= 61 &&
      !((x == 118 || x == 133) && (y == 50 || y == 61)))
    return true;
  return false;
}

// The low harbour plain east of the river mouth that a flood covers.
constexpr int kFloodLeft = 168, kFloodRight = 200, kFloodTop = 102;

TerrainMap Build() {
  TerrainMap m{};
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x)
      m.water[y][x] = IsWaterAt(x, y);

  auto nearWater = [&](int x, int y, int d) {
    for (int yy = std::max(0, y - d); yy <= std::min(N - 1, y + d); ++yy)
      for (int xx = std::max(0, x - d); xx <= std::min(N - 1, x + d); ++xx)
        if (m.water[yy][xx]) return true;
    return false;
  };

  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      if (m.water[y][x]) continue;
      const bool townCentre = x >= 135 && x <= 182 && y >= 74 && y <= 112;
      const bool corridor = x < 140 && y >= 110 && y <= 130;
      const bool twinTown = std::abs(x - 4) <= 6 && std::abs(y - 120) <= 6;
      if (townCentre || corridor || twinTown || nearWater(x, y, 3)) continue;
      const double wobble = 0.55 + 0.6 * SmoothNoise(x, y, 7, 7) + 0.3 * SmoothNoise(x, y, 3, 8);
      for (const Circle &c : kForests)
        if (InCircle(x, y, c, wobble)) m.forest[y][x] = true;
    }

  // The flood: the plain (land) and the band of shore water in front of it.
  for (int x = kFloodLeft; x <= kFloodRight; ++x) {
    for (int y = kFloodTop; y < SouthCoastRow(x); ++y) {
      m.flood[y][x] = true;
      m.recede[y][x] = !m.water[y][x];
    }
    m.flood[SouthCoastRow(x)][x] = true;
  }
  return m;
}

QImage MaskImage(const bool (&mask)[N][N]) {
  QImage img = BlankImage(N, N);
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x)
      if (mask[y][x]) img.setPixel(x, y, qRgb(0, 0, 0));
  return img;
}

// Mini-map: one pixel per 2.5 x 2.5 tiles, the commonest terrain of its tiles.
QImage MiniMap(const TerrainMap &m) {
  enum { Ground, Forest, Shore, Water, Classes };
  const QRgb colours[Classes] = {qRgb(110, 190, 80), qRgb(30, 120, 45), qRgb(225, 205, 120),
                                 qRgb(50, 100, 200)};
  auto terrain = [&](int x, int y) {
    if (m.forest[y][x]) return int(Forest);
    if (!m.water[y][x]) return int(Ground);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int xx = x + dx, yy = y + dy;
        if (xx >= 0 && yy >= 0 && xx < N && yy < N && !m.water[yy][xx]) return int(Shore);
      }
    return int(Water);
  };
  QImage img(100, 100, QImage::Format_RGB32);
  for (int py = 0; py < 100; ++py)
    for (int px = 0; px < 100; ++px) {
      int count[Classes] = {};
      for (int y = int(2.5 * py); y <= int(2.5 * py + 2.4); ++y)
        for (int x = int(2.5 * px); x <= int(2.5 * px + 2.4); ++x) {
          const int c = terrain(x, y);
          // Water counts double, so that the one-tile rivers still show.
          count[c] += (c == Shore || c == Water) ? 2 : 1;
        }
      int best = Water;
      for (int c : {Shore, Forest, Ground})
        if (count[c] > count[best]) best = c;
      img.setPixel(px, py, colours[best]);
    }
  return img;
}

} // namespace

const TerrainMap &Terrain() {
  static const TerrainMap map = Build();
  return map;
}

QImage DrawMapPicture(const AssetInfo &info) {
  const TerrainMap &m = Terrain();
  const char *name = info.name;
  if (!std::strcmp(name, "Jokv250water")) return MaskImage(m.water);
  if (!std::strcmp(name, "Jokv250forest2")) return MaskImage(m.forest);
  if (!std::strcmp(name, "Jokv250flood")) return MaskImage(m.flood);
  if (!std::strcmp(name, "Jokv250flood2")) return MaskImage(m.recede);
  if (!std::strcmp(name, "jokv_uusikartta")) return MiniMap(m);
  return {};
}

} // namespace artgen
