#include "support/CityFixture.h"

#include <string>
#include <vector>

namespace {

class PhaseTest : public CityTest {
protected:
  // Advances tile t n times, as n censuses do.
  void Advance(int t, int n) {
    for (int i = 0; i < n; ++i)
      rules.UpdateObjects(t);
  }
};

// --- Construction chains ---

struct Stage {
  int kind;
  int leftAt; // the phase at which the stage is left
};

struct Chain {
  std::string name;
  std::vector<Stage> stages; // from the site's first stage on
  int columns;               // footprint, columns x 2 (1 x 1 when 1)
  int kindDraw, residentsDraw;
  int building, residents; // what the draws give
  int modifier;            // change of the contentment modifier
};

TEST_F(PhaseTest, EveryConstructionChainStageByStage) {
  const Chain chains[] = {
      {"small house",
       {{kindSmallHouseSite1, 3},
        {kindSmallHouseSite2, 3},
        {kindSmallHouseSite3, 3},
        {kindSmallHouseSite4, 4}},
       1,
       51,
       4,
       kindSmallHouse2,
       4,
       0},
      {"detached house",
       {{kindHouseSite1, 3}, {kindHouseSite2, 3}, {kindHouseSite3, 3}, {kindHouseSite4, 4}},
       2,
       57,
       6,
       kindHouse3,
       6,
       0},
      {"row house",
       {{kindRowHouseSite1, 3},
        {kindRowHouseSite2, 3},
        {kindRowHouseSite3, 4},
        {kindRowHouseSite4, 4}},
       3,
       66,
       15,
       kindRowHouse2,
       15,
       0},
      {"apartment 3x2",
       {{kindBigApartmentSite1, 4},
        {kindBigApartmentSite2, 4},
        {kindBigApartmentSite3, 5},
        {kindBigApartmentSite4, 4}},
       3,
       77,
       36,
       kindBigApartment3,
       36,
       0},
      {"apartment 2x2",
       {{kindApartmentSite1, 4},
        {kindApartmentSite2, 4},
        {kindApartmentSite3, 6},
        {kindApartmentSite4, 5}},
       2,
       70,
       90,
       kindApartment1,
       90,
       0},
      {"old town",
       {{kindOldTownSite1, 3}, {kindOldTownSite2, 3}, {kindOldTownSite3, 3}, {kindOldTownSite4, 4}},
       2,
       173,
       9,
       kindOldTownBuilding7,
       9,
       2},
  };
  const int a = TileIndex(60, 60);
  for (const Chain &chain : chains) {
    SCOPED_TRACE(chain.name);
    ResetCity();
    // The site as growth writes it: anchor at phase 1, the rest linked to it.
    PutBuilding(a, chain.stages.front().kind);
    CityProperties.phase[a] = 1;
    CityProperties.tyytyvaisyysExtra = 10;
    arpa().Script({chain.kindDraw, chain.residentsDraw, 777});
    for (std::size_t s = 0; s < chain.stages.size(); ++s) {
      const Stage &stage = chain.stages[s];
      SCOPED_TRACE(stage.kind);
      // A stage entered at phase 1 stays for leftAt - 2 censuses ...
      Advance(a, stage.leftAt - 2);
      EXPECT_EQ(CityProperties.id[a], stage.kind);
      EXPECT_EQ(CityProperties.phase[a], stage.leftAt - 1);
      EXPECT_EQ(arpa().ScriptedLeft(), 3u); // no draw before the building is chosen
      // ... and is left at the next one.
      Advance(a, 1);
      if (s + 1 < chain.stages.size()) {
        EXPECT_EQ(CityProperties.id[a], chain.stages[s + 1].kind);
        EXPECT_EQ(CityProperties.phase[a], 1);
      }
    }
    EXPECT_EQ(CityProperties.id[a], chain.building);
    EXPECT_EQ(CityProperties.residents[a], chain.residents);
    EXPECT_EQ(CityProperties.phase[a], 0);
    EXPECT_EQ(CityProperties.tyytyvaisyysExtra, 10 + chain.modifier);
    EXPECT_EQ(arpa().ScriptedLeft(), 1u);
    // The footprint stays the building's.
    for (int j = 0; j < (chain.columns > 1 ? 2 : 1); ++j)
      for (int i = 0; i < chain.columns; ++i)
        if (i || j) {
          EXPECT_EQ(CityProperties.id[a + i + 250 * j], kindBuildingPart);
          EXPECT_EQ(CityProperties.linkedTo[a + i + 250 * j], a);
        }
  }
}

TEST_F(PhaseTest, TheFinishedBuildingIsDrawnFromItsFamily) {
  struct Case {
    int site;
    int lowKind, highKind, fewest, most;
  };
  const Case cases[] = {
      {kindSmallHouseSite4, kindSmallHouse1, kindSmallHouse3, 2, 5},
      {kindBigApartmentSite2, kindHouse1, kindHouse10, 3, 6},
      {kindApartmentSite4, kindApartment1, kindApartment5, 46, 90},
      {kindRowHouseSite4, kindRowHouse1, kindRowHouse3, 10, 20},
      {kindBigApartmentSite4, kindBigApartment1, kindBigApartment3, 36, 60},
  };
  const int t = TileIndex(10, 10);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.site);
    // Scripted draws outside the asked range are clamped to its ends.
    for (int extreme : {-1000, 1000}) {
      CityProperties.id[t] = c.site;
      arpa().Script({extreme, extreme});
      rules.MakeRandomObject(t);
      EXPECT_EQ(CityProperties.id[t], extreme < 0 ? c.lowKind : c.highKind);
      EXPECT_EQ(CityProperties.residents[t], extreme < 0 ? c.fewest : c.most);
      EXPECT_EQ(arpa().ScriptedLeft(), 0u);
    }
  }
  // Any other kind: nothing happens, nothing is drawn.
  for (int k : {kindHouseSite4, kindSmallHouseSite1, kindOldTownSite4, kindBigApartmentSite3}) {
    CityProperties.id[t] = k;
    CityProperties.residents[t] = 0;
    arpa().Script({1});
    rules.MakeRandomObject(t);
    EXPECT_EQ(CityProperties.id[t], k);
    EXPECT_EQ(CityProperties.residents[t], 0);
    EXPECT_EQ(arpa().ScriptedLeft(), 1u);
    arpa().ClearScript();
  }
}

// --- Forest, ruins and idle phases ---

TEST_F(PhaseTest, YoungForestGrowsUp) {
  const int t = TileIndex(30, 40);
  CityProperties.id[t] = kindTreePlants;
  CityProperties.phase[t] = 3; // planting gives 1..10
  arpa().Script({7, 9, 777});
  Advance(t, 21); // phase 24
  EXPECT_EQ(CityProperties.id[t], kindTreePlants);
  Advance(t, 1); // 25: growing forest at the drawn phase
  EXPECT_EQ(CityProperties.id[t], kindGrowingForest);
  EXPECT_EQ(CityProperties.phase[t], 7);
  Advance(t, 12); // 19
  EXPECT_EQ(CityProperties.id[t], kindGrowingForest);
  Advance(t, 1); // 20: forest of the drawn kind, idle
  EXPECT_EQ(CityProperties.id[t], kindForest2);
  EXPECT_EQ(CityProperties.phase[t], 0);
  EXPECT_EQ(arpa().ScriptedLeft(), 1u);

  // The draws' ranges: phase 1..10, forest 8..10.
  arpa().ClearScript();
  CityProperties.id[t] = kindTreePlants;
  CityProperties.phase[t] = 24;
  arpa().Script({1000});
  Advance(t, 1);
  EXPECT_EQ(CityProperties.phase[t], 10);
  CityProperties.phase[t] = 19;
  arpa().ClearScript();
  arpa().Script({-1000});
  Advance(t, 1);
  EXPECT_EQ(CityProperties.id[t], kindForest1);
}

TEST_F(PhaseTest, RuinsTurnToWastelandAtPhaseEight) {
  struct Case {
    int ruin, columns;
  };
  const int a = TileIndex(70, 90);
  for (const Case c : {Case{kindAbandonedHouse, 2}, Case{kindAbandonedApartment, 2},
                       Case{kindAbandonedRowHouse, 3}, Case{kindAbandonedBigApartment, 3}}) {
    SCOPED_TRACE(c.ruin);
    ResetCity();
    PutBuilding(a, c.ruin);
    CityProperties.phase[a] = 1; // as abandonment leaves it
    Advance(a, 6);
    EXPECT_EQ(CityProperties.id[a], c.ruin);
    Advance(a, 1);
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < c.columns; ++i) {
        const int s = a + i + 250 * j;
        EXPECT_EQ(CityProperties.id[s], kindWasteland) << i << "," << j;
        EXPECT_EQ(CityProperties.linkedTo[s], 0) << i << "," << j;
      }
    EXPECT_EQ(CityProperties.phase[a], 0);
    EXPECT_EQ(CityProperties.residents[a], 0);
    // Nothing beyond the footprint.
    EXPECT_EQ(CityProperties.id[a + c.columns], kindLand1);
    EXPECT_EQ(CityProperties.id[a + 500], kindLand1);
  }
}

TEST_F(PhaseTest, ARuinOnTheLastColumnClearsOnlyWhatIsItsOwn) {
  // An older city file may hold a building whose footprint runs on into the
  // next row: those tiles are its own and are cleared with it. Tiles past the
  // row's end that belong to something else are left alone.
  const int a = TileIndex(249, 10);
  PutBuilding(a, kindAbandonedHouse); // a + 1 and a + 251 lie on the next row
  CityProperties.phase[a] = 7;
  rules.UpdateObjects(a);
  for (int s : {a, a + 1, a + 250, a + 251}) {
    EXPECT_EQ(CityProperties.id[s], kindWasteland) << s;
    EXPECT_EQ(CityProperties.linkedTo[s], 0) << s;
  }

  ResetCity();
  const int b = TileIndex(248, 20);
  PutBuilding(b, kindAbandonedRowHouse);
  CityProperties.linkedTo[b + 2] = CityProperties.linkedTo[b + 252] = 0;
  CityProperties.id[b + 2] = kindSchool; // the next row's first tiles
  CityProperties.id[b + 252] = kindRoadEW;
  CityProperties.phase[b] = 7;
  rules.UpdateObjects(b);
  for (int s : {b, b + 1, b + 250, b + 251})
    EXPECT_EQ(CityProperties.id[s], kindWasteland) << s;
  EXPECT_EQ(CityProperties.id[b + 2], kindSchool);
  EXPECT_EQ(CityProperties.id[b + 252], kindRoadEW);
}

TEST_F(PhaseTest, LeftoverPhasesGoIdle) {
  const int t = TileIndex(5, 5);
  // Ground and forest with a leftover phase: idle at the next census.
  for (int k : {kindLand1, kindWasteland, kindForest3}) {
    CityProperties.id[t] = k;
    CityProperties.phase[t] = 5;
    rules.UpdateObjects(t);
    EXPECT_EQ(CityProperties.phase[t], 0) << k;
    EXPECT_EQ(CityProperties.id[t], k);
  }
  // Any kind whose phase reaches 30 goes idle.
  for (int k : {kindSmallHouse1, kindWater, kindSchool, kindTreePlants}) {
    CityProperties.id[t] = k;
    CityProperties.phase[t] = 28;
    rules.UpdateObjects(t);
    EXPECT_EQ(CityProperties.phase[t], 29) << k;
    rules.UpdateObjects(t);
    EXPECT_EQ(CityProperties.phase[t], 0) << k;
    EXPECT_EQ(CityProperties.id[t], k);
  }
  EXPECT_EQ(arpa().ScriptedLeft(), 0u);
}

TEST_F(PhaseTest, IndicesOffTheMapAreIgnored) {
  // Elements 0 and 62501 name no tile: they never advance or turn into
  // buildings, and nothing is drawn for them.
  const int kinds[] = {kindAbandonedHouse, kindSmallHouseSite4};
  for (int i = 0; i < 2; ++i) {
    const int s = i == 0 ? 0 : kTileCount + 1;
    CityProperties.id[s] = kinds[i];
    CityProperties.phase[s] = i == 0 ? 7 : 3;
  }
  const CityPropertiesData before = CityProperties;
  arpa().Script({1, 1});
  for (int t : {-1, 0, kTileCount + 1, kTileCount + 251}) {
    SCOPED_TRACE(t);
    rules.UpdateObjects(t);
    rules.MakeRandomObject(t);
  }
  EXPECT_TRUE(CityProperties.id == before.id);
  EXPECT_TRUE(CityProperties.linkedTo == before.linkedTo);
  EXPECT_TRUE(CityProperties.phase == before.phase);
  EXPECT_TRUE(CityProperties.residents == before.residents);
  EXPECT_EQ(arpa().ScriptedLeft(), 2u);
}

// --- Fire ---

TEST_F(PhaseTest, AFireBurnsOnOrDiesOutByTheDrawAgainstTheFireStations) {
  struct Case {
    int fireStations;
    int draw; // R(1, 2 x stations + 10)
    bool burnsOn;
  };
  const Case cases[] = {
      {0, 1, true}, {0, 9, true},   {0, 10, false}, {0, 1000, false},
      {5, 9, true}, {5, 10, false}, {5, 20, false},
  };
  const int t = TileIndex(100, 100);
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fireStations << " stations, draw " << c.draw);
    ResetCity();
    GlobalValues.prevFrst = c.fireStations;
    GlobalValues.fires = 1;
    CityProperties.id[t] = kindFire;
    CityProperties.phase[t] = 1;
    Advance(t, 2); // phases 2 and 3 draw nothing
    EXPECT_EQ(CityProperties.phase[t], 3);
    arpa().Script({c.draw, 1, 777}); // 1: no spread
    Advance(t, 1);
    EXPECT_EQ(CityProperties.id[t], kindFire);
    EXPECT_EQ(CityProperties.phase[t], c.burnsOn ? 1 : 4);
    EXPECT_EQ(arpa().ScriptedLeft(), c.burnsOn ? 1u : 2u);
    arpa().ClearScript();
    if (!c.burnsOn) {
      Advance(t, 1); // burnt out at phase 5
      EXPECT_EQ(CityProperties.id[t], kindWasteland);
      EXPECT_EQ(CityProperties.phase[t], 0);
    }
  }
}

TEST_F(PhaseTest, TheBurnDrawRunsToTwiceTheFireStationsPlusTen) {
  // A twin generator of the same seed tells what the draw over the right
  // range gives; a draw over any other range would part from it.
  const int t = TileIndex(100, 100);
  int burnedOn = 0;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    const int stations = static_cast<int>(seed % 4) + 1;
    GlobalValues.arpa = std::make_shared<Random>(seed);
    Random twin(seed);
    const bool burnsOn = twin.InRange(1, 2 * stations + 10) < 10;
    burnedOn += burnsOn;
    GlobalValues.prevFrst = stations;
    GlobalValues.fires = 20; // no spread draws
    CityProperties.id[t] = kindFire;
    CityProperties.phase[t] = 3;
    rules.UpdateObjects(t);
    EXPECT_EQ(CityProperties.phase[t], burnsOn ? 1 : 4) << "seed " << seed;
  }
  EXPECT_GT(burnedOn, 0);
  EXPECT_LT(burnedOn, 60);
}

TEST_F(PhaseTest, AFireSpreadsOneWayByItsDraws) {
  struct Case {
    int column, row;
    int direction;
    int target; // 0: no target on the map
  };
  const int t = TileIndex(100, 100);
  const Case cases[] = {
      {100, 100, 1, t - 250},
      {100, 100, 2, t - 1},
      {100, 100, 3, t + 250},
      {100, 100, 4, t + 1},
      // West of the first column is the last tile of the row above.
      {0, 100, 2, TileIndex(249, 99)},
      // East of the last column is the first tile of the row below.
      {249, 100, 4, TileIndex(0, 101)},
      // Nothing beyond the map's first and last tiles.
      {0, 0, 2, 0},
      {5, 0, 1, 0},
      {249, 249, 4, 0},
      {5, 249, 3, 0},
  };
  for (const Case &c : cases) {
    const int f = TileIndex(c.column, c.row);
    SCOPED_TRACE(::testing::Message() << f << " direction " << c.direction);
    ResetCity();
    CityProperties.id[f] = kindFire;
    CityProperties.phase[f] = 3;
    // Burns on (9), spreads (3) in the direction; the fire's demolition of
    // the land draws 2 (wasteland) before the tile is set burning.
    arpa().Script({9, 3, c.direction, 2, 777});
    rules.UpdateObjects(f);
    EXPECT_EQ(CityProperties.phase[f], 1);
    if (c.target) {
      EXPECT_EQ(CityProperties.id[c.target], kindFire);
      EXPECT_EQ(CityProperties.phase[c.target], 1);
      EXPECT_EQ(CityProperties.tyytyvaisyysExtra, -2);
      EXPECT_EQ(arpa().ScriptedLeft(), 1u);
    } else {
      EXPECT_EQ(CityProperties.tyytyvaisyysExtra, 0);
      EXPECT_EQ(arpa().ScriptedLeft(), 2u);
    }
    int burning = 0;
    for (int s = 1; s <= kTileCount; ++s)
      burning += CityProperties.id[s] == kindFire;
    EXPECT_EQ(burning, c.target ? 2 : 1);
  }
}

TEST_F(PhaseTest, SpreadNeedsFewerThanTwentyFiresAndABurnableTarget) {
  const int t = TileIndex(100, 100);
  struct Case {
    int fires;
    int spreadDraw; // R(1, 7): 3 spreads
    int targetKind; // east neighbour
    bool spreads;
    unsigned drawsLeft; // of {9, spreadDraw, 4, 2, 777}
  };
  const Case cases[] = {
      {19, 3, kindLand2, true, 1},
      {20, 3, kindLand2, false, 4}, // 20 fires counted: no spread draw
      {25, 3, kindLand2, false, 4},
      {0, 2, kindLand2, false, 3}, // no direction drawn
      {0, 3, kindWater, false, 2}, // water and shore do not catch fire
      {0, 3, kindShore1357, false, 2},
      {0, 3, kindFire, false, 2}, // burning already
      {0, 3, kindRoadEW, true, 1},
      {0, 3, kindHousePlot, true, 1},
      {0, 3, kindMarinaWest, true, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fires << " fires, kind " << c.targetKind);
    ResetCity();
    GlobalValues.fires = c.fires;
    CityProperties.id[t] = kindFire;
    CityProperties.phase[t] = 3;
    CityProperties.id[t + 1] = c.targetKind;
    const int targetPhase = c.targetKind == kindFire ? 2 : 0;
    CityProperties.phase[t + 1] = targetPhase;
    arpa().Script({9, c.spreadDraw, 4, 2, 777});
    rules.UpdateObjects(t);
    EXPECT_EQ(CityProperties.phase[t], 1); // burns on in every case
    EXPECT_EQ(CityProperties.id[t + 1], c.spreads ? kindFire : c.targetKind);
    EXPECT_EQ(CityProperties.phase[t + 1], c.spreads ? 1 : targetPhase);
    EXPECT_EQ(arpa().ScriptedLeft(), c.drawsLeft);
  }
}

TEST_F(PhaseTest, SpreadOntoASecondaryTileTakesTheWholeBuilding) {
  const int f = TileIndex(100, 100);
  // A house whose south-west tile is the fire's east neighbour.
  const int a = f + 1 - 250;
  PutBuilding(a, kindHouse4);
  CityProperties.residents[a] = 5;
  CityProperties.phase[f] = 3;
  CityProperties.id[f] = kindFire;
  // Burns on, spreads east; the anchor's ruin draws 2 (wasteland).
  arpa().Script({9, 3, 4, 2, 777});
  rules.UpdateObjects(f);
  EXPECT_EQ(CityProperties.id[a], kindWasteland);
  EXPECT_EQ(CityProperties.residents[a], 0);
  EXPECT_EQ(CityProperties.phase[a], 0);
  for (int s : {a + 1, a + 251}) {
    EXPECT_EQ(CityProperties.id[s], kindWasteland) << s;
    EXPECT_EQ(CityProperties.linkedTo[s], 0) << s;
  }
  EXPECT_EQ(CityProperties.id[f + 1], kindFire);
  EXPECT_EQ(CityProperties.phase[f + 1], 1);
  EXPECT_EQ(CityProperties.linkedTo[f + 1], 0);
  // A heavy building (-2), two footprint steps (-2), the fire's ruin (-2).
  EXPECT_EQ(CityProperties.tyytyvaisyysExtra, -6);
  EXPECT_EQ(arpa().ScriptedLeft(), 1u);
}

TEST_F(PhaseTest, AFireOnABridgeLeavesTheChannelBurning) {
  const int f = TileIndex(100, 100);
  CityProperties.id[f] = kindFire;
  CityProperties.phase[f] = 3;
  CityProperties.id[f + 250] = kindBridgeNS;
  arpa().Script({9, 3, 3, 777}); // a bridge's demolition draws nothing
  rules.UpdateObjects(f);
  EXPECT_EQ(CityProperties.id[f + 250], kindFire);
  EXPECT_EQ(arpa().ScriptedLeft(), 1u);
}

} // namespace
