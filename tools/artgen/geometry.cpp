/*
 * Small shared drawing helpers: a white canvas, the fractional cell coordinates of a pixel inside
 * a rhombus and the containment test built on them, a clamp that keeps colours off pure white, and
 * a repeatable integer hash.
 */
#include "Artgen.h"

namespace artgen {

QImage BlankImage(int width, int height) {
  QImage img(width, height, QImage::Format_RGB32);
  img.fill(Qt::white);
  return img;
}

void Rhombus::Coords(int x, int y, double &s, double &t) const {
  const double px = x + 0.5 - dx - 26.0 * rows;
  const double py = y + 0.5 - dy;
  // s grows toward the lower right and t toward the lower left, one unit per 26 pixels across and
  // 13 pixels down. The pixel 26*rows to the right of dx,dy has s and t close to 0.
  s = (py / 13.0 + px / 26.0) / 2.0;
  t = (py / 13.0 - px / 26.0) / 2.0;
}

bool Rhombus::Inside(int x, int y) const {
  double s, t;
  Coords(x, y, s, t);
  return s >= 0 && t >= 0 && s <= columns && t <= rows;
}

QColor Visible(QColor c) {
  // Any colour whose channels are all above 240 becomes (240,240,240), so it is never keyed out as
  // pure white.
  if (c.red() > 240 && c.green() > 240 && c.blue() > 240) return QColor(240, 240, 240);
  return c;
}

unsigned Hash(unsigned a, unsigned b, unsigned c) {
  unsigned h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

} // namespace artgen
