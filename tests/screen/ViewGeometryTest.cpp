#include "screen/ViewGeometry.h"
#include "platform/Random.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include <gtest/gtest.h>

TEST(ViewTables, CornerCellsHaveTheirPositionsAndDrawOrder) {
  FillViewTables();
  struct Case {
    int cell, x, y, prior;
  } cases[] = {{1, 306, -167, 2},       {32, 1112, 236, 498}, {993, -500, 236, 5520},
               {1024, 306, 639, 21392}, {512, 722, 431, -1},  {513, -110, 41, -1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(GlobalValues.basicx[c.cell], c.x);
    EXPECT_EQ(GlobalValues.basicy[c.cell], c.y);
    if (c.prior >= 0) {
      EXPECT_EQ(GlobalValues.theprior[c.cell], c.prior);
    }
  }
  EXPECT_EQ(GlobalValues.basicx[0], 0);
  EXPECT_EQ(GlobalValues.theprior[0], 0);
}

TEST(ViewTables, DrawOrderRisesAlongRowsAndColumnsAndRepeats) {
  FillViewTables();
  EXPECT_EQ(GlobalValues.theprior[3], 5);
  EXPECT_EQ(GlobalValues.theprior[33], 5);
  for (int r = 0; r < 32; ++r)
    for (int c = 1; c <= 32; ++c) {
      const int i = c + 32 * r;
      if (c < 32) {
        EXPECT_LT(GlobalValues.theprior[i], GlobalValues.theprior[i + 1]) << i;
      }
      if (r < 31) {
        EXPECT_LT(GlobalValues.theprior[i], GlobalValues.theprior[i + 32]) << i;
      }
    }
  // Only the 30 cells nearest the top corner lie at or under the grid's 50.
  int atMost50 = 0;
  for (int i = 1; i <= 1024; ++i)
    atMost50 += GlobalValues.theprior[i] <= 50 ? 1 : 0;
  EXPECT_EQ(atMost50, 30);
}

TEST(ViewTables, CellsAndTilesMapBothWaysOnlyInsideTheView) {
  // The start origin: the four corners of the view.
  EXPECT_EQ(CellOfTile(TileIndex(142, 83), 142, 83), 1);
  EXPECT_EQ(CellOfTile(TileIndex(173, 83), 142, 83), 32);
  EXPECT_EQ(CellOfTile(TileIndex(142, 114), 142, 83), 993);
  EXPECT_EQ(CellOfTile(TileIndex(173, 114), 142, 83), 1024);
  EXPECT_EQ(CellOfTile(250, 218, 0), 32); // the last map column
  for (int cell : {1, 32, 993, 1024, 500})
    EXPECT_EQ(CellOfTile(TileOfCell(cell, 142, 83), 142, 83), cell);

  // Tiles left of, right of, above and below the view have no cell (the bare
  // formula would give a cell of another row, or a number outside 1..1024).
  for (int t : {TileIndex(141, 90), TileIndex(174, 90), TileIndex(150, 82), TileIndex(150, 115), 0,
                -5, 62501})
    EXPECT_EQ(CellOfTile(t, 142, 83), 0) << t;

  // Beyond the map's edges a cell shows nothing: at x 240 columns 11..32.
  EXPECT_EQ(TileOfCell(10, 240, 0), 250);
  EXPECT_EQ(TileOfCell(11, 240, 0), 0);
  EXPECT_EQ(TileOfCell(32 + 32 * 5, 240, 0), 0);
  EXPECT_EQ(TileOfCell(1024, 218, 218), 62500);
  EXPECT_EQ(TileOfCell(1024, 219, 218), 0);
  EXPECT_EQ(TileOfCell(1, -50, -50), 0);
  EXPECT_EQ(TileOfCell(1 + 32 * 31, 0, 219), 0);
  EXPECT_EQ(TileOfCell(1, 0, 0), 1);
}

TEST(ViewTables, TheNearestShownCellHoldsAColumnAndARowToTheMap) {
  struct Case {
    int c, r, x, y, cell;
  } cases[] = {
      {19, 17, 142, 83, 19 + 32 * 17},  // on the map: the cell itself
      {19, 17, 233, 100, 17 + 32 * 17}, // beyond the east edge: map column 249
      {13, 17, -14, 100, 15 + 32 * 17}, // beyond the west edge: map column 0
      {16, 12, 100, -14, 16 + 32 * 14}, // beyond the north edge: map row 0
      {17, 19, 100, 233, 17 + 32 * 16}, // beyond the south edge: map row 249
      {19, 19, 233, 233, 17 + 32 * 16}, // beyond the corner
      {0, 12, 142, 83, 1 + 32 * 12},    // view column 0 shows no tile
      {16, 16, 250, 100, 0},            // no tile of the map in view
      {16, 16, 100, -32, 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(NearestShownCell(c.c, c.r, c.x, c.y), c.cell) << c.c << "," << c.r;
}

namespace {
Picture Mask(int size, std::initializer_list<QPoint> black) {
  Picture p = NewPicture(size, size);
  for (const QPoint &pt : black)
    p->EditImage().setPixel(pt, qRgb(0, 0, 0));
  return p;
}
} // namespace

TEST(Terrain, WaterForestAndGroundFromTheMasks) {
  GlobalValues.arpa = std::make_shared<Random>(7);
  CityProperties.id[62501] = -1;
  // Water at (0,0) and (1,0); forest at (1,0) (over water) and (2,0); a grey
  // pixel is no black (a light grey counts as white).
  Picture water = Mask(4, {{0, 0}, {1, 0}});
  water->EditImage().setPixel(3, 0, qRgb(200, 200, 200));
  BuildTerrain(water, Mask(4, {{1, 0}, {2, 0}}));
  EXPECT_EQ(CityProperties.id[1], 100);
  EXPECT_GE(CityProperties.id[2], 8);
  EXPECT_LE(CityProperties.id[2], 10);
  EXPECT_GE(CityProperties.id[3], 8);
  EXPECT_LE(CityProperties.id[3], 10);
  EXPECT_NE(CityProperties.id[4], 100);
  for (int t = 4; t <= 62500; ++t)
    ASSERT_TRUE(CityProperties.id[t] >= 1 && CityProperties.id[t] <= 4) << t;
  EXPECT_EQ(CityProperties.id[62501], -1) << "one tile beyond the map written";

  // Each non-water tile takes one draw 1..4, each forest tile one more 1..3.
  GlobalValues.arpa = std::make_shared<Random>(1);
  GlobalValues.arpa->Script({3, 2, 4, 1});
  BuildTerrain(Mask(2, {{0, 0}}), Mask(2, {{1, 0}}));
  EXPECT_EQ(CityProperties.id[1], 100);
  EXPECT_EQ(CityProperties.id[2], 9); // ground 3, then forest draw 2
  EXPECT_EQ(CityProperties.id[3], 4);
  EXPECT_EQ(CityProperties.id[4], 1);
}

TEST(Terrain, TheCornerPixelsNameTheCornerTiles) {
  GlobalValues.arpa = std::make_shared<Random>(7);
  // Column and row 250 of a larger mask are never read.
  Picture water = Mask(251, {{0, 0}, {249, 0}, {0, 1}, {249, 249}, {250, 0}, {0, 250}});
  BuildTerrain(water, nullptr);
  for (int t : {1, 250, 251, 62500})
    EXPECT_EQ(CityProperties.id[t], 100) << t;
  for (int t : {2, 249, 252, 500, 501, 62499, 62251})
    EXPECT_NE(CityProperties.id[t], 100) << t;
}
