#include "platform/MusicPlayer.h"
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QObject>
#include <QTimer>
#include <QUrl>

namespace {
MusicPlayer::Factory &factory() {
  static MusicPlayer::Factory f;
  return f;
}
} // namespace

std::unique_ptr<MusicPlayer> MusicPlayer::Make() {
  if (factory()) return factory()();
  return std::make_unique<QtMusicPlayer>();
}

void MusicPlayer::SetFactory(Factory f) {
  factory() = std::move(f);
}

struct QtMusicPlayer::Impl {
  // The context of the signal connections and of the queued error reports, so
  // nothing reaches the player after it is gone.
  QObject context;
  QMediaPlayer *player = nullptr;
  QAudioOutput *output = nullptr;
  bool hasSource = false;
  int generation = 0; // counts Opens, so a late report of an old track is dropped
};

QtMusicPlayer::QtMusicPlayer() : d_(std::make_unique<Impl>()) {}

QtMusicPlayer::~QtMusicPlayer() {
  if (d_->player) {
    QObject::disconnect(d_->player, nullptr, &d_->context, nullptr);
    d_->player->stop();
  }
  delete d_->player;
  delete d_->output;
}

void QtMusicPlayer::fail(const QString &text) {
  error_ = text.isEmpty() ? QStringLiteral("The music could not be played") : text;
  // A broken file leaves the player in its playing state: stop it for good.
  if (d_->player) d_->player->stop();
  // Reported from the event loop, so a handler may open the next track at once.
  QTimer::singleShot(0, &d_->context, [this, text = error_, gen = d_->generation] {
    if (gen == d_->generation && Error) Error(text);
  });
}

void QtMusicPlayer::Open(const QString &path) {
  error_.clear();
  ++d_->generation;
  if (!d_->player) {
    d_->player = new QMediaPlayer;
    d_->output = new QAudioOutput;
    d_->player->setAudioOutput(d_->output);
    QObject::connect(d_->player, &QMediaPlayer::mediaStatusChanged, &d_->context,
                     [this](QMediaPlayer::MediaStatus status) {
                       if (status == QMediaPlayer::EndOfMedia && Stopped) Stopped();
                       if (status == QMediaPlayer::InvalidMedia && error_.isEmpty())
                         fail(d_->player->errorString());
                     });
    QObject::connect(d_->player, &QMediaPlayer::errorOccurred, &d_->context,
                     [this](QMediaPlayer::Error error, const QString &text) {
                       if (error != QMediaPlayer::NoError && error_.isEmpty()) fail(text);
                     });
  }
  d_->player->stop();
  const QFileInfo info(path);
  if (path.isEmpty() || !info.isFile()) {
    d_->player->setSource(QUrl());
    d_->hasSource = false;
    fail(QStringLiteral("No music file ") + path);
    return;
  }
  d_->player->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
  d_->hasSource = true;
}

void QtMusicPlayer::Play() {
  if (!d_->player || !d_->hasSource || HasError()) return;
  const auto status = d_->player->mediaStatus();
  if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) return;
  d_->player->play();
}

void QtMusicPlayer::Stop() {
  if (!d_->player) return;
  d_->player->setPosition(0);
  d_->player->stop();
}

bool QtMusicPlayer::HasMovie() const {
  return d_->player && d_->hasSource && !HasError();
}

bool QtMusicPlayer::IsPlaying() const {
  return d_->player && !HasError() && d_->player->playbackState() == QMediaPlayer::PlayingState;
}
