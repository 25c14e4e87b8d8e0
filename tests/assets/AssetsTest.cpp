/*
 * Checks the asset registry: the table of named pictures and sounds with their numbers, and the
 * per-name accessors that load each asset once and then hand back the same object. It also checks
 * transparency flags and picture sizes. Loading goes through ResourceData, whose root the fixture
 * resets to the compiled-in data after each test. Sounds are made under FakeSoundScope, so a test
 * can count the sound backends it created. ReleaseAssets runs before and after every test, so one
 * test's cache cannot satisfy the next.
 */
#include "assets/Assets.h"
#include "platform/ResourceData.h"
#include "support/FakeSound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

class AssetsTest : public ::testing::Test {
protected:
  // Drops every cached asset, so any load counted in a test happens in that test.
  void SetUp() override { ReleaseAssets(); }
  void TearDown() override {
    // The root goes back to ":" before the release, so a test that pointed it at a temporary
    // folder leaves no later test reading from a deleted one.
    ResourceData::SetRoot(":");
    ReleaseAssets();
  }
  // Lives for the whole test, so sounds.made counts every sound backend built since SetUp.
  FakeSoundScope sounds;
};

// Copies one compiled-in resource into a folder used as the resource root.
void Supply(const QTemporaryDir &dir, const QString &rel) {
  // Creates the subfolder named by the path, such as "pict" for "pict/174.png", because the copy
  // below needs its target folder to exist.
  QDir(dir.path()).mkpath(QFileInfo(rel).path());
  // The source is always read from ":/", so this works while the root points at dir.
  ASSERT_TRUE(QFile::copy(":/" + rel, dir.filePath(rel))) << rel.toStdString();
}

TEST_F(AssetsTest, TableHoldsEveryAssetUnderItsNumber) {
  // previous starts at 0, so the ascending check accepts any positive first number, and the range
  // checks then hold each picture in 168..448.
  int pictures = 0, soundCount = 0, previous = 0;
  std::set<std::string> names;
  for (const AssetInfo &a : AssetTable()) {
    // insert reports false on a name already seen, so each name must appear once across pictures
    // and sounds together.
    EXPECT_TRUE(names.insert(a.name).second) << a.name;
    if (a.kind == AssetKind::Picture) {
      ++pictures;
      EXPECT_GT(a.number, previous) << a.name;
      EXPECT_GE(a.number, 168);
      EXPECT_LE(a.number, 448);
      previous = a.number;
    } else {
      // Sounds are numbered consecutively from 168 in table order, so nine sounds take 168..176
      // and share numbers with pictures.
      EXPECT_EQ(a.number, 168 + soundCount++) << a.name;
    }
  }
  // 277 pictures in the 281 numbers from 168 to 448 leave exactly four unused, which are the gaps
  // checked next.
  EXPECT_EQ(pictures, 277);
  EXPECT_EQ(soundCount, 9);
  for (int gap : {175, 308, 442, 443}) {
    // A gap must give nothing both from the table lookup and from the loader.
    EXPECT_EQ(FindPicture(gap), nullptr) << gap;
    EXPECT_EQ(PictureByNumber(gap), nullptr) << gap;
  }
  const struct {
    const char *name;
    AssetKind kind;
    int number;
  } fixed[] = {{"Jokv250water", AssetKind::Picture, 168}, {"vesi0246", AssetKind::Picture, 174},
               {"vesi026", AssetKind::Picture, 176},      {"metsa5", AssetKind::Picture, 307},
               {"nuorisotalo", AssetKind::Picture, 309},  {"tyomaa3x2k_5", AssetKind::Picture, 441},
               {"maauimala", AssetKind::Picture, 444},    {"sview_nappi", AssetKind::Picture, 448},
               {"lintu_x1", AssetKind::Sound, 168},       {"onnettomuus", AssetKind::Sound, 175},
               {"fanfaari", AssetKind::Sound, 176}};
  // The spot checks sit at the range ends and on both sides of each gap, such as 174 and 176
  // around 175, which pins the numbering.
  for (const auto &f : fixed) {
    const AssetInfo *a = FindAsset(f.name);
    ASSERT_NE(a, nullptr) << f.name;
    EXPECT_EQ(a->kind, f.kind) << f.name;
    EXPECT_EQ(a->number, f.number) << f.name;
  }
}

TEST_F(AssetsTest, EveryRequestReturnsTheSameObject) {
  // Picture compares by pointer, so equality here means the same cached object, not equal pixels.
  const Picture frame = valintaruutu();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(valintaruutu(), frame);
  // Loading by number and loading by name share one cache entry.
  EXPECT_EQ(PictureByNumber(381), frame);
  EXPECT_NE(valintaruutuv(), frame);

  // Picture 168 and sound 168 are two assets.
  const Picture mask = Jokv250water();
  const SoundRef bird = lintu_x1();
  ASSERT_NE(mask, nullptr);
  ASSERT_NE(bird, nullptr);
  EXPECT_EQ(mask->Width(), 250);
  // FindSound searches only sounds, so 168 resolves to the sound even though a picture has that
  // number too.
  EXPECT_EQ(FindSound(168)->name, std::string("lintu_x1"));
  EXPECT_EQ(SoundByNumber(168), bird);
  EXPECT_EQ(lintu_x1(), bird);
  EXPECT_EQ(onnettomuus(), SoundByNumber(175));
  // lintu_x1 and sound 175 were each requested twice, yet only two backends were built.
  EXPECT_EQ(sounds.made.size(), 2u); // each sound made once
}

TEST_F(AssetsTest, MissingAssetGivesNothingUntilSupplied) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // An empty folder as root makes every load miss.
  ResourceData::SetRoot(dir.path());

  EXPECT_EQ(vesi0246(), nullptr);
  EXPECT_EQ(rahat(), nullptr);
  EXPECT_EQ(tum1(), nullptr);
  // A miss is not cached: asking again still tries to load, which is why supplying the files below
  // is enough.
  EXPECT_EQ(vesi0246(), nullptr);

  // Files are named by asset number under pict/ and snd/.
  Supply(dir, "pict/174.png");
  Supply(dir, "pict/374.png");
  Supply(dir, "snd/172.wav");
  const Picture water = vesi0246();
  const Picture cash = rahat();
  const SoundRef thud = tum1();
  ASSERT_NE(water, nullptr);
  ASSERT_NE(cash, nullptr);
  ASSERT_NE(thud, nullptr);
  // The flag is set on the picture when it loads; it is not stored in the file.
  EXPECT_TRUE(cash->Transparent); // flagged on the call that loads it
  EXPECT_FALSE(water->Transparent);

  // Loaded once: removing the data changes nothing.
  QDir(dir.path()).removeRecursively();
  // Loaded assets stay cached after their files are gone.
  EXPECT_EQ(vesi0246(), water);
  EXPECT_EQ(rahat(), cash);
  EXPECT_EQ(tum1(), thud);
  // Only tum1 built a backend; the earlier failed attempts made none.
  EXPECT_EQ(sounds.made.size(), 1u);
}

TEST_F(AssetsTest, ExactlyTheListedPicturesAreTransparent) {
  const std::set<std::string> listed = {
      "taustaruutu2", "taustaruutu2_2",  "taustaruutu3", "taustaruutu4",   "taustaruutu4_2",
      "taustaruutu5", "taustaruutu5_2",  "taustaruutu6", "taustaruutu6_2", "vilpo2",
      "ihmiset",      "kartta_ruutu",    "peukut",       "puhekupla2",     "rahat",
      "jokv_tunnus",  "tunnus_300x300x", "alotus2",      "alotus1"};
  int flagged = 0;
  for (const AssetInfo &a : AssetTable()) {
    if (a.kind != AssetKind::Picture) continue;
    // Loading every picture checks the flag on the loaded object as well as in the table.
    const Picture p = PictureByNumber(a.number);
    ASSERT_NE(p, nullptr) << a.name;
    const bool expected = listed.count(a.name) > 0;
    EXPECT_EQ(a.transparent, expected) << a.name;
    EXPECT_EQ(p->Transparent, expected) << a.name;
    flagged += p->Transparent;
  }
  // 19 is the size of the listed set, so no other picture may carry the flag.
  EXPECT_EQ(flagged, 19);
}

TEST_F(AssetsTest, VolumeSetOnASoundHolds) {
  // Each tum1() call returns the cached sound, so a volume set through one call is seen by the
  // later ones.
  tum1()->SetVolume(0);
  EXPECT_EQ(tum1()->Volume(), 0);
  tum1()->Play();
  ASSERT_EQ(sounds.made.size(), 1u);
  // The volume reached the backend, and it holds for the play.
  EXPECT_EQ(sounds.made[0]->volume, 0);
  EXPECT_EQ(sounds.made[0]->plays, 1);
  EXPECT_EQ(firesound()->Volume(), 100); // other sounds keep theirs
}

// Every compiled-in picture has the size the windows and the view rely on.
TEST_F(AssetsTest, EveryPictureHasItsSize) {
  // The fixture root is ":", so these sizes come from the compiled-in files.
  for (const AssetInfo &a : AssetTable()) {
    if (a.kind == AssetKind::Sound) {
      EXPECT_NE(SoundByNumber(a.number), nullptr) << a.name;
      continue;
    }
    const Picture p = PictureByNumber(a.number);
    ASSERT_NE(p, nullptr) << a.name;
    EXPECT_EQ(p->Width(), a.width) << a.name;
    EXPECT_EQ(p->Height(), a.height) << a.name;
  }
  // Sizes fixed by the places that draw them.
  const struct {
    // Each row calls the same accessor that the drawing code uses.
    Picture (*get)();
    int width, height;
  } fixed[] = {{Jokv250water, 250, 250},
               {Jokv250forest2, 250, 250},
               {Jokv250flood, 250, 250},
               {Jokv250flood2, 250, 250},
               {jokv_uusikartta, 100, 100},
               {vesi, 52, 26},
               {aloitus_kuvake, 130, 48},
               {lataaFI_kuvake, 130, 34},
               {kartta_nappi, 130, 48},
               {grid_nappi, 63, 34},
               {tie_kuvake2, 48, 48},
               {ihmiset, 79, 48},
               {vilpo2, 67, 94},
               {puhekupla2, 231, 122},
               {tunnus_300x300x, 300, 300},
               {jokv_tunnus, 107, 53},
               {Englippu, 30, 18},
               {tunnus_48x48, 48, 48},
               {kaupungintalo_uus, 208, 180},
               {valintaruutu2x3, 130, 65}};
  for (const auto &f : fixed) {
    const Picture p = f.get();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Width(), f.width);
    EXPECT_EQ(p->Height(), f.height);
  }
}

} // namespace
