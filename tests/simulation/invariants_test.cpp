/*
 * Checks the city invariant checker. SetUp builds a small valid city, and both FirstViolation and
 * FirstTileViolation must return an empty report for it. Each case then breaks one property and
 * expects the report to begin with the tile index, its column and row, and the rule that was
 * broken. Each case also requires FirstTileViolation to return the same text as FirstViolation.
 */
#include "support/CityFixture.h"
#include "support/CityInvariants.h"
#include <functional>
#include <string>

namespace {

class InvariantsTest : public CityTest {
protected:
  // A small city that holds: a hospital, a one-tile landmark, a fire and a
  // growing forest.
  void SetUp() override {
    CityTest::SetUp();
    PutBuilding(kHospital, kindHospital);
    CityProperties.id[kTower] = kindLookoutTower;
    // Landmark flags are indexed by kind minus kindTownHall, so the tower uses flag 4. It must be
    // set because the tower stands; clearing it is the "landmark without flag" case.
    CityProperties.specialsMade[kindLookoutTower - kindTownHall] = true;
    CityProperties.id[kFire] = kindFire;
    CityProperties.phase[kFire] = 4;
    CityProperties.id[kForest] = kindTreePlants;
    CityProperties.phase[kForest] = 24;
    // 30000 is the highest resident count that still holds; the residents case shows that 30001
    // breaks it.
    CityProperties.residents[kHospital] = 30000;
  }
  static constexpr int kHospital = TileIndex(100, 100);
  static constexpr int kTower = TileIndex(10, 20);
  // The fire sits on the first column of the last row and the forest on the last column of the
  // first row, so corner tiles are checked too. Fire phase 4 lies within its frames, while 0 and 5
  // do not.
  static constexpr int kFire = TileIndex(0, 249);
  static constexpr int kForest = TileIndex(249, 0);
};

TEST_F(InvariantsTest, AWholeCityHolds) {
  EXPECT_EQ(CityInvariants::FirstViolation(), "");
  EXPECT_EQ(CityInvariants::FirstTileViolation(), "");
}

TEST_F(InvariantsTest, EachBrokenPropertyIsReportedWithItsTile) {
  auto &city = CityProperties;
  // A lone secondary tile, in no building's footprint.
  const int part = kTower + 5;
  const auto lone = [&](int link) {
    city.id[part] = kindBuildingPart;
    city.linkedTo[part] = link;
  };
  struct Case {
    const char *what;
    std::function<void()> spoil;
    std::string expected; // the start of the report
  };
  // 753 is three rows and three columns from the hospital's anchor, so the hospital's footprint
  // must reach that far for that tile to count as lost.
  const Case cases[] = {
      {"kind", [&] { city.id[kTower + 1] = 301; },
       "tile " + std::to_string(kTower + 1) + " (column 11, row 20): kind outside 0..300"},
      {"no anchor", [&] { lone(0); },
       "tile " + std::to_string(part) + " (column 15, row 20): secondary tile without"},
      {"anchor is a part", [&] { lone(kHospital + 1); },
       "tile " + std::to_string(part) + " (column 15, row 20): secondary tile linked to tile " +
           std::to_string(kHospital + 1) + ", which is no anchor"},
      {"outside the footprint", [&] { lone(kTower); },
       "tile " + std::to_string(part) + " (column 15, row 20): secondary tile outside"},
      {"footprint tile lost",
       [&] { city.id[kHospital + 753] = kindLand1, city.linkedTo[kHospital + 753] = 0; },
       "tile " + std::to_string(kHospital) + " (column 100, row 100): footprint tile " +
           std::to_string(kHospital + 753) + " is not a part"},
      {"east edge", [&] { PutBuilding(TileIndex(248, 10), kindHospital); },
       "tile " + std::to_string(TileIndex(248, 10)) + " (column 248, row 10): footprint crosses"},
      {"last row", [&] { city.id[TileIndex(5, 248)] = kindHospital; },
       "tile " + std::to_string(TileIndex(5, 248)) + " (column 5, row 248): footprint crosses"},
      {"link on a plain tile", [&] { city.linkedTo[kTower] = kHospital; },
       "tile " + std::to_string(kTower) + " (column 10, row 20): a tile that is no secondary"},
      {"phase", [&] { city.phase[kForest] = 30; },
       "tile " + std::to_string(kForest) + " (column 249, row 0): phase outside 0..29"},
      {"negative phase", [&] { city.phase[kHospital] = -1; },
       "tile " + std::to_string(kHospital) + " (column 100, row 100): phase outside"},
      {"fire without a frame", [&] { city.phase[kFire] = 0; },
       "tile " + std::to_string(kFire) + " (column 0, row 249): burning tile"},
      {"fire past its frames", [&] { city.phase[kFire] = 5; },
       "tile " + std::to_string(kFire) + " (column 0, row 249): burning tile"},
      {"residents", [&] { city.residents[kHospital] = 30001; },
       "tile " + std::to_string(kHospital) + " (column 100, row 100): residents outside"},
      {"negative residents", [&] { city.residents[kTower] = -1; },
       "tile " + std::to_string(kTower) + " (column 10, row 20): residents outside"},
      {"flag without landmark", [&] { city.specialsMade[0] = true; },
       "landmark flag 0 (kind 20) is set but the landmark does not stand"},
      {"landmark without flag", [&] { city.specialsMade[kindLookoutTower - kindTownHall] = false; },
       "landmark flag 4 (kind 24) is clear but the landmark stands"},
      {"contentment", [&] { city.tyytyvaisyys = 101; }, "tyytyvaisyys is 101"},
      {"landmarks available", [&] { city.specialsAvailable = 0; }, "specialsAvailable is 0"},
  };
  for (const Case &c : cases) {
    // Rebuilding the city before each spoil means only the one broken property can be reported.
    SetUp();
    c.spoil();
    const std::string found = CityInvariants::FirstViolation();
    // Only the prefix is compared, because a report may go on past the expected text.
    EXPECT_EQ(found.substr(0, c.expected.size()), c.expected) << c.what << ": " << found;
    EXPECT_EQ(CityInvariants::FirstTileViolation(), found) << c.what;
  }
}

} // namespace
