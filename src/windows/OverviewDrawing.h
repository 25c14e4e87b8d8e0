#pragma once
#include "platform/Picture.h"
#include "state/CityProperties.h"
#include <QColor>
#include <array>

// The overview map's picture: the whole 250 x 250 map at two by two pixels a
// tile (tile t's square has its top-left corner at (2 * column, 2 * row)).
// A square takes the pen colour in force when it is filled; a colour rule that
// matches the tile sets the pen, and a tile that no rule matches gets the pen
// as the squares before it left it, from one tile, row and pass to the next.
// The picture is kept, so showing it again never walks the map.
class OverviewDrawing {
public:
  enum class View { Kinds, Density };

  // The colours of the two views.
  static constexpr QRgb kWater = qRgb(0, 0, 255);
  static constexpr QRgb kShore = qRgb(255, 255, 0);
  static constexpr QRgb kGround = qRgb(0, 255, 0);
  static constexpr QRgb kForest = qRgb(0, 180, 0);
  static constexpr QRgb kBuilt = qRgb(255, 100, 0);
  static constexpr QRgb kRoad = qRgb(0, 0, 0);
  static constexpr QRgb kWasteland = qRgb(150, 150, 150);
  static constexpr QRgb kFewResidents = qRgb(150, 255, 0);  // 1..4
  static constexpr QRgb kSomeResidents = qRgb(255, 255, 0); // 5..9
  static constexpr QRgb kManyResidents = qRgb(255, 150, 0); // 10..29
  static constexpr QRgb kCrowded = qRgb(255, 0, 0);         // 30 and more

  OverviewDrawing();

  // Every square of the map, in tile order, coloured by the view's rule.
  void FullPass(View view);
  // The kind view brought up to date: only tiles whose kind differs from the
  // one `drawnKinds` holds for them are coloured and filled, and their kind is
  // then stored there. The result is the number of squares filled.
  int ChangedKindsPass(std::array<int, kTileCount + 1> &drawnKinds);

  // Whether a full pass has drawn the picture yet.
  bool Drawn() const { return fullPasses_ > 0; }
  const Picture &picture() const { return picture_; }
  QRgb Pen() const { return pen_; }
  // Squares filled by the last pass of either kind.
  int SquaresFilled() const { return squaresFilled_; }

  // The kind view's rule for kind k: sets `pen` and gives true when a rule
  // matches; kinds outside 0..300 match none.
  static bool KindColour(int k, QRgb &pen);

private:
  // The rule of the view for tile t, applied to `pen` (a building's secondary
  // tile takes its anchor's colour; a link naming no tile of the map sets
  // nothing).
  static void ApplyKindRule(int t, QRgb &pen);
  static void ApplyDensityRule(int t, QRgb &pen);
  // A full pass with the rule of one view.
  template <void (*Rule)(int, QRgb &)> void Pass();

  Picture picture_;
  QRgb pen_ = kRoad; // black until a rule sets it
  int squaresFilled_ = 0;
  int fullPasses_ = 0;
};
