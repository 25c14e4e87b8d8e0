#pragma once
#include "platform/MusicPlayer.h"
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <memory>

// A music player without sound: it records what it was told, and the test
// ends a track (FinishTrack) or reports a failure (FailTrack) when it likes.
// Opening a path that is not a file fails at once, like the real player.
class FakeMusicPlayer : public MusicPlayer {
public:
  void Open(const QString &path) override {
    opened << path;
    error.clear();
    ended = false;
    playing = false;
    movie = QFileInfo(path).isFile() ? path : QString();
    if (movie.isEmpty()) error = QStringLiteral("No music file ") + path;
  }
  void Play() override {
    ++playCalls;
    if (!HasMovie() || ended) return;
    playing = true;
    played << movie;
  }
  void Stop() override {
    ++stopCalls;
    playing = false;
    ended = false;
  }
  bool HasMovie() const override { return !movie.isEmpty() && error.isEmpty(); }
  bool IsPlaying() const override { return playing; }
  bool HasError() const override { return !error.isEmpty(); }
  QString ErrorText() const override { return error; }

  // The current track plays to its end: raises Stopped.
  void FinishTrack() {
    playing = false;
    ended = true;
    if (Stopped) Stopped();
  }
  // Raises Error as the real player does for a missing or broken file.
  void FailTrack(const QString &text = QStringLiteral("broken")) {
    error = text;
    playing = false;
    if (Error) Error(text);
  }
  // Raises Error for an Open of a missing file (the real player does it from
  // the event loop; the fake waits for the test to call this).
  void DeliverPendingError() {
    if (!error.isEmpty() && Error) Error(error);
  }

  QStringList opened; // every path given to Open
  QStringList played; // the movie of every Play that started one
  int playCalls = 0;
  int stopCalls = 0;
  QString movie;
  QString error;
  bool playing = false;
  bool ended = false;
};

// While alive, MusicPlayer::Make() gives fakes; `last` is the latest one made
// (owned by whoever asked for it).
class FakeMusicScope {
public:
  FakeMusicScope() {
    MusicPlayer::SetFactory([this] {
      auto p = std::make_unique<FakeMusicPlayer>();
      last = p.get();
      ++made;
      return std::unique_ptr<MusicPlayer>(std::move(p));
    });
  }
  ~FakeMusicScope() { MusicPlayer::SetFactory(nullptr); }
  FakeMusicScope(const FakeMusicScope &) = delete;
  FakeMusicScope &operator=(const FakeMusicScope &) = delete;

  FakeMusicPlayer *last = nullptr;
  int made = 0;
};
