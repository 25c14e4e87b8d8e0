#include "screen/ViewGeometry.h"

#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/TileKinds.h"
#include "state/TileMask.h"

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

void BuildTerrain(const Picture &waterMask, const Picture &forestMask) {
  const TileMask forest(forestMask);
  const TileMask water(waterMask);
  Random &arpa = *GlobalValues.arpa;
  for (int i = 1; i <= kTileCount; ++i) {
    int kind = water.IsBlack(i) ? kindWater : arpa.InRange(kindLand1, kindLand4);
    if (forest.IsBlack(i)) {
      const int k = arpa.InRange(1, 3);
      kind = k == 1 ? kindForest1 : k == 2 ? kindForest2 : kindForest3;
    }
    CityProperties.id[i] = kind;
  }
}
