#pragma once
#include "state/CityProperties.h"

// Whole-city steps shared by the rules and the saved-city readers. A
// CityPropertiesData is about a megabyte: keep scratch copies on the heap
// (std::make_unique), never on the stack.

// Puts a city read from a saved file in place: the four tile arrays on tiles
// 1..62500 and the four saved counters (cash, specialsAvailable, tyytyvaisyys,
// tyytyvaisyysExtra). The population, the landmark flags and elements 0 and
// 62501 of the tile arrays are not in the file and keep their values.
void AdoptSavedCity(const CityPropertiesData &loaded, CityPropertiesData &city = CityProperties);

// Clears the links, phases and residents of tiles 1..62500 and keeps every tile
// kind: the tile part of a new game.
void ClearTileStates(CityPropertiesData &city = CityProperties);
