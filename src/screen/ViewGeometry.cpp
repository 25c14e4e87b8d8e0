#include "screen/ViewGeometry.h"

#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/TileKinds.h"
#include <QImage>
#include <QPainter>
#include <utility>

void FillViewTables() {
  GlobalValues.basicx[0] = GlobalValues.basicy[0] = GlobalValues.theprior[0] = 0;
  for (int i = 1; i <= kViewColumns * kViewRows; ++i) {
    const int c = CellColumn(i);
    const int r = CellRow(i);
    GlobalValues.basicx[i] = 280 + 26 * c - 26 * r;
    GlobalValues.basicy[i] = -180 + 13 * c + 13 * r;
    // A tall picture must cover every cell of smaller column or row, which
    // lie behind it on the screen: the order rises along rows and columns.
    GlobalValues.theprior[i] = (r + 1) * (2 + c * (c - 1) / 2) + r * (r + 1) * (r + 2) / 6;
  }
}

int TileOfCell(int cell, int xposition, int yposition) {
  const int column = CellColumn(cell) + xposition; // 1..250 on the map
  const int row = CellRow(cell) + yposition;       // 0..249 on the map
  if (column < 1 || column > kMapSize || row < 0 || row >= kMapSize) return 0;
  return column + kMapSize * row;
}

int CellOfTile(int t, int xposition, int yposition) {
  if (!IsTile(t)) return 0;
  const int c = TileColumn(t) + 1 - xposition;
  const int r = TileRow(t) - yposition;
  if (c < 1 || c > kViewColumns || r < 0 || r >= kViewRows) return 0;
  return c + kViewColumns * r;
}

namespace {
// The mask drawn into a blank 251 x 251 picture of one bit per pixel.
QImage MaskBits(const Picture &mask) {
  QImage canvas(kMapSize + 1, kMapSize + 1, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  if (mask && !std::as_const(*mask).image().isNull()) {
    QPainter p(&canvas);
    p.drawImage(0, 0, std::as_const(*mask).image());
  }
  return canvas.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

bool IsBlack(const QImage &bits, int x, int y) {
  const QRgb c = bits.pixel(x, y);
  return qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0;
}
} // namespace

void BuildTerrain(const Picture &waterMask, const Picture &forestMask) {
  const QImage forest = MaskBits(forestMask);
  const QImage water = MaskBits(waterMask);
  Random &arpa = *GlobalValues.arpa;
  for (int i = 1; i <= kTileCount; ++i) {
    const int px = TileColumn(i);
    const int py = TileRow(i);
    int kind = IsBlack(water, px, py) ? kindWater : arpa.InRange(kindLand1, kindLand4);
    if (IsBlack(forest, px, py)) {
      const int k = arpa.InRange(1, 3);
      kind = k == 1 ? kindForest1 : k == 2 ? kindForest2 : kindForest3;
    }
    CityProperties.id[i] = kind;
  }
}
