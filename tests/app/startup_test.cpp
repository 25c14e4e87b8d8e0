/*
 * Tests StartupInitialisation against the AppTest fixture's temporary folder. It reads the
 * preferences file beside the program into GlobalValues, mutes the nine sounds when the file turns
 * sounds off, and keeps music on only when a "music" path exists. It also makes a fresh random
 * generator and fills the picture and message catalogues on every call. The FloodMasks tests check
 * MarkMaskTiles and ReadFloodMasks, which turn black pixels of a 250 x 250 mask into per-tile
 * flags numbered from 1.
 */
#include "AppFixture.h"
#include "app/StartupInit.h"
#include "state/Preferences.h"

#include <QDir>
#include <QImage>

namespace {

// These are the nine sound handles that startup mutes; the tests set and read their volumes
// through this list.
std::array<SoundRef, 9> NineSounds() {
  return {firesound(), lintu_x1(), lintu_x2(),    puf(),     swoof1(),
          trash2(),    tum1(),     onnettomuus(), fanfaari()};
}

void SetAllVolumes(int volume) {
  for (const SoundRef &s : NineSounds()) {
    ASSERT_TRUE(s);
    s->SetVolume(volume);
  }
}

} // namespace

using StartupTest = AppTest;

TEST_F(StartupTest, WithoutAFileTheDefaultsHoldAndVolumesAreUntouched) {
  // The music folder has to exist, or startup turns gameMusic off regardless of settings.
  QDir(dir.path()).mkdir("music");
  // Volumes are set to 37 so that untouched volumes can be told apart from muted ones.
  SetAllVolumes(37);
  StartupInitialisation();
  EXPECT_EQ(GlobalValues.gameLanguage, "English");
  EXPECT_TRUE(GlobalValues.gameSounds);
  EXPECT_TRUE(GlobalValues.gameMusic);
  EXPECT_TRUE(GlobalValues.shufflemusic);
  EXPECT_FALSE(GlobalValues.gameDisasters);
  EXPECT_FALSE(GlobalValues.gridOption);
  EXPECT_FALSE(GlobalValues.disastermove);
  EXPECT_EQ(GlobalValues.thespeed, 5000);
  EXPECT_EQ(GlobalValues.gridp[0], valintaruutu());
  EXPECT_EQ(GlobalValues.gridp[5], valintaruutu3x3());
  for (const SoundRef &s : NineSounds())
    EXPECT_EQ(s->Volume(), 37);
  // With no preferences file present, startup only applies defaults and creates no file.
  EXPECT_FALSE(QFile::exists(PathBeside(Preferences::kFileName))) << "nothing is written";
}

TEST_F(StartupTest, TheExampleFileSetsEverySettingAndSoundsOffMutesAllNine) {
  QDir(dir.path()).mkdir("music");
  WriteFile(Preferences::kFileName, "False\rFinnish\rTrue\rTrue\r1\r10000\rTrue\rTrue\rFalse\r");
  // Volumes start at 100, so each reading of 0 afterwards can only come from the file's sounds-off
  // value.
  SetAllVolumes(100);
  StartupInitialisation();
  for (const SoundRef &s : NineSounds())
    EXPECT_EQ(s->Volume(), 0);
  EXPECT_FALSE(GlobalValues.gameSounds);
  EXPECT_EQ(GlobalValues.gameLanguage, "Finnish");
  EXPECT_TRUE(GlobalValues.gameDisasters);
  EXPECT_TRUE(GlobalValues.gridOption);
  const std::array<Picture, 6> white = {valintaruutuv(),    valintaruutu2x1v(), valintaruutu2x2v(),
                                        valintaruutu2x3v(), valintaruutu4x4v(), valintaruutu3x3v()};
  EXPECT_EQ(GlobalValues.gridp, white);
  EXPECT_EQ(GlobalValues.thespeed, 10000);
  EXPECT_TRUE(GlobalValues.disastermove);
  EXPECT_TRUE(GlobalValues.gameMusic);
  EXPECT_FALSE(GlobalValues.shufflemusic);
}

TEST_F(StartupTest, NoMusicItemSwitchesMusicOffWhateverTheFileSays) {
  WriteFile(Preferences::kFileName, "True\rEnglish\rFalse\rFalse\r0\r5000\rFalse\rTrue\rTrue\r");
  StartupInitialisation();
  EXPECT_FALSE(GlobalValues.gameMusic);
  // Switching music off for the missing folder changes only GlobalValues; the eighth value in the
  // file still reads True.
  EXPECT_EQ(ReadFile(Preferences::kFileName).split('\r').at(7), "True") << "the file keeps it";

  // Only the existence of the path named music is checked, so a plain file passes just as a folder
  // does.
  WriteFile("music", "a file named music counts too");
  StartupInitialisation();
  EXPECT_TRUE(GlobalValues.gameMusic);
}

TEST_F(StartupTest, AnUnreadableFileGivesTheDefaults) {
  // A folder under the preferences file's name exists but cannot be read as a file. The values set
  // just before must be replaced by the defaults.
  ASSERT_TRUE(QDir(dir.path()).mkdir(Preferences::kFileName));
  GlobalValues.gameLanguage = "Finnish";
  GlobalValues.thespeed = 2000;
  StartupInitialisation();
  EXPECT_EQ(GlobalValues.gameLanguage, "English");
  EXPECT_EQ(GlobalValues.thespeed, 5000);
}

TEST_F(StartupTest, EachRunMakesANewRandomGeneratorAndFillsTheCatalogue) {
  GlobalValues.arpa.reset();
  StartupInitialisation();
  const RandomRef first = GlobalValues.arpa;
  ASSERT_TRUE(first);
  StartupInitialisation();
  // The second call replaces the generator with a new object instead of keeping the first one.
  EXPECT_NE(GlobalValues.arpa, first);
  EXPECT_TRUE(GlobalValues.kuva[100]) << "the water tile's picture";
  EXPECT_FALSE(GlobalValues.messages[1].isEmpty());
  EXPECT_FALSE(GlobalValues.messagesFI[1].isEmpty());
}

// Tiles are numbered row by row from 1: tile = y * 250 + x + 1. For example, pixel (100, 50) is
// tile 50 * 250 + 100 + 1 = 12601. Reading pixels in one bit sends dark grey to black and light
// grey to white.
TEST(FloodMasks, BlackPixelsMarkTheirTilesRowByRow) {
  QImage image(250, 250, QImage::Format_RGB32);
  image.fill(Qt::white);
  const struct {
    int x, y;
    QColor colour;
    bool marked;
  } pixels[] = {
      {0, 0, Qt::black, true},                 // tile 1
      {249, 0, Qt::black, true},               // tile 250
      {0, 1, Qt::black, true},                 // tile 251
      {249, 249, Qt::black, true},             // tile 62500
      {100, 50, QColor(40, 40, 40), true},     // dark grey is black in one bit
      {101, 50, QColor(220, 220, 220), false}, // light grey is white
  };
  for (const auto &p : pixels)
    image.setPixelColor(p.x, p.y, p.colour);

  // The array has kTileCount + 1 entries so that tile numbers index it directly and index 0 stays
  // unused. It is heap-allocated because of its size.
  auto flags = std::make_unique<std::array<bool, kTileCount + 1>>();
  flags->fill(false);
  (*flags)[5000] = true; // a flag once set stays set
  MarkMaskTiles(std::make_shared<PictureObj>(image), *flags);
  for (const auto &p : pixels)
    EXPECT_EQ((*flags)[TileIndex(p.x, p.y)], p.marked) << p.x << "," << p.y;
  EXPECT_TRUE((*flags)[5000]);
  EXPECT_FALSE((*flags)[0]);
  // The six set flags are the five marked pixels plus the preset tile 5000, which MarkMaskTiles
  // never clears.
  EXPECT_EQ(std::count(flags->begin(), flags->end(), true), 6);

  // No mask marks nothing.
  flags->fill(false);
  // A null picture is accepted and leaves every flag false.
  MarkMaskTiles(nullptr, *flags);
  EXPECT_EQ(std::count(flags->begin(), flags->end(), true), 0);
}

TEST(FloodMasks, TheGamesMasksSetBothFloodAreas) {
  GlobalValues.floodArea.fill(false);
  GlobalValues.floodArea2.fill(false);
  ReadFloodMasks();
  const Picture masks[] = {Jokv250flood(), Jokv250flood2()};
  const std::array<bool, kTileCount + 1> *areas[] = {&GlobalValues.floodArea,
                                                     &GlobalValues.floodArea2};
  for (int m = 0; m < 2; ++m) {
    ASSERT_TRUE(masks[m]);
    const QImage &image = masks[m]->image();
    int marked = 0;
    for (int t = 1; t <= kTileCount; ++t) {
      const bool black = qGray(image.pixel(TileColumn(t), TileRow(t))) == 0;
      const bool white = qGray(image.pixel(TileColumn(t), TileRow(t))) == 255;
      const bool flag = (*areas[m])[t];
      // Pure black must be flagged and pure white must not be; pixels between the two may go
      // either way.
      ASSERT_TRUE(black ? flag : !white || !flag) << "mask " << m << " tile " << t;
      marked += (*areas[m])[t];
    }
    EXPECT_GT(marked, 0) << "mask " << m;
    // Tile numbers start at 1, so index 0 must stay false after reading both masks.
    EXPECT_FALSE((*areas[m])[0]);
  }
}
