#pragma once
#include "assets/Assets.h"
#include "platform/Random.h"
#include "simulation/CityRules.h"
#include "state/Catalogue.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/TileKinds.h"
#include "support/FakeSound.h"
#include "support/RecordingScreen.h"
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// The global values of a new game: the kind catalogue and message table
// filled, the language English and a generator seeded with `seed`.
inline void ResetGlobalValues(std::uint32_t seed) {
  // The catalogue loads pictures: fill it once and copy it in afterwards.
  static const GlobalValuesData *filled = [] {
    auto *g = new GlobalValuesData();
    FillKindCatalogue(*g);
    FillMessageTable(*g);
    return g;
  }();
  GlobalValues = *filled;
  GlobalValues.gameLanguage = "English";
  GlobalValues.arpa = std::make_shared<Random>(seed);
}

// A blank city for the rules' tests: every tile open land (kind 1), no links,
// phases or residents, the counters of a new game (cash 1500, contentment 50,
// one landmark available), the kind catalogue and message table filled, the
// language English, a seeded generator whose draws the test may script, and
// the fake sound backend counting plays.
inline void ResetCity(std::uint32_t seed = 12345) {
  ResetGlobalValues(seed);
  GlobalValues.gameSounds = true;
  GlobalValues.thespeed = 5000;

  CityProperties = CityPropertiesData{};
  for (int t = 1; t <= kTileCount; ++t)
    CityProperties.id[t] = kindLand1;
  CityProperties.cash = 1500;
  CityProperties.tyytyvaisyys = 50;
  CityProperties.specialsAvailable = 1;
}

// A building of kind k anchored at tile a, as placement writes it.
inline void PutBuilding(int a, int k) {
  CityProperties.id[a] = k;
  CityProperties.linkedTo[a] = 0;
  for (int dy = 0; dy <= GlobalValues.landAreaY[k]; ++dy)
    for (int dx = 0; dx <= GlobalValues.landAreaX[k]; ++dx) {
      if (dx == 0 && dy == 0) continue;
      CityProperties.id[a + dx + kMapSize * dy] = kindBuildingPart;
      CityProperties.linkedTo[a + dx + kMapSize * dy] = a;
    }
}

// The usual test fixture: a blank city, a recording game window and the rules.
class CityTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Sounds loaded earlier without the fake keep their real backend: load
    // them afresh while the fake is installed.
    for (const SoundRef &sound : GameSounds())
      if (sound && !dynamic_cast<FakeSoundBackend *>(&sound->backend())) {
        ReleaseAssets();
        break;
      }
    for (const SoundRef &sound : GameSounds())
      if (sound) playsBefore_[sound.get()] = FakeOf(sound).plays;
    ResetCity();
  }

  // The shared generator, for scripting draws: arpa().Script({1, 4}).
  Random &arpa() { return *GlobalValues.arpa; }
  // How often the sound has played since the test began: Plays(trash2()).
  int Plays(const SoundRef &sound) {
    if (!sound) return 0;
    auto before = playsBefore_.find(sound.get());
    return FakeOf(sound).plays - (before == playsBefore_.end() ? 0 : before->second);
  }
  // The nine sounds of the game.
  static std::array<SoundRef, 9> GameSounds() {
    return {firesound(), lintu_x1(), lintu_x2(), puf(),        swoof1(),
            trash2(),    tum1(),     fanfaari(), onnettomuus()};
  }

  RecordingScreen screen;
  CityRules rules{screen};

private:
  FakeSoundScope sounds_; // installed before SetUp runs
  std::map<const Sound *, int> playsBefore_;
};
