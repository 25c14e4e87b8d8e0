#include "support/CityFixture.h"

namespace {

class RoadsTest : public CityTest {
protected:
  // A tile well inside the view (view column 10, view row 10).
  int Centre() const { return screen.TileAtCell(10, 10); }
};

struct RoadCase {
  const char *arms; // which neighbours are road: N, E, S, W
  int expected;
};

// Every set of road neighbours, with the centre starting as a crossing so
// that "unchanged" is visible.
const RoadCase kRoadCases[] = {
    {"", kindRoadNESW}, {"N", kindRoadNS},    {"E", kindRoadEW},    {"NE", kindRoadNE},
    {"S", kindRoadNS},  {"NS", kindRoadNS},   {"ES", kindRoadES},   {"NES", kindRoadNES},
    {"W", kindRoadEW},  {"NW", kindRoadNW},   {"EW", kindRoadEW},   {"NEW", kindRoadNEW},
    {"SW", kindRoadSW}, {"NSW", kindRoadNSW}, {"ESW", kindRoadESW}, {"NESW", kindRoadNESW},
};

TEST_F(RoadsTest, EveryNeighbourSetGivesItsPiece) {
  for (const RoadCase &c : kRoadCases) {
    ResetCity();
    const int t = Centre();
    CityProperties.id[t] = kindRoadNESW;
    for (const char *a = c.arms; *a; ++a) {
      const int offset = *a == 'N' ? -250 : *a == 'E' ? 1 : *a == 'S' ? 250 : -1;
      CityProperties.id[t + offset] = kindRoadEW;
    }
    rules.UpdateRoads();
    EXPECT_EQ(CityProperties.id[t], c.expected) << "arms " << c.arms;
  }
}

TEST_F(RoadsTest, LoneRoadStaysTie1AndStraightRoadIsEastWest) {
  const int t = Centre();
  rules.MakeRoad(t);
  EXPECT_EQ(CityProperties.id[t], kindRoadEW);

  // A line laid west to east, then shaped: every piece, the ends too, is 150.
  const int start = screen.TileAtCell(3, 20);
  for (int i = 0; i < 5; ++i)
    CityProperties.id[start + i] = kindRoadNS;
  rules.UpdateRoads();
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(CityProperties.id[start + i], kindRoadEW) << i;
}

TEST_F(RoadsTest, BridgesAreNeighboursButKeepTheirKind) {
  const int t = Centre();
  CityProperties.id[t] = kindRoadEW;
  CityProperties.id[t - 250] = kindBridgeNS;
  CityProperties.id[t - 500] = kindRoadEW;
  CityProperties.id[t + 1] = kindBridgeEW;
  rules.UpdateRoads();
  EXPECT_EQ(CityProperties.id[t], kindRoadNE);
  EXPECT_EQ(CityProperties.id[t - 250], kindBridgeNS);
  EXPECT_EQ(CityProperties.id[t + 1], kindBridgeEW);
  EXPECT_EQ(CityProperties.id[t - 500], kindRoadNS);
}

TEST_F(RoadsTest, OnlyTheVisibleViewIsShaped) {
  // A crossing just right of the view and just below it.
  const int right = screen.TileAtCell(33, 5);
  const int below = screen.TileAtCell(5, 32);
  for (int t : {right, below}) {
    CityProperties.id[t] = kindRoadEW;
    CityProperties.id[t - 250] = CityProperties.id[t + 250] = kindRoadEW;
  }
  // A road on the last visible cell is shaped, using its neighbour outside.
  const int last = screen.TileAtCell(32, 31);
  CityProperties.id[last] = kindRoadEW;
  CityProperties.id[last + 250] = kindRoadEW;
  rules.UpdateRoads();
  EXPECT_EQ(CityProperties.id[right], kindRoadEW);
  EXPECT_EQ(CityProperties.id[below], kindRoadEW);
  EXPECT_EQ(CityProperties.id[last], kindRoadNS);
  EXPECT_EQ(CityProperties.id[last + 250], kindRoadEW);
}

TEST_F(RoadsTest, MapEdgesAreNeverShapedAndDoNotWrap) {
  // View the top-left corner of the map, then the bottom-right.
  screen.xposition = 0;
  screen.yposition = 0;
  const int row0 = TileIndex(5, 0);
  CityProperties.id[row0] = CityProperties.id[row0 + 250] = kindRoadEW;
  // A road in column 0 with a road at the end of the row above: no west arm.
  const int column0 = TileIndex(0, 10);
  CityProperties.id[column0] = kindRoadEW;
  CityProperties.id[column0 - 1] = kindRoadEW; // column 249, row 9
  CityProperties.id[column0 + 250] = kindRoadEW;
  rules.UpdateRoads();
  EXPECT_EQ(CityProperties.id[row0], kindRoadEW);
  EXPECT_EQ(CityProperties.id[column0], kindRoadNS);

  screen.xposition = 230;
  screen.yposition = 230;
  const int column249 = TileIndex(249, 240);
  const int row249 = TileIndex(240, 249);
  CityProperties.id[column249] = CityProperties.id[column249 + 250] = kindRoadEW;
  CityProperties.id[row249] = CityProperties.id[row249 - 250] = kindRoadEW;
  rules.UpdateRoads();
  EXPECT_EQ(CityProperties.id[column249], kindRoadEW);
  EXPECT_EQ(CityProperties.id[row249], kindRoadEW);
  EXPECT_EQ(CityProperties.id[row249 - 250], kindRoadNS); // row 248 is shaped
}

TEST_F(RoadsTest, ViewPastTheMapEdgeIsSafe) {
  screen.xposition = -50;
  screen.yposition = -50;
  CityProperties.id[TileIndex(0, 1)] = kindRoadNESW;
  rules.UpdateRoads();
  EXPECT_EQ(CityProperties.id[TileIndex(0, 1)], kindRoadNESW);
  screen.xposition = 250;
  screen.yposition = 250;
  rules.UpdateRoads();
}

// --- Shore ---

class ShoreTest : public CityTest {
protected:
  // Water on the 5 x 5 square around tile t, then land on the named neighbours
  // (0 north-west, 1 north, ... 7 west).
  static void WaterWithLand(int t, std::initializer_list<int> land) {
    for (int r = -2; r <= 2; ++r)
      for (int c = -2; c <= 2; ++c)
        CityProperties.id[t + 250 * r + c] = kindWater;
    static const int offset[] = {-251, -250, -249, 1, 251, 250, 249, -1};
    for (int n : land)
      CityProperties.id[t + offset[n]] = kindLand2;
  }
  const int t = TileIndex(100, 100);
};

struct ShoreCase {
  std::initializer_list<int> land;
  int expected;
};

TEST_F(ShoreTest, LandNeighboursGiveTheirShorePiece) {
  const ShoreCase cases[] = {
      {{0}, kindShore0},                         // NW only
      {{2}, kindShore2},                         // NE only
      {{1, 2}, kindShore1},                      // N + NE: the straight piece wins
      {{0, 1, 2, 3, 4, 5, 6, 7}, kindShore1357}, // all eight
      {{3, 6}, kindShore36},                     // E + SW comes before NW + E + SW
      {{0, 3, 6}, kindShore036},
      {{4, 7}, kindShore47},
      {{2, 4, 7}, kindShore247},
      {{1, 5}, kindShore15}, // a channel between land north and south
      {{3, 7}, kindShore37},
      {{0, 2, 4, 6}, kindShore0246},
      {{1, 3, 5}, kindShore135},
      {{1, 3, 6}, kindShore136},
  };
  for (const ShoreCase &c : cases) {
    ResetCity();
    WaterWithLand(t, c.land);
    rules.CheckLandfall();
    EXPECT_EQ(CityProperties.id[t], c.expected) << "first land neighbour " << *c.land.begin();
  }
}

TEST_F(ShoreTest, WaterWithoutLandKeepsItsKind) {
  WaterWithLand(t, {});
  CityProperties.id[t + 1] = kindShore35; // left from an earlier pass
  rules.CheckLandfall();
  EXPECT_EQ(CityProperties.id[t], kindWater);
  EXPECT_EQ(CityProperties.id[t + 1], kindShore35);
}

TEST_F(ShoreTest, RoadsBridgesBuildingsAndFireAreLand) {
  for (int kind : {kindRoadEW, kindBridgeNS, kindBuildingPart, kindFire}) {
    ResetCity();
    WaterWithLand(t, {});
    CityProperties.id[t - 250] = kind;
    rules.CheckLandfall();
    EXPECT_EQ(CityProperties.id[t], kindShore1) << kind;
  }
}

TEST_F(ShoreTest, EdgeBandsAreLeftAlone) {
  // All land but single water tiles in the bands that are never re-tiled.
  const int edges[] = {TileIndex(0, 50), TileIndex(248, 50), TileIndex(249, 50), TileIndex(50, 0),
                       TileIndex(50, 249)};
  for (int e : edges)
    CityProperties.id[e] = kindWater;
  // And the innermost tiles that are re-tiled.
  const int inner[] = {TileIndex(1, 60), TileIndex(247, 60), TileIndex(60, 1), TileIndex(60, 248)};
  for (int i : inner)
    CityProperties.id[i] = kindWater;
  rules.CheckLandfall();
  for (int e : edges)
    EXPECT_EQ(CityProperties.id[e], kindWater) << e;
  for (int i : inner)
    EXPECT_EQ(CityProperties.id[i], kindShore1357) << i;
}

} // namespace
