/*
 * Builds a one-bit copy of a map mask once, in the constructor, then answers for each tile whether
 * the mask's pixel there is black.
 */
#include "state/TileMask.h"
#include <QPainter>
#include <utility>

TileMask::TileMask(const Picture &mask) {
  QImage canvas(kMapSize + 1, kMapSize + 1, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  if (mask && !mask->image().isNull()) {
    QPainter p(&canvas);
    p.drawImage(0, 0, mask->image());
  }
  bits_ = canvas.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

bool TileMask::IsBlack(int t) const {
  // TileColumn and TileRow map tile t to its pixel. Because the image is Mono, each pixel is pure
  // black or pure white, so the zero test is exact.
  const QRgb c = bits_.pixel(TileColumn(t), TileRow(t));
  return qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0;
}
