/*
 * Checks the shared city and global state structures. A new CityPropertiesData and
 * GlobalValuesData must have their expected array sizes with every element value-initialised.
 * AdoptSavedCity must copy only the tile elements and the saved counters, and ClearTileStates must
 * zero per-tile state while keeping kinds and counters. MarkedCity fills a city with distinct
 * values everywhere, so copied and untouched elements can be told apart.
 */
#include "state/GlobalValues.h"
#include "state/WholeCity.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

template <typename Array> bool AllNeutral(const Array &a) {
  using T = typename Array::value_type;
  // True when every element equals T{}: zero for numbers, false for flags, null for pictures and
  // an empty string for texts.
  return std::all_of(a.begin(), a.end(), [](const T &v) { return v == T{}; });
}

// A fresh module is laid out and initialised exactly as the program's own.
TEST(SharedState, StartsNeutral) {
  auto city = std::make_unique<CityPropertiesData>();
  EXPECT_EQ(city->id.size(), 62502u);
  EXPECT_EQ(city->specialsMade.size(), 11u);
  EXPECT_TRUE(AllNeutral(city->id) && AllNeutral(city->linkedTo) && AllNeutral(city->phase) &&
              AllNeutral(city->residents) && AllNeutral(city->specialsMade));
  EXPECT_EQ(city->cash, 0);
  EXPECT_EQ(city->population, 0);
  EXPECT_EQ(city->tyytyvaisyys, 0);
  EXPECT_EQ(city->tyytyvaisyysExtra, 0);
  EXPECT_EQ(city->specialsAvailable, 0);

  auto g = std::make_unique<GlobalValuesData>();
  EXPECT_EQ(g->kuva.size(), 301u);
  EXPECT_EQ(g->messages.size(), 51u);
  EXPECT_EQ(g->basicx.size(), 1025u);
  EXPECT_EQ(g->floodArea.size(), 62501u);
  EXPECT_EQ(g->xpics.size(), 6u);
  EXPECT_EQ(g->gridp.size(), 6u);
  EXPECT_EQ(g->arpa, nullptr);
  EXPECT_TRUE(AllNeutral(g->kuva) && AllNeutral(g->xpics) && AllNeutral(g->gridp));
  EXPECT_TRUE(AllNeutral(g->description) && AllNeutral(g->descriptionFI) &&
              AllNeutral(g->longInfo) && AllNeutral(g->longInfoFI) && AllNeutral(g->wwwlinkki));
  EXPECT_TRUE(AllNeutral(g->landAreaX) && AllNeutral(g->landAreaY) && AllNeutral(g->cost) &&
              AllNeutral(g->xmove) && AllNeutral(g->ymove));
  EXPECT_TRUE(AllNeutral(g->messages) && AllNeutral(g->messagesFI));
  EXPECT_TRUE(AllNeutral(g->basicx) && AllNeutral(g->basicy) && AllNeutral(g->theprior) &&
              AllNeutral(g->phasex));
  EXPECT_TRUE(AllNeutral(g->floodArea) && AllNeutral(g->floodArea2));
  EXPECT_TRUE(g->gameLanguage.isEmpty() && g->defaultName.isEmpty() && g->cheatcode.isEmpty());
  EXPECT_FALSE(g->gameSounds || g->gameMusic || g->shufflemusic || g->gameDisasters ||
               g->gridOption || g->disastermove || g->papermill || g->musicplaying ||
               g->simpleView);
  EXPECT_EQ(g->lisavero, 0.0);
  for (int v : {g->thespeed, g->ezones, g->firestations, g->hospitals, g->policestations, g->fires,
                g->prevTyytyvaisyys, g->prevH, g->prevP, g->prevFrst, g->floodtime, g->groundz,
                g->newsPic, g->doneNothing, g->px, g->py})
    EXPECT_EQ(v, 0);
}

// A city as a saved file would give it, with values on every element.
std::unique_ptr<CityPropertiesData> MarkedCity(int mark) {
  auto city = std::make_unique<CityPropertiesData>();
  for (int t = 0; t <= kTileArrayBound; ++t) {
    // id cycles through mark plus 0 to 299 by tile index, and linkedTo differs on every tile, so a
    // copy shifted by one element would fail.
    city->id[t] = mark + t % 300;
    city->linkedTo[t] = mark + t;
    city->phase[t] = mark + 1;
    city->residents[t] = mark + 2;
  }
  // Every flag is true for an odd mark and false for an even one.
  city->specialsMade.fill(mark % 2 == 1);
  city->cash = mark + 10;
  city->population = mark + 11;
  city->tyytyvaisyys = mark + 12;
  city->tyytyvaisyysExtra = -(mark + 13);
  city->specialsAvailable = mark + 14;
  return city;
}

TEST(WholeCity, AdoptSavedCityTakesTheFileContentOnly) {
  auto city = std::make_unique<CityPropertiesData>();
  city->population = 777;
  city->specialsMade[3] = true;
  const auto loaded = MarkedCity(5);
  // With mark 5, the loaded city has cash 15, satisfaction 17, extra -18, specials available 19
  // and population 16, and all flags true. Only the first four are copied. The preset population
  // 777 and flag [3] remain, and flag [4] stays false.
  AdoptSavedCity(*loaded, *city);

  for (int t : {1, 2, 250, 251, 31250, 62499, 62500}) {
    EXPECT_EQ(city->id[t], loaded->id[t]) << t;
    EXPECT_EQ(city->linkedTo[t], loaded->linkedTo[t]) << t;
    EXPECT_EQ(city->phase[t], loaded->phase[t]) << t;
    EXPECT_EQ(city->residents[t], loaded->residents[t]) << t;
  }
  // Compares every id from the second element to the second-last in one pass.
  EXPECT_TRUE(std::equal(city->id.begin() + 1, city->id.end() - 1, loaded->id.begin() + 1));
  // The elements that name no tile stay 0.
  for (int t : {0, kTileArrayBound}) {
    // The first and last elements stay 0 even though the loaded city has values there.
    EXPECT_EQ(city->id[t], 0);
    EXPECT_EQ(city->linkedTo[t], 0);
    EXPECT_EQ(city->phase[t], 0);
    EXPECT_EQ(city->residents[t], 0);
  }
  EXPECT_EQ(city->cash, 15);
  EXPECT_EQ(city->tyytyvaisyys, 17);
  EXPECT_EQ(city->tyytyvaisyysExtra, -18);
  EXPECT_EQ(city->specialsAvailable, 19);
  // Not in the file: they come back with the next census.
  EXPECT_EQ(city->population, 777);
  EXPECT_TRUE(city->specialsMade[3]);
  EXPECT_FALSE(city->specialsMade[4]);
}

TEST(WholeCity, ClearTileStatesKeepsKindsAndCounters) {
  auto city = MarkedCity(8);
  const auto before = MarkedCity(8);
  // linkedTo, phase and residents are zeroed for tiles 1 through kTileCount. The ids, the first
  // and last elements, cash and specialsMade must match an untouched city built with the same
  // mark.
  ClearTileStates(*city);
  for (int t = 1; t <= kTileCount; ++t) {
    ASSERT_EQ(city->linkedTo[t], 0) << t;
    ASSERT_EQ(city->phase[t], 0) << t;
    ASSERT_EQ(city->residents[t], 0) << t;
  }
  EXPECT_EQ(city->id, before->id);
  for (int t : {0, kTileArrayBound}) {
    EXPECT_EQ(city->linkedTo[t], before->linkedTo[t]);
    EXPECT_EQ(city->phase[t], before->phase[t]);
  }
  EXPECT_EQ(city->cash, before->cash);
  EXPECT_EQ(city->specialsMade, before->specialsMade);
}

} // namespace
