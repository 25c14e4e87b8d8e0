#include "state/Messages.h"
#include "support/CityFixture.h"

#include <memory>

namespace {

class PlacementTest : public CityTest {
protected:
  // Clicks with the kind k on tile t (the pointer kept as the game window does).
  void Click(int k, int t) {
    screen.makeID = k;
    screen.PointAt(t);
    rules.MakeObject();
  }
  // Expects that the last click was refused with message m and changed nothing.
  void ExpectRefused(int m, const CityPropertiesData &before) {
    EXPECT_EQ(screen.messages, std::vector<int>{m});
    EXPECT_EQ(screen.updateSprites, 0);
    EXPECT_TRUE(screen.cashText.isEmpty());
    EXPECT_EQ(rules.doneThings, 7);
    EXPECT_EQ(GlobalValues.doneNothing, 9);
    EXPECT_EQ(Plays(tum1()), tum1Before_);
    EXPECT_TRUE(CityProperties.id == before.id && CityProperties.linkedTo == before.linkedTo &&
                CityProperties.phase == before.phase &&
                CityProperties.residents == before.residents);
    EXPECT_EQ(CityProperties.cash, before.cash);
    EXPECT_EQ(CityProperties.tyytyvaisyysExtra, before.tyytyvaisyysExtra);
    EXPECT_EQ(CityProperties.specialsMade, before.specialsMade);
  }
  // Remembers the city and forgets the recorded calls before a refused click.
  std::unique_ptr<CityPropertiesData> Snapshot() {
    screen.Clear();
    tum1Before_ = Plays(tum1());
    rules.doneThings = 7;
    GlobalValues.doneNothing = 9;
    return std::make_unique<CityPropertiesData>(CityProperties);
  }
  int tum1Before_ = 0;

  // Expects building k anchored at a, all its other tiles linked to a.
  static void ExpectBuilding(int a, int k, int columns, int rows) {
    EXPECT_EQ(CityProperties.id[a], k);
    EXPECT_EQ(CityProperties.linkedTo[a], 0);
    for (int dy = 0; dy < rows; ++dy)
      for (int dx = 0; dx < columns; ++dx) {
        if (!dx && !dy) continue;
        const int s = a + dx + 250 * dy;
        EXPECT_EQ(CityProperties.id[s], kindBuildingPart) << dx << "," << dy;
        EXPECT_EQ(CityProperties.linkedTo[s], a) << dx << "," << dy;
      }
  }
};

TEST_F(PlacementTest, PriceEqualToCashPlacesTheWholeFootprint) {
  const int a = TileIndex(150, 100);
  CityProperties.cash = GlobalValues.cost[kindSchool];
  // Open land keeps what phase and residents it had: only kind and link change.
  CityProperties.phase[a] = 4;
  CityProperties.phase[a + 251] = 6;
  CityProperties.residents[a + 3] = 2;
  rules.doneThings = 7;
  GlobalValues.doneNothing = 9;
  Click(kindSchool, a);
  ExpectBuilding(a, kindSchool, 4, 4);
  EXPECT_EQ(CityProperties.phase[a], 4);
  EXPECT_EQ(CityProperties.phase[a + 251], 6);
  EXPECT_EQ(CityProperties.residents[a + 3], 2);
  EXPECT_EQ(CityProperties.cash, 0);
  EXPECT_EQ(screen.cashText, "0");
  EXPECT_EQ(screen.updateSprites, 1);
  EXPECT_TRUE(screen.messages.empty());
  EXPECT_EQ(Plays(tum1()), 1);
  EXPECT_EQ(rules.doneThings, 0);
  EXPECT_EQ(GlobalValues.doneNothing, 0);
  // The tile right of and below the footprint are untouched.
  EXPECT_EQ(CityProperties.id[a + 4], kindLand1);
  EXPECT_EQ(CityProperties.id[a + 1000], kindLand1);
}

TEST_F(PlacementTest, MapEdgesRefuseFootprintsThatLeaveTheMap) {
  struct Case {
    int column, row;
    bool fits;
  } cases[] = {{246, 100, true},  {247, 100, false}, {100, 246, true},
               {100, 247, false}, {249, 100, false}, {246, 246, true}};
  for (const Case &c : cases) {
    ResetCity();
    screen.Clear();
    const auto before = Snapshot();
    Click(kindFireStation, TileIndex(c.column, c.row));
    if (c.fits) {
      ExpectBuilding(TileIndex(c.column, c.row), kindFireStation, 4, 4);
    } else {
      SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
      ExpectRefused(msgCannotBuildThere, *before);
    }
  }
}

TEST_F(PlacementTest, PointerBesideTheMapBuildsNothing) {
  // Left of the first column the pointer's index names a tile at the end of
  // the row above; right of the last column one at the start of the row below.
  struct Case {
    int xposition, column;
  } cases[] = {{-5, 4}, {-5, 5}, {240, 11}, {240, 20}};
  for (const Case &c : cases) {
    ResetCity();
    screen.Clear();
    screen.xposition = c.xposition;
    screen.makeID = kindHousePlot;
    screen.PointAtCell(c.column, 10);
    const auto before = Snapshot();
    rules.MakeObject();
    ExpectRefused(msgCannotBuildThere, *before);
  }
  // The first and last columns themselves are on the map.
  screen.Clear();
  screen.xposition = -5;
  screen.PointAtCell(6, 10);
  rules.MakeObject();
  EXPECT_EQ(CityProperties.id[TileIndex(0, 93)], kindHousePlot);
  screen.xposition = 240;
  screen.PointAtCell(10, 10);
  rules.MakeObject();
  EXPECT_EQ(CityProperties.id[TileIndex(249, 93)], kindHousePlot);
}

TEST_F(PlacementTest, RefusalsNameMoneyOrSite) {
  const int a = TileIndex(120, 120);
  {
    SCOPED_TRACE("out of money");
    CityProperties.cash = GlobalValues.cost[kindSchool] - 1;
    const auto before = Snapshot();
    Click(kindSchool, a);
    ExpectRefused(msgOutOfMoney, *before);
  }
  {
    SCOPED_TRACE("out of money on a bad site");
    screen.Clear();
    CityProperties.id[a] = kindWater;
    const auto before = Snapshot();
    Click(kindSchool, a);
    ExpectRefused(msgOutOfMoney, *before);
  }
  // Bad sites: the anchor not open land, another building's tile in the
  // footprint, another building's anchor.
  const int bad[] = {kindWater, kindRoadEW, kindFire, kindForest1};
  for (int k : bad) {
    SCOPED_TRACE(k);
    ResetCity();
    screen.Clear();
    CityProperties.id[a + 251] = k;
    const auto before = Snapshot();
    Click(kindSchool, a);
    ExpectRefused(msgCannotBuildThere, *before);
  }
  ResetCity();
  screen.Clear();
  PutBuilding(a + 3 + 750, kindWaterTower); // its secondary tiles lie outside
  PutBuilding(a - 1, kindOldTownHall);      // its second tile is a
  const auto before = Snapshot();
  Click(kindSchool, a);
  ExpectRefused(msgCannotBuildThere, *before);
  screen.Clear();
  Click(kindSchool, a + 3 + 750 - 1 - 250); // footprint covers the tower's anchor
  ExpectRefused(msgCannotBuildThere, *before);
}

TEST_F(PlacementTest, PortTerminalNeedsPlainWaterInItsBottomRow) {
  const int a = TileIndex(60, 60);
  auto coast = [&] {
    ResetCity();
    screen.Clear();
    for (int c = -1; c <= 5; ++c) {
      CityProperties.id[a + 750 + c] = kindWater;
      CityProperties.id[a + 1000 + c] = kindWater;
    }
    // What stands in the upper rows is replaced: shore, water, a road and a
    // one-tile house with its residents and phase.
    CityProperties.id[a + 500] = kindShore5;
    CityProperties.id[a + 501] = kindWater;
    CityProperties.id[a + 2] = kindRoadEW;
    CityProperties.id[a + 253] = kindSmallHouse2;
    CityProperties.residents[a + 253] = 4;
    CityProperties.phase[a + 253] = 3;
    CityProperties.phase[a] = 2; // left over on the open-land anchor
  };
  for (int k : {kindContainerTerminal, kindPaperTerminal, kindGrainTerminal}) {
    coast();
    Click(k, a);
    ExpectBuilding(a, k, 4, 4);
    EXPECT_EQ(CityProperties.residents[a + 253], 0);
    EXPECT_EQ(CityProperties.phase[a + 253], 0);
    EXPECT_EQ(CityProperties.phase[a], 0);
    EXPECT_EQ(CityProperties.cash, 1500 - GlobalValues.cost[k]);
    EXPECT_EQ(Plays(tum1()), k - kindContainerTerminal + 1);
  }
  // One shore piece in the bottom row, or the anchor not on open land.
  for (int spoil : {a + 752, a}) {
    coast();
    CityProperties.id[spoil] = kindShore1;
    const auto before = Snapshot();
    Click(kindContainerTerminal, a);
    ExpectRefused(msgCannotBuildThere, *before);
  }
  // A tile of another building in the footprint, or the anchor of one whose
  // second tile lies outside it: refused, no link is left dangling.
  coast();
  PutBuilding(a + 502, kindWaterTower); // wholly inside
  auto before = Snapshot();
  Click(kindContainerTerminal, a);
  ExpectRefused(msgCannotBuildThere, *before);
  coast();
  CityProperties.id[a + 253] = kindWater;
  CityProperties.id[a + 254] = kindWater;
  PutBuilding(a + 253, kindOldTownHall); // 2 x 1, second tile outside
  before = Snapshot();
  Click(kindContainerTerminal, a);
  ExpectRefused(msgCannotBuildThere, *before);
}

TEST_F(PlacementTest, MarinaFacesTheWater) {
  const int a = TileIndex(80, 80);
  // Open land and plain water on the named sides of the 3 x 3 site.
  auto site = [&](std::initializer_list<int> water) {
    ResetCity();
    screen.Clear();
    for (int s : water)
      CityProperties.id[a + s] = kindWater;
  };
  struct Case {
    std::initializer_list<int> water;
    int expected;
  } cases[] = {
      {{500, 501, 502}, kindMarinaSouth},
      {{2, 252, 502}, kindMarinaEast},
      {{0, 1, 2}, kindMarinaNorth},
      {{0, 250, 500}, kindMarinaWest},
      // The middle tiles may hold anything.
      {{500, 501, 502, 251}, kindMarinaSouth},
  };
  for (const Case &c : cases) {
    site(c.water);
    Click(kindMarinaEast, a);
    ExpectBuilding(a, c.expected, 3, 3);
    EXPECT_EQ(CityProperties.cash, 1500 - 300);
    EXPECT_EQ(Plays(tum1()), 0);
    EXPECT_EQ(screen.makeID, kindMarinaEast);
  }
  // A burning tile and a one-tile house under it are replaced, with their
  // phase and residents; a building reaching out of the site refuses it.
  site({500, 501, 502});
  CityProperties.id[a + 251] = kindFire;
  CityProperties.phase[a + 251] = 3;
  CityProperties.id[a + 252] = kindSmallHouse1;
  CityProperties.residents[a + 252] = 4;
  Click(kindMarinaEast, a);
  ExpectBuilding(a, kindMarinaSouth, 3, 3);
  EXPECT_EQ(CityProperties.phase[a + 251], 0);
  EXPECT_EQ(CityProperties.residents[a + 252], 0);
  site({500, 501, 502});
  PutBuilding(a + 252, kindOldTownHall); // 2 x 1, second tile outside
  auto before = Snapshot();
  Click(kindMarinaEast, a);
  ExpectRefused(msgCannotBuildThere, *before);
  // No side fits: open land all round, or a shore piece on the water side.
  site({});
  before = Snapshot();
  Click(kindMarinaEast, a);
  ExpectRefused(msgCannotBuildThere, *before);
  site({500, 501, 502});
  CityProperties.id[a + 501] = kindShore1;
  before = Snapshot();
  Click(kindMarinaEast, a);
  ExpectRefused(msgCannotBuildThere, *before);
}

TEST_F(PlacementTest, ForestRoadsAndPlots) {
  const int a = TileIndex(100, 100);
  arpa().Script({7});
  Click(kindForest1, a);
  EXPECT_EQ(CityProperties.id[a], kindTreePlants);
  EXPECT_EQ(CityProperties.phase[a], 7);
  EXPECT_EQ(CityProperties.tyytyvaisyysExtra, 1);
  EXPECT_EQ(CityProperties.cash, 1500 - 5);
  EXPECT_EQ(Plays(tum1()), 0);

  // A road beside a road to the north: both take their shapes at once.
  const int road = screen.TileAtCell(10, 10);
  CityProperties.id[road - 250] = kindRoadEW;
  Click(kindRoadEW, road);
  EXPECT_EQ(CityProperties.id[road], kindRoadNS);
  EXPECT_EQ(CityProperties.id[road - 250], kindRoadNS);
  EXPECT_EQ(Plays(tum1()), 1);
  EXPECT_EQ(CityProperties.cash, 1500 - 5 - 5);

  for (int plot : {kindHousePlot, kindApartmentPlot, kindOldTownPlot}) {
    const int cash = CityProperties.cash;
    Click(plot, a + plot);
    EXPECT_EQ(CityProperties.id[a + plot], plot);
    EXPECT_EQ(CityProperties.id[a + plot + 1], kindLand1);
    EXPECT_EQ(CityProperties.cash, cash - GlobalValues.cost[plot]);
  }
  EXPECT_EQ(Plays(tum1()), 1);
}

TEST_F(PlacementTest, LandmarksAreFlaggedAndBuiltOnce) {
  const int a = TileIndex(100, 100);
  Click(kindTownHall, a);
  ExpectBuilding(a, kindTownHall, 4, 4);
  EXPECT_TRUE(CityProperties.specialsMade[0]);
  EXPECT_EQ(CityProperties.tyytyvaisyysExtra, 20);
  EXPECT_EQ(CityProperties.cash, 1500);
  EXPECT_EQ(Plays(tum1()), 1);

  // A second one is refused with message 2 and changes nothing.
  screen.Clear();
  const auto before = std::make_unique<CityPropertiesData>(CityProperties);
  Click(kindTownHall, a + 2000);
  EXPECT_EQ(screen.messages, std::vector<int>{msgAlreadyBuilt});
  EXPECT_EQ(CityProperties.id, before->id);
  EXPECT_EQ(CityProperties.cash, before->cash);
  EXPECT_EQ(CityProperties.tyytyvaisyysExtra, 20);
  EXPECT_EQ(Plays(tum1()), 1);

  // Demolished, it may be built again and earns the bonus again.
  rules.DeleteZone(a + 251);
  EXPECT_FALSE(CityProperties.specialsMade[0]);
  const int extra = CityProperties.tyytyvaisyysExtra;
  Click(kindTownHall, a + 3000);
  EXPECT_TRUE(CityProperties.specialsMade[0]);
  EXPECT_EQ(CityProperties.tyytyvaisyysExtra, extra + 20);

  // The two-tile old town hall.
  Click(kindOldTownHall, a + 5000);
  ExpectBuilding(a + 5000, kindOldTownHall, 2, 1);
  EXPECT_EQ(CityProperties.id[a + 5250], kindLand1);
}

TEST_F(PlacementTest, DraggedTreesAndBridgesArePaidWhileTheCashLasts) {
  const int t = TileIndex(40, 40);
  struct Case {
    int kind, cash;
    bool tree, bridge; // what PlantTree(t, 5) and MakeBridge(t, 25) do
    int after;         // the kind of t after both
  };
  const Case cases[] = {
      {kindLand1, 5, true, false, kindTreePlants},
      {kindLand1, 4, false, false, kindLand1},
      {kindShore15, 25, false, true, kindBridgeNS},
      {kindShore37, 25, false, true, kindBridgeEW},
      {kindShore37, 24, false, false, kindShore37},
      {kindWater, 1000, false, false, kindWater},
      {kindHousePlot, 1000, false, false, kindHousePlot},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " cash " << c.cash);
    ResetCity();
    CityProperties.id[t] = c.kind;
    CityProperties.cash = c.cash;
    arpa().Script({4});
    EXPECT_EQ(rules.PlantTree(t, 5), c.tree);
    EXPECT_EQ(rules.MakeBridge(t, 25), c.bridge);
    EXPECT_EQ(CityProperties.id[t], c.after);
    EXPECT_EQ(CityProperties.cash, c.cash - (c.tree ? 5 : 0) - (c.bridge ? 25 : 0));
    EXPECT_EQ(CityProperties.phase[t], c.tree ? 4 : 0);
  }
  EXPECT_FALSE(rules.PlantTree(0, 5));
  EXPECT_FALSE(rules.MakeBridge(kTileCount + 1, 25));
}

TEST_F(PlacementTest, AnAreaIsLaidBetweenTwoCornersWhileTheCashLasts) {
  const int price = GlobalValues.cost[kindHousePlot];
  // From the bottom-right corner to the top-left: a 3 x 2 block at the map's
  // last columns, one tile of it taken, and money for four plots. The plots
  // go row by row; the rectangle never runs on into the next map row.
  const int topLeft = TileIndex(247, 10);
  CityProperties.id[topLeft + 1] = kindWater;
  CityProperties.cash = 5 * price - 1;
  EXPECT_EQ(rules.FillArea(topLeft + 2 + kMapSize, topLeft, kindHousePlot), topLeft);
  std::vector<int> laid;
  for (int t = 1; t <= kTileCount; ++t)
    if (CityProperties.id[t] == kindHousePlot) laid.push_back(t);
  EXPECT_EQ(laid,
            (std::vector<int>{topLeft, topLeft + 2, topLeft + kMapSize, topLeft + kMapSize + 1}));
  EXPECT_EQ(CityProperties.cash, price - 1);

  // Roads: along a line, then shaped; across a rectangle, none.
  CityProperties.cash = 1500;
  const int road = TileIndex(50, 50);
  EXPECT_EQ(rules.FillArea(road + 3, road, kindRoadEW), road);
  for (int t = road; t <= road + 3; ++t)
    EXPECT_EQ(CityProperties.id[t], kindRoadEW) << t - road;
  const int cash = CityProperties.cash;
  EXPECT_EQ(rules.FillArea(road + kMapSize, road + 2 * kMapSize + 1, kindRoadEW), road + kMapSize);
  EXPECT_EQ(CityProperties.id[road + kMapSize], kindLand1);
  EXPECT_EQ(CityProperties.cash, cash);
  EXPECT_EQ(rules.FillArea(0, road, kindRoadEW), 0);
}

} // namespace

// A port terminal or marina replaces the one-tile landmark that stood on one
// of its tiles: the landmark no longer stands, so it may be built again at once.
TEST_F(PlacementTest, TerminalOrMarinaOverAOneTileLandmarkFreesIt) {
  const int a = TileIndex(60, 60);
  for (int k : {kindContainerTerminal, kindMarinaEast}) {
    ResetCity();
    const int bottom = k == kindMarinaEast ? 500 : 750;
    for (int c = 0; c <= 3; ++c)
      CityProperties.id[a + bottom + c] = kindWater;
    const int tower = a + 251;
    Click(kindLookoutTower, tower);
    ASSERT_EQ(CityProperties.id[tower], kindLookoutTower);
    ASSERT_TRUE(CityProperties.specialsMade[kindLookoutTower - kindTownHall]);

    Click(k, a);
    EXPECT_EQ(CityProperties.id[tower], kindBuildingPart) << k;
    EXPECT_FALSE(CityProperties.specialsMade[kindLookoutTower - kindTownHall]) << k;
    Click(kindLookoutTower, a + 2000);
    EXPECT_EQ(CityProperties.id[a + 2000], kindLookoutTower) << k;
  }
}
