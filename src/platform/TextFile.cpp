#include "platform/TextFile.h"
#include <QFile>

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

} // namespace TextFile

bool TextReader::Open(const QString &path) {
  Close();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  lines_ = TextFile::SplitLines(file.readAll());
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
  if (file_) Close();
}

bool TextWriter::Create(const QString &path) {
  if (file_) Close();
  failed_ = false;
  file_ = new QSaveFile(path);
  if (!file_->open(QIODevice::WriteOnly)) {
    delete file_;
    file_ = nullptr;
    failed_ = true;
    return false;
  }
  return true;
}

bool TextWriter::WriteLine(const QString &line) {
  if (!file_ || failed_) return false;
  QByteArray bytes = line.toUtf8();
  bytes.append('\r');
  if (file_->write(bytes) != bytes.size()) {
    failed_ = true;
    file_->cancelWriting();
    return false;
  }
  return true;
}

bool TextWriter::Close() {
  if (!file_) return false;
  bool ok = !failed_ && file_->commit();
  if (!ok) failed_ = true;
  delete file_;
  file_ = nullptr;
  return ok;
}
