#pragma once
#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringList>

// Text files of the game hold one value or record per line. Lines end with a
// CR (written so); reading accepts CR, LF or CR LF. Text is UTF-8.
namespace TextFile {
// Splits text into lines at CR LF, CR or LF. A final line ending adds no empty
// line: "a\rb\r" and "a\rb" both give {"a", "b"}; "" gives {}.
QStringList SplitLines(const QByteArray &bytes);
QStringList SplitLines(const QString &text);
} // namespace TextFile

// Reads a whole text file at Open and hands it out line by line.
class TextReader {
public:
  TextReader() = default;
  explicit TextReader(const QString &path) { Open(path); }

  // False when the file cannot be opened (missing, a folder, unreadable).
  bool Open(const QString &path);
  bool IsOpen() const { return open_; }

  // The next line without its line ending; "" past the end (or when not open).
  QString ReadLine();
  bool AtEnd() const { return next_ >= lines_.size(); }
  void Close();

private:
  QStringList lines_;
  qsizetype next_ = 0;
  bool open_ = false;
};

// Writes a text file line by line, each line followed by "\r". Creating a file
// replaces one of the same name; the new content takes its place only at a
// successful Close, so a failed write never leaves half a file behind.
class TextWriter {
public:
  TextWriter() = default;
  explicit TextWriter(const QString &path) { Create(path); }
  ~TextWriter();
  TextWriter(const TextWriter &) = delete;
  TextWriter &operator=(const TextWriter &) = delete;

  // False when the file cannot be created.
  bool Create(const QString &path);
  bool IsOpen() const { return file_ != nullptr; }

  // False when the line could not be written (or nothing is open); a failure
  // sticks, and Close then reports it and keeps the old file.
  bool WriteLine(const QString &line);

  // Writes everything out; true only when every line was written and the file
  // replaced. Closing a writer that is not open gives false.
  bool Close();
  bool Failed() const { return failed_; }

private:
  QSaveFile *file_ = nullptr;
  bool failed_ = false;
};
