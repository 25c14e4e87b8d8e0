/*
 * Sound passes play, status and volume on to its backend and keeps the volume it last set.
 * QSoundEffectBackend does them with a QSoundEffect.
 */
#include "platform/Sound.h"
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>

Sound::Sound(std::unique_ptr<SoundBackend> backend) : backend_(std::move(backend)) {}

void Sound::Play() {
  backend_->play();
}

bool Sound::IsPlaying() const {
  return backend_->isPlaying();
}

void Sound::SetVolume(int volume) {
  // Clamped before it is stored and sent, so SetVolume(150) keeps 100.
  volume_ = std::clamp(volume, 0, 100);
  backend_->setVolume(volume_);
}

QSoundEffectBackend::QSoundEffectBackend(const QUrl &url)
    : effect_(std::make_unique<QSoundEffect>()) {
  effect_->setSource(url);
}

QSoundEffectBackend::~QSoundEffectBackend() = default;

void QSoundEffectBackend::play() {
  effect_->play();
}

bool QSoundEffectBackend::isPlaying() const {
  return effect_->isPlaying();
}

void QSoundEffectBackend::setVolume(int volume) {
  // QSoundEffect takes 0.0..1.0: 50 becomes 0.5.
  effect_->setVolume(volume / 100.0);
}
