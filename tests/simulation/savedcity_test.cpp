/*
 * Checks the saved-city file format and the rules' save and load against a temporary folder and
 * scripted dialogs. Tests either call SavedCity::Encode and Decode directly, or drive
 * rules.SaveCity and rules.LoadCity with FakeDialogs. FakeDialogs answers each file dialog from a
 * queued path and records every message shown. SameSavedCity compares only the four counters and
 * four tile arrays the file holds, so fields outside the file, such as population, are checked on
 * their own. A load counts as accepted only when it added no message.
 */
#include "simulation/SavedCity.h"
#include "support/CityFixture.h"
#include "support/FakeDialogs.h"
#include "support/FileSizeLimit.h"
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace {

// Yields an empty array when the file cannot be opened, so a missing file never equals non-empty
// expected text.
QByteArray ReadBytes(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_* here returns only from this helper, not from the calling test; the size check catches a
// short write.
void WriteBytes(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// The lines of a file this game wrote (every line ends with a CR).
QByteArrayList Lines(const QByteArray &text) {
  // For "a\rb\r" the split gives "a", "b" and an empty tail, which removeLast drops, so a file of
  // n terminated lines gives n entries.
  QByteArrayList lines = text.split('\r');
  lines.removeLast(); // after the last CR
  return lines;
}

// The inverse of Lines: each line, the last one included, gets its CR.
QByteArray Join(const QByteArrayList &lines) {
  return lines.join('\r') + '\r';
}

// True when the saved part of the two cities is the same.
::testing::AssertionResult SameSavedCity(const CityPropertiesData &a, const CityPropertiesData &b) {
  // Only the fields the file stores are compared, and the first difference found is named in the
  // failure.
  if (a.cash != b.cash || a.specialsAvailable != b.specialsAvailable ||
      a.tyytyvaisyys != b.tyytyvaisyys || a.tyytyvaisyysExtra != b.tyytyvaisyysExtra)
    return ::testing::AssertionFailure() << "counters differ";
  // The bound is inclusive, so every slot of the tile arrays, index 0 included, must match.
  for (int t = 0; t <= kTileArrayBound; ++t)
    if (a.id[t] != b.id[t] || a.linkedTo[t] != b.linkedTo[t] || a.phase[t] != b.phase[t] ||
        a.residents[t] != b.residents[t])
      return ::testing::AssertionFailure() << "tile " << t << " differs";
  return ::testing::AssertionSuccess();
}

class SavedCityTest : public CityTest {
protected:
  void SetUp() override {
    CityTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    // The name the save dialog is offered; the failure and cancel tests expect it back unchanged.
    GlobalValues.defaultName = "Jokva";
  }

  QString Path(const QString &name) const { return dir.filePath(name); }

  // A city with something of everything the file holds.
  void BuildCity() {
    PutBuilding(1000, kindHospital);   // 4 x 4, links to 1000
    PutBuilding(20000, kindRowHouse2); // 3 x 2
    // With the 1001 on tile 1 below, these 17 give the population 1018 expected after a load.
    CityProperties.residents[20000] = 17;
    CityProperties.id[5000] = kindFire;
    CityProperties.phase[5000] = 3;
    CityProperties.id[5001] = kindHouseSite2; // a site counting its phase
    CityProperties.phase[5001] = 2;
    CityProperties.id[62500] = kindWater;
    CityProperties.residents[1] = 1001; // the typed code's tile
    PutBuilding(40000, kindChurch);
    CityProperties.cash = 123456;
    CityProperties.specialsAvailable = 4;
    CityProperties.tyytyvaisyys = 27;
    CityProperties.tyytyvaisyysExtra = -137;
  }

  // Writes `bytes` to a file and reads it as the game window's load does.
  bool Load(const QByteArray &bytes) {
    const QString path = Path("city.jvs");
    WriteBytes(path, bytes);
    // This queued path answers the open dialog that LoadCity shows.
    dialogs.openAnswers.push_back(path);
    const int before = dialogs.messages.size();
    rules.LoadCity();
    // A rejected file shows up as one added message, so an unchanged count means the load was
    // taken.
    return dialogs.messages.size() == before;
  }

  QTemporaryDir dir;
  FakeDialogs dialogs;
};

TEST_F(SavedCityTest, NewCitySavesAsExactly62502CrLines) {
  rules.NewGame();
  dialogs.saveAnswers.push_back(Path("new.jvs"));
  rules.SaveCity();

  // The dialog is offered the default name set in SetUp.
  ASSERT_EQ(dialogs.saveProposals, QStringList{"Jokva"});
  const QByteArray text = ReadBytes(Path("new.jvs"));
  EXPECT_FALSE(text.contains('\n'));
  ASSERT_TRUE(text.endsWith('\r'));
  const QByteArrayList lines = Lines(text);
  // One header line, one counters line and one line per tile: 62502 lines hold 62500 tiles, with
  // tile t on line t + 1.
  ASSERT_EQ(lines.size(), 62502);
  EXPECT_EQ(lines[0], "cityofjokvasavedgame");
  // The counters line is cash, specialsAvailable, tyytyvaisyys and tyytyvaisyysExtra, in that
  // order.
  EXPECT_EQ(lines[1], "1500,1,50,0");
  EXPECT_EQ(lines[2], "1,0,0,0");
  EXPECT_EQ(lines[62501], "1,0,0,0");
  // The rules' save writes exactly the bytes Encode gives.
  EXPECT_EQ(text, SavedCity::Encode(CityProperties));

  // After a successful save the default name becomes the chosen file's name without its folder.
  EXPECT_EQ(GlobalValues.defaultName, "new.jvs");
  EXPECT_EQ(screen.updateSprites, 1);
  EXPECT_EQ(screen.clockRestarts, 1); // the new game's, not the save's
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SavedCityTest, SaveThenLoadRestoresTheCity) {
  BuildCity();
  const auto saved = std::make_unique<CityPropertiesData>(CityProperties);
  dialogs.saveAnswers.push_back(Path("mine.jvs"));
  rules.SaveCity();
  const QByteArrayList lines = Lines(ReadBytes(Path("mine.jvs")));
  EXPECT_EQ(lines[1], "123456,4,27,-137");
  EXPECT_EQ(lines[1001 + 1], "200,1000,0,0");
  // Tile 5000's fire keeps its phase 3 in the third field.
  EXPECT_EQ(lines[5000 + 1], "250,0,3,0");

  // The city in play is made to differ from the saved one, so a load that merged instead of
  // overwriting would fail the checks below.
  ResetCity(99);
  GlobalValues.defaultName = "other";
  CityProperties.specialsMade[0] = true; // a town hall of the city in play
  screen.Clear();
  dialogs.openAnswers.push_back(Path("mine.jvs"));
  rules.LoadCity();

  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_TRUE(SameSavedCity(CityProperties, *saved));
  EXPECT_EQ(GlobalValues.defaultName, "mine.jvs");
  // The landmark list comes back from the file, without news; the read-outs
  // show the loaded city; the view is redrawn and the clock restarted.
  EXPECT_EQ(screen.landmarkRows,
            (QStringList{"Town hall", "Water tower", "Old town hall", "Church"}));
  EXPECT_EQ(screen.landmarkRow, 0);
  EXPECT_EQ(screen.newsShown, 0);
  // 1001 residents on tile 1 plus 17 on tile 20000.
  EXPECT_EQ(screen.populationText, "1018");
  EXPECT_EQ(screen.cashText, "123456");
  EXPECT_EQ(screen.contentmentText, "27%");
  EXPECT_EQ(screen.contentmentColour, QColor(255, 0, 0));
  EXPECT_EQ(screen.updateSprites, 1);
  EXPECT_EQ(screen.clockRestarts, 1);
  // The landmark flags follow the loaded map at once, not the old city's.
  std::array<bool, 11> made{};
  // Of the four landmarks offered, only the church stands on the map, so its flag alone is set and
  // the town hall flag set before loading is cleared.
  made[kindChurch - kindTownHall] = true;
  EXPECT_EQ(CityProperties.specialsMade, made);
}

TEST_F(SavedCityTest, LineEndsOfEveryKindAreRead) {
  BuildCity();
  const auto saved = std::make_unique<CityPropertiesData>(CityProperties);
  const QByteArray text = SavedCity::Encode(CityProperties);
  QByteArray lf = text;
  lf.replace('\r', '\n');
  QByteArray crlf = text;
  crlf.replace("\r", "\r\n");
  const QByteArray cases[] = {
      lf, crlf,
      text.first(text.size() - 1),   // no end after the last line
      text + "garbage\r\r1,2\rrest", // after line 62502 nothing is read
  };
  // Each case decodes into a copy of a freshly reset city, so a pass cannot come from values left
  // over from the last case.
  for (const QByteArray &bytes : cases) {
    ResetCity();
    auto city = std::make_unique<CityPropertiesData>(CityProperties);
    EXPECT_TRUE(SavedCity::Decode(bytes, *city));
    EXPECT_TRUE(SameSavedCity(*city, *saved));
    // Not in the file, so left alone.
    EXPECT_EQ(city->population, CityProperties.population);
  }
}

TEST_F(SavedCityTest, WrongHeaderShowsTheMessageInTheLanguageAndChangesNothing) {
  BuildCity();
  const auto before = std::make_unique<CityPropertiesData>(CityProperties);
  QByteArray text = SavedCity::Encode(CityProperties);
  // Only the header line is spoiled; every other line stays valid.
  text.replace(0, 4, "CITY");
  for (const char *language : {"English", "Finnish"}) {
    GlobalValues.gameLanguage = language;
    dialogs.messages.clear();
    screen.Clear();
    EXPECT_FALSE(Load(text));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], QString(language) == "English"
                                       ? "This is not a valid City of Jokva game file, sorry!"
                                       : "Tämä ei ole City of Jokva pelitiedosto, pahoittelen!");
    EXPECT_TRUE(SameSavedCity(CityProperties, *before));
    EXPECT_EQ(GlobalValues.defaultName, "Jokva");
    EXPECT_TRUE(screen.calls.empty()); // no redraw, no clock restart, no list
  }
}

TEST_F(SavedCityTest, DamagedFilesAreRejectedWithTheCityUnchanged) {
  BuildCity();
  const QByteArrayList good = Lines(SavedCity::Encode(CityProperties));
  // Line of tile t is good[t + 1].
  struct Case {
    const char *what;
    int line;         // the line to replace (0-based), or -1
    const char *text; // its new text
    int keep = 62502; // lines kept
  };
  const Case cases[] = {
      {"empty file", -1, "", 0},
      {"header only", -1, "", 1},
      {"one tile short", -1, "", 62501},
      {"counters short of a field", 1, "123456,4,27"},
      {"counters with a field too many", 1, "123456,4,27,-137,5"},
      {"no landmark available", 1, "123456,0,27,-137"},
      {"ten landmarks", 1, "123456,10,27,-137"},
      {"contentment above 100", 1, "123456,4,101,-137"},
      {"cash beyond an Integer", 1, "99999999999,4,27,-137"},
      {"a blank in a value", 1, "123456, 4,27,-137"},
      {"a plus sign", 1, "+123456,4,27,-137"},
      {"an empty field", 10, "1,,0,0"},
      {"a tile line short of a field", 10, "1,0,0"},
      {"an empty tile line", 10, ""},
      {"letters", 10, "1,0,0,x"},
      {"kind 301", 10, "301,0,0,0"},
      {"kind -1", 10, "-1,0,0,0"},
      {"link outside the map", 10, "200,62501,0,0"},
      {"link to a building part", 10, "200,1001,0,0"},
      {"link to itself", 10 + 1, "200,10,0,0"},
      {"link to a linked tile", 10, "1,1250,0,0"},
      {"fire at phase 0", 10, "250,0,0,0"},
      {"fire at phase 5", 10, "250,0,5,0"},
      {"phase 30", 10, "89,0,30,0"},
      {"negative phase", 10, "89,0,-1,0"},
      {"negative residents", 10, "55,0,0,-1"},
      {"too many residents", 10, "55,0,0,30001"},
      {"a 4 x 4 anchor on the last row", 62498 + 1, "39,0,0,0"},
  };
  const auto before = std::make_unique<CityPropertiesData>(CityProperties);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    QByteArrayList lines = good.mid(0, c.keep);
    if (c.line >= 0) lines[c.line] = c.text;
    // Join of an empty list would still write one CR, so no lines are written as a truly empty
    // file.
    const QByteArray bytes = lines.isEmpty() ? QByteArray() : Join(lines);
    auto city = std::make_unique<CityPropertiesData>(CityProperties);
    // The bare decoder and the full load path must each refuse the file and leave the city exactly
    // as before, so nothing may be written into the target until the whole file is found valid.
    EXPECT_FALSE(SavedCity::Decode(bytes, *city));
    EXPECT_TRUE(SameSavedCity(*city, *before));
    EXPECT_FALSE(Load(bytes));
    EXPECT_TRUE(SameSavedCity(CityProperties, *before));
  }
  // The same values in their right places are taken.
  QByteArrayList lines = good;
  // Values just inside the limits the cases above cross: fire phase 4, phase 29 and 30000
  // residents.
  lines[10] = "250,0,4,0";
  lines[11] = "55,0,29,30000";
  lines[12] = "300,1000,0,0"; // a link need not sit on a building part
  auto city = std::make_unique<CityPropertiesData>(CityProperties);
  EXPECT_TRUE(SavedCity::Decode(Join(lines), *city));
}

TEST_F(SavedCityTest, AFileThatCannotBeOpenedIsRejected) {
  BuildCity();
  const auto before = std::make_unique<CityPropertiesData>(CityProperties);
  // A missing file and a folder both fail to open, and give the same message as a bad header.
  for (const QString &path : {Path("missing.jvs"), dir.path()}) {
    dialogs.messages.clear();
    dialogs.openAnswers.push_back(path);
    rules.LoadCity();
    EXPECT_EQ(dialogs.messages, QStringList{"This is not a valid City of Jokva game file, sorry!"});
    EXPECT_TRUE(SameSavedCity(CityProperties, *before));
    EXPECT_EQ(GlobalValues.defaultName, "Jokva");
  }
  // Neither failed load restarts the clock.
  EXPECT_EQ(screen.clockRestarts, 0);
}

TEST_F(SavedCityTest, CancelledDialogsDoNothing) {
  // Even with an empty default name the dialog is offered Jokva, and a cancelled save stores Jokva
  // back as the default name.
  GlobalValues.defaultName = "";
  rules.SaveCity(); // cancelled
  EXPECT_EQ(dialogs.saveProposals, QStringList{"Jokva"});
  EXPECT_EQ(GlobalValues.defaultName, "Jokva");
  // A cancelled save writes nothing into the folder.
  EXPECT_TRUE(QDir(dir.path()).isEmpty());

  const auto before = std::make_unique<CityPropertiesData>(CityProperties);
  rules.LoadCity(); // cancelled
  // With no answer queued, the open dialog returns no path, so LoadCity leaves the city, the
  // screen and the messages untouched.
  EXPECT_EQ(dialogs.openCalls, 1);
  EXPECT_TRUE(SameSavedCity(CityProperties, *before));
  EXPECT_TRUE(screen.calls.empty());
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SavedCityTest, AFailedSaveKeepsTheOldFileAndName) {
  const QString path = Path("old.jvs");
  const QByteArray old = "what was there before\r";
  WriteBytes(path, old);

  // Let no file grow beyond 4 KB while saving: the write fails half-way.
  dialogs.saveAnswers.push_back(path);
  {
    // The limit lasts only for this block, so it is lifted before the checks below read the file.
    FileSizeLimit full(4096);
    rules.SaveCity();
  }

  // The old file keeps its bytes, and no other file is left beside it.
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.jvs"});
  EXPECT_EQ(dialogs.messages, QStringList{"The game could not be saved, sorry!"});
  EXPECT_EQ(GlobalValues.defaultName, "Jokva");
  // A failed save does not redraw the view.
  EXPECT_EQ(screen.updateSprites, 0);

  // A folder that does not exist cannot take the file either.
  GlobalValues.gameLanguage = "Finnish";
  // The message now comes in Finnish, the language just chosen.
  dialogs.saveAnswers.push_back(Path("no/such/folder/x.jvs"));
  rules.SaveCity();
  EXPECT_EQ(dialogs.messages.last(), "Peliä ei voitu tallentaa, pahoittelen!");
  EXPECT_EQ(GlobalValues.defaultName, "Jokva");
}

TEST_F(SavedCityTest, ReadSavedCityNeedsNoWindowAndTouchesOnlyTheSavedPart) {
  BuildCity();
  const QByteArray text = SavedCity::Encode(CityProperties);
  const auto saved = std::make_unique<CityPropertiesData>(CityProperties);
  ResetCity();
  CityProperties.population = 777;
  CityProperties.specialsMade[3] = true;
  GlobalValues.defaultName = "kept";
  WriteBytes(Path("a.jvs"), text);

  // ReadSavedCity reads straight into CityProperties, with no dialog or screen involved.
  EXPECT_TRUE(CityRules::ReadSavedCity(Path("a.jvs")));
  EXPECT_TRUE(SameSavedCity(CityProperties, *saved));
  // Fields outside the file and the default name keep the values set before the read.
  EXPECT_EQ(CityProperties.population, 777);
  EXPECT_TRUE(CityProperties.specialsMade[3]);
  EXPECT_EQ(GlobalValues.defaultName, "kept");
  EXPECT_TRUE(screen.calls.empty());
}

} // namespace
