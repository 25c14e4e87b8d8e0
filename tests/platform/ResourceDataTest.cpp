/*
 * Tests ResourceData and Sound. ResourceData loads pictures from pict/<number>.png and sounds from
 * snd/<number>.wav under a root that defaults to ":", the compiled-in data. A missing or
 * undecodable picture gives null, and a sound backend is made only once its file exists. Sound
 * passes play, volume and playing state through to its backend.
 */
#include "platform/ResourceData.h"
#include "support/FakeSound.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Points the resource data at a temporary folder for one test.
struct TempRoot {
  QTemporaryDir dir;
  // Makes the pict and snd folders, then points the root at them.
  TempRoot() {
    QDir(dir.path()).mkpath("pict");
    QDir(dir.path()).mkpath("snd");
    ResourceData::SetRoot(dir.path());
  }
  // Restores ":" so later tests load the compiled-in data.
  ~TempRoot() { ResourceData::SetRoot(":"); }
  QString file(const QString &rel) const { return dir.filePath(rel); }
};
} // namespace

TEST(ResourceData, RootDefaultsToTheCompiledInData) {
  EXPECT_EQ(ResourceData::Root(), ":");
  ResourceData::SetRoot("/tmp/x/");
  // A trailing slash is dropped.
  EXPECT_EQ(ResourceData::Root(), "/tmp/x");
  // An empty root falls back to ":".
  ResourceData::SetRoot("");
  EXPECT_EQ(ResourceData::Root(), ":");
}

TEST(ResourceData, MissingPictureGivesNothingThenASuppliedOneLoads) {
  TempRoot root;
  EXPECT_EQ(ResourceData::GetPicture(168), nullptr);
  QImage img(5, 4, QImage::Format_RGB32);
  img.fill(Qt::black);
  ASSERT_TRUE(img.save(root.file("pict/168.png")));
  Picture p = ResourceData::GetPicture(168);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Width(), 5);
  EXPECT_EQ(p->Height(), 4);
  EXPECT_FALSE(p->Transparent);
  // A file that is not a picture gives nothing as well.
  QFile bad(root.file("pict/169.png"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a picture");
  bad.close();
  // 169.png exists but is not an image, so the result is null.
  EXPECT_EQ(ResourceData::GetPicture(169), nullptr);
}

TEST(ResourceData, MissingSoundGivesNothingThenASuppliedOneGetsABackend) {
  TempRoot root;
  FakeSoundScope fakes;
  EXPECT_EQ(ResourceData::GetSound(175), nullptr);
  EXPECT_TRUE(fakes.made.empty()); // nothing made for a missing file
  QFile wav(root.file("snd/175.wav"));
  ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
  // Four bytes are enough here, because the file only has to exist for a backend to be made.
  wav.write("RIFF");
  wav.close();
  SoundRef s = ResourceData::GetSound(175);
  ASSERT_TRUE(s);
  ASSERT_EQ(fakes.made.size(), 1u);
  // The backend receives the full path under the current root.
  EXPECT_EQ(fakes.made[0]->path, root.file("snd/175.wav"));
}

TEST(Sound, PlaysVolumeAndStillPlayingGoThroughTheBackend) {
  auto backend = std::make_unique<FakeSoundBackend>();
  FakeSoundBackend *fake = backend.get();
  Sound s(std::move(backend));
  s.Play();
  s.Play();
  EXPECT_EQ(fake->plays, 2);
  EXPECT_FALSE(s.IsPlaying());
  fake->playing = true;
  // IsPlaying reads the backend on each call.
  EXPECT_TRUE(s.IsPlaying());
  s.SetVolume(0);
  EXPECT_EQ(s.Volume(), 0);
  EXPECT_EQ(fake->volume, 0);
  s.SetVolume(250);
  // 250 is held to 100, while 0 passed through unchanged.
  EXPECT_EQ(s.Volume(), 100);
}

TEST(Sound, RealBackendLoadsAWavWithoutADevice) {
  // A missing device must not crash the real backend; playing is not checked.
  QSoundEffectBackend real(QUrl::fromLocalFile("/nonexistent/x.wav"));
  real.setVolume(0);
  real.play();
  SUCCEED();
}
