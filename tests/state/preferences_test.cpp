/*
 * Checks the nine-line preferences file: the codec between PreferenceValues and text lines,
 * reading and writing the file, copying values to and from the global settings, sound volumes, and
 * which folder holds the file. Disk tests use PreferencesFile, which points both the program
 * folder and the per-user folder at temporary directories. It restores the global settings and
 * sound volumes afterwards. The file lives beside the program while that folder is writable, and
 * otherwise under the per-user folder, which is made on first write.
 */
#include "assets/Assets.h"
#include "platform/AppPaths.h"
#include "state/GlobalValues.h"
#include "state/Preferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every value differs from the defaults.
PreferenceValues AllChanged() {
  // Every field is set away from its default, so a field dropped in any round trip shows up as a
  // mismatch.
  PreferenceValues v;
  v.gameSounds = false;
  v.gameLanguage = "Finnish";
  v.gameDisasters = true;
  v.gridOption = true;
  v.pointerColour = PointerColour::White;
  v.thespeed = 10000;
  v.disastermove = true;
  v.gameMusic = false;
  v.shufflemusic = false;
  return v;
}

// Starts from the defaults and applies one lambda, so each table case names only the fields that
// differ.
PreferenceValues With(void (*change)(PreferenceValues &)) {
  PreferenceValues v;
  change(v);
  return v;
}

// The program's folder and the per-user folder are both temporary.
class PreferencesFile : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(home.isValid());
    AppPaths::SetAppDir(dir.path());
    AppPaths::SetConfigDir(ConfigDir());
    // GlobalValues is process-wide, so this copy is restored in TearDown along with the sound
    // volumes, and changes made by one test do not leak into the next.
    saved = GlobalValues;
  }
  void TearDown() override {
    AppPaths::SetAppDir(QString());
    AppPaths::SetConfigDir(QString());
    GlobalValues = saved;
    Preferences::SetSoundVolumes(true);
  }
  void WriteRaw(const QByteArray &bytes) {
    QFile f(dir.filePath(Preferences::kFileName));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  QByteArray ReadRaw() {
    QFile f(dir.filePath(Preferences::kFileName));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The per-user folder, not made until the file is first written there.
  QString ConfigDir() const { return home.filePath("config/cityofjokva"); }
  // The per-user file path; its folder is not made until the first write there.
  QString InConfigDir() const { return ConfigDir() + "/" + Preferences::kFileName; }
  // An installed copy: a program folder nobody may write to, even the
  // superuser the tests may run as (a folder below a plain file cannot exist).
  void InstallReadOnly() {
    // Creates an empty plain file and points the program folder at a path below it. No folder can
    // exist below a file, so AppDirWritable is false whatever rights the user has.
    QFile plain(dir.filePath("installed"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    AppPaths::SetAppDir(dir.filePath("installed/lib"));
    ASSERT_FALSE(AppPaths::AppDirWritable());
  }

  QTemporaryDir dir;
  QTemporaryDir home;
  GlobalValuesData saved;
};

} // namespace

// The table pins these reading rules, with a missing line read as "". Sounds, disasters, grid and
// shuffle are true unless the line is exactly "False". Disaster move and music are true only for
// exactly "True". The pointer is white only for "1", and the language is Finnish only for
// "Finnish". The speed keeps "2000" and "10000" and reads anything else, such as "2500", "abc" or
// "2000 ", as 5000.
TEST(PreferencesCodec, ReadingRulesTable) {
  struct Case {
    const char *what;
    QStringList lines;
    PreferenceValues expected;
  };
  const Case cases[] = {
      {"an empty file: every line reads as \"\"", {}, With([](PreferenceValues &v) {
         v.gameDisasters = true;
         v.gridOption = true;
         v.gameMusic = false;
       })},
      {"seven lines: music off, shuffle on",
       {"False", "Finnish", "False", "False", "1", "2000", "True"},
       With([](PreferenceValues &v) {
         v.gameSounds = false;
         v.gameLanguage = "Finnish";
         v.pointerColour = PointerColour::White;
         v.thespeed = 2000;
         v.disastermove = true;
         v.gameMusic = false;
       })},
      {"speed \"2500\" reads as normal",
       {"True", "English", "False", "False", "0", "2500", "False", "True", "True"},
       PreferenceValues{}},
      {"speed \"abc\" reads as normal",
       {"True", "English", "False", "False", "0", "abc", "False", "True", "True"},
       PreferenceValues{}},
      {"an empty language line reads as English",
       {"True", "", "False", "False", "0", "5000", "False", "True", "True"},
       PreferenceValues{}},
      {"the comparisons are whole and exact",
       {"false", "finnish", "False ", "FALSE", "1 ", "2000 ", "true", "TRUE", " False"},
       With([](PreferenceValues &v) {
         v.gameDisasters = true;
         v.gridOption = true;
         v.gameMusic = false;
       })},
      {"every value changed",
       {"False", "Finnish", "True", "True", "1", "10000", "True", "False", "False"},
       AllChanged()},
      {"extra lines are ignored",
       {"True", "English", "False", "False", "0", "5000", "False", "True", "True", "junk"},
       PreferenceValues{}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Preferences::FromLines(c.lines), c.expected) << c.what;
}

TEST(PreferencesCodec, WriterGivesNineLinesThatReadBack) {
  // ToLines writes the fields in file order: sounds, language, disasters, grid, pointer colour,
  // speed, disaster move, music and shuffle.
  EXPECT_EQ(
      Preferences::ToLines(PreferenceValues{}),
      QStringList({"True", "English", "False", "False", "0", "5000", "False", "True", "True"}));
  EXPECT_EQ(
      Preferences::ToLines(AllChanged()),
      QStringList({"False", "Finnish", "True", "True", "1", "10000", "True", "False", "False"}));
  // Each preset speed survives a write followed by a read.
  for (int speed : {kSpeedSlow, kSpeedNormal, kSpeedFast}) {
    PreferenceValues v = AllChanged();
    v.thespeed = speed;
    EXPECT_EQ(Preferences::FromLines(Preferences::ToLines(v)), v) << speed;
  }
}

TEST(PreferencesCodec, FastSpeedOfARunningGameIsRecordedAsFast) {
  // A game window runs the fast speed at 2500; the file keeps the choice.
  PreferenceValues v;
  v.thespeed = kSpeedFastRunning;
  // Index 5 is the speed line. The running fast speed is written as "2000", so it reads back as
  // kSpeedFast, whereas "2500" would read as normal.
  EXPECT_EQ(Preferences::ToLines(v).at(5), "2000");
  EXPECT_EQ(Preferences::FromLines(Preferences::ToLines(v)).thespeed, kSpeedFast);
}

TEST_F(PreferencesFile, NoFileGivesTheDefaults) {
  const PreferenceValues v = Preferences::Read();
  EXPECT_EQ(v, Preferences::Defaults());
  EXPECT_TRUE(v.gameSounds);
  EXPECT_EQ(v.gameLanguage, "English");
  EXPECT_FALSE(v.gameDisasters);
  EXPECT_FALSE(v.gridOption);
  EXPECT_EQ(v.pointerColour, PointerColour::Red);
  EXPECT_EQ(v.thespeed, 5000);
  EXPECT_FALSE(v.disastermove);
  EXPECT_TRUE(v.gameMusic);
  EXPECT_TRUE(v.shufflemusic);
}

TEST_F(PreferencesFile, ReadsTheFileWithAnyLineEnding) {
  for (const char *eol : {"\r", "\n", "\r\n"}) {
    QByteArray bytes;
    for (const char *line : {"False", "Finnish", "True", "True", "1", "10000", "True", "False"})
      bytes += QByteArray(line) + eol;
    // Each line ending is tried with the last line left unterminated, and the ending is shown in
    // hex when a case fails.
    bytes += "False"; // no ending after the last line
    WriteRaw(bytes);
    EXPECT_EQ(Preferences::Read(), AllChanged()) << QByteArray(eol).toHex().constData();
  }
  WriteRaw("");
  // An empty file reads as FromLines of no lines, which differs from a missing file.
  EXPECT_EQ(Preferences::Read(), Preferences::FromLines({})) << "an empty file";
}

TEST_F(PreferencesFile, WriteReplacesTheFileWithCrLines) {
  WriteRaw("old\rcontent\rthat is much longer than the new one\r\r\r\r\r\r\r\r\r\r");
  ASSERT_TRUE(Preferences::Write(AllChanged()));
  // Write truncates the file, so the longer old content leaves nothing behind. Each of the nine
  // lines ends in a carriage return, the last one included.
  EXPECT_EQ(ReadRaw(), QByteArray("False\rFinnish\rTrue\rTrue\r1\r10000\rTrue\rFalse\rFalse\r"));
  EXPECT_EQ(Preferences::Read(), AllChanged());
}

TEST_F(PreferencesFile, UnreadableOrUnwritableFileDoesNoHarm) {
  // A folder in the file's place can be neither read nor replaced.
  ASSERT_TRUE(QDir(dir.path()).mkdir(Preferences::kFileName));
  EXPECT_EQ(Preferences::Read(), Preferences::Defaults());
  EXPECT_FALSE(Preferences::Write(AllChanged()));

  GlobalValues.gameLanguage = "Finnish";
  // WriteSettings fails on the blocked path but leaves GlobalValues as they were.
  EXPECT_FALSE(Preferences::WriteSettings());
  EXPECT_EQ(GlobalValues.gameLanguage, "Finnish") << "the settings stay in memory";
}

TEST_F(PreferencesFile, SettingsInMemoryRoundTrip) {
  Preferences::ApplyToSettings(AllChanged());
  EXPECT_EQ(GlobalValues.gameLanguage, "Finnish");
  EXPECT_EQ(GlobalValues.thespeed, 10000);
  EXPECT_FALSE(GlobalValues.gameSounds);
  EXPECT_TRUE(GlobalValues.disastermove);
  // The white pointer selects the "v" variants of the six grid pictures, in this order; the red
  // pointer selects the plain ones below.
  const std::array<Picture, 6> white = {valintaruutuv(),    valintaruutu2x1v(), valintaruutu2x2v(),
                                        valintaruutu2x3v(), valintaruutu4x4v(), valintaruutu3x3v()};
  EXPECT_EQ(GlobalValues.gridp, white);
  EXPECT_EQ(Preferences::FromSettings(), AllChanged());

  Preferences::ApplyToSettings(PreferenceValues{});
  const std::array<Picture, 6> red = {valintaruutu(),    valintaruutu2x1(), valintaruutu2x2(),
                                      valintaruutu2x3(), valintaruutu4x4(), valintaruutu3x3()};
  EXPECT_EQ(GlobalValues.gridp, red);
  // Guards against both arrays being all null, which would let the comparison pass without showing
  // anything.
  ASSERT_TRUE(red[0]);
  EXPECT_EQ(Preferences::FromSettings(), PreferenceValues{});

  // The fast speed as a game window runs it is recorded as the fast choice.
  GlobalValues.thespeed = kSpeedFastRunning;
  ASSERT_TRUE(Preferences::WriteSettings());
  // kSpeedFastRunning in memory is written to the file as the fast choice and read back as
  // kSpeedFast.
  EXPECT_EQ(Preferences::Read().thespeed, kSpeedFast);
}

TEST_F(PreferencesFile, SoundVolumesFollowTheSoundsSetting) {
  const SoundRef sounds[] = {firesound(), lintu_x1(), lintu_x2(),    puf(),     swoof1(),
                             trash2(),    tum1(),     onnettomuus(), fanfaari()};
  // All nine sounds go to volume 0 when sounds are off and back to 100 when they are on.
  Preferences::SetSoundVolumes(false);
  for (const SoundRef &s : sounds) {
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Volume(), 0);
  }
  Preferences::SetSoundVolumes(true);
  for (const SoundRef &s : sounds)
    EXPECT_EQ(s->Volume(), 100);
}

TEST_F(PreferencesFile, AWritableProgramFolderKeepsTheFileBesideTheProgram) {
  ASSERT_TRUE(AppPaths::AppDirWritable());
  EXPECT_EQ(Preferences::FilePath(), dir.filePath(Preferences::kFileName));
  // A file in the per-user folder is not read while the program's folder is writable.
  ASSERT_TRUE(QDir().mkpath(ConfigDir()));
  QFile other(InConfigDir());
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write("False\rFinnish\r");
  other.close();
  EXPECT_EQ(Preferences::Read(), Preferences::Defaults());

  ASSERT_TRUE(Preferences::Write(AllChanged()));
  EXPECT_EQ(Preferences::Read(), AllChanged());
  EXPECT_EQ(ReadRaw().split('\r').at(1), "Finnish");
  other.open(QIODevice::ReadOnly);
  EXPECT_EQ(other.readAll(), "False\rFinnish\r") << "the per-user file is left alone";
}

TEST_F(PreferencesFile, AnUnwritableProgramFolderUsesThePerUserFolder) {
  InstallReadOnly();
  EXPECT_EQ(Preferences::FilePath(), InConfigDir());
  EXPECT_EQ(Preferences::Read(), Preferences::Defaults()) << "no file yet";

  // The language flags write the settings in memory: the folder is made.
  Preferences::ApplyToSettings(AllChanged());
  ASSERT_TRUE(Preferences::WriteSettings());
  QFile written(InConfigDir());
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), "False\rFinnish\rTrue\rTrue\r1\r10000\rTrue\rFalse\rFalse\r");
  // GlobalValues is reset before reading, so the values that come back can only come from the file
  // in the per-user folder.
  GlobalValues = saved;
  EXPECT_EQ(Preferences::Read(), AllChanged()) << "and read back from there";
}

TEST_F(PreferencesFile, NoPerUserFolderAtAllLeavesTheProgramFolder) {
  InstallReadOnly();
  QFile plain(home.filePath("config"));
  // A plain file named "config" blocks making the per-user folder, so Write fails and Read gives
  // the defaults.
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly)); // the per-user folder cannot be made
  EXPECT_FALSE(Preferences::Write(AllChanged()));
  EXPECT_EQ(Preferences::Read(), Preferences::Defaults());
}
