/*
 * Tests the terrain masks and files that artgen generates. Mask draws one asset picture and
 * reports black pixels as true, and Masks bundles the water, forest, flood and recede masks behind
 * open-land and all-water box queries; TheMasks builds the bundle once for every test. The checks
 * cover pixel purity, rules between the masks, coastal sites for bridges, terminals and marinas,
 * the open start view, and the shore tiles the game's own CityRules pass derives from the water
 * mask. Further tests confirm that Generate writes the same files on every run and leaves
 * unchanged files untouched, and that each sound is a 16-bit mono PCM WAV.
 */
#include "Artgen.h"
#include "simulation/CityRules.h"
#include "state/CityProperties.h"
#include "state/TileKinds.h"
#include "support/RecordingScreen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A terrain mask as drawn: true where black.
struct Mask {
  QImage image;
  // The asset found by name is dereferenced directly, so the name must be present in the asset
  // table.
  explicit Mask(const char *name) : image(artgen::DrawPicture(*FindAsset(name))) {}
  bool operator()(int column, int row) const {
    if (column < 0 || row < 0 || column > 249 || row > 249) return false;
    // Only the colour bits are compared, so alpha is ignored and only RGB 0 counts as black.
    return (image.pixel(column, row) & 0xffffff) == 0;
  }
};

struct Masks {
  Mask water{"Jokv250water"}, forest{"Jokv250forest2"}, flood{"Jokv250flood"},
      recede{"Jokv250flood2"};
  // A tile is open when it lies on the map and is neither water nor forest.
  bool Open(int c, int r) const {
    return c >= 0 && r >= 0 && c < 250 && r < 250 && !water(c, r) && !forest(c, r);
  }
  // Water at every tile of the box (off the map counts as water).
  bool AllWater(int c0, int c1, int r0, int r1) const {
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        if (c >= 0 && r >= 0 && c < 250 && r < 250 && !water(c, r)) return false;
    return true;
  }
};

// The static bundle is drawn on first use and shared by every later test.
const Masks &TheMasks() {
  static const Masks masks;
  return masks;
}

TEST(ArtgenMasks, OnlyPureBlackAndWhite) {
  for (const char *name : {"Jokv250water", "Jokv250forest2", "Jokv250flood", "Jokv250flood2"}) {
    const Mask mask(name);
    ASSERT_EQ(mask.image.size(), QSize(250, 250)) << name;
    for (int y = 0; y < 250; ++y)
      for (int x = 0; x < 250; ++x) {
        const QRgb p = mask.image.pixel(x, y) & 0xffffff;
        ASSERT_TRUE(p == 0 || p == 0xffffff) << name << " at " << x << "," << y;
      }
  }
}

TEST(ArtgenMasks, FloodsForestsAndTwinTownKeepTheirPlaces) {
  const Masks &m = TheMasks();
  int floodTiles = 0;
  for (int r = 0; r < 250; ++r)
    for (int c = 0; c < 250; ++c) {
      ASSERT_FALSE(m.forest(c, r) && m.water(c, r)) << "forest in water at " << c << "," << r;
      ASSERT_FALSE(m.recede(c, r) && !m.flood(c, r)) << "recede outside flood at " << c << "," << r;
      ASSERT_FALSE(m.recede(c, r) && m.water(c, r)) << "recede on water at " << c << "," << r;
      // Because c >= 248 matches two columns, flood must stay off columns 0, 248 and 249 and off
      // rows 0 and 249.
      if (c == 0 || r == 0 || c >= 248 || r == 249) {
        ASSERT_FALSE(m.flood(c, r)) << "flood on the edge at " << c << "," << r;
      }
      floodTiles += m.flood(c, r);
    }
  EXPECT_GT(floodTiles, 60);
  // Tile 30005 is column 4, row 120: land round about, no forest, no flood.
  for (int r = 119; r <= 121; ++r)
    for (int c = 3; c <= 5; ++c) {
      EXPECT_TRUE(m.Open(c, r)) << c << "," << r;
      EXPECT_FALSE(m.flood(c, r) || m.recede(c, r)) << c << "," << r;
    }
}

TEST(ArtgenMasks, CoastOffersEverySite) {
  const Masks &m = TheMasks();
  int channelsNS = 0, channelsEW = 0, terminals = 0, marinas[4] = {};
  // Scanning starts one tile in from the edges so that the r - 1, c - 1 and r + 1 neighbour reads
  // stay on the map.
  for (int r = 1; r < 249; ++r)
    for (int c = 1; c < 248; ++c) {
      if (m.water(c, r)) {
        // Each flag is true when that neighbour is land. A north-south channel is water with land
        // north and south and water east and west, and the east-west channel is the reverse.
        const bool n = !m.water(c, r - 1), s = !m.water(c, r + 1), e = !m.water(c + 1, r),
                   w = !m.water(c - 1, r);
        channelsNS += n && s && !e && !w; // bridged by silta1
        channelsEW += e && w && !n && !s; // bridged by silta2
        continue;
      }
      // A 4x4 port terminal: open anchor, its southern row in open sea.
      terminals += m.Open(c, r) && m.AllWater(c - 1, c + 4, r + 2, r + 4);
      // A 3x3 marina: one open side, the other two rows or columns open water.
      const bool row = m.Open(c, r) && m.Open(c + 1, r) && m.Open(c + 2, r);
      const bool column = m.Open(c, r) && m.Open(c, r + 1) && m.Open(c, r + 2);
      // For sea to the south, the three tiles (c..c+2, r) must be open and the box of columns
      // c-1..c+3 and rows r+1..r+3 must all be water. The other three sides mirror this.
      marinas[0] += row && m.AllWater(c - 1, c + 3, r + 1, r + 3);    // sea to the south
      marinas[1] += column && m.AllWater(c + 1, c + 3, r - 1, r + 3); // to the east
      marinas[2] += row && m.AllWater(c - 1, c + 3, r - 3, r - 1);    // to the north
      marinas[3] += column && m.AllWater(c - 3, c - 1, r - 1, r + 3); // to the west
    }
  EXPECT_GE(channelsNS, 20);
  EXPECT_GE(channelsEW, 20);
  EXPECT_GE(terminals, 20);
  for (int side = 0; side < 4; ++side)
    EXPECT_GE(marinas[side], 3) << "side " << side;
}

TEST(ArtgenMasks, StartViewIsOpenLand) {
  const Masks &m = TheMasks();
  // The diamond of tiles shown from the start origin (column 142, row 83).
  int cells = 0, open = 0;
  for (int r = 83; r <= 114; ++r)
    for (int c = 142; c <= 173; ++c) {
      // The view keeps tiles with c - r from 46 to 71 and c + r from 236 to 274 where c and r have
      // matching parity. That gives 26 by 39 diagonals with 507 points, and the box drops (141,
      // 95), leaving 506.
      if (c - r < 46 || c - r > 71 || c + r < 236 || c + r > 274) continue;
      ++cells;
      open += m.Open(c, r);
    }
  EXPECT_EQ(cells, 506);
  EXPECT_GE(open, 350);
  // Room for the town hall (4x4) and its roads at once.
  for (int r = 92; r <= 97; ++r)
    for (int c = 148; c <= 155; ++c)
      EXPECT_TRUE(m.Open(c, r)) << c << "," << r;
}

// The map a new game makes (forest left out), shaped by the game's own shore pass.
TEST(ArtgenMasks, ShorePassGivesBridgeChannelsInTheStartView) {
  const Masks &m = TheMasks();
  for (int r = 0; r < 250; ++r)
    for (int c = 0; c < 250; ++c)
      CityProperties.id[TileIndex(c, r)] = m.water(c, r) ? kindWater : 1;
  RecordingScreen screen;
  CityRules rules(screen);
  rules.CheckLandfall();
  int channels[2] = {}, inView[2] = {};
  for (int r = 0; r < 250; ++r)
    for (int c = 0; c < 250; ++c) {
      const int k = CityProperties.id[TileIndex(c, r)];
      // Only the two shore kinds kindShore15 and kindShore37 are counted.
      if (k != kindShore15 && k != kindShore37) continue;
      const int which = k == kindShore15 ? 0 : 1;
      ++channels[which];
      inView[which] += c - r >= 46 && c - r <= 71 && c + r >= 236 && c + r <= 274;
    }
  // CityProperties is restored to its defaults before the checks, so that later tests do not see
  // this map.
  CityProperties = CityPropertiesData{};
  EXPECT_GE(channels[0], 20);
  EXPECT_GE(channels[1], 20);
  EXPECT_GT(inView[0], 0);
  EXPECT_GT(inView[1], 0);
}

QByteArray Read(const QString &path) {
  QFile f(path);
  // A file that cannot be opened reads as empty, which the ASSERT below turns into a failure.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Artgen, GeneratesTheSameFilesEveryTime) {
  QTemporaryDir a, b;
  ASSERT_TRUE(artgen::Generate(a.path()));
  ASSERT_TRUE(artgen::Generate(b.path()));
  const QByteArray qrc = Read(a.filePath("resources.qrc"));
  EXPECT_EQ(qrc, Read(b.filePath("resources.qrc")));
  int files = 0;
  for (const AssetInfo &info : AssetTable()) {
    // Each asset's file path comes from its number and kind, for example pict/170.png or
    // snd/<number>.wav.
    const QString rel = info.kind == AssetKind::Picture ? QString("pict/%1.png").arg(info.number)
                                                        : QString("snd/%1.wav").arg(info.number);
    const QByteArray bytes = Read(a.filePath(rel));
    ASSERT_FALSE(bytes.isEmpty()) << rel.toStdString();
    EXPECT_EQ(bytes, Read(b.filePath(rel))) << rel.toStdString();
    EXPECT_TRUE(qrc.contains("<file>" + rel.toUtf8() + "</file>")) << rel.toStdString();
    ++files;
  }
  EXPECT_EQ(files, 286);

  // Generating again over unchanged files leaves them untouched.
  const QString probe = a.filePath("pict/170.png");
  {
    QFile file(probe);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The file is opened because setFileTime needs an open file, and the block closes it again
    // before Generate runs. The time is set to 1000000000 seconds so that a rewrite would show as
    // a different modification time.
    ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000),
                                 QFileDevice::FileModificationTime));
  }
  ASSERT_TRUE(artgen::Generate(a.path()));
  EXPECT_EQ(QFileInfo(probe).lastModified().toSecsSinceEpoch(), 1000000000);
}

TEST(Artgen, SoundsArePcmMonoWaves) {
  for (const AssetInfo &info : AssetTable()) {
    if (info.kind != AssetKind::Sound) continue;
    const QByteArray wav = artgen::MakeSound(info);
    ASSERT_GT(wav.size(), 44) << info.name;
    EXPECT_TRUE(wav.startsWith("RIFF")) << info.name;
    EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt ")) << info.name;
    // The fixed header offsets hold the format code (20), the channel count (22) and the bits per
    // sample (34).
    EXPECT_EQ(wav[20], 1) << info.name;  // PCM
    EXPECT_EQ(wav[22], 1) << info.name;  // mono
    EXPECT_EQ(wav[34], 16) << info.name; // bits
    // This assumes a 44-byte header and 16-bit mono at 22050 Hz; for example, 44144 bytes give
    // 22050 samples, which is 1.0 s.
    const double seconds = (wav.size() - 44) / 2.0 / 22050;
    EXPECT_GE(seconds, 0.2) << info.name;
    EXPECT_LE(seconds, 3.0) << info.name;
  }
}

} // namespace
