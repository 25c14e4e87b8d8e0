/*
 * Turns picture and sound numbers into paths under a root that can be changed, and loads them.
 * Pictures become shared PictureObj. Sounds get a backend from the test factory, or else a
 * QSoundEffect. The root and the factory are function-local statics, so they exist before their
 * first use.
 */
#include "platform/ResourceData.h"
#include <QFile>
#include <QImage>
#include <QUrl>

namespace {
QString &root() {
  static QString r = QStringLiteral(":");
  return r;
}

ResourceData::BackendFactory &factory() {
  static ResourceData::BackendFactory f;
  return f;
}

// "qrc:/snd/168.wav" for the compiled-in data, a file URL for a folder.
QUrl soundUrl(const QString &path) {
  if (path.startsWith(QLatin1Char(':'))) return QUrl(QStringLiteral("qrc") + path);
  return QUrl::fromLocalFile(path);
}

// With root ":" and number 5, pathOf("pict", 5, "png") gives ":/pict/5.png".
QString pathOf(const char *kind, int number, const char *suffix) {
  return QStringLiteral("%1/%2/%3.%4")
      .arg(root(), QLatin1String(kind), QString::number(number), QLatin1String(suffix));
}
} // namespace

namespace ResourceData {

Picture GetPicture(int number) {
  QImage image(pathOf("pict", number, "png"));
  // A missing or unreadable file gives a null image, and then no picture.
  if (image.isNull()) return nullptr;
  return std::make_shared<PictureObj>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

SoundRef GetSound(int number) {
  const QString path = pathOf("snd", number, "wav");
  // The file is checked first, so a missing sound never reaches the factory. A factory that
  // returns null also gives no sound.
  if (!QFile::exists(path)) return nullptr;
  std::unique_ptr<SoundBackend> backend;
  if (factory())
    backend = factory()(path);
  else
    backend = std::make_unique<QSoundEffectBackend>(soundUrl(path));
  if (!backend) return nullptr;
  return std::make_shared<Sound>(std::move(backend));
}

void SetRoot(const QString &r) {
  QString cleaned = r.isEmpty() ? QStringLiteral(":") : r;
  // Trailing slashes are dropped but a lone one stays: "/data//" becomes "/data" and "/" stays
  // "/". An empty root restores ":".
  while (cleaned.size() > 1 && cleaned.endsWith(QLatin1Char('/')))
    cleaned.chop(1);
  root() = cleaned;
}

QString Root() {
  return root();
}

void SetSoundBackendFactory(BackendFactory f) {
  factory() = std::move(f);
}

} // namespace ResourceData
