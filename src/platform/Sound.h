#pragma once
#include <QString>
#include <QUrl>
#include <memory>

// What actually makes a noise; the game uses QSoundEffect, tests a fake (a
// machine without an audio device reports a QSoundEffect as playing forever).
class SoundBackend {
public:
  virtual ~SoundBackend() = default;
  virtual void play() = 0;
  virtual bool isPlaying() const = 0;
  virtual void setVolume(int volume) = 0; // 0..100
};

// A sound of the game: play it, ask whether it still plays, set its volume.
class Sound {
public:
  explicit Sound(std::unique_ptr<SoundBackend> backend);
  void Play();
  bool IsPlaying() const;
  int Volume() const { return volume_; }
  void SetVolume(int volume);
  SoundBackend &backend() { return *backend_; }

private:
  std::unique_ptr<SoundBackend> backend_;
  int volume_ = 100;
};

using SoundRef = std::shared_ptr<Sound>;

class QSoundEffect;

// The real backend: a QSoundEffect on a PCM WAV at the URL ("qrc:/snd/168.wav"
// for the compiled-in data, a file URL otherwise).
class QSoundEffectBackend : public SoundBackend {
public:
  explicit QSoundEffectBackend(const QUrl &url);
  ~QSoundEffectBackend() override;
  void play() override;
  bool isPlaying() const override;
  void setVolume(int volume) override;

private:
  std::unique_ptr<QSoundEffect> effect_;
};

// Plays a sound that may be missing (a missing asset gives nothing).
inline void Play(const SoundRef &sound) {
  if (sound) sound->Play();
}
