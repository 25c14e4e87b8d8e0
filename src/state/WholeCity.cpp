/*
 * Moves a loaded city into the live one and resets per-tile state for a new game. Both functions
 * work only on tile indices 1..kTileCount and leave element 0 and any trailing element untouched.
 */
#include "state/WholeCity.h"
#include <algorithm>

void AdoptSavedCity(const CityPropertiesData &loaded, CityPropertiesData &city) {
  const auto copyTiles = [](const auto &from, auto &to) {
    // Copies kTileCount elements starting at index 1 of both arrays, so both must hold at least
    // kTileCount + 1 elements.
    std::copy(from.begin() + 1, from.begin() + 1 + kTileCount, to.begin() + 1);
  };
  copyTiles(loaded.id, city.id);
  copyTiles(loaded.linkedTo, city.linkedTo);
  copyTiles(loaded.phase, city.phase);
  copyTiles(loaded.residents, city.residents);
  city.cash = loaded.cash;
  city.specialsAvailable = loaded.specialsAvailable;
  city.tyytyvaisyys = loaded.tyytyvaisyys;
  city.tyytyvaisyysExtra = loaded.tyytyvaisyysExtra;
}

void ClearTileStates(CityPropertiesData &city) {
  for (int t = 1; t <= kTileCount; ++t) {
    city.linkedTo[t] = 0;
    city.phase[t] = 0;
    city.residents[t] = 0;
  }
}
