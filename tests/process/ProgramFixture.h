#pragma once
// Runs the game, or the test driver (the game's own start-up with the real
// sound system, jokva_exit_driver), as a separate process with a temporary
// home folder, a deadline and a memory limit, so that a hang or a runaway
// read fails a case instead of holding up or bringing down the suite.
#include "state/Preferences.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>

struct Finished {
  QProcess::ExitStatus status = QProcess::CrashExit;
  int code = -1;
  QString out;
  QString err;
};

// The sanitizers reserve far more address space than the program uses: the
// memory limit is left to the plain build.
#ifdef JOKVA_SANITIZE
constexpr bool kLimitMemory = false;
#else
constexpr bool kLimitMemory = true;
#endif

class ProgramTest : public ::testing::Test {
protected:
  // The most address space a child may take: several times what the game
  // needs, far less than a runaway read reaches.
  static constexpr rlim_t kMemoryLimit = rlim_t(1) << 30;
  static constexpr int kDeadlineMs = 15000;

  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(program.isValid());
  }

  Finished Run(const QString &executable, const QStringList &arguments,
               const QProcessEnvironment &extra = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    env.insert("XDG_CACHE_HOME", home.filePath(".cache"));
    env.insert(extra);
    process.setProcessEnvironment(env);
    if (kLimitMemory)
      process.setChildProcessModifier([] {
        const rlimit limit{kMemoryLimit, kMemoryLimit};
        setrlimit(RLIMIT_AS, &limit);
      });
    process.start(executable, arguments);
    Finished f;
    if (!process.waitForFinished(kDeadlineMs)) {
      process.kill();
      process.waitForFinished();
      ADD_FAILURE() << "still running after " << kDeadlineMs / 1000
                    << " s: " << arguments.join(' ').toStdString();
    }
    f.status = process.exitStatus();
    f.code = process.exitCode();
    f.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    f.err = QString::fromLocal8Bit(process.readAllStandardError());
    return f;
  }
  Finished Game(const QStringList &arguments) { return Run(JOKVA_PROGRAM, arguments); }
  // The driver with the program's folder and the per-user folder. The
  // scripted ways answer a file dialog with `file`.
  Finished Driver(const QString &way, const QString &programDir, const QStringList &more = {},
                  const QString &file = {}) {
    QProcessEnvironment extra;
    if (!file.isEmpty()) extra.insert("JOKVA_DRIVER_FILE", file);
    return Run(JOKVA_EXIT_DRIVER, QStringList{way, programDir, ConfigDir()} + more, extra);
  }

  QString ConfigDir() const { return home.filePath(".config/cityofjokva"); }
  void WritePreferences(const QByteArray &lines) {
    QFile f(program.filePath(Preferences::kFileName));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lines);
  }

  QTemporaryDir home;
  QTemporaryDir program;
};

// The value a driver printed after "label " on a line of its own.
inline QString Printed(const Finished &f, const QString &label) {
  for (const QString &line : f.out.split('\n'))
    if (line.startsWith(label + ' ')) return line.mid(label.size() + 1);
  return QString();
}
