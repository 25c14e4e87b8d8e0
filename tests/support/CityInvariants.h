#pragma once
#include "state/CityProperties.h"
#include <string>

// What every city must be, whatever was done to it: the properties that the
// rules keep and that the saved-city reader demands. Usable from any test;
// the long random games run it after every step.
//
//   - every tile's kind is a catalogue code, 0..300;
//   - every secondary tile (kind 200) links to an anchor on the map, a tile
//     that is no secondary tile and has no link of its own, whose footprint
//     covers it; a tile that is no secondary tile has no link;
//   - every tile of an anchor's footprint is a secondary tile linked to it,
//     and no footprint crosses the map's east edge or its last row;
//   - phases and residents lie within the ranges the saved-city reader takes;
//     a burning tile has a phase that the fire frames have;
//   - the landmark flags say exactly which landmarks stand on the map;
//   - the counters lie within the reader's ranges, and the city turns into
//     the saved-city text and back into itself.
namespace CityInvariants {

// The first property the city breaks, with the tile index and the values
// involved; empty when every property holds. Reads the kind catalogue from
// GlobalValues, which must be filled.
std::string FirstViolation(const CityPropertiesData &city = CityProperties);

// As FirstViolation, without the saved-city round trip (the slowest check):
// for runs that make it only now and then.
std::string FirstTileViolation(const CityPropertiesData &city = CityProperties);

} // namespace CityInvariants
