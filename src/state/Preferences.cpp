/*
 * Converts the nine-line preferences text between file lines, a PreferenceValues record and the
 * live GlobalValues settings. Read opens the file at FilePath, takes nine lines and parses them
 * with FromLines. Write turns a record into lines with ToLines and replaces the file. FromSettings
 * and ApplyToSettings copy between the record and GlobalValues, where the pointer colour is held
 * as the set of selection-frame pictures in gridp. WriteSettings chains FromSettings and Write,
 * and sound volumes are applied on their own by SetSoundVolumes.
 */
#include "state/Preferences.h"

#include "assets/Assets.h"
#include "platform/AppPaths.h"
#include "platform/TextFile.h"
#include "state/GlobalValues.h"

#include <QDir>
#include <QFileInfo>

namespace Preferences {

namespace {

// These spellings are exact and case-sensitive, because FromLines compares whole lines against
// them; "true" matches neither of the two words.
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QString kFinnish = QStringLiteral("Finnish");
const QString kEnglish = QStringLiteral("English");

QString BoolText(bool value) {
  return value ? kTrue : kFalse;
}

// The line n (1..9), or "" past the end of a short file.
QString LineAt(const QStringList &lines, int n) {
  return n <= lines.size() ? lines.at(n - 1) : QString();
}

// Only the three values a writer produces are recognised. 2500, a blank line or any other text
// falls back to the normal speed, 5000.
int SpeedFromText(const QString &text) {
  if (text == QLatin1String("2000")) return kSpeedFast;
  if (text == QLatin1String("5000")) return kSpeedNormal;
  if (text == QLatin1String("10000")) return kSpeedSlow;
  return kSpeedNormal;
}

} // namespace

PreferenceValues Defaults() {
  return PreferenceValues{};
}

PreferenceValues FromLines(const QStringList &lines) {
  PreferenceValues v;
  v.gameSounds = LineAt(lines, 1) != kFalse;
  // Any text other than the exact Finnish word, "" included, becomes English, so the field only
  // ever holds one of the two constants.
  v.gameLanguage = LineAt(lines, 2) == kFinnish ? kFinnish : kEnglish;
  v.gameDisasters = LineAt(lines, 3) != kFalse;
  v.gridOption = LineAt(lines, 4) != kFalse;
  // Only "1" gives white; "0", "2" and "" all give red.
  v.pointerColour =
      LineAt(lines, 5) == QLatin1String("1") ? PointerColour::White : PointerColour::Red;
  v.thespeed = SpeedFromText(LineAt(lines, 6));
  v.disastermove = LineAt(lines, 7) == kTrue;
  v.gameMusic = LineAt(lines, 8) == kTrue;
  v.shufflemusic = LineAt(lines, 9) != kFalse;
  return v;
}

int SpeedForFile(int thespeed) {
  // For example, 2500 becomes 2000, while 5000 and 10000 pass unchanged. The file therefore never
  // records the running-only period, and SpeedFromText can read back whatever was written.
  return thespeed == kSpeedFastRunning ? kSpeedFast : thespeed;
}

QStringList ToLines(const PreferenceValues &v) {
  return {BoolText(v.gameSounds),
          v.gameLanguage,
          BoolText(v.gameDisasters),
          BoolText(v.gridOption),
          QString::number(static_cast<int>(v.pointerColour)),
          QString::number(SpeedForFile(v.thespeed)),
          BoolText(v.disastermove),
          BoolText(v.gameMusic),
          BoolText(v.shufflemusic)};
}

QString FilePath() {
  const QString config = AppPaths::ConfigDir();
  // Without a home folder there is no per-user folder: the program's own
  // folder is then the only place left.
  if (AppPaths::AppDirWritable() || config.isEmpty()) return AppPaths::FileBeside(kFileName);
  return QDir(config).filePath(kFileName);
}

PreferenceValues Read() {
  TextReader reader;
  // A file that cannot be opened gives Defaults, which is not what FromLines gives for blank
  // lines: blank lines read disasters and grid as on, while Defaults leaves them off.
  if (!reader.Open(FilePath(), kMaxFileBytes)) return Defaults();
  QStringList lines;
  // Exactly nine ReadLine calls are made, so the list always has nine entries and any later lines
  // in the file are ignored.
  for (int n = 1; n <= 9; ++n)
    lines << reader.ReadLine();
  reader.Close();
  return FromLines(lines);
}

bool Write(const PreferenceValues &values) {
  const QString path = FilePath();
  // The folder is made before Create so that a first write into a fresh per-user folder can
  // succeed. mkpath's result is not checked; a failure there shows up as Create failing.
  QDir().mkpath(QFileInfo(path).absolutePath());
  TextWriter writer;
  if (!writer.Create(path)) return false;
  for (const QString &line : ToLines(values))
    writer.WriteLine(line);
  // The result is Close's, so a failure while finishing the file also reports false.
  return writer.Close();
}

PreferenceValues FromSettings() {
  PreferenceValues v;
  v.gameSounds = GlobalValues.gameSounds;
  v.gameLanguage = GlobalValues.gameLanguage;
  v.gameDisasters = GlobalValues.gameDisasters;
  v.gridOption = GlobalValues.gridOption;
  v.pointerColour =
      GlobalValues.gridp[0] == valintaruutu() ? PointerColour::Red : PointerColour::White;
  // This goes through SpeedForFile so that a game running at 2500 is stored as 2000.
  v.thespeed = SpeedForFile(GlobalValues.thespeed);
  v.disastermove = GlobalValues.disastermove;
  v.gameMusic = GlobalValues.gameMusic;
  v.shufflemusic = GlobalValues.shufflemusic;
  return v;
}

void SetPointerFrames(PointerColour colour) {
  // The six slots are ordered by footprint as 1x1, 2x1, 2x2, 2x3, 4x4 and 3x3; the white branch
  // uses the v-suffixed pictures.
  auto &p = GlobalValues.gridp;
  if (colour == PointerColour::White)
    p = {valintaruutuv(),    valintaruutu2x1v(), valintaruutu2x2v(),
         valintaruutu2x3v(), valintaruutu4x4v(), valintaruutu3x3v()};
  else
    p = {valintaruutu(),    valintaruutu2x1(), valintaruutu2x2(),
         valintaruutu2x3(), valintaruutu4x4(), valintaruutu3x3()};
}

void ApplyToSettings(const PreferenceValues &v) {
  GlobalValues.gameSounds = v.gameSounds;
  GlobalValues.gameLanguage = v.gameLanguage;
  GlobalValues.gameDisasters = v.gameDisasters;
  GlobalValues.gridOption = v.gridOption;
  // The colour is not stored as a value. It becomes the frame pictures, and FromSettings reads it
  // back from them.
  SetPointerFrames(v.pointerColour);
  GlobalValues.thespeed = v.thespeed;
  GlobalValues.disastermove = v.disastermove;
  GlobalValues.gameMusic = v.gameMusic;
  GlobalValues.shufflemusic = v.shufflemusic;
}

void SetSoundVolumes(bool on) {
  const int volume = on ? 100 : 0;
  // Empty sound references are skipped, so one of them leaves the others' volumes unaffected.
  for (const SoundRef &sound : {firesound(), lintu_x1(), lintu_x2(), puf(), swoof1(), trash2(),
                                tum1(), onnettomuus(), fanfaari()})
    if (sound) sound->SetVolume(volume);
}

bool WriteSettings() {
  return Write(FromSettings());
}

} // namespace Preferences
