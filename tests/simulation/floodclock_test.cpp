// The flood clock belongs to the city on the map: a new game has no flood, and
// a loaded city has one exactly when its recede area is under water.
#include "simulation/SavedCity.h"
#include "support/CityFixture.h"
#include "support/FakeDialogs.h"
#include <QTemporaryDir>

namespace {

class FloodClockTest : public CityTest {
protected:
  // The flood covers columns and rows 50..54, the recede gives back 51..53.
  void SetUp() override {
    CityTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    for (int row = 50; row <= 54; ++row)
      for (int column = 50; column <= 54; ++column) {
        GlobalValues.floodArea[TileIndex(column, row)] = true;
        if (row >= 51 && row <= 53 && column >= 51 && column <= 53)
          GlobalValues.floodArea2[TileIndex(column, row)] = true;
      }
  }

  // A road in the middle of the recede area: what a receding flood would
  // turn into ground.
  const int road = TileIndex(52, 52);

  void Save(const QString &name) {
    dialogs.saveAnswers.push_back(dir.filePath(name));
    rules.SaveCity();
  }
  void Load(const QString &name) {
    dialogs.openAnswers.push_back(dir.filePath(name));
    rules.LoadCity();
  }
  // Enough censuses for any flood clock to run out.
  void Censuses(int n) {
    for (int i = 0; i < n; ++i)
      rules.CountAll();
  }

  QTemporaryDir dir;
  FakeDialogs dialogs;
};

TEST_F(FloodClockTest, ANewGameDuringAFloodIsNeverRecededOver) {
  rules.MakeFlood();
  ASSERT_EQ(GlobalValues.floodtime, 1);
  // The new game's terrain, with a road laid on the old recede area.
  for (int t = 1; t <= kTileCount; ++t)
    CityProperties.id[t] = kindLand1;
  rules.NewGame();
  EXPECT_EQ(GlobalValues.floodtime, 0);
  CityProperties.id[road] = kindRoadEW;
  Censuses(31);
  EXPECT_EQ(CityProperties.id[road], kindRoadEW);
  EXPECT_EQ(GlobalValues.floodtime, 0);
}

TEST_F(FloodClockTest, ACitySavedBeforeAFloodLoadsWithoutIt) {
  CityProperties.id[road] = kindRoadEW;
  Save("before.jvs");
  rules.MakeFlood();
  ASSERT_EQ(GlobalValues.floodtime, 1);
  Load("before.jvs");
  EXPECT_EQ(GlobalValues.floodtime, 0);
  Censuses(31);
  EXPECT_EQ(CityProperties.id[road], kindRoadEW);
}

TEST_F(FloodClockTest, ACitySavedDuringAFloodRecedesAfterTheUsualTime) {
  rules.MakeFlood();
  Save("during.jvs");
  for (int t = 1; t <= kTileCount; ++t)
    CityProperties.id[t] = kindLand1;
  rules.NewGame();
  ASSERT_EQ(GlobalValues.floodtime, 0);

  Load("during.jvs");
  EXPECT_EQ(GlobalValues.floodtime, 1);
  EXPECT_TRUE(IsShapedWater(CityProperties.id[road]));
  Censuses(28);
  EXPECT_TRUE(IsShapedWater(CityProperties.id[road])) << "still under water";
  Censuses(1);
  EXPECT_TRUE(IsOpenLand(CityProperties.id[road])) << "the 29th census lets it recede";
  EXPECT_EQ(GlobalValues.floodtime, 0);
}

} // namespace
