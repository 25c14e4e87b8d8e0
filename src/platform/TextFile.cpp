#include "platform/TextFile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextFile {

QStringList SplitLines(const QByteArray &bytes) {
  return SplitLines(QString::fromUtf8(bytes));
}

QStringList SplitLines(const QString &text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text.at(i);
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
    lines.append(text.mid(start, i - start));
    if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n')) ++i;
    start = i + 1;
  }
  if (start < n) lines.append(text.mid(start));
  return lines;
}

std::optional<QByteArray> ReadRegular(const QString &path, qsizetype maxBytes) {
  const QByteArray name = QFile::encodeName(path);
  // A FIFO would make open wait for a writer and a device could read forever:
  // look before opening, and look again at what was opened, in case the path
  // changed in between (opening without waiting, so a FIFO put there late is
  // no trap either).
  struct stat info {};
  if (name.isEmpty() || ::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
    return std::nullopt;
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  QFile file;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      !file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return std::nullopt;
  }
  // Grow as the file gives bytes: a stated size of 0 (as files the system
  // makes up have) proves nothing, and a limit asks for no memory up front.
  QByteArray bytes;
  constexpr qsizetype kChunk = 64 * 1024;
  while (bytes.size() < maxBytes) {
    const qsizetype before = bytes.size();
    const qsizetype want = std::min(kChunk, maxBytes - before);
    bytes.resize(before + want);
    const qint64 got = file.read(bytes.data() + before, want);
    bytes.resize(before + std::max<qint64>(got, 0));
    if (got < 0) return std::nullopt;
    if (got == 0) break;
  }
  return bytes;
}

namespace {

// Whether a file could take its place at `path`: its folder exists and nothing
// but a regular file (or nothing at all) stands there. A FIFO or a device is
// not replaced, nor is the target of a link to one.
bool CanReplace(const QString &path) {
  const QFileInfo info(path);
  if (info.exists()) return info.isFile();
  return QFileInfo(info.absolutePath()).isDir();
}

} // namespace

bool Replace(const QString &path, QByteArrayView bytes) {
  if (!CanReplace(path)) return false;
  // Unbuffered: a write that fails fails here, not in a flush inside commit
  // that would still put the short file in place. A file not committed is
  // removed when `file` goes.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush() ||
      file.error() != QFileDevice::NoError)
    return false;
  // Some file systems only find out at sync that the disk is full.
  if (::fsync(file.handle()) != 0) return false;
  return file.commit();
}

} // namespace TextFile

bool TextReader::Open(const QString &path, qsizetype maxBytes) {
  Close();
  const std::optional<QByteArray> bytes = TextFile::ReadRegular(path, maxBytes);
  if (!bytes) return false;
  lines_ = TextFile::SplitLines(*bytes);
  open_ = true;
  return true;
}

QString TextReader::ReadLine() {
  if (next_ >= lines_.size()) return QString();
  return lines_.at(next_++);
}

void TextReader::Close() {
  lines_.clear();
  next_ = 0;
  open_ = false;
}

TextWriter::~TextWriter() {
  if (open_) Close();
}

bool TextWriter::Create(const QString &path) {
  if (open_) Close();
  bytes_.clear();
  failed_ = !TextFile::CanReplace(path);
  open_ = !failed_;
  path_ = path;
  return open_;
}

bool TextWriter::WriteLine(const QString &line) {
  if (!open_) return false;
  bytes_.append(line.toUtf8());
  bytes_.append('\r');
  return true;
}

bool TextWriter::Close() {
  if (!open_) return false;
  open_ = false;
  const bool ok = TextFile::Replace(path_, bytes_);
  bytes_.clear();
  failed_ = !ok;
  return ok;
}
