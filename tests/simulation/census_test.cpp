#include "state/Messages.h"
#include "support/CityFixture.h"
#include <QColor>

namespace {

class CensusTest : public CityTest {
protected:
  void SetUp() override {
    CityTest::SetUp();
    // A hospital and a police station stood at the last census: no accident
    // draws unless a test asks for them.
    GlobalValues.prevH = 1;
    GlobalValues.prevP = 1;
  }
};

TEST_F(CensusTest, KindEffectsOnTaxContentmentAndCounters) {
  struct Case {
    int kind;
    double tax;
    int contentment;
    int hospitals = 0, fireStations = 0, policeStations = 0, fires = 0, ezones = 0;
    bool paperMill = false;
  };
  const Case cases[] = {
      {kindContainerTerminal, 0.004, 0},
      {kindPaperTerminal, 0.005, 0},
      {kindGrainTerminal, 0.006, 0},
      {kindPaperMill, 0.003, 0, 0, 0, 0, 0, 0, true},
      {kindNuclearPlant, 0.009, 0},
      {kindSchool, -0.001, 3},
      {kindIceHockeyArena, 0, 5},
      {kindHospital, -0.003, 4, 1},
      {kindFireStation, -0.003, 3, 0, 1},
      {kindSoccerField, 0, 3},
      {kindLibrary, -0.002, 7},
      {kindSwimmingHall, -0.002, 6},
      {kindPoliceStation, -0.003, 4, 0, 0, 1},
      {kindOutdoorPool, -0.001, 3},
      {kindBridgeNS, 0.0001, 0},
      {kindBridgeEW, 0.0001, 0},
      {kindParkingLot1, 0.0001, 0},
      {kindParkingLot5, 0.0001, 0},
      {kindPark, 0, 2},
      {kindMarinaEast, 0, 2},
      {kindMarinaSouth, 0, 2},
      {kindMarinaNorth, 0, 2},
      {kindMarinaWest, 0, 2},
      {45, 0, 0}, // between the soccer field and the library: no effect
      {kindFire, 0, 0, 0, 0, 0, 1},
      {kindHousePlot, 0, 0, 0, 0, 0, 0, 1},
      {kindApartmentPlot, 0, 0, 0, 0, 0, 0, 1},
      {kindOldTownPlot, 0, 0, 0, 0, 0, 0, 1},
      {kindHouse1, 0, 0},
      {kindTownHall, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kind);
    ResetCity();
    GlobalValues.prevH = GlobalValues.prevP = 1;
    PutBuilding(30000, c.kind);
    if (c.kind == kindFire) CityProperties.phase[30000] = 1;
    rules.CountAll();
    EXPECT_NEAR(GlobalValues.lisavero, c.tax, 1e-12);
    EXPECT_EQ(CityProperties.tyytyvaisyys, 50 + c.contentment);
    EXPECT_EQ(GlobalValues.hospitals, c.hospitals);
    EXPECT_EQ(GlobalValues.firestations, c.fireStations);
    EXPECT_EQ(GlobalValues.policestations, c.policeStations);
    EXPECT_EQ(GlobalValues.fires, c.fires);
    EXPECT_EQ(GlobalValues.ezones, c.ezones);
    EXPECT_EQ(GlobalValues.papermill, c.paperMill);
    // The counts of this census are the previous ones of the next.
    EXPECT_EQ(GlobalValues.prevH, c.hospitals);
    EXPECT_EQ(GlobalValues.prevFrst, c.fireStations);
    EXPECT_EQ(GlobalValues.prevP, c.policeStations);
    for (int k = 0; k <= 10; ++k)
      EXPECT_EQ(CityProperties.specialsMade[k], c.kind == kindTownHall && k == 0);
  }
}

TEST_F(CensusTest, PopulationTaxesAndReadOuts) {
  struct Case {
    int residentsA, residentsB;
    int extraKind; // 0: none
    int taxPaid;
  };
  const Case cases[] = {
      {0, 0, kindNuclearPlant, 0},    // nobody pays, whatever the rate
      {60, 40, 0, 10},                // 100 x (0.1 - 0.00133) = 9.87
      {7000, 500, 0, 15},             // rate 0 raised to the floor 0.002
      {60, 40, kindNuclearPlant, 11}, // 100 x 0.10767 = 10.77
  };
  for (const Case &c : cases) {
    ResetCity();
    GlobalValues.prevH = GlobalValues.prevP = 1;
    CityProperties.specialsAvailable = 9; // no news in the way
    CityProperties.residents[10] = c.residentsA;
    CityProperties.residents[62500] = c.residentsB;
    if (c.extraKind) PutBuilding(40000, c.extraKind);
    screen.Clear();
    rules.CountAll();
    const int population = c.residentsA + c.residentsB;
    EXPECT_EQ(CityProperties.population, population);
    EXPECT_EQ(CityProperties.cash, 1500 + c.taxPaid);
    EXPECT_EQ(screen.populationText, QString::number(population));
    EXPECT_EQ(screen.cashText, QString::number(1500 + c.taxPaid));
  }
  // The order of one census as the game window sees it.
  EXPECT_EQ(screen.calls.front(), "StopFireTimer");
  EXPECT_EQ(screen.calls.back(), "UpdateSprites");
}

TEST_F(CensusTest, ContentmentFormulaClampAndColour) {
  struct Case {
    int residents, modifier, schools;
    int expected;
  };
  const Case cases[] = {
      {0, 0, 0, 50},     {200, 0, 0, 40}, {200, -100, 0, 30}, {200, -110, 0, 29},
      {0, 1000, 0, 100}, {0, 0, 20, 100}, {5000, 0, 0, 0},    {0, -15, 0, 48}, // -1.5 rounds to -2
  };
  for (const Case &c : cases) {
    ResetCity();
    GlobalValues.prevH = GlobalValues.prevP = 1;
    CityProperties.specialsAvailable = 9;
    CityProperties.residents[5] = c.residents;
    CityProperties.tyytyvaisyysExtra = c.modifier;
    for (int i = 0; i < c.schools; ++i)
      PutBuilding(1 + 5 * i, kindSchool);
    rules.CountAll();
    EXPECT_EQ(CityProperties.tyytyvaisyys, c.expected) << c.residents << " " << c.modifier;
    EXPECT_EQ(screen.contentmentText, QString::number(c.expected) + "%");
    EXPECT_EQ(screen.contentmentColour, c.expected < 30 ? QColor(255, 0, 0) : QColor(0, 0, 155));
  }
}

TEST_F(CensusTest, AccidentsFollowTheServicesOfThePreviousCensus) {
  struct Case {
    int prevH, prevP;
    std::initializer_list<int> draws;
    bool accident;
  };
  const Case cases[] = {
      {0, 0, {1123}, true}, {0, 1, {1122}, false}, // 1 in 2000 without a hospital
      {1, 0, {2123}, true}, {1, 0, {1123}, false}, // 1 in 3000 without police
      {1, 1, {}, false},                           // no draw at all
  };
  for (const Case &c : cases) {
    ResetCity();
    CityProperties.id[30000] = kindSmallHouse1; // has no abandoned form
    CityProperties.residents[30000] = 1;
    GlobalValues.prevH = c.prevH;
    GlobalValues.prevP = c.prevP;
    arpa().Script(c.draws);
    arpa().Push(0); // would be taken by a draw the census should not make
    screen.Clear();
    rules.CountAll();
    EXPECT_EQ(arpa().ScriptedLeft(), 1u);
    if (c.accident) {
      EXPECT_EQ(CityProperties.residents[30000], 0);
      EXPECT_EQ(CityProperties.tyytyvaisyysExtra, -2);
      // Handed to Abandon (phase 1), and its clock advanced in the same census.
      EXPECT_EQ(CityProperties.id[30000], kindSmallHouse1);
      EXPECT_EQ(CityProperties.phase[30000], 2);
      EXPECT_EQ(screen.messages, std::vector<int>{msgSafetyWarning});
    } else {
      EXPECT_EQ(CityProperties.residents[30000], 1);
      EXPECT_EQ(CityProperties.phase[30000], 0);
      EXPECT_TRUE(screen.messages.empty());
    }
    // The population counts the tile before its accident.
    EXPECT_EQ(CityProperties.population, 1);
  }
}

TEST_F(CensusTest, AbandonmentDrawsByTheContentmentBeforeTheCensus) {
  PutBuilding(1000, kindHouse1);           // abandoned below 30
  PutBuilding(2000, kindApartment1);       // below 20
  PutBuilding(3000, kindOldTownBuilding1); // below 25
  CityProperties.tyytyvaisyys = 22;
  arpa().Script({1, 0}); // the house goes, the old-town building stays
  rules.CountAll();
  EXPECT_EQ(arpa().ScriptedLeft(), 0u);
  EXPECT_EQ(GlobalValues.prevTyytyvaisyys, 22);
  EXPECT_EQ(CityProperties.id[1000], kindAbandonedHouse);
  EXPECT_EQ(CityProperties.id[2000], kindApartment1);
  EXPECT_EQ(CityProperties.id[3000], kindOldTownBuilding1);
}

TEST_F(CensusTest, ForestsSpreadOntoOpenLandWhileNoPaperMillStood) {
  CityProperties.id[1000] = kindForest1;
  arpa().Script({25, 3, 5}); // spreads, south, young forest at phase 5
  rules.CountAll();
  EXPECT_EQ(arpa().ScriptedLeft(), 0u);
  EXPECT_EQ(CityProperties.id[1250], kindTreePlants);
  EXPECT_EQ(CityProperties.phase[1250], 6); // visited later in the same walk
  EXPECT_EQ(CityProperties.tyytyvaisyysExtra, 0);

  // With a paper mill at the last census, no forest draws.
  ResetCity();
  CityProperties.id[1000] = kindForest1;
  GlobalValues.papermill = true;
  arpa().Push(25);
  rules.CountAll();
  EXPECT_EQ(arpa().ScriptedLeft(), 1u);
}

TEST_F(CensusTest, FloodClockRecedesAtThirty) {
  GlobalValues.floodtime = 28;
  rules.CountAll();
  EXPECT_EQ(GlobalValues.floodtime, 29);
  rules.CountAll();
  EXPECT_EQ(GlobalValues.floodtime, 0); // the flood receded
  rules.CountAll();
  EXPECT_EQ(GlobalValues.floodtime, 0);
}

TEST_F(CensusTest, IdlePenaltyEveryTwentiethCensus) {
  rules.doneThings = 0;
  for (int i = 1; i <= 19; ++i)
    rules.CountAll();
  EXPECT_EQ(rules.doneThings, 19);
  EXPECT_EQ(CityProperties.tyytyvaisyysExtra, 0);
  rules.CountAll();
  EXPECT_EQ(rules.doneThings, 0);
  EXPECT_EQ(CityProperties.tyytyvaisyysExtra, -3);
  for (int i = 1; i <= 20; ++i)
    rules.CountAll();
  EXPECT_EQ(CityProperties.tyytyvaisyysExtra, -6);
}

TEST_F(CensusTest, AtMostOneUnlockPerCensus) {
  CityProperties.residents[7] = 500;
  rules.CountAll();
  EXPECT_EQ(screen.newsShown, 0);

  CityProperties.residents[7] = 501;
  rules.CountAll();
  EXPECT_EQ(CityProperties.specialsAvailable, 2);
  EXPECT_EQ(GlobalValues.newsPic, newsWaterTower);

  ResetCity();
  GlobalValues.prevH = GlobalValues.prevP = 1;
  screen.Clear();
  CityProperties.residents[7] = 3000;
  for (int expected : {2, 3, 4, 4, 4}) {
    rules.CountAll();
    EXPECT_EQ(CityProperties.specialsAvailable, expected);
  }
  EXPECT_EQ(screen.newsShown, 3);

  // Every threshold, one census each, and none after the last.
  CityProperties.residents[7] = 25000;
  for (int n = 5; n <= 9; ++n) {
    rules.CountAll();
    EXPECT_EQ(GlobalValues.newsPic, n);
  }
  rules.CountAll();
  EXPECT_EQ(screen.newsShown, 8);
}

TEST_F(CensusTest, PlotsGrowAndTestTheirRoadInTheWalk) {
  const int t = TileIndex(100, 100); // far from the map's edges, no road near
  // The connected old-town plot tries to grow (a lone plot: a parking lot on
  // a draw of 20) and tests its road; the lot pays in the same census.
  CityProperties.id[t] = kindOldTownPlotConnected;
  arpa().Script({20, kindParkingLot3});
  rules.CountAll();
  EXPECT_EQ(arpa().ScriptedLeft(), 0u);
  EXPECT_EQ(CityProperties.id[t], kindParkingLot3);
  EXPECT_NEAR(GlobalValues.lisavero, 0.0001, 1e-12);
  EXPECT_EQ(GlobalValues.ezones, 0);

  // A plot without a road counts as unused before its road test finds one.
  ResetCity();
  GlobalValues.prevH = GlobalValues.prevP = 1;
  CityProperties.id[t] = kindHousePlot;
  CityProperties.id[t + 2] = kindRoadEW;
  rules.CountAll();
  EXPECT_EQ(CityProperties.id[t], kindHousePlotConnected);
  EXPECT_EQ(GlobalValues.ezones, 1);
}

TEST_F(CensusTest, EachLandmarkUnlocksJustAboveItsThreshold) {
  struct Case {
    int n, threshold, news;
  };
  const Case cases[] = {
      {2, 500, newsWaterTower},    {3, 1000, newsOldTownHall},    {4, 2500, newsChurch},
      {5, 5000, newsLookoutTower}, {6, 7500, newsMaritimeMuseum}, {7, 10000, newsYouthCentre},
      {8, 15000, newsLighthouse},  {9, 20000, newsArtMuseum},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.n);
    ResetCity();
    GlobalValues.prevH = GlobalValues.prevP = 1;
    screen.Clear();
    CityProperties.specialsAvailable = c.n - 1;
    CityProperties.residents[7] = c.threshold;
    rules.CountAll();
    EXPECT_EQ(CityProperties.specialsAvailable, c.n - 1);
    EXPECT_EQ(screen.newsShown, 0);
    CityProperties.residents[7] = c.threshold + 1;
    rules.CountAll();
    EXPECT_EQ(CityProperties.specialsAvailable, c.n);
    EXPECT_EQ(GlobalValues.newsPic, c.news);
    EXPECT_EQ(screen.newsShown, 1);
  }
}

TEST_F(CensusTest, CountersStayIntegersAtTheirEnds) {
  CityProperties.cash = 2147483640;    // 60 short of the end
  CityProperties.residents[7] = 30000; // pays 60
  CityProperties.specialsAvailable = 9;
  CityProperties.tyytyvaisyysExtra = -2147483647 - 1;
  rules.doneThings = 19; // the idle penalty on top
  rules.CountAll();
  EXPECT_EQ(CityProperties.cash, 2147483647);
  EXPECT_EQ(CityProperties.tyytyvaisyysExtra, -2147483647 - 1);
  EXPECT_EQ(CityProperties.tyytyvaisyys, 0);
}

} // namespace
