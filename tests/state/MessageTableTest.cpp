/*
 * Checks the message table that FillMessageTable writes into GlobalValuesData, and the
 * music-folder check TestMusicFolder. The message tests read one shared filled table. They compare
 * exact English and Finnish texts, the set of filled ids, and the carriage-return pairs that join
 * two-sentence messages. The MusicFolder fixture points AppPaths at a temporary folder and checks
 * whether gameMusic survives with and without a "music" entry there.
 */
#include "platform/AppPaths.h"
#include "state/Catalogue.h"
#include "state/Messages.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

const GlobalValuesData &Filled() {
  // Built once, on the first call, and never freed; the tests only read it.
  static const GlobalValuesData *g = [] {
    auto *values = new GlobalValuesData();
    FillMessageTable(*values);
    return values;
  }();
  return *g;
}

// Two carriage returns, the separator expected between the two sentences of a two-sentence message
// in both languages.
const QString CR2 = QString(QChar(13)) + QChar(13);

TEST(MessageTable, TwoSentenceMessages) {
  const GlobalValuesData &g = Filled();
  const struct {
    int id;
    const char *english1, *english2, *finnish1, *finnish2;
  } cases[] = {
      {msgAlreadyBuilt, "You already have that building!",
       "You can build only one of each special buildings in your city.",
       "Olet jo rakentanut tämän rakennuksen!", "Erikoisrakennuksia voi tehdä vain yhden kutakin."},
      {msgHintZones, "Create zones for residential housing.",
       "By dragging the mouse, you can create large residential zones at once.",
       "Tee tontteja asuinrakennuksille.",
       "Raahaamalla hiirtä voit kaavoittaa suuren asuinalueen kerralla."},
      {msgAdviceUnhappy,
       "Your citizen are unhappy. You should build more public and recreational services.",
       "Planting trees is the easiet way to keep inhabitants happy.",
       "Asukkaasi ovat tyytymättömiä. Sinun pitää tehdä lisää julkisia palveluja ja "
       "virkistysalueita.",
       "Puiden istuttaminen on helpoin tapa pitää kaupunkilaiset tyytyväisinä."},
      {msgExplosion, "An accidental explosion has occured!", "Click HERE to go on location!",
       "Kaupungissa on tapahtunut räjähdysonnettomuus!",
       "Klikkaa TÄHÄN siirtyäksesi onnettomuuspaikalle!"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(g.messages[c.id],
              QString::fromUtf8(c.english1) + CR2 + QString::fromUtf8(c.english2));
    EXPECT_EQ(g.messagesFI[c.id],
              QString::fromUtf8(c.finnish1) + CR2 + QString::fromUtf8(c.finnish2));
  }
  // No other message holds a line break of any kind.
  for (int id = 0; id <= kMessageBound; ++id) {
    // The four two-sentence ids are skipped. Every other id up to kMessageBound, whether filled or
    // empty, must hold neither a carriage return nor a line feed in either language.
    if (id == msgAlreadyBuilt || id == msgHintZones || id == msgAdviceUnhappy || id == msgExplosion)
      continue;
    for (const QString &text : {g.messages[id], g.messagesFI[id]})
      EXPECT_FALSE(text.contains(QChar(13)) || text.contains(QChar(10))) << id;
  }
}

TEST(MessageTable, FilledAndEmptyEntries) {
  const GlobalValuesData &g = Filled();
  for (int id = 0; id <= kMessageBound; ++id) {
    // Only ids 0 to 2, 10 to 29 and 31 to 37 are filled. Ids 3, 30 and 38, for example, must be
    // empty in both languages.
    const bool filled = id <= 2 || (id >= 10 && id <= 29) || (id >= 31 && id <= 37);
    EXPECT_EQ(!g.messages[id].isEmpty(), filled) << id;
    EXPECT_EQ(!g.messagesFI[id].isEmpty(), filled) << id;
  }
}

TEST(MessageTable, Texts) {
  const GlobalValuesData &g = Filled();
  const struct {
    int id;
    const char *english, *finnish;
  } cases[] = {
      {msgCannotBuildThere, "Sorry you can't build there!",
       "Valitettavasti et voi rakentaa siihen!"},
      {msgOutOfMoney, "Sorry you're out of money!", "Valitettavasti rahat ovat loppuneet!"},
      {msgHintTrees,
       "Planting trees in your city is wize: it's cheap and makes the residents happy.",
       "Puiden istuttaminen on viisasta: se on halpaa ja pitää asukkaat tyytyväisenä."},
      {msgJokeNonsense, "Swippa löölää leffy läälöö!", "Swippa löölää leffy läälöö!"},
      {msgJokeStop, "SEIS!", "SEIS!"},
      {msgFlood, "A flood has hit your city!", "Tulva on iskenyt kaupunkiisi!"},
      {msgJokeIrritating, "This very irritating shall begin to be!",
       "Tämä alkaa olemaan sangen ärsyttävää. Alkaa hermot menemään ja kielioppikin alkaa "
       "katoamaan.."},
      {msgHintTerminals,
       "Terminals increase tax income. Note! Terminals can only be build to a place where the "
       "upper part is on land and bottom part on clear water.",
       "Satamat lisäävät verotuloja. Huom! Sataman voi rakentaa ainoastaan kohtaan, jossa yläosa "
       "on maata ja alaosa  vettä."},
      {msgSafetyWarning,
       "Ensure the safety of your inhabitants by building hospitals and police stations!",
       "Varmista asukkaitesi turvallisuus rakentamalla sairaaloita ja poliisiasemia!"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(g.messages[c.id], QString::fromUtf8(c.english)) << c.id;
    EXPECT_EQ(g.messagesFI[c.id], QString::fromUtf8(c.finnish)) << c.id;
  }
  // Pins the two spaces in this Finnish text exactly as stored, so any change to the spacing is
  // caught.
  EXPECT_TRUE(g.messagesFI[msgHintTerminals].contains(QString::fromUtf8("alaosa  vettä")));
}

// The music-folder test against a temporary application folder.
class MusicFolder : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // The application folder is the temporary directory. TearDown sets it back to an empty path so
    // no later test sees this folder.
    AppPaths::SetAppDir(dir_.path());
  }
  void TearDown() override { AppPaths::SetAppDir(QString()); }
  bool MusicAfterTest(bool preference) {
    // Each call starts from a new value object with only gameMusic set, so the result reflects
    // TestMusicFolder alone.
    auto g = std::make_unique<GlobalValuesData>();
    g->gameMusic = preference;
    TestMusicFolder(*g);
    return g->gameMusic;
  }
  QTemporaryDir dir_;
};

TEST_F(MusicFolder, MissingSwitchesMusicOff) {
  // Without a "music" entry, music ends up off whatever the preference. The "musicx" folder below
  // shows that the match is on the whole name.
  EXPECT_FALSE(MusicAfterTest(true));
  EXPECT_FALSE(MusicAfterTest(false));
  // A look-alike name is not the folder.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("musicx")));
  EXPECT_FALSE(MusicAfterTest(true));
}

TEST_F(MusicFolder, PresentKeepsThePreference) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("music")));
  // When the folder exists, the preference passes through unchanged, including off staying off.
  EXPECT_TRUE(MusicAfterTest(true));
  EXPECT_FALSE(MusicAfterTest(false));
}

TEST_F(MusicFolder, AFileNamedMusicCountsToo) {
  // An empty plain file named "music" passes the check too, so only the name is tested, not that
  // the entry is a folder.
  QFile file(QDir(dir_.path()).filePath(QStringLiteral("music")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_TRUE(MusicAfterTest(true));
}

} // namespace
