// The program run as a separate process: the game itself for its command
// line, and the test driver (the game's own start-up with the real sound
// system, jokva_exit_driver) for every way out and for the preferences of an
// installed copy. Each child gets a temporary home folder.
#include "process/ProgramFixture.h"
#include "simulation/SavedCity.h"
#include "state/CityProperties.h"

#include <QUrl>
#include <memory>

namespace {

// Sounds off: the start-up sets the volume of all nine, which loads them.
const QByteArray kSoundsOff = "False\rEnglish\rFalse\rFalse\r0\r5000\rFalse\rFalse\rTrue\r";

TEST_F(ProgramTest, EveryWayOutEndsWithExitStatusZero) {
  WritePreferences(kSoundsOff);
  for (const char *way : {"quit-button", "quit-menu", "close", "game-menu", "game-close"}) {
    const Finished f = Driver(way, program.path());
    EXPECT_EQ(f.status, QProcess::NormalExit) << way << "\n" << f.err.toStdString();
    EXPECT_EQ(f.code, 0) << way << "\n" << f.err.toStdString();
    EXPECT_TRUE(f.out.contains(way)) << way << " was not taken:\n" << f.out.toStdString();
  }
}

TEST_F(ProgramTest, AnInstalledCopyKeepsTheLanguageInThePerUserFolder) {
  // A program folder nobody may write to, the superuser included.
  QFile plain(program.filePath("installed"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  const QString installed = program.filePath("installed/lib");

  const Finished flag = Driver("finnish", installed);
  ASSERT_EQ(flag.code, 0) << flag.err.toStdString();
  QFile stored(ConfigDir() + "/" + Preferences::kFileName);
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  EXPECT_EQ(stored.readAll().split('\r').value(1), "Finnish");

  const Finished next = Driver("report", installed);
  EXPECT_EQ(next.code, 0) << next.err.toStdString();
  EXPECT_TRUE(next.out.contains("language Finnish")) << next.out.toStdString();
}

TEST_F(ProgramTest, HelpVersionAndUnknownOptions) {
  const QString usage =
      "Usage: cityofjokva [--help] [--version] [saved city or file:// address]...\n";
  const struct {
    QStringList arguments;
    int code;
    QString out, err;
  } cases[] = {
      {{"--help"}, 0, usage, ""},
      {{"--version"}, 0, "City of Jokva " JOKVA_VERSION "\n", ""},
      {{"--version", "--help"}, 0, usage, ""},
      {{"city.jvs", "--help"}, 0, usage, ""},
      {{"--bogus"}, 2, "", usage},
      {{"-h"}, 2, "", usage},
      {{"-"}, 2, "", usage},
      {{"--help", "--bogus"}, 2, "", usage},
  };
  for (const auto &c : cases) {
    const Finished f = Game(c.arguments);
    const std::string args = c.arguments.join(' ').toStdString();
    EXPECT_EQ(f.status, QProcess::NormalExit) << args;
    EXPECT_EQ(f.code, c.code) << args;
    EXPECT_EQ(f.out, c.out) << args;
    EXPECT_EQ(f.err, c.err) << args;
  }
}

TEST_F(ProgramTest, APathAndAFileAddressStillOpen) {
  auto city = std::make_unique<CityPropertiesData>();
  for (int t = 1; t <= kTileCount; ++t)
    city->id[t] = 1 + t % 4;
  city->cash = 4321;
  city->specialsAvailable = 3;
  city->tyytyvaisyys = 61;
  const QString path = program.filePath("my city.jvs");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(SavedCity::Encode(*city));
  file.close();

  for (const QString &argument : {path, QUrl::fromLocalFile(path).toString()}) {
    const Finished f = Driver("report", program.path(), {argument});
    EXPECT_EQ(f.code, 0) << f.err.toStdString();
    EXPECT_TRUE(f.out.contains("name my city.jvs")) << f.out.toStdString();
    EXPECT_TRUE(f.out.contains("cash 4321")) << f.out.toStdString();
  }
}

// Message boxes carry the game's name; the windows' own titles get nothing
// added (the application has no display name for the window system to append).
TEST_F(ProgramTest, MessageBoxesAreTitledWithTheGamesName) {
  const Finished f = Driver("report", program.path());
  EXPECT_TRUE(f.out.contains("message title City of Jokva\n")) << f.out.toStdString();
  EXPECT_TRUE(f.out.contains("display name cityofjokva\n")) << f.out.toStdString();
}

} // namespace
