/*
 * Checks the tile-kind catalogue that FillKindCatalogue writes into GlobalValuesData. It covers
 * which kind codes have entries, their prices, footprints, names, pictures, long texts and fire
 * frames, and that filling twice changes nothing. The read-only tests share one catalogue that is
 * built on first use. The DrawOffsets fixture instead builds fresh entries for each case, so
 * DrawOffsetPass can run against pictures of chosen heights. The last test probes the edges of the
 * range predicates that classify kind codes.
 */
#include "assets/Assets.h"
#include "state/Catalogue.h"
#include "state/TileKinds.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// One filled catalogue for the read-only checks.
const GlobalValuesData &Filled() {
  // The lambda runs once, on the first call, and the object is never freed. Every read-only test
  // therefore sees the same filled values, and none of them may write to it.
  static const GlobalValuesData *g = [] {
    auto *values = new GlobalValuesData();
    FillKindCatalogue(*values);
    return values;
  }();
  return *g;
}

// A code counts as having an entry when any of these is set: picture, English name, price or
// footprint. The Finnish name and the long texts are not looked at, so an entry holding only those
// would not count.
bool HasEntry(const GlobalValuesData &g, int k) {
  return g.kuva[k] != nullptr || !g.description[k].isEmpty() || g.cost[k] != 0 ||
         g.landAreaX[k] != 0 || g.landAreaY[k] != 0;
}

TEST(KindCatalogue, CodesWithoutEntryReadEmpty) {
  const GlobalValuesData &g = Filled();
  for (int k : {0,   7,   18,  19,  29,  34,  45,  53,  54,  88,  146, 149, 163,
                164, 174, 175, 182, 184, 189, 195, 199, 201, 249, 251, 300}) {
    // Each failure is tagged with the code, because every code in the list shares one set of
    // expectations: null picture, empty texts, and zero footprint, price and offsets.
    SCOPED_TRACE(k);
    EXPECT_EQ(g.kuva[k], nullptr);
    EXPECT_TRUE(g.description[k].isEmpty() && g.descriptionFI[k].isEmpty());
    EXPECT_TRUE(g.longInfo[k].isEmpty() && g.longInfoFI[k].isEmpty() && g.wwwlinkki[k].isEmpty());
    EXPECT_EQ(g.landAreaX[k], 0);
    EXPECT_EQ(g.landAreaY[k], 0);
    EXPECT_EQ(g.cost[k], 0);
    EXPECT_EQ(g.xmove[k], 0);
    EXPECT_EQ(g.ymove[k], 0);
  }
}

TEST(KindCatalogue, EveryNamedKindHasItsEntry) {
  const GlobalValuesData &g = Filled();
  int entries = 0;
  // The count runs over codes 0 through kKindBound inclusive. The expected 171 pins the
  // catalogue's size, so adding or removing an entry must change that number.
  for (int k = 0; k <= kKindBound; ++k)
    entries += HasEntry(g, k) ? 1 : 0;
  EXPECT_EQ(entries, 171);
  // Every entry but the secondary building tile has both names.
  for (int k = 1; k <= kKindBound; ++k) {
    if (!HasEntry(g, k) || k == kindBuildingPart) continue;
    EXPECT_FALSE(g.description[k].isEmpty()) << k;
    EXPECT_FALSE(g.descriptionFI[k].isEmpty()) << k;
  }
  // The secondary building tile counts as an entry only through its picture, the plain land asset
  // maa1, since both of its names are empty.
  EXPECT_TRUE(g.description[kindBuildingPart].isEmpty());
  EXPECT_TRUE(g.descriptionFI[kindBuildingPart].isEmpty());
  EXPECT_EQ(g.kuva[kindBuildingPart], maa1());
}

TEST(KindCatalogue, Prices) {
  const GlobalValuesData &g = Filled();
  const struct {
    int kind, price;
  } cases[] = {
      {kindForest1, 5},
      {kindContainerTerminal, 500},
      {kindPaperTerminal, 550},
      {kindGrainTerminal, 600},
      {kindPaperMill, 600},
      {kindNuclearPlant, 1100},
      {kindSchool, 400},
      {kindIceHockeyArena, 700},
      {kindHospital, 500},
      {kindFireStation, 500},
      {kindSoccerField, 250},
      {kindLibrary, 800},
      {kindSwimmingHall, 600},
      {kindPoliceStation, 500},
      {kindOutdoorPool, 300},
      {kindHousePlotConnected, 10},
      {kindApartmentPlotConnected, 50},
      {kindRoadEW, 5},
      {kindOldTownPlot, 30},
      {kindPark, 200},
      {kindMarinaEast, 300},
      {kindMarinaSouth, 300},
      {kindMarinaNorth, 300},
      {kindMarinaWest, 300},
      {kindHousePlot, 10},
      {kindApartmentPlot, 50},
      // Free: the tools that place nothing, landmarks, other road pieces, bridges.
      {kindNone, 0},
      {kindTownHall, 0},
      {kindArtMuseum, 0},
      {kindRoadNS, 0},
      {kindBridgeNS, 0},
      {kindOldTownPlotConnected, 0},
      {kindForest2, 0},
      {kindFire, 0},
  };
  // The free cases show that a price of 0 is expected both for kinds with full entries and for
  // kindNone, so a zero price alone does not mean a missing entry.
  for (const auto &c : cases)
    EXPECT_EQ(g.cost[c.kind], c.price) << c.kind;
}

TEST(KindCatalogue, FootprintsAndNames) {
  const GlobalValuesData &g = Filled();
  const struct {
    int kind, x, y;
    const char *english, *finnish;
  } cases[] = {
      {kindTownHall, 3, 3, "Town hall", "Kaupungintalo"},
      {kindOldTownHall, 1, 0, "Old town hall", "Vanha Raatihuone"},
      {kindChurch, 1, 1, "Church of the Holy Cross", "Pyhän Ristin kirkko"},
      {kindLookoutTower, 0, 0, "Vahtitorni", "Vahtitorni"},
      {kindLighthouse, 1, 0, "Tuulenkivi lighthouse", "Tuulenkiven majakka"},
      {kindArtMuseum, 2, 1, "Orrenius Art Museum", "Orreniuksen taidemuseo"},
      {kindFireStation, 3, 3, "Firestation", "Paloasema"},
      {kindSoccerField, 2, 1, "Soccer field", "Jalkapallokenttä"},
      {kindOutdoorPool, 2, 2, "Outdoor swimming pool", "Maauimala"},
      {kindSmallHouse2, 0, 0, "House", "Rintamamiestalo"},
      {kindHouse10, 1, 1, "House", "Omakotitalo"},
      {kindRowHouse3, 2, 1, "Row house", "Rivitalo"},
      {kindAbandonedBigApartment, 2, 1, "Abandoned apartment building", "Hylätty kerrostalo"},
      {kindBigApartment3, 2, 1, "Apartment house", "Kerrostalo"},
      {kindApartmentPlot, 0, 0, "High density residential plot", "Kerrostalorakennusten tontti"},
      {kindOldTownBuilding7, 1, 1, "Old Jokva building", "Vanha Jokva rakennus"},
      {kindOldTownPlotConnected, 0, 0, "Old Jokva plot", "Vanha Jokva -tontti"},
      {kindMarinaWest, 2, 2, "Marina", "Pienvenesatama"},
      {kindWater, 0, 0, "Water", "Vettä"},
      {kindShore1357, 0, 0, "Coast", "Rantaa"},
      {kindRoadNES, 0, 0, "Road", "Tie"},
      {kindBridgeEW, 0, 0, "Bridge", "Silta"},
      {kindTwinTownLink, 0, 0, "To Vesterby", "Vesterbyen"},
      {kindFire, 0, 0, "Fire", "Tulipalo"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(g.landAreaX[c.kind], c.x);
    EXPECT_EQ(g.landAreaY[c.kind], c.y);
    // The expected names go through fromUtf8 because several literals hold non-ASCII letters as
    // UTF-8 bytes in the source.
    EXPECT_EQ(g.description[c.kind], QString::fromUtf8(c.english));
    EXPECT_EQ(g.descriptionFI[c.kind], QString::fromUtf8(c.finnish));
  }
}

TEST(KindCatalogue, ConstructionSitesShareOneName) {
  const GlobalValuesData &g = Filled();
  int sites = 0;
  for (int k = 0; k <= kKindBound; ++k) {
    if (!IsConstructionSite(k)) continue;
    ++sites;
    // Every code for which IsConstructionSite is true, anywhere in the range, must show this same
    // pair of names. The count checked afterwards (24) catches a predicate that matches too few or
    // too many codes.
    EXPECT_EQ(g.description[k], QStringLiteral("Construction site")) << k;
    EXPECT_EQ(g.descriptionFI[k], QString::fromUtf8("Rakennustyömaa")) << k;
  }
  EXPECT_EQ(sites, 24);
}

TEST(KindCatalogue, PicturesAreTheSharedAssets) {
  const GlobalValuesData &g = Filled();
  const struct {
    int kind;
    // Each case holds the asset accessor itself, which is called during the check rather than when
    // the table is built.
    Picture (*picture)();
  } cases[] = {
      {kindLand1, maa1},
      {kindLand4, maa1},
      {kindForest1, metsa3},
      {kindForest2, metsa5},
      {kindSchool, lampijarvi},
      {kindFireStation, Palolaitos},
      {kindApartment5, kerrostalo8},
      {kindBigApartment1, kerrostalo6},
      {kindBigApartment3, kerrostalo5},
      {kindRowHouseSite1, tyomaa3x2_1},
      {kindRowHouseSite2, tyomaa3x2_2},
      {kindBigApartmentSite1, tyomaa3x2k_2},
      {kindBigApartmentSite4, tyomaa3x2k_5},
      {kindOldTownSite4, tyomaa2x2_4},
      {kindOldTownSite1, tyomaa2x2_1},
      {kindShore024, vesi024},
      {kindShore1357, vesi1357},
      {kindRoadEW, tie1},
      {kindRoadESW, tie10},
      {kindRoadNES, tie11},
      {kindOldTownPlotConnected, varattu_kelt},
      {kindMarinaNorth, pienvenesatama3},
      {kindMarinaWest, pienvenesatama4},
      {kindFire, tuli1},
  };
  for (const auto &c : cases) {
    // The non-null check comes first because if both the entry and the accessor gave null, the
    // equality below would pass on its own.
    EXPECT_NE(g.kuva[c.kind], nullptr) << c.kind;
    // The stored value must equal what the accessor returns, so the entry holds the shared asset
    // rather than a picture of its own.
    EXPECT_EQ(g.kuva[c.kind], c.picture()) << c.kind;
  }
}

TEST(KindCatalogue, FireFrames) {
  const GlobalValuesData &g = Filled();
  // The fire animation occupies xpics elements 1 through 4 (tuli1 to tuli4), with elements 0 and 5
  // left null. The fire kind's offset is fixed at 0 across and 100 down.
  EXPECT_EQ(g.xpics[0], nullptr);
  EXPECT_EQ(g.xpics[5], nullptr);
  EXPECT_EQ(g.xpics[1], tuli1());
  EXPECT_EQ(g.xpics[2], tuli2());
  EXPECT_EQ(g.xpics[3], tuli3());
  EXPECT_EQ(g.xpics[4], tuli4());
  EXPECT_EQ(g.xmove[kindFire], 0);
  EXPECT_EQ(g.ymove[kindFire], 100);
}

TEST(KindCatalogue, LongTextsAndAddresses) {
  const GlobalValuesData &g = Filled();
  // English, Finnish, address.
  const struct {
    int kind;
    bool english, finnish, web;
  } cases[] = {
      {kindTownHall, false, false, true},     {kindWaterTower, false, true, false},
      {kindOldTownHall, true, true, true},    {kindChurch, true, true, false},
      {kindLookoutTower, true, true, false},  {kindMaritimeMuseum, true, true, true},
      {kindYouthCentre, false, false, false}, {kindLighthouse, false, true, false},
      {kindArtMuseum, true, true, false},     {kindContainerTerminal, false, false, true},
      {kindLibrary, false, false, true},      {kindSwimmingHall, false, true, true},
      {kindPaperMill, false, false, false},   {kindOldTownBuilding4, false, false, true},
      {kindTwinTownLink, false, false, true}, {kindHouse1, false, false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.kind);
    // The three booleans say whether the English long text, the Finnish long text and the web
    // address are each expected to be non-empty.
    EXPECT_EQ(!g.longInfo[c.kind].isEmpty(), c.english);
    EXPECT_EQ(!g.longInfoFI[c.kind].isEmpty(), c.finnish);
    EXPECT_EQ(!g.wwwlinkki[c.kind].isEmpty(), c.web);
  }
  for (int k = 0; k <= kKindBound; ++k) {
    // One paragraph each, and addresses without a scheme.
    EXPECT_FALSE(g.longInfo[k].contains(QChar(13)) || g.longInfo[k].contains(QChar(10))) << k;
    EXPECT_FALSE(g.longInfoFI[k].contains(QChar(13)) || g.longInfoFI[k].contains(QChar(10))) << k;
    EXPECT_FALSE(g.wwwlinkki[k].contains(QStringLiteral("://"))) << k;
  }
  // These pairs of kinds share one address, compared as exact strings.
  EXPECT_EQ(g.wwwlinkki[kindContainerTerminal], g.wwwlinkki[kindGrainTerminal]);
  EXPECT_EQ(g.wwwlinkki[kindOldTownBuilding1], g.wwwlinkki[kindOldTownBuilding7]);
  for (int k : {kindOldTownPlot, kindHousePlot, kindApartmentPlot}) {
    // The three unconnected plot kinds carry the road-connection notice as their long text, in
    // both languages.
    EXPECT_EQ(g.longInfo[k], QStringLiteral("No road connection")) << k;
    EXPECT_EQ(g.longInfoFI[k], QString::fromUtf8("Ei tieyhteyttä")) << k;
  }
}

TEST(KindCatalogue, RefillingWritesTheSameValues) {
  auto g = std::make_unique<GlobalValuesData>();
  FillKindCatalogue(*g);
  // A second fill into an already filled object must leave exactly what a single fill gives. This
  // is compared array by array against the shared catalogue.
  FillKindCatalogue(*g); // the start-up of a second start window
  const GlobalValuesData &f = Filled();
  EXPECT_EQ(g->kuva, f.kuva);
  EXPECT_EQ(g->xmove, f.xmove);
  EXPECT_EQ(g->ymove, f.ymove);
  EXPECT_EQ(g->cost, f.cost);
  EXPECT_EQ(g->description, f.description);
  EXPECT_EQ(g->xpics, f.xpics);
}

// The offset pass at chosen picture heights: the entries as filled, then the
// pictures replaced by blank ones of the given height.
class DrawOffsets : public ::testing::Test {
protected:
  void SetUp() override { Fresh(); }
  // Fresh replaces the whole object, so each case restarts from the filled entries with no picture
  // or offset left over from the previous case.
  void Fresh() {
    g_ = std::make_unique<GlobalValuesData>();
    // FillKindEntries is used here, not FillKindCatalogue. The second test adds the fire frames
    // itself with FillFireFrames.
    FillKindEntries(*g_);
  }
  // Replaces a kind's picture with a blank one, 52 pixels wide and the given number of pixels
  // high; this height is the only input the cases vary.
  void Height(int kind, int height) { g_->kuva[kind] = NewPicture(52, height); }
  std::unique_ptr<GlobalValuesData> g_;
};

// In these cases ymove is the height above a footprint threshold, and 0 at or below it. The
// thresholds are 26 for one-by-one (40 gives 14), 52 for two-by-two (100 gives 48), 65 for
// three-by-two (70 gives 5), 78 for three-by-three (90 gives 12) and 104 for four-by-four (105
// gives 1). xmove follows the footprint alone: 0, 26, 26, 52 and 78.
TEST_F(DrawOffsets, ByFootprintAndHeight) {
  const struct {
    // kindForest1 starts with ymove 46 from the filled entries. Heights 20 and 26 leave that
    // value, while 80 replaces it with 80 minus 26, which is 54. The two-by-one kinds keep their
    // filled offsets whatever the height.
    int kind, height, xmove, ymove;
  } cases[] = {
      {kindLand1, 26, 0, 0},         // 1 x 1 no taller than a tile
      {kindLand2, 40, 0, 14},        // 1 x 1 taller
      {kindForest1, 20, 0, 46},      // the explicit offset stays
      {kindForest1, 26, 0, 46},      //
      {kindForest1, 80, 0, 54},      // ... or is replaced
      {kindBridgeNS, 30, 0, 4},      //
      {kindBridgeEW, 26, 0, 4},      //
      {kindBridgeEW, 40, 0, 14},     //
      {kindSchool, 104, 78, 0},      // 4 x 4 exactly its height
      {kindSchool, 105, 78, 1},      //
      {kindTownHall, 10, 78, 0},     // xmove whatever the height
      {kindHouse1, 52, 26, 0},       // 2 x 2
      {kindHouse1, 100, 26, 48},     //
      {kindRowHouse1, 65, 26, 0},    // 3 x 2: xmove as 2 x 2
      {kindRowHouse1, 70, 26, 5},    //
      {kindPark, 78, 52, 0},         // 3 x 3
      {kindPark, 90, 52, 12},        //
      {kindOldTownHall, 300, 0, 73}, // two-by-one footprints are left alone
      {kindLighthouse, 10, 0, 79},   //
      {kindBuildingPart, 27, 0, 1},  // the last kind the pass visits
  };
  for (const auto &c : cases) {
    // Fresh runs for every case, because the pass writes offsets into g_ and Height changes a
    // picture, so one case would otherwise feed the next.
    Fresh();
    Height(c.kind, c.height);
    DrawOffsetPass(*g_);
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " height " << c.height);
    EXPECT_EQ(g_->xmove[c.kind], c.xmove);
    EXPECT_EQ(g_->ymove[c.kind], c.ymove);
  }
}

// A kind whose picture is null keeps its filled offsets: Forest1 stays at 46 and School at 0. Code
// 260 is skipped even with a 200-high picture, so its ymove stays 0.
TEST_F(DrawOffsets, SkipsKindsWithoutPictureAndAbove200) {
  g_->kuva[kindForest1] = nullptr; // a picture the resource data did not give
  g_->kuva[kindSchool] = nullptr;
  g_->kuva[260] = NewPicture(52, 200);
  DrawOffsetPass(*g_);
  EXPECT_EQ(g_->ymove[kindForest1], 46);
  EXPECT_EQ(g_->xmove[kindSchool], 0);
  EXPECT_EQ(g_->ymove[260], 0);

  // The fire kind keeps its fixed offset whatever its picture.
  FillFireFrames(*g_);
  // After FillFireFrames, even a 300-high fire picture leaves the fire kind at 0 across and 100
  // down.
  g_->kuva[kindFire] = NewPicture(52, 300);
  DrawOffsetPass(*g_);
  EXPECT_EQ(g_->xmove[kindFire], 0);
  EXPECT_EQ(g_->ymove[kindFire], 100);
}

TEST(TileKindClasses, Ranges) {
  const struct {
    bool (*test)(int);
    int low, high;
  } cases[] = {
      {IsOpenLand, 1, 7},         {IsSpecialBuilding, 20, 29},
      {IsSmallHouse, 50, 52},     {IsBlowUpPenaltyKind, 31, 79},
      {IsShapedWater, 100, 145},  {IsRoad, 150, 160},
      {IsRoadOrBridge, 150, 162}, {IsTileKind, 0, 300},
  };
  for (const auto &c : cases) {
    // Each predicate is probed only at its edges: false one below low, true at low and at high,
    // and false one above high. Interior codes are not checked.
    EXPECT_FALSE(c.test(c.low - 1)) << c.low;
    EXPECT_TRUE(c.test(c.low)) << c.low;
    EXPECT_TRUE(c.test(c.high)) << c.high;
    EXPECT_FALSE(c.test(c.high + 1)) << c.high;
  }
  // IsEmptiable and IsDestructible are checked at chosen codes on either side of their edges
  // rather than over a single range. For example, 0 and 250 are outside destructible while 1 and
  // 200 are inside.
  for (int k : {5, 99, 150, 200})
    EXPECT_TRUE(IsEmptiable(k)) << k;
  for (int k : {4, 100, 149, 201})
    EXPECT_FALSE(IsEmptiable(k)) << k;
  for (int k : {1, 99, 150, 200})
    EXPECT_TRUE(IsDestructible(k)) << k;
  for (int k : {0, 100, 145, 149, 201, 250})
    EXPECT_FALSE(IsDestructible(k)) << k;
  for (int k : {55, 67, 70, 77, 167, 173})
    EXPECT_TRUE(IsAbandonmentCandidate(k)) << k;
  for (int k : {54, 68, 69, 78, 166, 174})
    EXPECT_FALSE(IsAbandonmentCandidate(k)) << k;
  // IsShoreLand holds on the codes just outside the shaped-water range 100 to 145, and not on that
  // range's own ends.
  EXPECT_TRUE(IsShoreLand(99) && IsShoreLand(146) && !IsShoreLand(100) && !IsShoreLand(145));
}

} // namespace
