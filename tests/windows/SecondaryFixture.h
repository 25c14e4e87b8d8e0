#pragma once
#include "assets/Assets.h"
#include "platform/AppPaths.h"
#include "state/GlobalValues.h"
#include "state/Preferences.h"
#include "support/FakeDialogs.h"
#include "support/FakeSound.h"
#include "support/SecondaryWindowsSupport.h"
#include "windows/SecondaryWindows.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Settings as a fresh start-up leaves them (English, sounds on, red pointer
// frames, normal speed), silent sounds, scripted dialogs, an application
// folder of our own without a preferences file, and the game window's hooks
// connected. Every secondary window is closed after each test.
class SecondaryTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetAssetCacheForTests(); // every sound made from now on is silent
    GlobalValues = GlobalValuesData{};
    Preferences::ApplyToSettings(Preferences::Defaults());
    Preferences::SetSoundVolumes(true);
    ASSERT_TRUE(dir.isValid());
    AppPaths::SetAppDir(dir.path());
    ConnectSecondaryWindows();
  }

  void TearDown() override {
    CloseAll();
    AppPaths::SetAppDir(QString());
  }

  static void CloseAll() { CloseSecondaryWindows(); }

  // The preferences file, wherever the game keeps it.
  static void WritePrefs(const QByteArray &bytes) {
    QFile f(Preferences::FilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  static QByteArray ReadPrefs() {
    QFile f(Preferences::FilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
  }

  QTemporaryDir dir;
  FakeSoundScope sounds;
  FakeDialogs dialogs;
};
