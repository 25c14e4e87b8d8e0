// The pixel contracts of the pictures, the sounds' lengths and levels, and the
// music tracks.
#include "Artgen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

bool IsWhite(QRgb p) {
  return (p & 0xffffff) == 0xffffff;
}

// Pixel centres inside the footprint rhombus of columns x rows whose top
// vertex is at (26 rows, dy).
bool InRhombus(int x, int y, int columns, int rows, int dy) {
  const double px = x + 0.5 - 26.0 * rows, py = y + 0.5 - dy;
  const double s = (py / 13.0 + px / 26.0) / 2.0, t = (py / 13.0 - px / 26.0) / 2.0;
  return s >= 0 && t >= 0 && s <= columns && t <= rows;
}

const std::map<std::string, QImage> &Pictures() {
  static const std::map<std::string, QImage> pictures = [] {
    std::map<std::string, QImage> m;
    for (const AssetInfo &info : AssetTable())
      if (info.kind == AssetKind::Picture)
        m[info.name] = artgen::DrawFamilyPicture(info).convertToFormat(QImage::Format_RGB32);
    return m;
  }();
  return pictures;
}

bool StartsWith(const std::string &s, const char *prefix) {
  return s.rfind(prefix, 0) == 0;
}

// Interface pictures drawn as loaded, white and all.
bool Opaque(const std::string &name) {
  const auto ends = [&](const char *suffix) {
    const std::string s(suffix);
    return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
  };
  return ends("_kuvake") || ends("_kuvake2") || ends("_nappi") || ends("_nappi2") ||
         StartsWith(name, "Jokv250") || name == "taustaruutu1" || name == "taustaruutu1_2" ||
         name == "tausta_harmaa" || name == "taustakuvio1000" || name == "Englippu" ||
         name == "Suomenlippu" || name == "tunnus_48x48" || name == "jokv_uusikartta";
}

// The flat tile pictures: exactly the 52 x 26 diamond, painted all over.
bool FlatTile(const std::string &name) {
  return (StartsWith(name, "vesi") && name != "vesitorni") ||
         (StartsWith(name, "tie") && name.size() <= 5) ||
         (StartsWith(name, "maa") && name.size() == 4) || name == "avohakkuu" ||
         name == "wasteland" || StartsWith(name, "parkkiruutu") || StartsWith(name, "varattu_") ||
         name == "tyomaa1x1_1";
}

// Standing tile pictures: the footprint rhombus at the bottom, painted all over.
bool Standing(const std::string &name) {
  static const char *const prefixes[] = {
      "omakotitalo",       "rintamamiestalo", "rivitalo",     "kerrostalo",       "hylatty2x2",
      "vanhajokva",        "tyomaa",          "satama",       "pienvenesatama",   "metsa",
      "maa_metsa",         "puisto",          "maauimala",    "jalkapallokentta", "Palolaitos",
      "poliisiasema",      "sairaala_uus",    "paperitehdas", "ydinvoimala",      "vesterby",
      "kaupungintalo_uus", "vesitorni",       "raatihuone",   "kirkko",           "vahtitorni4",
      "merimuseo",         "nuorisotalo",     "tuulenkivi",   "orrenius",         "lampijarvi",
      "jaahalli",          "kirjasto",        "uimahalli"};
  if (name.find("_kuvake") != std::string::npos) return false;
  for (const char *p : prefixes)
    if (StartsWith(name, p)) return !FlatTile(name);
  return false;
}

TEST(ArtContract, EveryPictureIsDrawnAtItsContractedSize) {
  for (const AssetInfo &info : AssetTable()) {
    if (info.kind != AssetKind::Picture) continue;
    const QImage &img = Pictures().at(info.name);
    ASSERT_FALSE(img.isNull()) << info.name << " is drawn by no family";
    EXPECT_EQ(img.size(), QSize(info.width, info.height)) << info.name;
    // Only the two blank pictures are blank.
    bool blank = true;
    for (int y = 0; y < img.height() && blank; ++y)
      for (int x = 0; x < img.width() && blank; ++x)
        blank = IsWhite(img.pixel(x, y));
    const bool meantBlank = std::string(info.name) == "nihil" || std::string(info.name) == "tyhja";
    EXPECT_EQ(blank, meantBlank) << info.name;
  }
}

TEST(ArtContract, FlatTilesFillExactlyTheirDiamond) {
  int tiles = 0;
  for (const auto &[name, img] : Pictures()) {
    if (!FlatTile(name)) continue;
    ++tiles;
    ASSERT_EQ(img.size(), QSize(52, 26)) << name;
    for (int y = 0; y < 26; ++y) {
      // Row y of the diamond covers x = 25 - 2y .. 26 + 2y (mirrored below).
      const int half = y < 13 ? y : 25 - y;
      for (int x = 0; x < 52; ++x) {
        const bool inside = x >= 25 - 2 * half && x <= 26 + 2 * half;
        ASSERT_EQ(IsWhite(img.pixel(x, y)), !inside) << name << " at " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(tiles, 46 + 11 + 3 + 2 + 5 + 3 + 1); // water, roads, ground, plots...
}

TEST(ArtContract, StandingPicturesPaintTheirWholeFootprint) {
  int pictures = 0;
  for (const auto &[name, img] : Pictures()) {
    if (!Standing(name)) continue;
    ++pictures;
    const int span = img.width() / 26; // columns + rows
    ASSERT_EQ(span * 26, img.width()) << name;
    int columns = (span + 1) / 2, rows = span / 2;
    if (span == 3) columns = 2, rows = 1; // the 2 x 1 landmarks
    if (span == 5) columns = 3, rows = 2;
    const int dy = img.height() - 13 * span;
    ASSERT_GE(dy, 0) << name;
    for (int y = dy; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        if (InRhombus(x, y, columns, rows, dy)) {
          ASSERT_FALSE(IsWhite(img.pixel(x, y))) << name << " at " << x << "," << y;
        }
      }
  }
  EXPECT_EQ(pictures, 88);
}

TEST(ArtContract, KeyedPicturesShowNoNearWhite) {
  // White is keyed out of these pictures; a colour just short of white would
  // turn white on the 16-bit view or leave a light fringe.
  for (const auto &[name, img] : Pictures()) {
    if (Opaque(name)) continue;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QRgb p = img.pixel(x, y);
        const bool nearWhite = qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240;
        ASSERT_TRUE(!nearWhite || IsWhite(p)) << name << " at " << x << "," << y;
      }
  }
  // The light frames are light grey, never white.
  for (const char *name : {"valintaruutuv", "valintaruutu2x1v", "valintaruutu2x2v",
                           "valintaruutu2x3v", "valintaruutu3x3v", "valintaruutu4x4v"}) {
    const QImage &img = Pictures().at(name);
    int grey = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (!IsWhite(img.pixel(x, y))) {
          EXPECT_EQ(img.pixel(x, y) & 0xffffff, 0xebebebu) << name;
          ++grey;
        }
    EXPECT_GT(grey, 0) << name;
  }
  // The speech bubble's inside is off-white.
  EXPECT_FALSE(IsWhite(Pictures().at("puhekupla2").pixel(120, 55)));
}

// Sand on the beach and asphalt on the road, by colour.
bool Sandy(QRgb p) {
  return qRed(p) > 170 && qRed(p) > qGreen(p) && qGreen(p) > qBlue(p) + 25;
}
bool Asphalt(QRgb p) {
  return qRed(p) < 135 && std::abs(qRed(p) - qGreen(p)) < 14 && std::abs(qGreen(p) - qBlue(p)) < 14;
}

TEST(ArtContract, ShoresShowBeachOnExactlyTheLandSides) {
  // Just inside each edge's middle (north, east, south, west) and each vertex
  // (top = north-west, right, bottom, left), in a 52 x 26 tile.
  const QPoint edges[4] = {{38, 7}, {38, 18}, {13, 18}, {13, 7}};
  const char edgeDigits[4] = {'1', '3', '5', '7'};
  const QPoint vertices[4] = {{26, 2}, {47, 12}, {26, 23}, {4, 12}};
  const char vertexDigits[4] = {'0', '2', '4', '6'};
  int pieces = 0;
  for (const auto &[name, img] : Pictures()) {
    if (!StartsWith(name, "vesi") || name == "vesitorni") continue;
    ++pieces;
    const std::string digits = name.substr(4);
    const auto has = [&](char d) { return digits.find(d) != std::string::npos; };
    for (int e = 0; e < 4; ++e)
      EXPECT_EQ(Sandy(img.pixel(edges[e])), has(edgeDigits[e]))
          << name << " edge " << edgeDigits[e];
    for (int v = 0; v < 4; ++v) {
      // A vertex is beach when its own digit or either edge beside it is land.
      const bool land = has(vertexDigits[v]) || has(edgeDigits[v]) || has(edgeDigits[(v + 3) % 4]);
      EXPECT_EQ(Sandy(img.pixel(vertices[v])), land) << name << " vertex " << vertexDigits[v];
    }
    // Open water in the middle.
    EXPECT_FALSE(Sandy(img.pixel(26, 13))) << name;
  }
  EXPECT_EQ(pieces, 46);
}

TEST(ArtContract, RoadArmsMeetAtTheEdgeMiddles) {
  static const struct {
    const char *name;
    bool n, e, s, w;
  } pieces[] = {{"tie1", 0, 1, 0, 1},  {"tie2", 1, 0, 1, 0}, {"tie3", 1, 1, 1, 1},
                {"tie4", 1, 0, 0, 1},  {"tie5", 0, 1, 1, 0}, {"tie6", 0, 0, 1, 1},
                {"tie7", 1, 1, 0, 0},  {"tie8", 1, 1, 0, 1}, {"tie9", 1, 0, 1, 1},
                {"tie10", 0, 1, 1, 1}, {"tie11", 1, 1, 1, 0}};
  // Near the edge midpoints UR (39,6), LR (39,19), LL (13,19), UL (13,6),
  // beside the centre line.
  const QPoint at[4] = {{40, 8}, {40, 17}, {11, 17}, {11, 8}};
  for (const auto &piece : pieces) {
    const QImage &img = Pictures().at(piece.name);
    const bool arms[4] = {piece.n, piece.e, piece.s, piece.w};
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(Asphalt(img.pixel(at[k])), arms[k]) << piece.name << " arm " << k;
    EXPECT_TRUE(Asphalt(img.pixel(25, 10))) << piece.name;
  }
  // The bridges' decks reach the same midpoints (their tile lies 4 pixels lower).
  const QImage &ns = Pictures().at("silta1"), &ew = Pictures().at("silta2");
  EXPECT_TRUE(Asphalt(ns.pixel(40, 12)) && Asphalt(ns.pixel(11, 21)));
  EXPECT_TRUE(Asphalt(ew.pixel(11, 12)) && Asphalt(ew.pixel(40, 21)));
}

// --- sounds and music ---

struct Wave {
  int channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;
  double Seconds() const { return channels && rate ? double(samples.size()) / channels / rate : 0; }
  double Peak() const {
    int m = 0;
    for (int16_t s : samples)
      m = std::max(m, std::abs(int(s)));
    return m / 32768.0;
  }
  double Rms(size_t from, size_t to) const {
    double sum = 0;
    to = std::min(to, samples.size());
    for (size_t i = from; i < to; ++i)
      sum += double(samples[i]) * samples[i];
    return to > from ? std::sqrt(sum / double(to - from)) / 32768.0 : 0;
  }
};

// Reads a PCM WAV file's format and samples; false when it is not one.
bool Decode(const QByteArray &wav, Wave &out) {
  if (wav.size() < 44 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return false;
  const auto u16 = [&](int at) { return int(uint8_t(wav[at])) | int(uint8_t(wav[at + 1])) << 8; };
  const auto u32 = [&](int at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
  int at = 12;
  bool format = false;
  while (at + 8 <= wav.size()) {
    const QByteArray id = wav.mid(at, 4);
    const uint32_t size = u32(at + 4);
    if (id == "fmt ") {
      if (u16(at + 8) != 1) return false; // PCM only
      out.channels = u16(at + 10), out.rate = int(u32(at + 12)), out.bits = u16(at + 22);
      format = true;
    } else if (id == "data" && format && out.bits == 16) {
      const uint32_t n = std::min<uint32_t>(size, uint32_t(wav.size() - at - 8)) / 2;
      out.samples.resize(n);
      for (uint32_t i = 0; i < n; ++i)
        out.samples[i] = int16_t(u16(at + 8 + 2 * int(i)));
      return true;
    }
    at += 8 + int(size) + int(size % 2);
  }
  return false;
}

TEST(ArtSounds, EachSoundHasItsLengthAndLevel) {
  static const struct {
    const char *name;
    double shortest, longest, peak;
  } sounds[] = {{"lintu_x1", 0.8, 1.2, 0.25},   {"lintu_x2", 0.6, 1.0, 0.25},
                {"trash2", 0.3, 0.5, 0.708},    {"swoof1", 0.2, 0.4, 0.708},
                {"tum1", 0.2, 0.3, 0.708},      {"puf", 0.5, 0.7, 0.708},
                {"firesound", 1.0, 1.5, 0.708}, {"onnettomuus", 1.5, 2.5, 0.708},
                {"fanfaari", 2.0, 3.0, 0.708}};
  for (const auto &s : sounds) {
    const AssetInfo *info = FindAsset(s.name);
    ASSERT_NE(info, nullptr) << s.name;
    Wave w;
    ASSERT_TRUE(Decode(artgen::MakeSound(*info), w)) << s.name;
    EXPECT_EQ(w.channels, 1) << s.name;
    EXPECT_EQ(w.rate, 22050) << s.name;
    EXPECT_GE(w.Seconds(), s.shortest) << s.name;
    EXPECT_LE(w.Seconds(), s.longest) << s.name;
    EXPECT_NEAR(w.Peak(), s.peak, s.peak * 0.12) << s.name; // within about 1 dB
    EXPECT_GT(w.Rms(0, w.samples.size()), s.peak * 0.05) << s.name;
    // Short fades: the first and last samples are all but silent.
    EXPECT_LT(std::abs(w.samples.front()), 200) << s.name;
    EXPECT_LT(std::abs(w.samples.back()), 200) << s.name;
  }
}

TEST(ArtMusic, SixTracksOfOneToTwoMinutesWithoutSilence) {
  for (int track = 1; track <= 6; ++track) {
    Wave w;
    ASSERT_TRUE(Decode(artgen::MakeMusicTrack(track), w)) << track;
    EXPECT_EQ(w.channels, 2);
    EXPECT_EQ(w.rate, 44100);
    EXPECT_GE(w.Seconds(), 60) << track;
    EXPECT_LE(w.Seconds(), 120) << track;
    EXPECT_LT(w.Peak(), 1.0) << track; // no clipping
    // Every ten seconds but the fading end carry music.
    const size_t window = size_t(10 * 44100 * 2);
    for (size_t from = 0; from + window < w.samples.size() - size_t(6 * 44100 * 2); from += window)
      EXPECT_GT(w.Rms(from, from + window), 0.05)
          << "track " << track << " at " << from / 88200 << " s";
  }
  EXPECT_TRUE(artgen::MakeMusicTrack(0).isEmpty());
  EXPECT_TRUE(artgen::MakeMusicTrack(7).isEmpty());
}

TEST(ArtMusic, ComposingTwiceGivesTheSameTrack) {
  EXPECT_EQ(artgen::MakeMusicTrack(5), artgen::MakeMusicTrack(5));
}

TEST(ArtMusic, TheBuiltTracksDecode) {
  // The build encodes the tracks beside the program (the test program lies
  // one folder below it). Without lame there is nothing to check.
  const QDir music(QCoreApplication::applicationDirPath() + "/../music");
  const QString lame = QStandardPaths::findExecutable("lame");
  if (lame.isEmpty() || !music.exists()) GTEST_SKIP() << "no encoded music in this build";
  for (int track = 1; track <= 6; ++track) {
    const QString mp3 = music.filePath(QString("zozirorez_0%1.mp3").arg(track));
    ASSERT_TRUE(QFile::exists(mp3)) << mp3.toStdString();
    QTemporaryDir tmp;
    const QString wav = tmp.filePath("decoded.wav");
    QProcess decode;
    decode.start(lame, {"--quiet", "--decode", mp3, wav});
    ASSERT_TRUE(decode.waitForFinished(60000));
    ASSERT_EQ(decode.exitCode(), 0) << track;
    QFile f(wav);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    Wave w;
    ASSERT_TRUE(Decode(f.readAll(), w)) << track;
    EXPECT_GE(w.Seconds(), 60) << track;
    EXPECT_LE(w.Seconds(), 121) << track;
    EXPECT_GT(w.Rms(0, w.samples.size()), 0.05) << track;
  }
}

} // namespace
