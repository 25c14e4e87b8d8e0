#include "simulation/CityRules.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/Messages.h"
#include "state/TileKinds.h"
#include <QColor>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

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

} // namespace

void CityRules::CountAll() {
  CityPropertiesData &city = CityProperties;
  GlobalValuesData &g = GlobalValues;
  Random &arpa = *g.arpa;

  // Start.
  city.population = 0;
  screen_.StopFireTimer();
  g.ezones = g.firestations = g.hospitals = g.policestations = 0;
  g.lisavero = 0.0;
  g.fires = 0;
  int paperMills = 0;
  ++doneThings;
  g.prevTyytyvaisyys = city.tyytyvaisyys;
  city.tyytyvaisyys = 50;
  city.specialsMade.fill(false);

  // The walk. Every step reads the kind afresh: what a step or the operation it
  // called made of the tile is what the next step sees.
  for (int t = 1; t <= kTileCount; ++t) {
    city.population += city.residents[t];

    // Accidents, at the rate the services of the previous census allow.
    if (city.residents[t] > 0) {
      bool accident = false;
      if (g.prevH == 0)
        accident = arpa.InRange(1, 2000) == 1123;
      else if (g.prevP == 0)
        accident = arpa.InRange(1, 3000) == 2123;
      if (accident) {
        city.residents[t] -= 1;
        AddClamped(city.tyytyvaisyysExtra, -2);
        if (city.residents[t] < 1) Abandon(t);
        screen_.SendMessage(msgSafetyWarning);
      }
    }

    // What the kind adds to the tax rate and the contentment, or does.
    switch (city.id[t]) {
    case kindContainerTerminal:
      g.lisavero += 0.004;
      break;
    case kindPaperTerminal:
      g.lisavero += 0.005;
      break;
    case kindGrainTerminal:
      g.lisavero += 0.006;
      break;
    case kindPaperMill:
      g.lisavero += 0.003;
      ++paperMills;
      break;
    case kindNuclearPlant:
      g.lisavero += 0.009;
      break;
    case kindSchool:
      city.tyytyvaisyys += 3;
      g.lisavero -= 0.001;
      break;
    case kindIceHockeyArena:
      city.tyytyvaisyys += 5;
      break;
    case kindHospital:
      city.tyytyvaisyys += 4;
      g.lisavero -= 0.003;
      ++g.hospitals;
      break;
    case kindFireStation:
      ++g.firestations;
      city.tyytyvaisyys += 3;
      g.lisavero -= 0.003;
      break;
    case kindSoccerField:
      city.tyytyvaisyys += 3;
      break;
    case kindLibrary:
      city.tyytyvaisyys += 7;
      g.lisavero -= 0.002;
      break;
    case kindSwimmingHall:
      city.tyytyvaisyys += 6;
      g.lisavero -= 0.002;
      break;
    case kindPoliceStation:
      city.tyytyvaisyys += 4;
      ++g.policestations;
      g.lisavero -= 0.003;
      break;
    case kindOutdoorPool:
      city.tyytyvaisyys += 3;
      g.lisavero -= 0.001;
      break;
    case kindHousePlotConnected:
      CheckRoadConnection(t);
      CheckFreeZones(t);
      break;
    case kindApartmentPlotConnected:
      CheckRoadConnection(t);
      CheckFreeZones2(t);
      break;
    case kindBridgeNS:
    case kindBridgeEW:
      g.lisavero += 0.0001;
      break;
    case kindOldTownPlot:
      ++g.ezones;
      CheckRoadConnection(t);
      break;
    case kindOldTownPlotConnected:
      CheckFreeZones3(t);
      CheckRoadConnection(t);
      break;
    case kindPark:
    case kindMarinaEast:
    case kindMarinaSouth:
    case kindMarinaNorth:
    case kindMarinaWest:
      city.tyytyvaisyys += 2;
      break;
    case kindHousePlot:
    case kindApartmentPlot:
      ++g.ezones;
      CheckRoadConnection(t);
      break;
    case kindFire:
      ++g.fires;
      break;
    default:
      break;
    }

    // Landmarks standing.
    if (IsSpecialBuilding(city.id[t])) city.specialsMade[city.id[t] - kindTownHall] = true;

    // Parking pays, also a lot that a plot has just become.
    if (city.id[t] >= kindParkingLot1 && city.id[t] <= kindParkingLot5) g.lisavero += 0.0001;

    // Abandonment, by the contentment from before this census.
    const int p = g.prevTyytyvaisyys;
    if (IsAbandonableHouse(city.id[t]) && p < 30 && arpa.InRange(0, p) == 1) Abandon(t);
    if (IsAbandonableApartment(city.id[t]) && p < 20 && arpa.InRange(0, p) == 1) Abandon(t);
    if (IsAbandonableOldTown(city.id[t]) && p < 25 && arpa.InRange(0, p) == 1) Abandon(t);

    // Forests spread while no paper mill stood at the previous census.
    if (!g.papermill && city.id[t] >= kindForest1 && city.id[t] <= kindForest3 &&
        arpa.InRange(1, 50) == 25) {
      const int d = arpa.InRange(1, 4);
      if (t - 251 >= 1 && t + 251 <= kTileCount) {
        const int target = d == 1 ? t - kMapSize : d == 2 ? t - 1 : d == 3 ? t + kMapSize : t + 1;
        if (IsOpenLand(city.id[target])) {
          MakeTree(target);
          AddClamped(city.tyytyvaisyysExtra, -1); // takes back the planting's point
        }
      }
    }

    // The tile's own clock.
    if (city.phase[t] > 0) UpdateObjects(t);
  }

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

  g.papermill = paperMills > 0;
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
                             c < kUnhappyReadout ? QColor(255, 0, 0) : QColor(0, 0, 155));
}
