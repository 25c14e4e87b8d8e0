/*
 * Tests for clearing tiles. They cover DeleteZone (the player empties a tile), the three disaster
 * rules DestroyZone, DZone2 and DZone3, and Blast. Each case resets the city and the fake screen.
 * It places single tiles, or a building through PutBuilding at anchor a. It queues random draws
 * with arpa().Script, runs one rule, and then checks tile kinds, links, residents, phases, cash
 * against the starting 1500, the tyytyvaisyysExtra modifier, sounds and screen calls. Offsets of
 * 250 step one map row, so Footprint4x4 and ExpectCleared can name a whole building from a alone.
 */
#include "support/CityFixture.h"

#include <memory>
#include <vector>

namespace {

class DemolitionTest : public CityTest {
protected:
  // Every building test is anchored on this tile, so an offset such as +502 means two rows down
  // and two columns right.
  const int a = TileIndex(100, 100); // anchor of the test buildings

  // The 16 tiles of a 4 x 4 building anchored at a.
  std::vector<int> Footprint4x4() const {
    // Rows are 250 tiles apart, so dx = 3, dy = 2 gives a + 503.
    std::vector<int> tiles;
    for (int dy = 0; dy < 4; ++dy)
      for (int dx = 0; dx < 4; ++dx)
        tiles.push_back(a + dx + 250 * dy);
    return tiles;
  }
  // Only the anchor may keep a kind other than wasteland, and no footprint tile may keep a link.
  // The streamed offset s - a names the failing tile.
  void ExpectCleared(int anchorKind) {
    for (int s : Footprint4x4()) {
      EXPECT_EQ(CityProperties.id[s], s == a ? anchorKind : kindWasteland) << s - a;
      EXPECT_EQ(CityProperties.linkedTo[s], 0) << s - a;
    }
  }
};

// Each of the 16 footprint tiles is clicked in turn, so DeleteZone must find and clear the whole
// building from any of its tiles. Both kinds cost 2 cash and give -7. Only the town hall loses its
// special flag and gets a pointer explosion.
TEST_F(DemolitionTest, EmptyingAnyTileClearsTheWholeBuilding) {
  for (int kind : {kindSchool, kindTownHall}) {
    for (int clicked : Footprint4x4()) {
      // The city and screen are rebuilt on every pass, because the previous pass already cleared
      // the building.
      ResetCity();
      screen.Clear();
      // Sound counts are compared as differences, so plays from earlier passes do not matter.
      const int trashBefore = Plays(trash2());
      PutBuilding(a, kind);
      CityProperties.residents[a] = 12;
      CityProperties.phase[a] = 3;
      // The flag is set for the school too, to show that emptying a school leaves it set.
      CityProperties.specialsMade[0] = true;
      rules.DeleteZone(clicked);
      SCOPED_TRACE(testing::Message() << kind << " at +" << clicked - a);
      ExpectCleared(kindWasteland);
      EXPECT_EQ(CityProperties.tyytyvaisyysExtra, -7);
      EXPECT_EQ(CityProperties.cash, 1500 - 2);
      EXPECT_EQ(CityProperties.residents[a], 0);
      EXPECT_EQ(CityProperties.phase[a], 0);
      EXPECT_EQ(Plays(trash2()) - trashBefore, 1);
      EXPECT_EQ(screen.updateSprites, 1);
      EXPECT_EQ(CityProperties.specialsMade[0], kind != kindTownHall);
      EXPECT_EQ(screen.pointerExplosions, kind == kindTownHall ? 1 : 0);
    }
  }
}

// One row per single-tile kind: the draw to queue, the kind expected afterwards, and the modifier
// and cash change relative to a fresh city.
struct EmptyCase {
  int kind;
  int draw; // scripted draw, 0 for none
  int becomes;
  int modifier;
  int cash;
  bool papermill = false;
};

TEST_F(DemolitionTest, EmptyingOneTile) {
  const EmptyCase cases[] = {
      {kindWasteland, 1, kindLand1, +1, -2},
      {kindChoppedForest, 2, kindLand2, +1, -2},
      {kindForest2, 0, kindChoppedForest, -3, -2},
      {kindTreePlants, 0, kindChoppedForest, -2, +2, true},
      {kindBridgeNS, 0, kindShore15, 0, -2},
      {kindBridgeEW, 0, kindShore37, 0, -2},
      {kindRoadNESW, 0, kindWasteland, -1, -2},
      {kindTwinTownLink, 0, kindWasteland, -1, -2},
      {kindSmallHouse2, 0, kindWasteland, -4, -2},
      {kindHousePlot, 0, kindWasteland, -1, -2},
  };
  // The tree-plant row runs with papermill set and is the only row that gains cash (+2). Only the
  // small house gives a pointer explosion.
  for (const EmptyCase &c : cases) {
    SCOPED_TRACE(c.kind);
    ResetCity();
    screen.Clear();
    GlobalValues.papermill = c.papermill;
    if (c.draw) arpa().Script({c.draw});
    CityProperties.id[a] = c.kind;
    CityProperties.residents[a] = 3;
    rules.DeleteZone(a);
    EXPECT_EQ(CityProperties.id[a], c.becomes);
    EXPECT_EQ(CityProperties.tyytyvaisyysExtra, c.modifier);
    EXPECT_EQ(CityProperties.cash, 1500 + c.cash);
    EXPECT_EQ(CityProperties.residents[a], 0);
    EXPECT_EQ(arpa().ScriptedLeft(), 0u);
    EXPECT_EQ(screen.pointerExplosions, c.kind == kindSmallHouse2 ? 1 : 0);
  }
}

TEST_F(DemolitionTest, NothingToEmptyOrBlowUp) {
  const int kinds[] = {kindWater, kindShore135, kindLand1, kindLand4, kindFire, kindNone, 260};
  for (int kind : kinds) {
    SCOPED_TRACE(kind);
    ResetCity();
    screen.Clear();
    const int trashBefore = Plays(trash2());
    CityProperties.id[a] = kind;
    // Only id and phase are compared afterwards. Together with cash, the modifier, sound and
    // screen checks, this shows none of the rules changed anything.
    const auto before = std::make_unique<CityPropertiesData>(CityProperties);
    rules.DeleteZone(a);
    // Kind values 1 to 4 skip the disaster rules, since open land only burns by an explosion.
    if (kind < 1 || kind > 4) { // open land only burns by an explosion
      rules.DestroyZone(a);
      rules.DZone2(a);
      rules.DZone3(a);
    }
    EXPECT_TRUE(CityProperties.id == before->id && CityProperties.phase == before->phase);
    EXPECT_EQ(CityProperties.cash, 1500);
    EXPECT_EQ(CityProperties.tyytyvaisyysExtra, 0);
    EXPECT_EQ(Plays(trash2()), trashBefore);
    EXPECT_TRUE(screen.calls.empty());
  }
  // Tiles that are no tiles are ignored too.
  for (int t : {0, -5, kTileCount + 1, 100000}) {
    rules.DeleteZone(t);
    rules.DestroyZone(t);
  }
}

// `given` is added to the anchor, so 502, 3 and 753 pick tiles two, zero and three rows down. The
// modifier and cash are checked after the run.
struct DisasterCase {
  const char *what;
  int given;  // offset of the tile given from the anchor
  int member; // 1 DestroyZone, 2 DZone2, 3 DZone3
  int draw;   // the fire draw, 0 when none is made
  int modifier;
  int cash;
  int anchorKind;
  int anchorPhase;
  bool trash;
};

// The results differ by rule. An explosion on a secondary tile (offset 502, no draw) costs 2 cash,
// gives -7 and plays the trash sound, just as emptying does. Every other case is free. A flood on
// the anchor with draw 1 leaves fire at phase 0, not 1.
TEST_F(DemolitionTest, DisastersOnAFourByFourService) {
  const DisasterCase cases[] = {
      {"explosion on the anchor, burns", 0, 1, 1, -10, 0, kindFire, 1, false},
      {"explosion on the anchor", 0, 1, 3, -10, 0, kindWasteland, 0, false},
      {"explosion on a secondary tile", 502, 1, 0, -7, -2, kindWasteland, 0, true},
      {"fire on the anchor, burns", 0, 2, 1, -10, 0, kindFire, 1, false},
      {"fire on a secondary tile", 3, 2, 4, -10, 0, kindWasteland, 0, false},
      {"flood on the anchor", 0, 3, 1, -8, 0, kindFire, 0, false},
      {"flood on a secondary tile, burns", 753, 3, 1, -10, 0, kindFire, 1, false},
  };
  for (const DisasterCase &c : cases) {
    SCOPED_TRACE(c.what);
    ResetCity();
    screen.Clear();
    const int trashBefore = Plays(trash2());
    PutBuilding(a, kindHospital);
    CityProperties.residents[a] = 9;
    if (c.draw) arpa().Script({c.draw});
    const int t = a + c.given;
    // The member field picks which of the three disaster rules receives the tile.
    c.member == 1 ? rules.DestroyZone(t) : c.member == 2 ? rules.DZone2(t) : rules.DZone3(t);
    ExpectCleared(c.anchorKind);
    EXPECT_EQ(CityProperties.tyytyvaisyysExtra, c.modifier);
    EXPECT_EQ(CityProperties.cash, 1500 + c.cash);
    EXPECT_EQ(CityProperties.phase[a], c.anchorPhase);
    EXPECT_EQ(CityProperties.residents[a], 0);
    EXPECT_EQ(Plays(trash2()) - trashBefore, c.trash ? 1 : 0);
    EXPECT_EQ(screen.updateSprites, c.trash ? 1 : 0);
    EXPECT_EQ(arpa().ScriptedLeft(), 0u);
    // An explosion marks the blown-up anchor with an effect on its tile.
    const bool blast = c.member == 1 && c.given == 0;
    EXPECT_EQ(screen.tileExplosions, blast ? std::vector<int>{a} : std::vector<int>{});
  }
}

// Blowing up the town hall clears its special flag, as emptying does. It puts the effect on the
// anchor tile and gives no pointer explosion.
TEST_F(DemolitionTest, BlowingUpALandmarkFreesIt) {
  PutBuilding(a, kindTownHall);
  CityProperties.specialsMade[0] = true;
  arpa().Script({2});
  rules.DestroyZone(a);
  ExpectCleared(kindWasteland);
  EXPECT_FALSE(CityProperties.specialsMade[0]);
  EXPECT_EQ(CityProperties.tyytyvaisyysExtra, -8); // no heavy-building points
  EXPECT_EQ(screen.tileExplosions, std::vector<int>{a});
  EXPECT_EQ(screen.pointerExplosions, 0);
}

// Each kind is tried with draws 1 to 4. Only draw 1 leaves fire at phase 1; the modifier is -2
// either way.
TEST_F(DemolitionTest, ExplosionSetsFireOnlyOnTheFirstOfFourDraws) {
  for (int draw = 1; draw <= 4; ++draw) {
    for (int kind : {kindLand2, kindWasteland, kindForest1}) {
      ResetCity();
      arpa().Script({draw});
      CityProperties.id[a] = kind;
      rules.DestroyZone(a);
      EXPECT_EQ(CityProperties.id[a], draw == 1 ? kindFire : kindWasteland) << draw;
      EXPECT_EQ(CityProperties.phase[a], draw == 1 ? 1 : 0);
      EXPECT_EQ(CityProperties.tyytyvaisyysExtra, -2);
    }
  }
}

// Two draws are queued but none is used, and each bridge adds -2 to the modifier.
TEST_F(DemolitionTest, BridgesGoBackToTheirChannel) {
  CityProperties.id[a] = kindBridgeNS;
  CityProperties.id[a + 1] = kindBridgeEW;
  arpa().Script({1, 1});
  rules.DestroyZone(a);
  rules.DZone2(a + 1);
  EXPECT_EQ(CityProperties.id[a], kindShore15);
  EXPECT_EQ(CityProperties.id[a + 1], kindShore37);
  EXPECT_EQ(CityProperties.tyytyvaisyysExtra, -4);
  EXPECT_EQ(arpa().ScriptedLeft(), 2u); // no fire was drawn
}

// Water under the fourth row lets MakeObject place the terminal. Emptying its far corner (three
// rows down, three columns right) must clear all 16 tiles, including those that were water.
TEST_F(DemolitionTest, PortTerminalLeavesWastelandWhereTheWaterWas) {
  for (int c = 0; c < 4; ++c)
    CityProperties.id[a + 750 + c] = kindWater;
  screen.makeID = kindGrainTerminal;
  screen.PointAt(a);
  rules.MakeObject();
  ASSERT_EQ(CityProperties.id[a], kindGrainTerminal);
  rules.DeleteZone(a + 753);
  ExpectCleared(kindWasteland);
}

// A junction of three roads plus one below the middle becomes kindRoadESW. After emptying it, the
// west and south neighbours are reshaped to EW and NS.
TEST_F(DemolitionTest, EmptyingARoadLeavesItsNeighboursShaped) {
  const int t = screen.TileAtCell(10, 10);
  for (int s : {t - 1, t, t + 1})
    rules.MakeRoad(s);
  rules.MakeRoad(t + 250);
  ASSERT_EQ(CityProperties.id[t], kindRoadESW);
  rules.DeleteZone(t);
  EXPECT_EQ(CityProperties.id[t - 1], kindRoadEW);
  EXPECT_EQ(CityProperties.id[t + 250], kindRoadNS);
}

// Each call must return and leave its tile as wasteland with no link, whether the link forms a
// cycle, points off the map or points to the tile itself.
TEST_F(DemolitionTest, DamagedLinksAreFollowedOnceAtMost) {
  // Two tiles linked to each other, a link off the map and a link to itself.
  CityProperties.id[a] = CityProperties.id[a + 1] = kindBuildingPart;
  CityProperties.linkedTo[a] = a + 1;
  CityProperties.linkedTo[a + 1] = a;
  CityProperties.id[a + 2] = kindBuildingPart;
  CityProperties.linkedTo[a + 2] = 70000;
  CityProperties.id[a + 3] = kindBuildingPart;
  CityProperties.linkedTo[a + 3] = a + 3;
  for (int t : {a, a + 2, a + 3}) {
    rules.DeleteZone(t);
    EXPECT_EQ(CityProperties.id[t], kindWasteland);
    EXPECT_EQ(CityProperties.linkedTo[t], 0);
  }
  // An anchor in the last column whose footprint would run into the next row.
  const int edge = TileIndex(249, 50);
  CityProperties.id[edge] = kindSchool;
  arpa().Script({2});
  rules.DZone2(edge);
  EXPECT_EQ(CityProperties.id[edge], kindWasteland);
  EXPECT_EQ(CityProperties.id[edge + 1], kindLand1); // first tile of row 51
}

// Blast takes the tile and its four neighbours. It drops a side neighbour that would wrap into
// another row, and near the first and last rows it takes only the tile itself.
TEST_F(DemolitionTest, ThePlayersBlastStaysOnTheMap) {
  struct Case {
    int t;
    std::vector<int> blasted; // offsets from t
  };
  const Case cases[] = {
      {TileIndex(100, 100), {-250, -1, 0, 1, 250}},
      {TileIndex(0, 100), {-250, 0, 1, 250}},    // no west neighbour in the row above
      {TileIndex(249, 100), {-250, -1, 0, 250}}, // no east neighbour in the row below
      {251, {0}},                                // by the first row: the tile alone
      {62249, {0}},                              // by the last row: the tile alone
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.t);
    ResetCity();
    // Every tile is a north-south bridge, so each blasted tile shows as kindShore15 without using
    // a draw. Scanning in ascending order gives the offsets in the order the cases list them.
    for (int t = 1; t <= kTileCount; ++t)
      CityProperties.id[t] = kindBridgeNS; // a blasted bridge falls without a draw
    rules.Blast(c.t);
    std::vector<int> blasted;
    for (int t = 1; t <= kTileCount; ++t)
      if (CityProperties.id[t] == kindShore15) blasted.push_back(t - c.t);
    EXPECT_EQ(blasted, c.blasted);
  }
}

} // namespace
