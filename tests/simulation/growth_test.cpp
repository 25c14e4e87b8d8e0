#include "support/CityFixture.h"

#include <string>
#include <vector>

namespace {

// The three growth rules: house, apartment and old-town plots.
enum Check { kHouses, kApartments, kOldTown };

class GrowthTest : public CityTest {
protected:
  // Expects a site of kind k at phase 1 anchored at a, its other tiles of the
  // columns x 2 footprint linked to a.
  static void ExpectSite(int a, int k, int columns) {
    EXPECT_EQ(CityProperties.id[a], k);
    EXPECT_EQ(CityProperties.phase[a], 1);
    EXPECT_EQ(CityProperties.linkedTo[a], 0);
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < columns; ++i) {
        if (!i && !j) continue;
        const int s = a + i + 250 * j;
        EXPECT_EQ(CityProperties.id[s], kindBuildingPart) << i << "," << j;
        EXPECT_EQ(CityProperties.linkedTo[s], a) << i << "," << j;
      }
  }
  // Plots of kind k on a columns x rows block anchored at a.
  static void PutPlots(int a, int k, int columns, int rows) {
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < columns; ++i)
        CityProperties.id[a + i + 250 * j] = k;
  }
  // Runs the check's growth rule on the anchor a with the draws scripted,
  // followed by a sentinel 777 that no rule may take.
  void Grow(Check check, int a, const std::vector<int> &draws) {
    for (int d : draws)
      arpa().Push(d);
    arpa().Push(777);
    switch (check) {
    case kHouses:
      rules.CheckFreeZones(a);
      break;
    case kApartments:
      rules.CheckFreeZones2(a);
      break;
    case kOldTown:
      rules.CheckFreeZones3(a);
      break;
    }
  }
};

// --- Road connection ---

TEST_F(GrowthTest, RoadConnectionSwitchesEveryPlotPairWithinTheFiveByFiveSquare) {
  const int t = TileIndex(100, 100);
  struct Case {
    int plot;
    int roadRow, roadColumn; // offset of the only road piece; 0, 0 for none
    int road;
    int becomes;
  };
  const Case cases[] = {
      {kindHousePlot, -2, -2, kindRoadEW, kindHousePlotConnected},
      {kindHousePlot, 2, 2, kindRoadNES, kindHousePlotConnected},
      {kindHousePlot, 0, 1, kindRoadNS, kindHousePlotConnected},
      {kindHousePlot, 0, 3, kindRoadEW, kindHousePlot},   // outside the square
      {kindHousePlot, -3, 0, kindRoadEW, kindHousePlot},  // outside the square
      {kindHousePlot, 1, 0, kindBridgeNS, kindHousePlot}, // bridges do not connect
      {kindHousePlot, 0, -1, kindBridgeEW, kindHousePlot},
      {kindHousePlotConnected, 0, 0, 0, kindHousePlot},
      {kindHousePlotConnected, 2, -2, kindRoadESW, kindHousePlotConnected},
      {kindApartmentPlot, -1, 2, kindRoadSW, kindApartmentPlotConnected},
      {kindApartmentPlotConnected, 0, 0, 0, kindApartmentPlot},
      {kindApartmentPlotConnected, 1, 0, kindBridgeNS, kindApartmentPlot},
      {kindOldTownPlot, 2, 0, kindRoadNESW, kindOldTownPlotConnected},
      {kindOldTownPlotConnected, 0, 0, 0, kindOldTownPlot},
  };
  for (const Case &c : cases) {
    ResetCity();
    CityProperties.id[t] = c.plot;
    CityProperties.phase[t] = 7;
    CityProperties.residents[t] = 3;
    CityProperties.linkedTo[t] = 9;
    if (c.road) CityProperties.id[t + 250 * c.roadRow + c.roadColumn] = c.road;
    rules.CheckRoadConnection(t);
    EXPECT_EQ(CityProperties.id[t], c.becomes)
        << c.plot << " road " << c.road << " at " << c.roadRow << "," << c.roadColumn;
    // Phase, residents and links are not touched.
    EXPECT_EQ(CityProperties.phase[t], 7);
    EXPECT_EQ(CityProperties.residents[t], 3);
    EXPECT_EQ(CityProperties.linkedTo[t], 9);
  }
  EXPECT_EQ(arpa().ScriptedLeft(), 0u);
}

TEST_F(GrowthTest, OnlyPlotsBetween503And61999AreTested) {
  struct Case {
    int t;
    bool tested;
  };
  for (const Case c : {Case{502, false}, Case{503, true}, Case{61999, true}, Case{62000, false},
                       Case{1, false}, Case{62500, false}}) {
    ResetCity();
    CityProperties.id[c.t] = kindHousePlot;
    // A road on every tile of the square that lies on the map.
    for (int r = -2; r <= 2; ++r)
      for (int col = -2; col <= 2; ++col)
        if ((r || col) && IsTile(c.t + 250 * r + col)) CityProperties.id[c.t + 250 * r + col] = 150;
    rules.CheckRoadConnection(c.t);
    EXPECT_EQ(CityProperties.id[c.t], c.tested ? kindHousePlotConnected : kindHousePlot) << c.t;
  }
}

TEST_F(GrowthTest, TheSquareRunsOnIntoTheNeighbouringRows) {
  // A plot on the first column sees roads on the last columns of the row above.
  const int west = TileIndex(0, 100);
  CityProperties.id[west] = kindHousePlot;
  CityProperties.id[TileIndex(248, 99)] = kindRoadEW; // west + 250 * 0 - 2
  rules.CheckRoadConnection(west);
  EXPECT_EQ(CityProperties.id[west], kindHousePlotConnected);
  // A plot on the last column sees roads on the first columns of the row below.
  const int east = TileIndex(249, 120);
  CityProperties.id[east] = kindApartmentPlot;
  CityProperties.id[TileIndex(1, 121)] = kindRoadNS; // east + 2
  rules.CheckRoadConnection(east);
  EXPECT_EQ(CityProperties.id[east], kindApartmentPlotConnected);
}

// --- Growth of plot blocks and lone plots ---

struct GrowthCase {
  std::string name;
  Check check;
  int columns, rows; // the block of connected plots laid out at the anchor
  int contentment;
  std::vector<int> draws;
  int anchorBecomes; // the anchor's kind afterwards
  int phase;         // the anchor's phase afterwards
  int siteColumns;   // 2 or 3 for a site written over the block, else 0
};

int PlotOf(Check c) {
  return c == kHouses       ? kindHousePlotConnected
         : c == kApartments ? kindApartmentPlotConnected
                            : kindOldTownPlotConnected;
}

TEST_F(GrowthTest, BlocksAndLonePlotsGrowByTheContentmentScaledDraw) {
  const int P80 = kindHousePlotConnected, P99 = kindApartmentPlotConnected,
            P166 = kindOldTownPlotConnected;
  const GrowthCase cases[] = {
      // House plots: a block grows when d < 8 x contentment and contentment > 30.
      {"house 2x2", kHouses, 2, 2, 50, {399}, kindHouseSite1, 1, 2},
      {"house 2x2 draw too high", kHouses, 2, 2, 50, {400}, P80, 0, 0},
      {"house 2x2 scaled by contentment", kHouses, 2, 2, 60, {479}, kindHouseSite1, 1, 2},
      {"house 2x2 at threshold", kHouses, 2, 2, 30, {1}, P80, 0, 0},
      {"house 2x2 above threshold", kHouses, 2, 2, 31, {247}, kindHouseSite1, 1, 2},
      {"house 3x2 chosen", kHouses, 3, 2, 50, {1, 2}, kindRowHouseSite1, 1, 3},
      {"house 3x2 not chosen", kHouses, 3, 2, 50, {1, 3}, kindHouseSite1, 1, 2},
      {"house 3x2 block not grown", kHouses, 3, 2, 50, {400}, P80, 0, 0},
      {"house lone", kHouses, 1, 1, 50, {49}, kindSmallHouseSite1, 1, 0},
      {"house lone draw too high", kHouses, 1, 1, 50, {50}, P80, 0, 0},
      {"house lone at threshold", kHouses, 1, 1, 20, {1}, P80, 0, 0},
      {"house lone above threshold", kHouses, 1, 1, 21, {20}, kindSmallHouseSite1, 1, 0},
      {"house row of two is lone", kHouses, 2, 1, 50, {1}, kindSmallHouseSite1, 1, 0},
      // High-density plots: threshold 40, 3x2 when InRange(1, 5) <= 2.
      {"apartment 2x2", kApartments, 2, 2, 50, {399}, kindApartmentSite1, 1, 2},
      {"apartment 2x2 at threshold", kApartments, 2, 2, 40, {1}, P99, 0, 0},
      {"apartment 2x2 above threshold", kApartments, 2, 2, 41, {327}, kindApartmentSite1, 1, 2},
      {"apartment 3x2 chosen", kApartments, 3, 2, 50, {1, 2}, kindBigApartmentSite1, 1, 3},
      {"apartment 3x2 chosen low", kApartments, 3, 2, 50, {1, 1}, kindBigApartmentSite1, 1, 3},
      {"apartment 3x2 not chosen", kApartments, 3, 2, 50, {1, 3}, kindApartmentSite1, 1, 2},
      {"apartment lone parking", kApartments, 1, 1, 50, {3, 16}, kindParkingLot4, 0, 0},
      {"apartment lone parking lowest", kApartments, 1, 1, 50, {1, -5}, kindParkingLot1, 0, 0},
      {"apartment lone parking highest", kApartments, 1, 1, 50, {1, 99}, kindParkingLot5, 0, 0},
      {"apartment lone no parking", kApartments, 1, 1, 50, {4}, P99, 0, 0},
      {"apartment lone at threshold", kApartments, 1, 1, 40, {1}, P99, 0, 0},
      // Old-town plots: threshold 40, never 3x2, parking on a draw of 20.
      {"old town 2x2", kOldTown, 2, 2, 50, {399}, kindOldTownSite1, 1, 2},
      {"old town 2x2 draw too high", kOldTown, 2, 2, 50, {400}, P166, 0, 0},
      {"old town 2x2 at threshold", kOldTown, 2, 2, 40, {1}, P166, 0, 0},
      {"old town 3x2 block", kOldTown, 3, 2, 50, {1}, kindOldTownSite1, 1, 2},
      {"old town lone parking", kOldTown, 1, 1, 50, {20, 13}, kindParkingLot1, 0, 0},
      {"old town lone no parking", kOldTown, 1, 1, 50, {19}, P166, 0, 0},
      {"old town lone at threshold", kOldTown, 1, 1, 40, {20}, P166, 0, 0},
  };
  const int a = TileIndex(120, 60);
  for (const GrowthCase &c : cases) {
    SCOPED_TRACE(c.name);
    ResetCity();
    PutPlots(a, PlotOf(c.check), c.columns, c.rows);
    CityProperties.tyytyvaisyys = c.contentment;
    CityProperties.residents[a] = 4;
    Grow(c.check, a, c.draws);
    EXPECT_EQ(arpa().ScriptedLeft(), 1u);
    EXPECT_EQ(CityProperties.id[a], c.anchorBecomes);
    EXPECT_EQ(CityProperties.phase[a], c.phase);
    EXPECT_EQ(CityProperties.residents[a], 4); // never touched
    if (c.siteColumns) ExpectSite(a, c.anchorBecomes, c.siteColumns);
    // Plots outside the site stay plots.
    for (int j = 0; j < c.rows; ++j)
      for (int i = 0; i < c.columns; ++i) {
        const int s = a + i + 250 * j;
        if ((i || j) && i >= c.siteColumns) {
          EXPECT_EQ(CityProperties.id[s], PlotOf(c.check)) << i << "," << j;
          EXPECT_EQ(CityProperties.linkedTo[s], 0) << i << "," << j;
        }
      }
  }
}

TEST_F(GrowthTest, ANorthWestPlotWithoutGrowthNeverFallsBackToTheLonePlotRule) {
  // Four plots: the north-west one anchors the block; when its draw fails the
  // other three have no block of their own and try the lone-plot rule.
  const int a = TileIndex(50, 50);
  PutPlots(a, kindHousePlotConnected, 2, 2);
  arpa().Script({999, 1, 399, 1});
  rules.CheckFreeZones(a);       // block draw fails: stays a plot
  rules.CheckFreeZones(a + 1);   // lone: 1 < 50, a small-house site
  rules.CheckFreeZones(a + 250); // lone: 399 >= 50, stays a plot
  rules.CheckFreeZones(a + 251); // lone: small-house site
  EXPECT_EQ(CityProperties.id[a], kindHousePlotConnected);
  EXPECT_EQ(CityProperties.id[a + 1], kindSmallHouseSite1);
  EXPECT_EQ(CityProperties.id[a + 250], kindHousePlotConnected);
  EXPECT_EQ(CityProperties.id[a + 251], kindSmallHouseSite1);
  EXPECT_EQ(arpa().ScriptedLeft(), 0u);
}

TEST_F(GrowthTest, APlotThatHasJustLostItsRoadStillGrowsInTheSameCensus) {
  // The road test has just turned the anchor back into 190: the block test
  // reads only its three neighbours, and the lone-plot rule does not read the
  // tile's own kind either.
  const int a = TileIndex(70, 70);
  PutPlots(a, kindHousePlotConnected, 2, 2);
  CityProperties.id[a] = kindHousePlot;
  arpa().Script({1, 777});
  rules.CheckFreeZones(a);
  ExpectSite(a, kindHouseSite1, 2);

  ResetCity();
  CityProperties.id[a] = kindHousePlot;
  arpa().Script({1, 777});
  rules.CheckFreeZones(a);
  EXPECT_EQ(CityProperties.id[a], kindSmallHouseSite1);
  EXPECT_EQ(CityProperties.phase[a], 1);
  EXPECT_EQ(arpa().ScriptedLeft(), 1u);
}

TEST_F(GrowthTest, IndicesOffTheMapAreIgnored) {
  // Elements 0 and 62501 name no tile: nothing reads a block from them,
  // nothing is written and nothing is drawn.
  for (int s : {0, kTileCount + 1}) {
    CityProperties.id[s] = kindHouse1;
    CityProperties.residents[s] = 4;
  }
  for (int s : {1, 2, 251, 252, 62249, 62250, 62499, 62500})
    CityProperties.id[s] = kindHousePlotConnected;
  const CityPropertiesData before = CityProperties;
  arpa().Script({1, 1, 1, 1});
  for (int t : {-1, 0, kTileCount + 1, kTileCount + 251}) {
    SCOPED_TRACE(t);
    rules.CheckRoadConnection(t);
    rules.CheckFreeZones(t);
    rules.CheckFreeZones2(t);
    rules.CheckFreeZones3(t);
    rules.Abandon(t);
  }
  EXPECT_TRUE(CityProperties.id == before.id);
  EXPECT_TRUE(CityProperties.linkedTo == before.linkedTo);
  EXPECT_TRUE(CityProperties.phase == before.phase);
  EXPECT_TRUE(CityProperties.residents == before.residents);
  EXPECT_EQ(CityProperties.cash, before.cash);
  EXPECT_EQ(arpa().ScriptedLeft(), 4u);
}

TEST_F(GrowthTest, BlocksNeverWrapAcrossTheMapsEdges) {
  struct Case {
    const char *name;
    Check check;
    int column, row;
    std::vector<int> draws;
    int anchorBecomes;
    int siteColumns;
  };
  const Case cases[] = {
      // A block on the last column would take the first tiles of the next
      // rows: it is no block, the plot grows alone.
      {"house last column", kHouses, 249, 100, {49}, kindSmallHouseSite1, 0},
      {"apartment last column", kApartments, 249, 100, {3, 14}, kindParkingLot2, 0},
      {"old town last column", kOldTown, 249, 100, {20, 17}, kindParkingLot5, 0},
      // A 3x2 option on the last but one column would wrap: a 2x2 site,
      // without the 3x2 draw.
      {"house 3x2 at the east edge", kHouses, 248, 100, {1}, kindHouseSite1, 2},
      {"apartment 3x2 at the east edge", kApartments, 248, 100, {1}, kindApartmentSite1, 2},
      // The 3x2 option fits on the third column from the east.
      {"house 3x2 inside the map", kHouses, 247, 100, {1, 2}, kindRowHouseSite1, 3},
      // The last map row has no row below it.
      {"house last row", kHouses, 1, 249, {49}, kindSmallHouseSite1, 0},
      {"apartment bottom-right corner", kApartments, 249, 249, {3, 13}, kindParkingLot1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ResetCity();
    const int a = TileIndex(c.column, c.row);
    const int plot = PlotOf(c.check);
    // Plots on every tile the block and its 3x2 option would name by index,
    // wrapped or not, as far as the tile arrays reach.
    for (int s : {a, a + 1, a + 2, a + 250, a + 251, a + 252})
      if (IsTile(s)) CityProperties.id[s] = plot;
    Grow(c.check, a, c.draws);
    EXPECT_EQ(arpa().ScriptedLeft(), 1u);
    EXPECT_EQ(CityProperties.id[a], c.anchorBecomes);
    if (c.siteColumns) {
      ExpectSite(a, c.anchorBecomes, c.siteColumns);
    } else {
      for (int s : {a + 1, a + 250, a + 251})
        if (IsTile(s)) {
          EXPECT_EQ(CityProperties.id[s], plot) << s;
          EXPECT_EQ(CityProperties.linkedTo[s], 0) << s;
        }
    }
    if (c.siteColumns == 2) {
      EXPECT_EQ(CityProperties.id[a + 2], plot);
      EXPECT_EQ(CityProperties.linkedTo[a + 2], 0);
    }
  }
}

// --- Abandonment ---

TEST_F(GrowthTest, AbandonmentFollowsItsTable) {
  struct Case {
    int kind, becomes, modifier, cash;
  };
  const Case cases[] = {
      {kindHouse1, kindAbandonedHouse, -2, -40},
      {kindHouse10, kindAbandonedHouse, -2, -40},
      {kindOldTownBuilding1, kindAbandonedHouse, -1, -40},
      {kindOldTownBuilding7, kindAbandonedHouse, -1, -40},
      {kindRowHouse1, kindAbandonedRowHouse, -3, -60},
      {kindRowHouse3, kindAbandonedRowHouse, -3, -60},
      {kindBigApartment1, kindAbandonedBigApartment, -4, -100},
      {kindBigApartment3, kindAbandonedBigApartment, -4, -100},
      {kindApartment1, kindAbandonedApartment, -4, -80},
      {kindApartment5, kindAbandonedApartment, -4, -80},
      // No abandoned form: only residents and phase change.
      {kindSmallHouse2, kindSmallHouse2, 0, 0},
      {kindSchool, kindSchool, 0, 0},
  };
  const int a = TileIndex(80, 80);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kind);
    ResetCity();
    PutBuilding(a, c.kind);
    CityProperties.residents[a] = 12;
    CityProperties.cash = 30; // abandonment may take the cash below 0
    CityProperties.tyytyvaisyysExtra = 5;
    rules.Abandon(a);
    EXPECT_EQ(CityProperties.id[a], c.becomes);
    EXPECT_EQ(CityProperties.tyytyvaisyysExtra, 5 + c.modifier);
    EXPECT_EQ(CityProperties.cash, 30 + c.cash);
    EXPECT_EQ(CityProperties.residents[a], 0);
    EXPECT_EQ(CityProperties.phase[a], 1);
    // The footprint stays as it was.
    for (int j = 0; j <= GlobalValues.landAreaY[c.kind]; ++j)
      for (int i = 0; i <= GlobalValues.landAreaX[c.kind]; ++i)
        if (i || j) {
          EXPECT_EQ(CityProperties.id[a + i + 250 * j], kindBuildingPart);
          EXPECT_EQ(CityProperties.linkedTo[a + i + 250 * j], a);
        }
  }
  EXPECT_EQ(arpa().ScriptedLeft(), 0u);
}

} // namespace
