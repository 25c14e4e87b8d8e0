#pragma once
#include "app/MainWin.h"
#include "assets/Assets.h"
#include "platform/AppPaths.h"
#include "platform/PopupMenu.h"
#include "platform/StaticText.h"
#include "screen/GameWindow.h"
#include "simulation/SavedCity.h"
#include "state/GlobalValues.h"
#include "support/FakeDialogs.h"
#include "support/FakeSound.h"
#include "support/SecondaryWindowsSupport.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Each test starts with no start window and no game window, an empty folder
// beside the program (no preferences file, no music), a per-user folder inside
// it, scripted dialogs and silent sounds.
class AppTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    AppPaths::SetAppDir(dir.path());
    AppPaths::SetConfigDir(dir.filePath("config"));
    CloseAll();
  }
  void TearDown() override {
    CloseAll();
    AppPaths::SetAppDir(QString());
    AppPaths::SetConfigDir(QString());
  }

  static void CloseAll() {
    CloseSecondaryWindows();
    CloseWindow1();
    if (mainWinExists()) mainWin()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  QString PathBeside(const QString &name) const { return dir.filePath(name); }

  void WriteFile(const QString &name, const QByteArray &bytes) {
    QFile f(PathBeside(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  QByteArray ReadFile(const QString &name) const {
    QFile f(PathBeside(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // A saved city recognisable by its counters and a few tiles.
  QString WriteSavedCity(const QString &name, int cash = 4321) {
    auto city = std::make_unique<CityPropertiesData>();
    for (int t = 1; t <= kTileCount; ++t)
      city->id[t] = 1 + t % 4;
    city->id[777] = 100;
    city->phase[778] = 7;
    city->residents[779] = 12;
    city->cash = cash;
    city->specialsAvailable = 3;
    city->tyytyvaisyys = 61;
    city->tyytyvaisyysExtra = -5;
    WriteFile(name, SavedCity::Encode(*city));
    return PathBeside(name);
  }

  static bool HoldsSavedCity(int cash = 4321) {
    return CityProperties.cash == cash && CityProperties.specialsAvailable == 3 &&
           CityProperties.tyytyvaisyys == 61 && CityProperties.tyytyvaisyysExtra == -5 &&
           CityProperties.id[777] == 100 && CityProperties.phase[778] == 7 &&
           CityProperties.residents[779] == 12;
  }

  // The game window shows a loaded city: its landmarks in the list and its
  // cash in the read-out.
  static bool ShowsSavedCity(GameWindow *game, int cash = 4321) {
    return game->objekti->ListCount() == 3 && game->cashText->Text() == QString::number(cash);
  }

  QTemporaryDir dir;
  FakeSoundScope sounds;
  FakeDialogs dialogs;
};
