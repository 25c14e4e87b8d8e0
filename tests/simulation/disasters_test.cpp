#include "state/Messages.h"
#include "support/CityFixture.h"

#include <set>
#include <string>
#include <vector>

namespace {

class DisasterTest : public CityTest {
protected:
  void SetUp() override {
    CityTest::SetUp();
    GlobalValues.basicx[528] = 321;
    GlobalValues.basicy[528] = 654;
  }
  static void FillWater() {
    for (int t = 1; t <= kTileCount; ++t)
      CityProperties.id[t] = kindWater;
  }
  // The draws of an explosion at g: the centre, then one per scatter step
  // (3 at the steps listed, 1 elsewhere), each hit followed by `perHit`.
  void ScriptExplosion(int g, const std::set<int> &hits, const std::vector<int> &perHit = {}) {
    arpa().Push(g);
    for (int step = 0; step < 36; ++step) {
      arpa().Push(hits.count(step) ? 3 : 1);
      if (hits.count(step))
        for (int d : perHit)
          arpa().Push(d);
    }
  }
  static std::set<int> AllSteps() {
    std::set<int> all;
    for (int step = 0; step < 36; ++step)
      all.insert(step);
    return all;
  }
  static int CountKind(int k) {
    int n = 0;
    for (int t = 1; t <= kTileCount; ++t)
      n += CityProperties.id[t] == k;
    return n;
  }
};

// The scatter cells around the centre, in the order of the steps.
std::vector<int> ScatterOffsets() {
  std::vector<int> offsets;
  for (int o = -749; o <= -744; ++o)
    offsets.push_back(o);
  for (int row = -2; row <= 1; ++row)
    for (int c = 0; c <= 6; ++c)
      offsets.push_back(250 * row + c);
  offsets.push_back(500);
  offsets.push_back(501);
  return offsets;
}

TEST_F(DisasterTest, TheScatterBlastsEachCellOfItsStepWithItsFourNeighbours) {
  const std::vector<int> offsets = ScatterOffsets();
  ASSERT_EQ(offsets.size(), 36u);
  // Every step, alone: bridges mark the cell and its neighbours (a blasted
  // bridge falls into its channel without a draw).
  for (int g : {TileIndex(100, 100), TileIndex(0, 120), TileIndex(249, 120)}) {
    for (int step = 0; step < 36; ++step) {
      SCOPED_TRACE(::testing::Message() << "centre " << g << " step " << step);
      ResetCity();
      FillWater();
      const int cell = g + offsets[step];
      for (int s : {cell, cell - 1, cell - 250, cell + 1, cell + 250})
        CityProperties.id[s] = kindBridgeNS;
      ScriptExplosion(g, {step});
      rules.AddDisaster(1);
      EXPECT_EQ(GlobalValues.groundz, g);
      EXPECT_EQ(CountKind(kindShore15), 5);
      EXPECT_EQ(CityProperties.tyytyvaisyysExtra, -10);
      EXPECT_EQ(arpa().ScriptedLeft(), 0u);
    }
  }
}

TEST_F(DisasterTest, BlastsRunInTheirOrder) {
  const int g = TileIndex(100, 100);
  // A hit scatter cell: the cell, west, north, east, south.
  {
    FillWater();
    const int cell = g - 749;
    for (int s : {cell, cell - 1, cell - 250, cell + 1, cell + 250})
      CityProperties.id[s] = kindLand1;
    ScriptExplosion(g, {0}, {1, 2, 1, 2, 1});
    arpa().Push(777);
    rules.AddDisaster(1);
    EXPECT_EQ(CityProperties.id[cell], kindFire);
    EXPECT_EQ(CityProperties.id[cell - 1], kindWasteland);
    EXPECT_EQ(CityProperties.id[cell - 250], kindFire);
    EXPECT_EQ(CityProperties.id[cell + 1], kindWasteland);
    EXPECT_EQ(CityProperties.id[cell + 250], kindFire);
    EXPECT_EQ(arpa().ScriptedLeft(), 1u);
  }
  // The centre, after the scatter, in the same order.
  {
    ResetCity();
    FillWater();
    for (int s : {g, g - 1, g - 250, g + 1, g + 250})
      CityProperties.id[s] = kindLand1;
    ScriptExplosion(g, {});
    arpa().Script({2, 1, 2, 1, 2, 777});
    rules.AddDisaster(1);
    EXPECT_EQ(CityProperties.id[g], kindWasteland);
    EXPECT_EQ(CityProperties.id[g - 1], kindFire);
    EXPECT_EQ(CityProperties.phase[g - 1], 1);
    EXPECT_EQ(CityProperties.id[g - 250], kindWasteland);
    EXPECT_EQ(CityProperties.id[g + 1], kindFire);
    EXPECT_EQ(CityProperties.id[g + 250], kindWasteland);
    EXPECT_EQ(arpa().ScriptedLeft(), 1u);
  }
}

TEST_F(DisasterTest, ScatterCellsNearTheFirstAndLastRowsAreSkipped) {
  struct Case {
    int g;
    int firstMarked, lastMarked; // bridges on these tiles, water elsewhere
    std::set<int> blasted;
  };
  const Case cases[] = {
      // Rows above the centre lie off the map or in the first row: skipped;
      // the first row is reached only as the neighbours of the centre's row.
      {251, 1, 250, {1, 2, 3, 4, 5, 6, 7, 250}},
      // Cells from 62250 on are skipped; the last row is reached as the
      // neighbours of the cells of the row above and of the centre.
      {62249, 62250, 62500, {62250, 62251, 62252, 62253, 62254, 62255, 62499}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.g);
    ResetCity();
    FillWater();
    for (int t = c.firstMarked; t <= c.lastMarked; ++t)
      CityProperties.id[t] = kindBridgeEW;
    ScriptExplosion(c.g, AllSteps());
    rules.AddDisaster(1);
    std::set<int> blasted;
    for (int t = 1; t <= kTileCount; ++t)
      if (CityProperties.id[t] == kindShore37) blasted.insert(t);
    EXPECT_EQ(blasted, c.blasted);
    EXPECT_EQ(arpa().ScriptedLeft(), 0u);
  }
  // The centre is drawn from 251..62249.
  arpa().Script({-5});
  rules.AddDisaster(1);
  EXPECT_EQ(GlobalValues.groundz, 251);
  arpa().ClearScript();
  arpa().Script({99999});
  rules.AddDisaster(1);
  EXPECT_EQ(GlobalValues.groundz, 62249);
}

TEST_F(DisasterTest, TheViewMovesToTheExplosionWhenAsked) {
  struct Case {
    bool move;
    int column, row;
  };
  const Case cases[] = {
      {true, 100, 100},
      {true, 0, 50},
      {true, 249, 50},
      {false, 100, 100},
  };
  for (const Case &c : cases) {
    const int g = TileIndex(c.column, c.row);
    SCOPED_TRACE(::testing::Message() << "move " << c.move << " centre " << g);
    ResetCity();
    GlobalValues.basicx[528] = 321;
    GlobalValues.basicy[528] = 654;
    FillWater(); // an explosion over open water changes nothing
    const auto before = CityProperties.id;
    GlobalValues.disastermove = c.move;
    screen.Clear();
    screen.xposition = 7;
    screen.yposition = 9;
    const int pufBefore = Plays(puf());
    const int disasterBefore = Plays(onnettomuus());
    ScriptExplosion(g, AllSteps());
    rules.AddDisaster(1);
    EXPECT_TRUE(CityProperties.id == before);
    EXPECT_EQ(CityProperties.tyytyvaisyysExtra, 0);
    std::vector<std::string> expected;
    if (c.move) {
      expected = {"CentreViewOn(" + std::to_string(g) + ")", "CancelDrag", "ExplosionAt(321,654)",
                  "SendMessage(24)", "UpdateSprites"};
      EXPECT_EQ(screen.TileAtCell(16, 16), g);
      EXPECT_EQ(screen.ruutusx, 16);
      EXPECT_EQ(screen.ruutusy, 16);
      EXPECT_EQ(Plays(puf()), pufBefore); // the effect plays it itself
    } else {
      expected = {"CancelDrag", "SendMessage(24)", "UpdateSprites"};
      EXPECT_EQ(screen.xposition, 7);
      EXPECT_EQ(screen.yposition, 9);
      EXPECT_EQ(Plays(puf()), pufBefore + 1);
    }
    EXPECT_EQ(screen.calls, expected);
    EXPECT_EQ(Plays(onnettomuus()), disasterBefore + 1);
    EXPECT_EQ(screen.messages, std::vector<int>{msgExplosion});
  }
  // The explosion is the only disaster there is.
  screen.Clear();
  arpa().ClearScript();
  arpa().Script({3});
  rules.AddDisaster(2);
  EXPECT_TRUE(screen.calls.empty());
  EXPECT_EQ(arpa().ScriptedLeft(), 1u);
}

// --- Floods ---

class FloodTest : public DisasterTest {
protected:
  // The flood covers columns and rows 50..54, the recede gives back 51..53.
  void SetUp() override {
    DisasterTest::SetUp();
    for (int row = 50; row <= 54; ++row)
      for (int column = 50; column <= 54; ++column) {
        GlobalValues.floodArea[TileIndex(column, row)] = true;
        if (row >= 51 && row <= 53 && column >= 51 && column <= 53)
          GlobalValues.floodArea2[TileIndex(column, row)] = true;
      }
  }
};

TEST_F(FloodTest, TheFloodAndThenTheRecedeEachShapeTheShoreAndRedraw) {
  const int house = TileIndex(51, 51);
  PutBuilding(house, kindHouse2);
  CityProperties.residents[house] = 6;
  const int forest = TileIndex(60, 60);
  CityProperties.id[forest] = kindForest1; // outside the areas
  const int disasterBefore = Plays(onnettomuus());

  rules.MakeFlood();
  for (int row = 50; row <= 54; ++row)
    for (int column = 50; column <= 54; ++column) {
      const int t = TileIndex(column, row);
      EXPECT_EQ(CityProperties.linkedTo[t], 0) << column << "," << row;
      EXPECT_EQ(CityProperties.residents[t], 0) << column << "," << row;
      const bool inner = row > 50 && row < 54 && column > 50 && column < 54;
      // Shore shaping: the ring is shore, the middle open water.
      if (inner)
        EXPECT_EQ(CityProperties.id[t], kindWater) << column << "," << row;
      else
        EXPECT_TRUE(IsShapedWater(CityProperties.id[t]) && CityProperties.id[t] != kindWater)
            << column << "," << row;
    }
  EXPECT_EQ(CityProperties.id[forest], kindForest1);
  EXPECT_EQ(GlobalValues.floodtime, 1);
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"SendMessage(31)", "UpdateSprites"}));
  EXPECT_EQ(Plays(onnettomuus()), disasterBefore + 1);

  const int westShore = TileIndex(50, 52);
  const int westShoreBefore = CityProperties.id[westShore];
  screen.Clear();
  arpa().Script({1, 2, 3, 1, 2, 3, 1, 2, 99, 777});
  rules.MakeFlood();
  const int lands[] = {1, 2, 3, 1, 2, 3, 1, 2, 3};
  int i = 0;
  for (int row = 51; row <= 53; ++row)
    for (int column = 51; column <= 53; ++column)
      EXPECT_EQ(CityProperties.id[TileIndex(column, row)], lands[i++]) << column << "," << row;
  EXPECT_EQ(arpa().ScriptedLeft(), 1u);
  EXPECT_EQ(GlobalValues.floodtime, 0);
  // No message; the shore around the new land is shaped again.
  EXPECT_EQ(screen.calls, std::vector<std::string>{"UpdateSprites"});
  EXPECT_TRUE(IsShapedWater(CityProperties.id[westShore]));
  EXPECT_NE(CityProperties.id[westShore], westShoreBefore);
  EXPECT_EQ(Plays(onnettomuus()), disasterBefore + 2);
}

TEST_F(FloodTest, TheRecedeLeavesNoStaleLinksResidentsOrPhasesOrBuildings) {
  rules.MakeFlood();
  arpa().ClearScript();
  // What may stand in the recede area by then: a water tile still naming a
  // vanished building, with residents and a phase; a building reaching into
  // the area from outside it.
  const int stale = TileIndex(51, 52);
  CityProperties.linkedTo[stale] = TileIndex(40, 40);
  CityProperties.residents[stale] = 3;
  CityProperties.phase[stale] = 5;
  const int anchor = TileIndex(53, 50); // its south-west tile (53, 51) recedes
  PutBuilding(anchor, kindApartment3);
  CityProperties.residents[anchor] = 50;
  CityProperties.tyytyvaisyysExtra = 0;
  const int burning = TileIndex(52, 53);
  CityProperties.id[burning] = kindFire;
  CityProperties.phase[burning] = 2;

  // Tiles in ascending order; the building's demolition draws 2 (no fire)
  // before the land draw of its tile.
  arpa().Script({1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 777});
  rules.MakeFlood();
  EXPECT_EQ(arpa().ScriptedLeft(), 1u);
  for (int row = 51; row <= 53; ++row)
    for (int column = 51; column <= 53; ++column) {
      const int t = TileIndex(column, row);
      EXPECT_EQ(CityProperties.id[t], kindLand1) << column << "," << row;
      EXPECT_EQ(CityProperties.linkedTo[t], 0) << column << "," << row;
      EXPECT_EQ(CityProperties.residents[t], 0) << column << "," << row;
      EXPECT_EQ(CityProperties.phase[t], 0) << column << "," << row;
    }
  // The building went as the flood takes one (through its anchor).
  EXPECT_EQ(CityProperties.id[anchor], kindWasteland);
  EXPECT_EQ(CityProperties.residents[anchor], 0);
  EXPECT_EQ(CityProperties.id[anchor + 1], kindWasteland);
  EXPECT_EQ(CityProperties.linkedTo[anchor + 1], 0);
  EXPECT_EQ(CityProperties.linkedTo[anchor + 251], 0);
  EXPECT_EQ(CityProperties.tyytyvaisyysExtra, -6);
}

TEST_F(FloodTest, AFloodUnderWayRecedesAtTheNextCall) {
  GlobalValues.floodtime = 17;
  for (int t = 1; t <= kTileCount; ++t)
    if (GlobalValues.floodArea[t]) CityProperties.id[t] = kindWater;
  rules.MakeFlood();
  EXPECT_EQ(GlobalValues.floodtime, 0);
  EXPECT_TRUE(IsOpenLand(CityProperties.id[TileIndex(52, 52)]));
  EXPECT_TRUE(screen.messages.empty());
}

// --- Fire animation ---

class FireAnimationTest : public CityTest {
protected:
  void TearDown() override { FakeOf(firesound()).playing = false; }
};

TEST_F(FireAnimationTest, BurningCellsCycleThroughThreeFrames) {
  screen.xposition = 0;
  screen.yposition = 0;
  const int cell = 8 + 32 * 1; // view column 8, view row 1
  const int t = screen.TileAtCell(8, 1);
  CityProperties.id[t] = kindFire;
  CityProperties.phase[t] = 2;
  const int lastPhase = screen.TileAtCell(9, 1); // phase 4 is not animated
  CityProperties.id[lastPhase] = kindFire;
  CityProperties.phase[lastPhase] = 4;
  const int before = Plays(firesound());

  const int frames[] = {1, 2, 3, 1, 2, 3, 1};
  const int sounds[] = {0, 0, 0, 1, 1, 1, 1};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    if (i == 6) FakeOf(firesound()).playing = true; // still playing: not again
    screen.Clear();
    rules.UpdateFire();
    EXPECT_EQ(GlobalValues.phasex[cell], frames[i]);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{
                                "SetCellPicture(" + std::to_string(cell) + ")", "UpdateSurface"}));
    EXPECT_EQ(screen.cellPictures[cell], GlobalValues.xpics[frames[i]]);
    EXPECT_EQ(Plays(firesound()) - before, sounds[i]);
  }
  EXPECT_EQ(GlobalValues.phasex[cell + 1], 0);
  EXPECT_EQ(GlobalValues.xpics[1], tuli1());
  EXPECT_EQ(GlobalValues.xpics[3], tuli3());
}

TEST_F(FireAnimationTest, CellsBeyondTheMapAreNotAnimated) {
  struct Case {
    int xposition, yposition, column, row;
  };
  const Case cases[] = {
      {240, 0, 11, 0},  // map column 250: the tile is the next row's first
      {-5, 1, 1, 0},    // map column -4: the tile is the row above's last
      {100, -1, 3, 0},  // above the first row
      {100, 249, 3, 1}, // below the last row
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.xposition << "," << c.yposition);
    ResetCity();
    screen.Clear();
    screen.xposition = c.xposition;
    screen.yposition = c.yposition;
    const int t = screen.TileAtCell(c.column, c.row);
    if (IsTile(t)) {
      CityProperties.id[t] = kindFire;
      CityProperties.phase[t] = 1;
    }
    rules.UpdateFire();
    EXPECT_EQ(screen.calls, std::vector<std::string>{"UpdateSurface"});
    EXPECT_EQ(GlobalValues.phasex[c.column + 32 * c.row], 0);
  }
}

} // namespace
