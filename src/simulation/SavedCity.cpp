#include "simulation/SavedCity.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "simulation/CityRules.h"
#include "state/GlobalValues.h"
#include "state/Language.h"
#include "state/TileKinds.h"
#include "state/WholeCity.h"
#include <QFileInfo>
#include <charconv>
#include <cstring>
#include <memory>

namespace SavedCity {

namespace {

constexpr qsizetype kHeaderLength = sizeof(kHeader) - 1;

// Appends "a,b,c,d" and the CR that ends every line.
void AppendLine(QByteArray &out, int a, int b, int c, int d) {
  char buffer[4 * 12 + 4];
  char *p = buffer;
  char *const end = buffer + sizeof buffer;
  const int values[4] = {a, b, c, d};
  for (int k = 0; k < 4; ++k) {
    if (k > 0) *p++ = ',';
    p = std::to_chars(p, end, values[k]).ptr;
  }
  *p++ = '\r';
  out.append(buffer, p - buffer);
}

// Reads along the text line by line; a line ends at CR LF, CR, LF or the end.
class Cursor {
public:
  explicit Cursor(QByteArrayView text) : p_(text.data()), end_(text.data() + text.size()) {}

  // Line 1: exactly the header.
  bool Header() {
    if (end_ - p_ < kHeaderLength || std::memcmp(p_, kHeader, kHeaderLength) != 0) return false;
    p_ += kHeaderLength;
    return EndOfLine();
  }

  // One line of exactly four decimal Integers joined by commas: an optional
  // minus sign and at least one digit each, nothing else.
  bool Fields(int (&out)[4]) {
    if (p_ == end_) return false; // the file ended before this line
    for (int k = 0; k < 4; ++k) {
      if (k > 0) {
        if (p_ == end_ || *p_ != ',') return false;
        ++p_;
      }
      const char *digits = p_ != end_ && *p_ == '-' ? p_ + 1 : p_;
      if (digits == end_ || *digits < '0' || *digits > '9') return false;
      const auto [next, error] = std::from_chars(p_, end_, out[k]);
      if (error != std::errc()) return false; // does not fit in an Integer
      p_ = next;
    }
    return EndOfLine();
  }

private:
  bool EndOfLine() {
    if (p_ == end_) return true;
    if (*p_ == '\r') {
      ++p_;
      if (p_ != end_ && *p_ == '\n') ++p_;
      return true;
    }
    if (*p_ == '\n') {
      ++p_;
      return true;
    }
    return false;
  }

  const char *p_;
  const char *end_;
};

bool InRange(int value, int low, int high) {
  return value >= low && value <= high;
}

bool TileValuesFit(const int (&v)[4]) {
  const int kind = v[0];
  if (!InRange(kind, 0, kMaxKind)) return false;
  if (!InRange(v[1], 0, kTileCount)) return false;
  if (kind == kindFire ? !InRange(v[2], kMinFirePhase, kMaxFirePhase)
                       : !InRange(v[2], 0, kMaxPhase))
    return false;
  return InRange(v[3], 0, kMaxResidents);
}

// Links point at anchors, and every anchor's footprint (by the kind catalogue)
// ends inside the map, so that no rule that follows a link or walks a
// footprint can leave the tile arrays.
bool LinksAndFootprintsHold(const CityPropertiesData &tiles) {
  for (int t = 1; t <= kTileCount; ++t) {
    const int anchor = tiles.linkedTo[t];
    if (anchor != 0) {
      if (tiles.linkedTo[anchor] != 0 || tiles.id[anchor] == kindBuildingPart) return false;
      continue;
    }
    const int kind = tiles.id[t];
    const int last = t + GlobalValues.landAreaX[kind] + kMapSize * GlobalValues.landAreaY[kind];
    if (last > kTileCount) return false;
  }
  return true;
}

} // namespace

QByteArray Encode(const CityPropertiesData &city) {
  QByteArray out;
  out.reserve(kHeaderLength + 1 + kTileCount * 12 + 64);
  out.append(kHeader, kHeaderLength);
  out.append('\r');
  AppendLine(out, city.cash, city.specialsAvailable, city.tyytyvaisyys, city.tyytyvaisyysExtra);
  for (int t = 1; t <= kTileCount; ++t)
    AppendLine(out, city.id[t], city.linkedTo[t], city.phase[t], city.residents[t]);
  return out;
}

bool Decode(QByteArrayView text, CityPropertiesData &city) {
  Cursor cursor(text.first(std::min(text.size(), kMaxFileBytes)));
  if (!cursor.Header()) return false;

  int counters[4];
  if (!cursor.Fields(counters)) return false;
  if (!InRange(counters[1], kMinSpecialsAvailable, kMaxSpecialsAvailable) ||
      !InRange(counters[2], 0, kMaxContentment))
    return false;

  auto tiles = std::make_unique<CityPropertiesData>();
  for (int t = 1; t <= kTileCount; ++t) {
    int v[4];
    if (!cursor.Fields(v) || !TileValuesFit(v)) return false;
    tiles->id[t] = v[0];
    tiles->linkedTo[t] = v[1];
    tiles->phase[t] = v[2];
    tiles->residents[t] = v[3];
  }
  if (!LinksAndFootprintsHold(*tiles)) return false;

  tiles->cash = counters[0];
  tiles->specialsAvailable = counters[1];
  tiles->tyytyvaisyys = counters[2];
  tiles->tyytyvaisyysExtra = counters[3];
  AdoptSavedCity(*tiles, city);
  return true;
}

QString WithSavedCityExtension(const QString &path) {
  const QString name = QFileInfo(path).fileName();
  if (!QFileInfo(name).suffix().isEmpty()) return path;
  return path + (name.endsWith(QLatin1Char('.')) ? QStringLiteral("jvs") : QStringLiteral(".jvs"));
}

QString NotValidMessage() {
  return ByLanguage("This is not a valid City of Jokva game file, sorry!",
                    "Tämä ei ole City of Jokva pelitiedosto, pahoittelen!");
}

QString SaveFailedMessage() {
  return ByLanguage("The game could not be saved, sorry!",
                    "Peliä ei voitu tallentaa, pahoittelen!");
}

} // namespace SavedCity

void CityRules::SaveCity() {
  if (GlobalValues.defaultName.isEmpty()) GlobalValues.defaultName = QStringLiteral("Jokva");
  const QString answer = Dialogs::instance().SaveFile(GlobalValues.defaultName);
  if (answer.isEmpty()) return;
  // The desktop knows a saved city by its extension.
  const QString path = SavedCity::WithSavedCityExtension(answer);

  // The whole city is turned into text at once, so nothing can change it
  // half-way. The text goes into a temporary file beside the chosen one, which
  // takes the chosen name only when every byte is written and on the disk; a
  // failure keeps the old file and the old name.
  if (!TextFile::Replace(path, SavedCity::Encode(CityProperties))) {
    Dialogs::instance().Message(SavedCity::SaveFailedMessage());
    return;
  }
  // The system's type and creator codes have no counterpart here.
  screen_.UpdateSprites();
  GlobalValues.defaultName = QFileInfo(path).fileName();
}

bool SavedCity::ReadFile(const QString &path, CityPropertiesData &city) {
  const std::optional<QByteArray> text = TextFile::ReadRegular(path, kMaxFileBytes);
  return text && Decode(*text, city);
}

bool CityRules::ReadSavedCity(const QString &file) {
  const bool read = SavedCity::ReadFile(file, CityProperties);
  if (!read) Dialogs::instance().Message(SavedCity::NotValidMessage());
  return read;
}

void CityRules::LoadCity() {
  const QString path = Dialogs::instance().OpenFile();
  if (path.isEmpty()) return;
  if (!ReadSavedCity(path)) return;
  GlobalValues.defaultName = QFileInfo(path).fileName();
  ShowLoadedCity();
  screen_.RestartGameClock();
}

void CityRules::ShowLoadedCity() {
  FloodClockFromMap();
  // The population and the landmark flags are not in the file: count them as
  // the census would, so that the read-outs agree with the city and the
  // landmark tool knows which landmarks stand before the next census.
  long long population = 0;
  CityProperties.specialsMade.fill(false);
  for (int t = 1; t <= kTileCount; ++t) {
    population += CityProperties.residents[t];
    const int k = CityProperties.id[t];
    if (IsSpecialBuilding(k)) CityProperties.specialsMade[k - kindTownHall] = true;
  }
  CityProperties.population = static_cast<int>(population);
  FillLandmarkList(CityProperties.specialsAvailable);
  ShowPopulationAndCash();
  ShowContentment();
  screen_.UpdateSprites();
}
