#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

// Text files of the game hold one value or record per line. Lines end with a
// CR (written so); reading accepts CR, LF or CR LF. Text is UTF-8.
namespace TextFile {
// Splits text into lines at CR LF, CR or LF. A final line ending adds no empty
// line: "a\rb\r" and "a\rb" both give {"a", "b"}; "" gives {}.
QStringList SplitLines(const QByteArray &bytes);
QStringList SplitLines(const QString &text);

// The first `maxBytes` bytes of the regular file at `path` (the whole file when
// it is shorter), read without ever waiting: anything else at the path (a
// FIFO, a device, a folder, a socket, a link to one of these or to nothing) is
// refused without being read, as is a file that cannot be opened.
std::optional<QByteArray> ReadRegular(const QString &path, qsizetype maxBytes);

// Replaces the file at `path` with `bytes`. The bytes go into a temporary file
// beside it, which takes the name only once every byte is written and on the
// disk; on any failure (a full disk, a short write, a failed flush or rename)
// the old file stays byte for byte, no temporary file is left and the result
// is false. Something at the path that is not a regular file is never
// replaced.
bool Replace(const QString &path, QByteArrayView bytes);
} // namespace TextFile

// Reads a text file at Open, up to a limit, and hands it out line by line.
class TextReader {
public:
  TextReader() = default;
  TextReader(const QString &path, qsizetype maxBytes) { Open(path, maxBytes); }

  // Takes the first `maxBytes` bytes of the file; the rest is never read.
  // False when there is no regular file to read (see ReadRegular).
  bool Open(const QString &path, qsizetype maxBytes);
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
// successful Close (through Replace), so a failed write never leaves half a
// file behind.
class TextWriter {
public:
  TextWriter() = default;
  explicit TextWriter(const QString &path) { Create(path); }
  ~TextWriter();
  TextWriter(const TextWriter &) = delete;
  TextWriter &operator=(const TextWriter &) = delete;

  // False when the file could never take its place: its folder is missing or
  // something other than a regular file stands at the path.
  bool Create(const QString &path);
  bool IsOpen() const { return open_; }

  // False when nothing is open.
  bool WriteLine(const QString &line);

  // Writes everything out; true only when the file was replaced whole.
  // Closing a writer that is not open gives false.
  bool Close();
  bool Failed() const { return failed_; }

private:
  QString path_;
  QByteArray bytes_;
  bool open_ = false;
  bool failed_ = false;
};
