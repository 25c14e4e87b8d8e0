/*
 * Tests QtMusicPlayer and the MusicPlayer factory. The player creates nothing until Open. It
 * reports a missing or unplayable file at once through HasError and later through the Error
 * callback from the event loop. It raises Stopped only when a track plays to its end, and Play
 * will not restart a finished track. Inside FakeMusicScope, Make hands out fake players recorded
 * in fakes.last; afterwards it gives real ones.
 */
#include "platform/MusicPlayer.h"
#include "support/FakeMusicPlayer.h"
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

TEST(MusicPlayer, NothingIsMadeBeforeTheFirstOpenAndPlayStopAreHarmless) {
  QtMusicPlayer p;
  p.Play();
  p.Stop();
  EXPECT_FALSE(p.HasMovie());
  EXPECT_FALSE(p.IsPlaying());
  EXPECT_FALSE(p.HasError());
}

TEST(MusicPlayer, AMissingFileIsReportedAndPlaysNothing) {
  QTemporaryDir dir;
  QtMusicPlayer p;
  int stops = 0;
  QStringList errors;
  p.Stopped = [&] { ++stops; };
  p.Error = [&](const QString &text) { errors << text; };
  p.Open(dir.filePath("music/zozirorez_03.mp3"));
  EXPECT_TRUE(p.HasError());
  // The error is queued, so the callback has not run yet.
  EXPECT_TRUE(errors.isEmpty()); // reported from the event loop, not inside Open
  p.Play();
  EXPECT_FALSE(p.IsPlaying());
  EXPECT_FALSE(p.HasMovie());
  // The event loop must run for the queued Error to arrive.
  QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 2000);
  p.Stop();
  QTest::qWait(50);
  EXPECT_EQ(stops, 0); // an error or a Stop raises no Stopped
}

TEST(MusicPlayer, AFileThatIsNoMusicIsReported) {
  QTemporaryDir dir;
  const QString path = dir.filePath("zozirorez_01.mp3");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // 4096 bytes of 'x' under a .mp3 name, so the content cannot be decoded.
  f.write(QByteArray(4096, 'x'));
  f.close();
  QtMusicPlayer p;
  int errors = 0, stops = 0;
  p.Error = [&](const QString &) { ++errors; };
  p.Stopped = [&] { ++stops; };
  p.Open(path);
  p.Play();
  // The bad content is found only once decoding starts, hence the long wait.
  QTRY_VERIFY_WITH_TIMEOUT(p.HasError(), 10000);
  QTRY_COMPARE_WITH_TIMEOUT(errors, 1, 2000);
  EXPECT_EQ(stops, 0);
  p.Play(); // no-op after an error
  EXPECT_FALSE(p.IsPlaying());
}

TEST(MusicPlayer, FactoryGivesFakesInTests) {
  QTemporaryDir dir;
  const QString track = dir.filePath("zozirorez_01.mp3");
  QFile f(track);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The file exists but is empty. zozirorez_02 is never created, so opening it below gives an
  // error.
  f.close();
  std::unique_ptr<MusicPlayer> player;
  {
    FakeMusicScope fakes;
    player = MusicPlayer::Make();
    ASSERT_EQ(player.get(), fakes.last);
    int stops = 0;
    player->Stopped = [&] { ++stops; };
    player->Open(track);
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    // FinishTrack makes the fake behave as if the track ended.
    fakes.last->FinishTrack();
    EXPECT_EQ(stops, 1);
    player->Play(); // at the end of the track: not started again
    EXPECT_EQ(fakes.last->played.size(), 1);
    player->Open(dir.filePath("zozirorez_02.mp3"));
    EXPECT_TRUE(player->HasError());
  }
  // Outside the scope, Make gives a player that is not a fake.
  EXPECT_EQ(dynamic_cast<FakeMusicPlayer *>(MusicPlayer::Make().get()), nullptr);
}

namespace {
// A short silent PCM WAV (GStreamer plays it like a track).
void writeSilentWav(const QString &path, int milliseconds) {
  const int rate = 8000;
  const quint32 samples = rate * milliseconds / 1000;
  QByteArray data;
  // Both helpers write little-endian, as WAV requires.
  auto u32 = [&](quint32 v) {
    for (int i = 0; i < 4; ++i)
      data.append(char((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](quint16 v) {
    data.append(char(v & 0xff));
    data.append(char(v >> 8));
  };
  data.append("RIFF");
  // The RIFF size counts everything after this field: 36 header bytes plus the data.
  u32(36 + samples * 2);
  data.append("WAVEfmt ");
  u32(16);
  // Format 1 is PCM, with 1 channel.
  u16(1);
  u16(1);
  u32(rate);
  // Byte rate is rate × 2 bytes per frame, and block align is 2.
  u32(rate * 2);
  u16(2);
  u16(16);
  data.append("data");
  u32(samples * 2);
  data.append(QByteArray(samples * 2, '\0'));
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(data);
}
} // namespace

TEST(MusicPlayer, ATrackPlayedToItsEndRaisesStoppedOnceAndIsNotRestarted) {
  QTemporaryDir dir;
  const QString path = dir.filePath("zozirorez_01.mp3");
  // The content is WAV under a .mp3 name.
  writeSilentWav(path, 200);
  QtMusicPlayer p;
  int stops = 0, errors = 0;
  p.Stopped = [&] { ++stops; };
  p.Error = [&](const QString &) { ++errors; };
  p.Open(path);
  EXPECT_TRUE(p.HasMovie());
  p.Play();
  // The track lasts 200 ms, and the long timeout allows for the backend to start.
  QTRY_COMPARE_WITH_TIMEOUT(stops, 1, 10000);
  p.Play(); // at the end: silence, not the same track again
  // Waits twice the track length, so a restart would have raised a second Stopped.
  QTest::qWait(400);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(errors, 0);
  p.Stop(); // rewinding raises no Stopped either
  QTest::qWait(50);
  EXPECT_EQ(stops, 1);
}
