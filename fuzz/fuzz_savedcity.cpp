// The saved-city reader against any bytes at all.
//
// An input is read in one of three ways, by its first byte:
//   0x01 offset(4 bytes, little end) bytes...  the bytes laid over a valid
//        saved city at the offset (so the damage lands deep in a whole file);
//   0x02 offset(4 bytes) bytes...              the valid city cut at the
//        offset, then the bytes after it;
//   anything else                              the input itself is the file.
//
// What must hold: a rejected text leaves the city exactly as it was; an
// accepted one gives a city inside every bound the game relies on, whose own
// text reads back to the same city.
#include "simulation/SavedCity.h"
#include "state/Catalogue.h"
#include "state/GlobalValues.h"
#include "state/TileKinds.h"
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

#define CHECK(condition)                                                                           \
  do {                                                                                             \
    if (!(condition)) __builtin_trap();                                                            \
  } while (0)

CityPropertiesData *untouched;
CityPropertiesData *city;
QByteArray *valid;

// A city with buildings (links), fire and growth in it, as the game makes them.
void BuildValidCity(CityPropertiesData &c) {
  for (int t = 1; t <= kTileCount; ++t)
    c.id[t] = 1 + t % 4;
  auto put = [&c](int a, int k) {
    c.id[a] = k;
    for (int dy = 0; dy <= GlobalValues.landAreaY[k]; ++dy)
      for (int dx = 0; dx <= GlobalValues.landAreaX[k]; ++dx)
        if (dx != 0 || dy != 0) {
          c.id[a + dx + kMapSize * dy] = kindBuildingPart;
          c.linkedTo[a + dx + kMapSize * dy] = a;
        }
  };
  put(2, kindTownHall);
  put(1000, kindNuclearPlant);
  put(30000, kindRowHouse1);
  c.residents[30000] = 15;
  put(62001, kindHouse3); // the last two rows
  c.residents[62001] = 4;
  c.id[40000] = kindFire;
  c.phase[40000] = 2;
  c.id[40001] = kindTreePlants;
  c.phase[40001] = 24;
  c.id[62500] = kindWater;
  c.cash = -12;
  c.specialsAvailable = 9;
  c.tyytyvaisyys = 100;
  c.tyytyvaisyysExtra = -2147483647 - 1;
}

bool SameSavedPart(const CityPropertiesData &a, const CityPropertiesData &b) {
  return a.cash == b.cash && a.specialsAvailable == b.specialsAvailable &&
         a.tyytyvaisyys == b.tyytyvaisyys && a.tyytyvaisyysExtra == b.tyytyvaisyysExtra &&
         a.id == b.id && a.linkedTo == b.linkedTo && a.phase == b.phase &&
         a.residents == b.residents && a.population == b.population &&
         a.specialsMade == b.specialsMade;
}

void CheckBounds(const CityPropertiesData &c) {
  CHECK(c.specialsAvailable >= 1 && c.specialsAvailable <= 9);
  CHECK(c.tyytyvaisyys >= 0 && c.tyytyvaisyys <= 100);
  CHECK(c.id[0] == untouched->id[0] && c.id[kTileArrayBound] == untouched->id[kTileArrayBound]);
  for (int t = 1; t <= kTileCount; ++t) {
    const int k = c.id[t];
    CHECK(k >= 0 && k <= kKindBound);
    if (k == kindFire)
      CHECK(c.phase[t] >= 1 && c.phase[t] <= 4);
    else
      CHECK(c.phase[t] >= 0 && c.phase[t] < 30);
    CHECK(c.residents[t] >= 0 && c.residents[t] <= SavedCity::kMaxResidents);
    const int a = c.linkedTo[t];
    CHECK(a >= 0 && a <= kTileCount);
    if (a != 0) CHECK(c.linkedTo[a] == 0 && c.id[a] != kindBuildingPart);
    if (a == 0)
      CHECK(t + GlobalValues.landAreaX[k] + kMapSize * GlobalValues.landAreaY[k] <= kTileCount);
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  FillKindEntries(GlobalValues); // the footprints
  untouched = new CityPropertiesData();
  // Every field, the two spare tile elements and those outside the file too,
  // holds a mark that no decoded value repeats by chance.
  untouched->id.fill(-7);
  untouched->linkedTo.fill(-7);
  untouched->phase.fill(-7);
  untouched->residents.fill(-7);
  untouched->specialsMade.fill(true);
  untouched->cash = untouched->population = untouched->tyytyvaisyys = -7;
  untouched->tyytyvaisyysExtra = untouched->specialsAvailable = -7;
  city = new CityPropertiesData(*untouched);

  auto base = std::make_unique<CityPropertiesData>();
  BuildValidCity(*base);
  valid = new QByteArray(SavedCity::Encode(*base));
  CHECK(SavedCity::Decode(*valid, *city));
  *city = *untouched;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  QByteArray text;
  if (size >= 5 && (data[0] == 0x01 || data[0] == 0x02)) {
    std::uint32_t offset;
    std::memcpy(&offset, data + 1, 4);
    offset %= static_cast<std::uint32_t>(valid->size());
    const char *bytes = reinterpret_cast<const char *>(data + 5);
    const auto n = static_cast<qsizetype>(size - 5);
    if (data[0] == 0x01) {
      text = *valid;
      text.replace(offset, std::min<qsizetype>(n, text.size() - offset), bytes, n);
    } else {
      text = valid->first(offset) + QByteArray(bytes, n);
    }
  } else {
    text = QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  }

  if (!SavedCity::Decode(text, *city)) {
    CHECK(SameSavedPart(*city, *untouched));
    return 0;
  }
  CheckBounds(*city);
  // Not in the file: left as they were.
  CHECK(city->population == untouched->population && city->specialsMade == untouched->specialsMade);
  // The city's own text is canonical and reads back to the same city.
  const QByteArray again = SavedCity::Encode(*city);
  auto second = std::make_unique<CityPropertiesData>(*untouched);
  CHECK(SavedCity::Decode(again, *second));
  CHECK(SameSavedPart(*city, *second));
  CHECK(SavedCity::Encode(*second) == again);
  *city = *untouched;
  return 0;
}
