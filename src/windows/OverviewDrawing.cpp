#include "windows/OverviewDrawing.h"

#include "state/TileKinds.h"
#include <QImage>

namespace {

constexpr int kSquare = 2;
constexpr int kSide = kMapSize * kSquare; // 500

// The square of tile t (1..62500) in an image of 500 x 500 32-bit pixels.
void FillSquare(QImage &image, int t, QRgb colour) {
  const int x = TileColumn(t) * kSquare;
  const int y = TileRow(t) * kSquare;
  const qsizetype stride = image.bytesPerLine();
  auto *top = reinterpret_cast<QRgb *>(image.bits() + y * stride) + x;
  auto *bottom = reinterpret_cast<QRgb *>(image.bits() + (y + 1) * stride) + x;
  top[0] = top[1] = bottom[0] = bottom[1] = colour;
}

} // namespace

OverviewDrawing::OverviewDrawing() : picture_(NewPicture(kSide, kSide)) {}

bool OverviewDrawing::KindColour(int k, QRgb &pen) {
  if (k == kindWater)
    pen = kWater;
  else if (k >= kindShore0 && k <= 145)
    pen = kShore;
  else if (k >= kindLand1 && k <= 4)
    pen = kGround;
  else if (k >= kindForest1 && k <= 14)
    pen = kForest;
  else if (k >= kindTownHall && k <= 99)
    pen = kBuilt;
  else if (k >= kindRoadEW && k <= kindRoadNES)
    pen = kRoad;
  else if (k == kindWasteland)
    pen = kWasteland;
  else
    return false;
  return true;
}

void OverviewDrawing::ApplyKindRule(int t) {
  int k = CityProperties.id[t];
  if (k == kindBuildingPart) {
    const int anchor = CityProperties.linkedTo[t];
    if (!IsTile(anchor)) return;
    k = CityProperties.id[anchor];
  }
  KindColour(k, pen_);
}

void OverviewDrawing::ApplyDensityRule(int t) {
  const int k = CityProperties.id[t];
  if (k >= kindWater && k <= 145)
    pen_ = kWater;
  else if (k >= kindLand1 && k <= 4)
    pen_ = kGround;
  const int n = CityProperties.residents[t];
  if (n >= 30)
    pen_ = kCrowded;
  else if (n >= 10)
    pen_ = kManyResidents;
  else if (n >= 5)
    pen_ = kSomeResidents;
  else if (n >= 1)
    pen_ = kFewResidents;
}

void OverviewDrawing::FullPass(View view) {
  QImage &image = picture_->EditImage();
  for (int t = 1; t <= kTileCount; ++t) {
    if (view == View::Kinds)
      ApplyKindRule(t);
    else
      ApplyDensityRule(t);
    FillSquare(image, t, pen_);
  }
  squaresFilled_ = kTileCount;
  ++fullPasses_;
}

int OverviewDrawing::ChangedKindsPass(std::array<int, kTileCount + 1> &drawnKinds) {
  int filled = 0;
  QImage *image = nullptr; // taken for writing only when a square changes
  for (int t = 1; t <= kTileCount; ++t) {
    const int k = CityProperties.id[t];
    if (drawnKinds[t] == k) continue;
    if (!image) image = &picture_->EditImage();
    ApplyKindRule(t);
    FillSquare(*image, t, pen_);
    drawnKinds[t] = CityProperties.id[t];
    ++filled;
  }
  squaresFilled_ = filled;
  return filled;
}
