/*
 * Draws the overview map into one kept 500 x 500 picture, two by two pixels a tile. A full pass
 * walks every tile in row order and fills its square. The kind-view update pass fills only the
 * tiles whose stored kind differs. Both passes thread one pen colour through the tiles and keep it
 * in pen_ for the next pass, so a tile no rule matches repeats the previous square's colour.
 */
#include "windows/OverviewDrawing.h"

#include "state/TileKinds.h"
#include <QImage>
#include <cstring>
#include <optional>

namespace {

constexpr int kSquare = 2;
constexpr int kSide = kMapSize * kSquare; // 500

// Writes squares straight into the picture's 32-bit pixels.
class Squares {
public:
  // The stride is in bytes, so row offsets are worked out on the byte pointer before the cast to
  // 32-bit pixels.
  explicit Squares(QImage &image) : bits_(image.bits()), stride_(image.bytesPerLine()) {}

  // The square of map column c, row r.
  void Fill(int c, int r, QRgb colour) const {
    // Map row r covers pixel rows 2r and 2r + 1, and column c covers pixels 2c and 2c + 1. For
    // example, c = 3, r = 1 fills pixels 6 and 7 of rows 2 and 3.
    auto *top = reinterpret_cast<QRgb *>(bits_ + kSquare * r * stride_) + kSquare * c;
    auto *bottom = reinterpret_cast<QRgb *>(bits_ + (kSquare * r + 1) * stride_) + kSquare * c;
    top[0] = top[1] = bottom[0] = bottom[1] = colour;
  }

private:
  uchar *bits_;
  qsizetype stride_;
};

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

void OverviewDrawing::ApplyKindRule(int t, QRgb &pen) {
  int k = CityProperties.id[t];
  if (k == kindBuildingPart) {
    const int anchor = CityProperties.linkedTo[t];
    // The pen is left as it was, so the square repeats the colour of the one before it.
    if (!IsTile(anchor)) return;
    k = CityProperties.id[anchor];
  }
  KindColour(k, pen);
}

void OverviewDrawing::ApplyDensityRule(int t, QRgb &pen) {
  const int k = CityProperties.id[t];
  // The kind sets a base colour, and a resident count of 1 or more then overrides it. For example,
  // 12 residents give kManyResidents whatever the kind.
  if (k >= kindWater && k <= 145)
    pen = kWater;
  else if (k >= kindLand1 && k <= 4)
    pen = kGround;
  const int n = CityProperties.residents[t];
  if (n >= 30)
    pen = kCrowded;
  else if (n >= 10)
    pen = kManyResidents;
  else if (n >= 5)
    pen = kSomeResidents;
  else if (n >= 1)
    pen = kFewResidents;
}

template <void (*Rule)(int, QRgb &)> void OverviewDrawing::Pass() {
  const Squares squares(picture_->EditImage());
  QRgb pen = pen_; // kept in a register while the pass writes pixels
  // Tiles are numbered from 1 in row order, so t runs in step with (c, r).
  int t = 1;
  for (int r = 0; r < kMapSize; ++r)
    for (int c = 0; c < kMapSize; ++c, ++t) {
      Rule(t, pen);
      squares.Fill(c, r, pen);
    }
  pen_ = pen;
  squaresFilled_ = kTileCount;
  ++fullPasses_;
}

void OverviewDrawing::FullPass(View view) {
  if (view == View::Kinds)
    Pass<&ApplyKindRule>();
  else
    Pass<&ApplyDensityRule>();
}

int OverviewDrawing::ChangedKindsPass(std::array<int, kTileCount + 1> &drawnKinds) {
  int filled = 0;
  std::optional<Squares> squares; // the picture is taken for writing only when a square changes
  const int *kinds = CityProperties.id.data();
  QRgb pen = pen_;
  for (int r = 0; r < kMapSize; ++r) {
    const int first = TileIndex(0, r);
    // Most rows hold no change: one comparison of the whole row skips them.
    if (std::memcmp(kinds + first, drawnKinds.data() + first, kMapSize * sizeof(int)) == 0)
      continue;
    for (int c = 0, t = first; c < kMapSize; ++c, ++t) {
      if (drawnKinds[t] == kinds[t]) continue;
      if (!squares) squares.emplace(picture_->EditImage());
      ApplyKindRule(t, pen);
      squares->Fill(c, r, pen);
      // Stored only after drawing, so the next call skips this tile until its kind changes again.
      drawnKinds[t] = kinds[t];
      ++filled;
    }
  }
  pen_ = pen;
  squaresFilled_ = filled;
  return filled;
}
