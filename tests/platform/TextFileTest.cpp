#include "platform/TextFile.h"
#include "platform/AppPaths.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
  for (const auto &c : cases) {
    EXPECT_EQ(TextFile::SplitLines(QByteArray(c.bytes)), c.lines) << c.bytes;
    EXPECT_EQ(TextFile::SplitLines(QString::fromUtf8(c.bytes)), c.lines) << c.bytes;
  }
}

TEST(TextFile, ReaderGivesEmptyTextPastTheEndAndReportsOpening) {
  QTemporaryDir dir;
  const QString path = dir.filePath("prefs.txt");
  TextReader missing;
  EXPECT_FALSE(missing.Open(path));
  EXPECT_EQ(missing.ReadLine(), "");
  EXPECT_FALSE(TextReader(dir.path()).IsOpen()); // a folder is no text file

  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("English\rTrue\n\r\n5000");
  f.close();
  TextReader r(path);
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
  EXPECT_EQ(f.readAll(), QByteArray("cityofjokvasavedgame\r\rJ\xc3\xb6kv\xc3\xa4\r"));
  EXPECT_FALSE(w.WriteLine("after close"));
  EXPECT_FALSE(w.Close());
}

TEST(TextFile, WriterReportsAFileItCannotCreate) {
  QTemporaryDir dir;
  TextWriter w;
  EXPECT_FALSE(w.Create(dir.filePath("no/such/folder/x.txt")));
  EXPECT_FALSE(w.WriteLine("x"));
  EXPECT_FALSE(w.Close());
}

TEST(AppPaths, FilesBesideTheApplicationFollowTheSetFolder) {
  EXPECT_EQ(AppPaths::AppDir(), QCoreApplication::applicationDirPath());
  QTemporaryDir dir;
  AppPaths::SetAppDir(dir.path());
  EXPECT_EQ(AppPaths::FileBeside("RadovozerUzoru.txt"), dir.filePath("RadovozerUzoru.txt"));
  EXPECT_FALSE(AppPaths::ExistsBeside("music"));
  QDir(dir.path()).mkdir("music"); // a folder counts
  EXPECT_TRUE(AppPaths::ExistsBeside("music"));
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
