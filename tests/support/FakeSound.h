#pragma once
#include "platform/ResourceData.h"
#include "platform/Sound.h"
#include <QString>
#include <memory>
#include <vector>

// A sound backend that makes no noise: it counts plays, keeps the volume, and
// reports "still playing" as the test says.
class FakeSoundBackend : public SoundBackend {
public:
  explicit FakeSoundBackend(QString path = QString()) : path(std::move(path)) {}
  void play() override { ++plays; }
  bool isPlaying() const override { return playing; }
  void setVolume(int v) override { volume = v; }

  QString path;
  int plays = 0;
  bool playing = false; // what isPlaying() answers
  int volume = 100;
};

// The fake backend of a sound made by ResourceData (or by hand).
inline FakeSoundBackend &FakeOf(Sound &sound) {
  return static_cast<FakeSoundBackend &>(sound.backend());
}
inline FakeSoundBackend &FakeOf(const SoundRef &sound) {
  return FakeOf(*sound);
}

// While alive, every sound that ResourceData makes gets a fake backend; the
// backends made are listed in creation order. Ends by restoring the real one.
class FakeSoundScope {
public:
  FakeSoundScope() {
    ResourceData::SetSoundBackendFactory([this](const QString &path) {
      auto backend = std::make_unique<FakeSoundBackend>(path);
      made.push_back(backend.get());
      return std::unique_ptr<SoundBackend>(std::move(backend));
    });
  }
  ~FakeSoundScope() { ResourceData::SetSoundBackendFactory(nullptr); }
  FakeSoundScope(const FakeSoundScope &) = delete;
  FakeSoundScope &operator=(const FakeSoundScope &) = delete;

  // Not owned: each belongs to its Sound.
  std::vector<FakeSoundBackend *> made;
};
