#include "support/CityFixture.h"

namespace {

using NewGameTest = CityTest;

TEST_F(NewGameTest, ClearsTheCityKeepsTheTerrainAndRestartsTheClock) {
  // A city played for a while on a fresh terrain.
  for (int t = 1; t <= kTileCount; ++t)
    CityProperties.id[t] = t % 2 ? kindWater : kindForest2;
  PutBuilding(1000, kindHospital);
  CityProperties.residents[1000] = 40;
  CityProperties.phase[62500] = 12;
  CityProperties.residents[1] = 3;
  CityProperties.specialsMade.fill(true);
  CityProperties.cash = 99;
  CityProperties.population = 4242;
  CityProperties.tyytyvaisyys = 7;
  CityProperties.tyytyvaisyysExtra = -300;
  CityProperties.specialsAvailable = 1;
  GlobalValues.firestations = 4;
  GlobalValues.fires = 9;
  GlobalValues.defaultName = "old.jvs";
  GlobalValues.floodtime = 7;
  GlobalValues.ezones = 5;
  GlobalValues.prevH = 3;
  GlobalValues.papermill = true;
  GlobalValues.doneNothing = 11;
  const auto kinds = CityProperties.id;

  rules.NewGame();

  for (int t = 1; t <= kTileCount; ++t) {
    ASSERT_EQ(CityProperties.linkedTo[t], 0) << t;
    ASSERT_EQ(CityProperties.phase[t], 0) << t;
    ASSERT_EQ(CityProperties.residents[t], 0) << t;
  }
  EXPECT_EQ(CityProperties.id, kinds); // the kinds, building parts included
  for (bool made : CityProperties.specialsMade)
    EXPECT_FALSE(made);
  EXPECT_EQ(CityProperties.cash, 1500);
  EXPECT_EQ(CityProperties.population, 0);
  EXPECT_EQ(CityProperties.tyytyvaisyys, 50);
  EXPECT_EQ(CityProperties.tyytyvaisyysExtra, 0);
  EXPECT_EQ(GlobalValues.firestations, 0);
  EXPECT_EQ(GlobalValues.fires, 0);
  EXPECT_EQ(GlobalValues.defaultName, "Jokva");

  // What a new game leaves to the window and to the run.
  EXPECT_EQ(CityProperties.specialsAvailable, 1);
  EXPECT_EQ(GlobalValues.floodtime, 0) << "no flood of the old city";
  EXPECT_EQ(GlobalValues.ezones, 5);
  EXPECT_EQ(GlobalValues.prevH, 3);
  EXPECT_TRUE(GlobalValues.papermill);
  EXPECT_EQ(GlobalValues.doneNothing, 11);

  // The landmark tool with the town hall, then the clock off and on.
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"ResetTool", "RestartGameClock"}));
  EXPECT_EQ(screen.makeID, kindTownHall);
}

} // namespace
