#pragma once
#include <QString>
#include <QStringList>

// The preferences file "RadovozerUzoru.txt": nine lines,
// one setting each, in a fixed order. This is its one reader and one writer;
// the start-up, the start window's language flags and the options window all
// go through them.
//
//   1 sounds          "True" / "False"   off only for "False"
//   2 language        "English"/"Finnish" Finnish only for "Finnish"
//   3 disasters       "True" / "False"   off only for "False"
//   4 grid            "True" / "False"   off only for "False"
//   5 pointer colour  "0" red / "1" white white only for "1"
//   6 speed (ms)      "10000"/"5000"/"2000" anything else 5000
//   7 move to disaster "True" / "False"  on only for "True"
//   8 music           "True" / "False"   on only for "True"
//   9 shuffle         "True" / "False"   off only for "False"
//
// Lines are compared whole and exactly. A line the file does not have reads as
// "" and takes its rule's value for "". With no file at all the defaults hold.

constexpr int kSpeedSlow = 10000;
constexpr int kSpeedNormal = 5000;
constexpr int kSpeedFast = 2000;
// The period a game window runs the fast speed at (it turns 2000 into this).
constexpr int kSpeedFastRunning = 2500;

enum class PointerColour { Red = 0, White = 1 };

// The nine settings as the file holds them.
struct PreferenceValues {
  bool gameSounds = true;
  QString gameLanguage = QStringLiteral("English");
  bool gameDisasters = false;
  bool gridOption = false;
  PointerColour pointerColour = PointerColour::Red;
  int thespeed = kSpeedNormal;
  bool disastermove = false;
  bool gameMusic = true;
  bool shufflemusic = true;

  bool operator==(const PreferenceValues &) const = default;
};

namespace Preferences {

inline const QString kFileName = QStringLiteral("RadovozerUzoru.txt");
// Reading stops here: nine short lines need far less, and a huge or endless
// file costs no more than this.
constexpr qsizetype kMaxFileBytes = 4096;

// The settings of a missing file.
PreferenceValues Defaults();

// Reads the nine lines by the rules above; lines past the end read as "".
PreferenceValues FromLines(const QStringList &lines);
// The nine lines a writer puts into the file.
QStringList ToLines(const PreferenceValues &values);

// The speed the file records for a setting: the fast speed as "2000" also
// while a game window runs it at 2500, every other value as it is.
int SpeedForFile(int thespeed);

// Where the file is, for reading and writing alike: beside the program when
// the program's folder is writable (a copy run from its build folder), else in
// the per-user configuration folder (an installed copy). Everything that reads
// or writes the file asks here.
QString FilePath();
// The file's settings; the defaults when it is missing or cannot be read.
PreferenceValues Read();
// Replaces the file with the nine lines, making its folder when needed; false
// when it cannot be written (the old file, if any, is then left byte for byte,
// and something that is not a regular file is never replaced).
bool Write(const PreferenceValues &values);

// The settings in memory (GlobalValues) as the file records them. The pointer
// colour is red when the one-tile frame in use is the red one, else white.
PreferenceValues FromSettings();
// Puts the values into GlobalValues, the pointer-frame pictures included.
// Sound volumes are left alone (see SetSoundVolumes).
void ApplyToSettings(const PreferenceValues &values);
// The six selection frames of a pointer colour, by footprint.
void SetPointerFrames(PointerColour colour);
// Volume 100 (on) or 0 (off) for the nine sound effects of the game.
void SetSoundVolumes(bool on);

// Writes the settings in memory to the file (the language flags do this).
bool WriteSettings();

} // namespace Preferences
