#pragma once
#include "platform/Picture.h"
#include "state/CityProperties.h"
#include <QImage>

// A map mask read tile by tile: tile x + 250y + 1 is marked where the mask's
// pixel (x, y) is black. The mask is drawn into a blank white picture of one
// bit per pixel, one pixel more each way than the map (as the masks were
// always drawn), so dark pixels count as black and light ones as white;
// pixels beyond the mask's size, and a missing mask, count as white.
class TileMask {
public:
  explicit TileMask(const Picture &mask);

  // Whether tile t (1..62500) is marked.
  bool IsBlack(int t) const;

private:
  QImage bits_;
};
