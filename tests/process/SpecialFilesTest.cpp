// Strange things where the game expects its files, and a full disk: the
// program never waits on them, never reads without end, and never loses the
// files it already has.
#include "process/ProgramFixture.h"
#include "simulation/SavedCity.h"
#include "state/CityProperties.h"

#include <QDir>
#include <memory>

#include <sys/stat.h>

namespace {

const QString kNotValid = "This is not a valid City of Jokva game file, sorry!";

// Something other than a regular file at `path`, made by its kind's name.
void MakeSpecial(const QString &kind, const QString &path, const QString &scratch) {
  const QByteArray name = QFile::encodeName(path);
  if (kind == "fifo") {
    ASSERT_EQ(mkfifo(name.constData(), 0600), 0);
  } else if (kind == "link to a fifo") {
    const QString fifo = scratch + "/target.fifo";
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, path));
  } else if (kind == "link to /dev/zero") {
    ASSERT_TRUE(QFile::link("/dev/zero", path));
  } else if (kind == "directory") {
    ASSERT_TRUE(QDir().mkpath(path));
  } else if (kind == "dangling link") {
    ASSERT_TRUE(QFile::link(scratch + "/nothing here", path));
  } else {
    FAIL() << "no such kind " << kind.toStdString();
  }
}

const char *const kSpecials[] = {"fifo", "link to a fifo", "link to /dev/zero", "directory",
                                 "dangling link"};

TEST_F(ProgramTest, SpecialFilesAsPreferencesGiveTheDefaults) {
  const Finished plain = Driver("report", program.path());
  ASSERT_EQ(plain.code, 0) << plain.err.toStdString();
  const QString defaults = Printed(plain, "settings");
  ASSERT_FALSE(defaults.isEmpty()) << plain.out.toStdString();

  for (const char *kind : kSpecials) {
    QTemporaryDir folder;
    MakeSpecial(kind, folder.filePath(Preferences::kFileName), folder.path());
    const Finished f = Driver("report", folder.path());
    EXPECT_EQ(f.status, QProcess::NormalExit) << kind << "\n" << f.err.toStdString();
    EXPECT_EQ(f.code, 0) << kind << "\n" << f.err.toStdString();
    EXPECT_EQ(Printed(f, "settings"), defaults) << kind;
  }
}

TEST_F(ProgramTest, SpecialFilesAsSavedCitiesAreRefused) {
  for (const char *kind : kSpecials) {
    QTemporaryDir folder;
    const QString path = folder.filePath("city.jvs");
    MakeSpecial(kind, path, folder.path());

    // Handed over on the command line: the game window stays with its new
    // city, the message is shown.
    const Finished given = Driver("opened", program.path(), {path});
    EXPECT_EQ(given.code, 0) << kind << "\n" << given.err.toStdString();
    EXPECT_EQ(Printed(given, "message"), kNotValid) << kind << "\n" << given.out.toStdString();
    EXPECT_EQ(Printed(given, "game window"), "open") << kind;

    // Chosen in the game window's Load dialog: the city in play stays.
    const Finished chosen = Driver("load", program.path(), {}, path);
    EXPECT_EQ(chosen.code, 0) << kind << "\n" << chosen.err.toStdString();
    EXPECT_EQ(Printed(chosen, "message"), kNotValid) << kind << "\n" << chosen.out.toStdString();
    EXPECT_EQ(Printed(chosen, "cash"), "4242") << kind;
  }
}

// Nine lines of settings the defaults do not have, then 50 MB of anything: the
// settings come from the nine lines, and reading costs next to no memory.
TEST_F(ProgramTest, AHugePreferencesFileIsReadByItsFirstNineLines) {
  const QByteArray nine = "False\rFinnish\rFalse\rTrue\r1\r10000\rTrue\rFalse\rFalse\r";
  WritePreferences(nine);
  const Finished small = Driver("report", program.path());
  ASSERT_EQ(small.code, 0) << small.err.toStdString();

  {
    QFile f(program.filePath(Preferences::kFileName));
    ASSERT_TRUE(f.open(QIODevice::Append));
    const QByteArray junk(1024 * 1024, 'x');
    for (int i = 0; i < 50; ++i)
      ASSERT_EQ(f.write(junk + "\r"), junk.size() + 1);
  }
  const Finished huge = Driver("report", program.path());
  ASSERT_EQ(huge.code, 0) << huge.err.toStdString();
  EXPECT_EQ(Printed(huge, "settings"), "False,Finnish,False,True,1,10000,True,False,False");
  EXPECT_EQ(Printed(huge, "settings"), Printed(small, "settings"));

  const QString peakSmall = Printed(small, "peak memory");
  const QString peakHuge = Printed(huge, "peak memory");
  ASSERT_TRUE(peakSmall.endsWith(" kB") && peakHuge.endsWith(" kB")) << huge.out.toStdString();
  const long growth = peakHuge.chopped(3).toLong() - peakSmall.chopped(3).toLong();
  EXPECT_LT(growth, 8 * 1024) << "kB more for the huge file";
}

// A full disk of the test's own: a small tmpfs in a user and mount namespace
// of a shell, which puts the files there, fills the disk, runs the driver and
// copies what is left out to `out` before the namespace goes.
class FullDiskTest : public ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    QProcess probe;
    probe.start("unshare", {"--user", "--map-root-user", "--mount", "true"});
    if (!probe.waitForFinished(5000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
      GTEST_SKIP() << "no user and mount namespaces on this machine";
    ASSERT_TRUE(QDir().mkpath(stage()));
    ASSERT_TRUE(QDir().mkpath(out()));
  }

  QString stage() const { return home.filePath("stage"); }
  QString out() const { return home.filePath("out"); }
  QString disk() const { return home.filePath("disk"); }

  void Stage(const QString &name, const QByteArray &bytes) {
    QFile f(stage() + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  QByteArray Left(const QString &name) {
    QFile f(out() + "/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
  }

  // The driver's way on the full disk; `file` answers its file dialog.
  Finished OnFullDisk(const QString &way, const QString &file = {}) {
    QDir(disk()).removeRecursively();
    EXPECT_TRUE(QDir().mkpath(disk()));
    const QString script = R"(
      set -e
      mount -t tmpfs -o size=4m tmpfs "$DISK"
      cp "$STAGE"/* "$DISK"/
      dd if=/dev/zero of="$DISK/filler" bs=4k 2>/dev/null || true
      set +e
      "$@"
      status=$?
      rm -f "$OUT"/*
      cp -a "$DISK"/. "$OUT"/
      rm -f "$OUT/filler"
      LC_ALL=C ls -A "$DISK" > "$OUT/listing"
      exit $status
    )";
    QProcessEnvironment extra;
    extra.insert("DISK", disk());
    extra.insert("STAGE", stage());
    extra.insert("OUT", out());
    if (!file.isEmpty()) extra.insert("JOKVA_DRIVER_FILE", file);
    return Run("unshare",
               {"--user", "--map-root-user", "--mount", "sh", "-c", script, "sh", JOKVA_EXIT_DRIVER,
                way, disk(), ConfigDir()},
               extra);
  }
};

TEST_F(FullDiskTest, WritesThatFailKeepTheOldFilesWhole) {
  const QByteArray prefs = "True\rEnglish\rFalse\rFalse\r0\r5000\rFalse\rFalse\rTrue\r";
  auto city = std::make_unique<CityPropertiesData>();
  for (int t = 1; t <= kTileCount; ++t)
    city->id[t] = 1 + t % 4;
  city->cash = 4321;
  city->specialsAvailable = 1;
  const QByteArray saved = SavedCity::Encode(*city);
  Stage(Preferences::kFileName, prefs);
  Stage("good.jvs", saved);
  const QString listing = "RadovozerUzoru.txt\nfiller\ngood.jvs\n";

  // The Finnish flag, the options' Save with Finnish selected, and the game
  // window's Save over the good save.
  for (const char *way : {"finnish", "options", "save"}) {
    const Finished f = OnFullDisk(way, disk() + "/good.jvs");
    ASSERT_EQ(f.code, 0) << way << "\n" << f.out.toStdString() << f.err.toStdString();
    EXPECT_EQ(Left(Preferences::kFileName), prefs) << way;
    EXPECT_EQ(Left("good.jvs"), saved) << way;
    EXPECT_EQ(Left("listing"), listing) << way << ": a temporary file was left";
  }
  // The save is reported; the settings hold for the rest of the run.
  const Finished save = OnFullDisk("save", disk() + "/good.jvs");
  EXPECT_EQ(Printed(save, "message"), "The game could not be saved, sorry!");
  const Finished options = OnFullDisk("options");
  EXPECT_TRUE(Printed(options, "settings").contains("Finnish")) << options.out.toStdString();
}

} // namespace
