/*
 * Tests the text-file helpers and AppPaths. SplitLines breaks text at CR, LF or CRLF. TextReader
 * gives lines and then empty strings past the end, and TextWriter ends each line with CR and
 * replaces the whole file. ReadRegular reads up to a byte limit and only from regular files.
 * Replace, when it fails, leaves the old file and no extra file behind. AppPaths gives the
 * application folder and the configuration folder; each can be overridden, and an empty string
 * restores the default.
 */
#include "platform/TextFile.h"
#include "platform/AppPaths.h"
#include "support/FileSizeLimit.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(TextFile, SplitsAtCrLfAndCrLf) {
  struct Case {
    const char *bytes;
    QStringList lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\rb\r", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"a\r\rb", {"a", "", "b"}},
      {"\r", {""}},
      {"a\n\rb", {"a", "", "b"}}, // LF CR is two line ends
      {"\xc3\xa4ij\xc3\xa4\r", {QString::fromUtf8("\xc3\xa4ij\xc3\xa4")}},
  };
  // Each case runs on bytes and on decoded text, so both overloads must split alike. A final line
  // end adds no empty line, so "a\rb\r" gives two lines while "\r" alone gives one empty line.
  for (const auto &c : cases) {
    EXPECT_EQ(TextFile::SplitLines(QByteArray(c.bytes)), c.lines) << c.bytes;
    EXPECT_EQ(TextFile::SplitLines(QString::fromUtf8(c.bytes)), c.lines) << c.bytes;
  }
}

TEST(TextFile, ReaderGivesEmptyTextPastTheEndAndReportsOpening) {
  QTemporaryDir dir;
  const QString path = dir.filePath("prefs.txt");
  TextReader missing;
  EXPECT_FALSE(missing.Open(path, 4096));
  // A reader that failed to open gives "" rather than failing.
  EXPECT_EQ(missing.ReadLine(), "");
  EXPECT_FALSE(TextReader(dir.path(), 4096).IsOpen()); // a folder is no text file

  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // CR, LF and then CRLF give English, True, "" and 5000; the last two reads past the end give "".
  f.write("English\rTrue\n\r\n5000");
  f.close();
  TextReader r(path, 4096);
  ASSERT_TRUE(r.IsOpen());
  for (const char *want : {"English", "True", "", "5000", "", ""})
    EXPECT_EQ(r.ReadLine(), want);
  EXPECT_TRUE(r.AtEnd());
}

TEST(TextFile, WriterEndsEveryLineWithCrAndReplacesTheFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("city.jvs");
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old content is longer than the new, so a kept tail would show up in the check below.
    old.write("a much longer old content that must go away");
  }
  TextWriter w;
  ASSERT_TRUE(w.Create(path));
  EXPECT_TRUE(w.WriteLine("cityofjokvasavedgame"));
  EXPECT_TRUE(w.WriteLine(""));
  EXPECT_TRUE(w.WriteLine(QString::fromUtf8("J\xc3\xb6kv\xc3\xa4")));
  ASSERT_TRUE(w.Close());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Every line, the empty one included, ends with CR and is written as UTF-8.
  EXPECT_EQ(f.readAll(), QByteArray("cityofjokvasavedgame\r\rJ\xc3\xb6kv\xc3\xa4\r"));
  // After Close, both writing and a second Close report failure.
  EXPECT_FALSE(w.WriteLine("after close"));
  EXPECT_FALSE(w.Close());
}

TEST(TextFile, WriterReportsAFileItCannotCreate) {
  QTemporaryDir dir;
  TextWriter w;
  // Missing parent folders are not created.
  EXPECT_FALSE(w.Create(dir.filePath("no/such/folder/x.txt")));
  EXPECT_FALSE(w.WriteLine("x"));
  EXPECT_FALSE(w.Close());
}

TEST(AppPaths, FilesBesideTheApplicationFollowTheSetFolder) {
  // Without an override, the folder follows applicationDirPath.
  EXPECT_EQ(AppPaths::AppDir(), QCoreApplication::applicationDirPath());
  QTemporaryDir dir;
  AppPaths::SetAppDir(dir.path());
  EXPECT_EQ(AppPaths::FileBeside("RadovozerUzoru.txt"), dir.filePath("RadovozerUzoru.txt"));
  EXPECT_FALSE(AppPaths::ExistsBeside("music"));
  QDir(dir.path()).mkdir("music"); // a folder counts
  EXPECT_TRUE(AppPaths::ExistsBeside("music"));
  // The temporary folder is writable, and the missing folder below is not.
  EXPECT_TRUE(AppPaths::AppDirWritable());
  AppPaths::SetAppDir(dir.filePath("missing"));
  EXPECT_FALSE(AppPaths::AppDirWritable());
  AppPaths::SetAppDir(QString());
  EXPECT_EQ(AppPaths::AppDir(), QCoreApplication::applicationDirPath());
}

TEST(AppPaths, TheConfigurationFolderIsThePerUserOneUnlessSet) {
  const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  EXPECT_EQ(AppPaths::ConfigDir(), perUser);
  AppPaths::SetConfigDir("/tmp/elsewhere");
  EXPECT_EQ(AppPaths::ConfigDir(), "/tmp/elsewhere");
  AppPaths::SetConfigDir(QString());
  EXPECT_EQ(AppPaths::ConfigDir(), perUser);
}

namespace {

QByteArray Bytes(const QString &path) {
  QFile f(path);
  // "(missing)" keeps an unreadable file from comparing equal to empty content.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void Put(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace

TEST(TextFile, ReadsAtMostTheLimitOfRegularFilesOnly) {
  QTemporaryDir dir;
  const QString path = dir.filePath("big.txt");
  Put(path, QByteArray(200000, 'a') + "\rb\r");
  // A limit of 10 gives the first 10 bytes, and a 1 MiB limit gives all 200000 + 3 bytes.
  EXPECT_EQ(TextFile::ReadRegular(path, 10), QByteArray(10, 'a'));
  EXPECT_EQ(TextFile::ReadRegular(path, 1 << 20)->size(), 200003);
  EXPECT_EQ(TextFile::ReadRegular(dir.filePath("none"), 10), std::nullopt);
  EXPECT_EQ(TextFile::ReadRegular(dir.path(), 10), std::nullopt);
  // /dev/null is a device, not a regular file.
  EXPECT_EQ(TextFile::ReadRegular("/dev/null", 10), std::nullopt);
  // A file the system makes up states a size of 0 and still has bytes.
  EXPECT_TRUE(TextFile::ReadRegular("/proc/self/status", 4096)->startsWith("Name:"));
}

TEST(TextFile, AFailedReplaceLeavesTheOldFileAndNoTemporaryFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("RadovozerUzoru.txt");
  const QByteArray old = "True\rEnglish\r";
  Put(path, old);
  // The new content is 20 bytes, so a limit of 0 or 5 bytes stops it from being written in full.
  for (rlim_t limit : {rlim_t(0), rlim_t(5)}) { // nothing fits, or only a part
    bool replaced = true;
    {
      FileSizeLimit full(limit);
      replaced = TextFile::Replace(path, "False\rFinnish\rFalse\r");
      // Opening may succeed; the failure shows at Close, with Failed set.
      TextWriter w(path);
      w.WriteLine("False");
      EXPECT_FALSE(w.Close());
      EXPECT_TRUE(w.Failed());
    }
    EXPECT_FALSE(replaced) << limit;
    EXPECT_EQ(Bytes(path), old) << limit;
    // Only the original file remains, with no temporary file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"RadovozerUzoru.txt"});
  }
  EXPECT_TRUE(TextFile::Replace(path, "new"));
  EXPECT_EQ(Bytes(path), "new");
}

TEST(TextFile, OnlyARegularFileIsReplaced) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("fifo");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString link = dir.filePath("link");
  // A symbolic link to the fifo, which is also not a regular file.
  ASSERT_TRUE(QFile::link(fifo, link));
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  // A fifo, a link and a folder are all refused by both Replace and TextWriter.
  for (const QString &path : {fifo, link, dir.filePath("folder")}) {
    EXPECT_FALSE(TextFile::Replace(path, "x")) << path.toStdString();
    EXPECT_FALSE(TextWriter(path).IsOpen()) << path.toStdString();
  }
  EXPECT_FALSE(QFileInfo(fifo).isFile());
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  // The fifo and the link are the only entries listed, so neither was turned into a regular file.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 2);
}
