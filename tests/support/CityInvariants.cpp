/*
 * Checks a city against the properties listed in the header and returns the first broken one as a
 * message, or an empty string when all hold. FirstTileViolation walks tiles 1..kTileCount once. It
 * skips plain tiles with a cheap test and sends the rest to SecondaryTileViolation or
 * AnchorViolation, then StateViolation. After the tiles it checks the landmark flags, then the
 * counters. FirstViolation adds RoundTripViolation, which encodes and decodes through SavedCity.
 * Every footprint is read from GlobalValues.landAreaX/Y, so the kind catalogue must be filled
 * first.
 */
#include "support/CityInvariants.h"
#include "simulation/SavedCity.h"
#include "state/GlobalValues.h"
#include "state/TileKinds.h"
#include <array>
#include <memory>
#include <sstream>

namespace CityInvariants {

namespace {

// "tile 1234 (column 233, row 4): what, kind 200 link 17 phase 0 residents 0"
std::string AtTile(const CityPropertiesData &city, int t, const std::string &what) {
  std::ostringstream out;
  out << "tile " << t << " (column " << TileColumn(t) << ", row " << TileRow(t) << "): " << what
      << "; kind " << city.id[t] << " link " << city.linkedTo[t] << " phase " << city.phase[t]
      << " residents " << city.residents[t];
  return out.str();
}

std::string Counter(const char *name, int value) {
  return std::string(name) + " is " + std::to_string(value) + ", outside the saved city's range";
}

bool InRange(int value, int low, int high) {
  return value >= low && value <= high;
}

// The footprint of the anchor at a: extra columns and rows by its kind.
int ExtraColumns(const CityPropertiesData &city, int a) {
  return GlobalValues.landAreaX[city.id[a]];
}
int ExtraRows(const CityPropertiesData &city, int a) {
  return GlobalValues.landAreaY[city.id[a]];
}

// A secondary tile must link to another tile that is neither a secondary tile nor linked itself,
// and must lie dx 0..landAreaX, dy 0..landAreaY from it. For example, an anchor a whose kind has
// landAreaX 1 and landAreaY 1 covers a, a+1, a+kMapSize and a+kMapSize+1; a part at a+2 has dx 2
// and fails.
std::string SecondaryTileViolation(const CityPropertiesData &city, int t) {
  const int a = city.linkedTo[t];
  if (!IsTile(a) || a == t) return AtTile(city, t, "secondary tile without an anchor on the map");
  if (city.id[a] == kindBuildingPart || city.linkedTo[a] != 0)
    return AtTile(city, t,
                  "secondary tile linked to tile " + std::to_string(a) + ", which is no anchor");
  // An anchor of a kind outside the catalogue gets its own report when the loop reaches it, and
  // the guard keeps the landArea lookups below in bounds.
  if (!IsTileKind(city.id[a])) return {}; // reported at the anchor
  const int dx = TileColumn(t) - TileColumn(a);
  const int dy = TileRow(t) - TileRow(a);
  if (dx < 0 || dy < 0 || dx > ExtraColumns(city, a) || dy > ExtraRows(city, a))
    return AtTile(city, t,
                  "secondary tile outside the footprint of its anchor " + std::to_string(a) +
                      " (kind " + std::to_string(city.id[a]) + ")");
  return {};
}

// Also reached by single-tile kinds that failed the quick test, so a stray link is reported before
// any footprint work.
std::string AnchorViolation(const CityPropertiesData &city, int a) {
  if (city.linkedTo[a] != 0) return AtTile(city, a, "a tile that is no secondary tile has a link");
  const int extraX = ExtraColumns(city, a);
  const int extraY = ExtraRows(city, a);
  if (extraX == 0 && extraY == 0) return {};
  // A column past the last would wrap into the next row, and a row past the last would index
  // beyond the map, so either is reported before the footprint is walked.
  if (TileColumn(a) + extraX >= kMapSize || TileRow(a) + extraY >= kMapSize)
    return AtTile(city, a, "footprint crosses the map's edge");
  for (int dy = 0; dy <= extraY; ++dy)
    for (int dx = 0; dx <= extraX; ++dx) {
      // Each footprint tile except the anchor itself must be a secondary tile pointing back at
      // this anchor.
      const int s = a + dx + kMapSize * dy;
      if ((dx || dy) && (city.id[s] != kindBuildingPart || city.linkedTo[s] != a))
        return AtTile(city, a,
                      "footprint tile " + std::to_string(s) +
                          " is not a part of this building (kind " + std::to_string(city.id[s]) +
                          " link " + std::to_string(city.linkedTo[s]) + ")");
    }
  return {};
}

std::string StateViolation(const CityPropertiesData &city, int t) {
  const int phase = city.phase[t];
  // Burning tiles take the fire frames' phase range instead of 0..kMaxPhase; residents are checked
  // for every kind.
  if (city.id[t] == kindFire) {
    if (!InRange(phase, SavedCity::kMinFirePhase, SavedCity::kMaxFirePhase))
      return AtTile(city, t, "burning tile with a phase the fire frames do not have");
  } else if (!InRange(phase, 0, SavedCity::kMaxPhase)) {
    return AtTile(city, t, "phase outside 0.." + std::to_string(SavedCity::kMaxPhase));
  }
  if (!InRange(city.residents[t], 0, SavedCity::kMaxResidents))
    return AtTile(city, t, "residents outside 0.." + std::to_string(SavedCity::kMaxResidents));
  return {};
}

std::string LandmarkViolation(const CityPropertiesData &city) {
  // One slot per landmark kind, indexed by kind - kindTownHall. A flag set with its landmark
  // absent fails, and so does a landmark standing with its flag clear.
  std::array<bool, 11> standing{};
  for (int t = 1; t <= kTileCount; ++t)
    if (IsSpecialBuilding(city.id[t])) standing[city.id[t] - kindTownHall] = true;
  for (std::size_t k = 0; k < standing.size(); ++k)
    if (standing[k] != city.specialsMade[k])
      return "landmark flag " + std::to_string(k) + " (kind " + std::to_string(kindTownHall + k) +
             ") is " + (city.specialsMade[k] ? "set" : "clear") + " but the landmark " +
             (standing[k] ? "stands" : "does not stand") + " on the map";
  return {};
}

// Only specialsAvailable and contentment have ranges checked here; cash is compared only in the
// round trip.
std::string CounterViolation(const CityPropertiesData &city) {
  if (!InRange(city.specialsAvailable, SavedCity::kMinSpecialsAvailable,
               SavedCity::kMaxSpecialsAvailable))
    return Counter("specialsAvailable", city.specialsAvailable);
  if (!InRange(city.tyytyvaisyys, 0, SavedCity::kMaxContentment))
    return Counter("tyytyvaisyys", city.tyytyvaisyys);
  return {};
}

std::string RoundTripViolation(const CityPropertiesData &city) {
  // The copy lives on the heap because it holds whole per-tile arrays; Decode returning false
  // means the reader rejected text the writer made.
  auto back = std::make_unique<CityPropertiesData>();
  if (!SavedCity::Decode(SavedCity::Encode(city), *back))
    return "the saved-city reader refuses the city's own text";
  for (int t = 1; t <= kTileCount; ++t)
    if (back->id[t] != city.id[t] || back->linkedTo[t] != city.linkedTo[t] ||
        back->phase[t] != city.phase[t] || back->residents[t] != city.residents[t])
      return AtTile(city, t, "reads back differently from the saved-city text");
  if (back->cash != city.cash || back->specialsAvailable != city.specialsAvailable ||
      back->tyytyvaisyys != city.tyytyvaisyys || back->tyytyvaisyysExtra != city.tyytyvaisyysExtra)
    return "the counters read back differently from the saved-city text";
  return {};
}

} // namespace

std::string FirstTileViolation(const CityPropertiesData &city) {
  // One quick pass that only looks; the messages are made for the tile that
  // fails. Secondary tiles, the anchors of larger buildings and burning tiles
  // always get the closer look.
  std::array<bool, kKindBound + 1> plain{};
  for (int k = 0; k <= kKindBound; ++k)
    plain[k] = k != kindBuildingPart && k != kindFire && GlobalValues.landAreaX[k] == 0 &&
               GlobalValues.landAreaY[k] == 0;
  const auto within = [](int value, int high) {
    // The unsigned cast turns a negative value into a huge one, so one comparison covers 0..high;
    // -1 becomes 4294967295 and fails.
    return static_cast<unsigned>(value) <= static_cast<unsigned>(high);
  };
  for (int t = 1; t <= kTileCount; ++t) {
    const int k = city.id[t];
    if (!IsTileKind(k)) return AtTile(city, t, "kind outside 0..300");
    // A plain tile with no link and phase and residents in range needs no message, so the loop
    // moves on without building one.
    if (plain[k] && city.linkedTo[t] == 0 && within(city.phase[t], SavedCity::kMaxPhase) &&
        within(city.residents[t], SavedCity::kMaxResidents))
      continue;
    // Structure is checked first; StateViolation runs only when the structure holds, so each tile
    // yields at most one message.
    std::string found =
        k == kindBuildingPart ? SecondaryTileViolation(city, t) : AnchorViolation(city, t);
    if (found.empty()) found = StateViolation(city, t);
    if (!found.empty()) return found;
  }
  // Tile faults come first, then landmark flags, then counters; this order decides which message a
  // city with several faults gets.
  if (std::string found = LandmarkViolation(city); !found.empty()) return found;
  return CounterViolation(city);
}

std::string FirstViolation(const CityPropertiesData &city) {
  // The slow round trip runs only for a city whose tile checks all pass.
  if (std::string found = FirstTileViolation(city); !found.empty()) return found;
  return RoundTripViolation(city);
}

} // namespace CityInvariants
