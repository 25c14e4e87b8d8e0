#pragma once
#include <QString>
#include <functional>
#include <memory>

// The invisible movie player that plays the music tracks. The game owns one;
// tests install a factory that makes a fake.
class MusicPlayer {
public:
  virtual ~MusicPlayer() = default;

  // Makes the track at path the movie. A missing or unplayable file leaves no
  // movie: HasError() becomes true and Error is raised (later, from the event
  // loop, never from inside the call).
  virtual void Open(const QString &path) = 0;
  // Plays the movie. Does nothing with no movie, after an error, or when the
  // movie has played to its end (it is not started again).
  virtual void Play() = 0;
  // Rewinds to the start and stops; raises no Stopped.
  virtual void Stop() = 0;

  virtual bool HasMovie() const = 0;
  virtual bool IsPlaying() const = 0;
  virtual bool HasError() const = 0;
  virtual QString ErrorText() const = 0;

  // Raised only when a track has played to its end.
  std::function<void()> Stopped;
  // Raised when a track could not be opened or played, with a description.
  std::function<void(const QString &)> Error;

  // A player of the kind in use: the Qt one unless a test set a factory.
  static std::unique_ptr<MusicPlayer> Make();
  using Factory = std::function<std::unique_ptr<MusicPlayer>()>;
  // An empty factory goes back to the Qt player.
  static void SetFactory(Factory factory);
};

// Plays through QMediaPlayer and QAudioOutput, made at the first Open (the
// media backend may be missing, and then already making a player fails).
class QtMusicPlayer : public MusicPlayer {
public:
  QtMusicPlayer();
  ~QtMusicPlayer() override;

  void Open(const QString &path) override;
  void Play() override;
  void Stop() override;
  bool HasMovie() const override;
  bool IsPlaying() const override;
  bool HasError() const override { return !error_.isEmpty(); }
  QString ErrorText() const override { return error_; }

private:
  struct Impl;
  std::unique_ptr<Impl> d_;
  QString error_;
  void fail(const QString &text);
};
