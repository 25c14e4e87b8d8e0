#include "simulation/CityRules.h"
#include "state/CityProperties.h"
#include "state/Colours.h"
#include "state/GlobalValues.h"
#include "state/Messages.h"
#include "state/TileKinds.h"
#include <QColor>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// The landmark unlocks: landmark n becomes available once the population
// passes kUnlockAbove[n - 2].
constexpr std::array<int, 8> kUnlockAbove = {500, 1000, 2500, 5000, 7500, 10000, 15000, 20000};

// Below this contentment the read-out turns red.
constexpr int kUnhappyReadout = 30;
// Censuses without a placement before the idle penalty.
constexpr int kIdleCensuses = 20;

// Adds without leaving the range of an Integer; a counter pinned at its end
// stays there instead of wrapping round.
void AddClamped(int &value, double amount) {
  const double sum = static_cast<double>(value) + amount;
  value =
      static_cast<int>(std::clamp(sum, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// What a kind does for the census as the walk reaches it: its share of the
// extra tax rate, its contentment points, the count it adds to, and whether it
// is a plot whose road and growth are checked.
enum Count : std::uint8_t {
  kNoCount,
  kHospitals,
  kFireStations,
  kPoliceStations,
  kFires,
  kUnconnectedPlots,
  kPaperMills,
  kCounts
};

struct KindEffect {
  double tax = 0.0;
  int contentment = 0;
  Count count = kNoCount;
  bool plot = false;
};

constexpr std::array<KindEffect, kKindBound + 1> MakeKindEffects() {
  std::array<KindEffect, kKindBound + 1> e{};
  e[kindContainerTerminal] = {0.004, 0};
  e[kindPaperTerminal] = {0.005, 0};
  e[kindGrainTerminal] = {0.006, 0};
  e[kindPaperMill] = {0.003, 0, kPaperMills};
  e[kindNuclearPlant] = {0.009, 0};
  e[kindSchool] = {-0.001, 3};
  e[kindIceHockeyArena] = {0.0, 5};
  e[kindHospital] = {-0.003, 4, kHospitals};
  e[kindFireStation] = {-0.003, 3, kFireStations};
  e[kindSoccerField] = {0.0, 3};
  e[kindLibrary] = {-0.002, 7};
  e[kindSwimmingHall] = {-0.002, 6};
  e[kindPoliceStation] = {-0.003, 4, kPoliceStations};
  e[kindOutdoorPool] = {-0.001, 3};
  e[kindHousePlotConnected] = {0.0, 0, kNoCount, true};
  e[kindApartmentPlotConnected] = {0.0, 0, kNoCount, true};
  e[kindBridgeNS] = {0.0001, 0};
  e[kindBridgeEW] = {0.0001, 0};
  e[kindOldTownPlot] = {0.0, 0, kUnconnectedPlots, true};
  e[kindOldTownPlotConnected] = {0.0, 0, kNoCount, true};
  e[kindPark] = {0.0, 2};
  e[kindMarinaEast] = e[kindMarinaSouth] = e[kindMarinaNorth] = e[kindMarinaWest] = {0.0, 2};
  e[kindHousePlot] = {0.0, 0, kUnconnectedPlots, true};
  e[kindApartmentPlot] = {0.0, 0, kUnconnectedPlots, true};
  e[kindFire] = {0.0, 0, kFires};
  return e;
}
constexpr std::array<KindEffect, kKindBound + 1> kKindEffects = MakeKindEffects();

// The later steps of the walk a kind takes part in, for one census: the
// landmark flag, parking, an abandonment draw (only while the contentment
// before the census is low enough for its class) and forest spread (only
// while no paper mill stood at the previous census).
enum Later : std::uint8_t { kLandmark = 1, kParking = 2, kAbandonDraw = 4, kForest = 8 };

std::array<std::uint8_t, kKindBound + 1> LaterSteps(int p, bool paperMill) {
  std::array<std::uint8_t, kKindBound + 1> later{};
  for (int k = 0; k <= kKindBound; ++k) {
    if (IsSpecialBuilding(k)) later[k] |= kLandmark;
    if (k >= kindParkingLot1 && k <= kindParkingLot5) later[k] |= kParking;
    if ((IsAbandonableHouse(k) && p < 30) || (IsAbandonableApartment(k) && p < 20) ||
        (IsAbandonableOldTown(k) && p < 25))
      later[k] |= kAbandonDraw;
    if (!paperMill && k >= kindForest1 && k <= kindForest3) later[k] |= kForest;
  }
  return later;
}

// The kind as the tables index it; a code outside 0..300 (which no rule
// writes) counts as kind 0, which does nothing in the census.
int KnownKind(int k) {
  return static_cast<unsigned>(k) <= static_cast<unsigned>(kKindBound) ? k : 0;
}

} // namespace

void CityRules::CountAll() {
  CityPropertiesData &city = CityProperties;
  GlobalValuesData &g = GlobalValues;
  Random &arpa = *g.arpa;

  // Start.
  screen_.StopFireTimer();
  ++doneThings;
  g.prevTyytyvaisyys = city.tyytyvaisyys;
  city.specialsMade.fill(false);
  const int p = g.prevTyytyvaisyys;
  const auto later = LaterSteps(p, g.papermill);
  // Accidents are drawn 1 in 2000 without a hospital at the previous census,
  // 1 in 3000 with one but without a police station, else not at all.
  const int accidentRange = g.prevH == 0 ? 2000 : g.prevP == 0 ? 3000 : 0;
  const int accidentDraw = g.prevH == 0 ? 1123 : 2123;

  // The running values of the walk. The rules it calls read them (growth the
  // running contentment, fire the running count of fires), so they are handed
  // over before every call and taken back after it.
  long long population = 0;
  double tax = 0.0;
  int running = 50;
  std::array<int, kCounts> counts{};
  const auto share = [&] {
    city.population = static_cast<int>(std::min<long long>(population, INT_MAX));
    g.lisavero = tax;
    city.tyytyvaisyys = running;
    g.hospitals = counts[kHospitals];
    g.firestations = counts[kFireStations];
    g.policestations = counts[kPoliceStations];
    g.fires = counts[kFires];
    g.ezones = counts[kUnconnectedPlots];
  };
  const auto takeBack = [&] {
    tax = g.lisavero;
    running = city.tyytyvaisyys;
    counts[kHospitals] = g.hospitals;
    counts[kFireStations] = g.firestations;
    counts[kPoliceStations] = g.policestations;
    counts[kFires] = g.fires;
    counts[kUnconnectedPlots] = g.ezones;
  };
  share();

  // The walk. Every step reads the kind afresh: what a step or the operation it
  // called made of the tile is what the next step sees.
  for (int t = 1; t <= kTileCount; ++t) {
    const int residents = city.residents[t];
    population += residents;

    if (accidentRange != 0 && residents > 0 && arpa.InRange(1, accidentRange) == accidentDraw) {
      share();
      city.residents[t] -= 1;
      AddClamped(city.tyytyvaisyysExtra, -2);
      if (city.residents[t] < 1) Abandon(t);
      screen_.SendMessage(msgSafetyWarning);
      takeBack();
    }

    // What the kind adds to the tax rate, the contentment and the counts.
    int k = KnownKind(city.id[t]);
    const KindEffect &effect = kKindEffects[k];
    tax += effect.tax;
    running += effect.contentment;
    ++counts[effect.count]; // kNoCount is a slot that nothing reads
    if (effect.plot) {
      share();
      switch (k) {
      case kindHousePlotConnected:
        CheckRoadConnection(t);
        CheckFreeZones(t);
        break;
      case kindApartmentPlotConnected:
        CheckRoadConnection(t);
        CheckFreeZones2(t);
        break;
      case kindOldTownPlotConnected: // grows first, then tests its road
        CheckFreeZones3(t);
        CheckRoadConnection(t);
        break;
      default: // the plots without a road
        CheckRoadConnection(t);
        break;
      }
      takeBack();
      k = KnownKind(city.id[t]);
    }

    if (later[k] != 0) {
      if (later[k] & kLandmark) city.specialsMade[k - kindTownHall] = true;
      // Parking pays, also a lot that a plot has just become.
      if (later[k] & kParking) tax += 0.0001;
      if ((later[k] & kAbandonDraw) && arpa.InRange(0, p) == 1) {
        share();
        Abandon(t);
        takeBack();
        k = KnownKind(city.id[t]);
      }
      if ((later[k] & kForest) && arpa.InRange(1, 50) == 25) {
        const int d = arpa.InRange(1, 4);
        if (t - 251 >= 1 && t + 251 <= kTileCount) {
          const int target = SpreadTarget(t, d);
          if (IsOpenLand(city.id[target])) {
            share();
            MakeTree(target);
            AddClamped(city.tyytyvaisyysExtra, -1); // takes back the planting's point
            takeBack();
          }
        }
      }
    }

    // The tile's own clock.
    if (city.phase[t] > 0) {
      share();
      UpdateObjects(t);
      takeBack();
    }
  }
  share();

  // After the walk: the flood clock.
  if (g.floodtime > 0) {
    ++g.floodtime;
    if (g.floodtime == 30) MakeFlood();
  }

  // Taxes.
  if (city.population > 0) {
    double rate = g.lisavero + 0.1 - city.population / 75000.0;
    if (rate < 0.002) rate = 0.002;
    AddClamped(city.cash, std::round(city.population * rate));
  }
  ShowPopulationAndCash();

  // At most one landmark per census.
  for (int n = 2; n <= 9; ++n) {
    if (city.population > kUnlockAbove[n - 2] && city.specialsAvailable < n) {
      NewSpecials(n);
      break;
    }
  }

  // Contentment: the running points, less one for every 20 inhabitants, plus
  // the modifier in tenths.
  const double contentment = (city.tyytyvaisyys - std::round(city.population / 20.0)) +
                             std::round(city.tyytyvaisyysExtra / 10.0);
  city.tyytyvaisyys = static_cast<int>(std::clamp(contentment, 0.0, 100.0));
  ShowContentment();

  g.papermill = counts[kPaperMills] > 0;
  g.prevFrst = g.firestations;
  g.prevH = g.hospitals;
  g.prevP = g.policestations;

  if (doneThings == kIdleCensuses) {
    doneThings = 0;
    AddClamped(city.tyytyvaisyysExtra, -3);
  }

  screen_.UpdateSprites();
}

void CityRules::ShowPopulationAndCash() {
  screen_.SetPopulationText(QString::number(CityProperties.population));
  screen_.SetCashText(QString::number(CityProperties.cash));
}

void CityRules::ShowContentment() {
  const int c = CityProperties.tyytyvaisyys;
  screen_.SetContentmentText(QString::number(c) + QLatin1Char('%'),
                             c < kUnhappyReadout ? QColor(255, 0, 0) : kJokvaBlue);
}
