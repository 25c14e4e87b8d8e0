#pragma once
#include "state/CityProperties.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The saved-city file: a header line, a line of four city counters and one
// line per tile, every line ended by a CR:
//
//   cityofjokvasavedgame
//   cash,specialsAvailable,tyytyvaisyys,tyytyvaisyysExtra
//   id,linkedTo,phase,residents          (tile 1 .. tile 62500)
//
// Encode and Decode are the one pure pair that turns a city into that text and
// back; the game window's save and load, the start window's load and the file
// handed over by the system all go through them.
namespace SavedCity {

inline constexpr char kHeader[] = "cityofjokvasavedgame";
constexpr int kLineCount = kTileCount + 2; // 62502

// What a city may hold for the reader to take it in. Every rule of the game
// keeps a city inside these bounds; anything outside comes from a damaged file.
constexpr int kMaxKind = 300;
constexpr int kMinSpecialsAvailable = 1;
constexpr int kMaxSpecialsAvailable = 9;
constexpr int kMaxContentment = 100;
// A phase reaching 30 goes back to 0 in the same census, so 29 is the most a
// tile holds between two censuses.
constexpr int kMaxPhase = 29;
// A burning tile shows the fire frame of its phase: frames 1..4.
constexpr int kMinFirePhase = 1;
constexpr int kMaxFirePhase = 4;
// Enough for any building (and the typed code's 1001), small enough that the
// population of a whole map of them still fits in an Integer.
constexpr int kMaxResidents = 30000;
// Reading stops here: a saved city is under 4 MB even with the widest numbers.
constexpr qsizetype kMaxFileBytes = 16 * 1024 * 1024;

// The text of the saved part of `city`: exactly 62502 CR-ended ASCII lines.
QByteArray Encode(const CityPropertiesData &city);

// Reads the text of a saved-city file. Only a whole, valid city is taken:
// the header, all 62502 lines (CR, LF or CR LF ends; anything after line 62502
// is ignored), four decimal Integers on each of lines 2..62502, every value
// within the bounds above, every link 0 or the index of an anchor (a tile that
// is not a building part and has no link of its own), and every anchor's
// footprint inside the map. Then the four counters and the four tile arrays of
// tiles 1..62500 of `city` are replaced and the result is true; otherwise
// `city` is left exactly as it was and the result is false.
bool Decode(QByteArrayView text, CityPropertiesData &city);

// Reads the saved-city file at `path` into `city` as Decode does; false, with
// `city` unchanged, when the file cannot be opened or is not a whole, valid city.
bool ReadFile(const QString &path, CityPropertiesData &city);

// The file name the save dialog's answer stands for: `path` as typed, with
// ".jvs" added when its file name has no extension of its own.
QString WithSavedCityExtension(const QString &path);

// The message boxes, in the language of the moment.
QString NotValidMessage();
QString SaveFailedMessage();

} // namespace SavedCity
