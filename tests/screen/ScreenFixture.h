#pragma once
#include "assets/Assets.h"
#include "platform/AppPaths.h"
#include "platform/Random.h"
#include "screen/GameWindow.h"
#include "state/Catalogue.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "support/FakeMusicPlayer.h"
#include "support/FakeSound.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Settings of a fresh start-up, the catalogue and message table filled, silent
// sounds, a fake music player and an application folder of our own (no
// "music" folder unless the test makes one). The game window is closed and
// deleted after each test.
class ScreenTest : public ::testing::Test {
protected:
  void SetUp() override {
    ReleaseAssets(); // every sound made from now on is silent
    GlobalValues = GlobalValuesData{};
    FillKindCatalogue(GlobalValues);
    FillMessageTable(GlobalValues);
    GlobalValues.gameLanguage = QStringLiteral("English");
    GlobalValues.thespeed = 5000;
    GlobalValues.gridp[0] = valintaruutu();
    GlobalValues.arpa = std::make_shared<Random>(4711);
    CityProperties = CityPropertiesData{};
    ASSERT_TRUE(appDir.isValid());
    AppPaths::SetAppDir(appDir.path());
  }

  void TearDown() override {
    CloseWindow1();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AppPaths::SetAppDir(QString());
  }

  // The music folder beside the application with the six tracks but `missing`
  // (1..6; 0 leaves none out).
  void MakeMusicFolder(int missing = 0) {
    QDir(appDir.path()).mkdir(QStringLiteral("music"));
    for (int n = 1; n <= 6; ++n) {
      if (n == missing) continue;
      QFile f(appDir.filePath(QStringLiteral("music/zozirorez_0%1.mp3").arg(n)));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("ID3");
    }
  }
  static QString Track(int n) { return QStringLiteral("zozirorez_0%1.mp3").arg(n); }

  FakeSoundScope sounds;
  FakeMusicScope music;
  QTemporaryDir appDir;
};
