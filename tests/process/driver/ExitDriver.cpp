// A test driver: the game exactly as main starts it (RunGame, with the real
// sound system), and the player's part played once the start window stands.
//
//   jokva_exit_driver WAY PROGRAM_FOLDER CONFIG_FOLDER [ARGUMENTS...]
//
// The two folders stand for the program's own folder and the per-user
// configuration folder; the ARGUMENTS are the game's command line. Every way
// first plays every sound, then:
//   quit-button  presses the start window's Quit
//   quit-menu    chooses Quit in the menu
//   close        closes the start window, the last window
//   game-menu    starts a game, then chooses Quit in the menu while it runs
//   game-close   starts a game, then closes the game window and the start window
//   finnish      clicks the Finnish flag, then presses Quit
//   report       shows a message box and prints its title, then prints the
//                display name, the language, the save name and the cash, then
//                presses Quit
// Each prints the way it went on standard output before it leaves.
#include "app/MainWin.h"
#include "app/RunGame.h"
#include "assets/Assets.h"
#include "platform/AppPaths.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "screen/GameWindow.h"
#include "screen/MenuBar1.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <vector>

namespace {

void Say(const QString &line) {
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
}

void Press(QWidget *control) {
  QTest::mousePress(control, Qt::LeftButton, {}, QPoint(5, 5));
}

void PlayEverySound() {
  for (const AssetInfo &asset : AssetTable())
    if (asset.kind == AssetKind::Sound) Play(SoundByNumber(asset.number));
}

bool Act(const QString &way) {
  MainWin *start = mainWin();
  if (way == QLatin1String("quit-button")) {
    Press(start->Canvas5);
  } else if (way == QLatin1String("quit-menu")) {
    MenuBar1Item(QStringLiteral("FileQuit"))->trigger();
  } else if (way == QLatin1String("close")) {
    start->close();
  } else if (way == QLatin1String("game-menu")) {
    Press(start->Canvas4);
    if (!Window1Exists()) return false;
    MenuBar1Item(QStringLiteral("FileQuit"))->trigger();
  } else if (way == QLatin1String("game-close")) {
    Press(start->Canvas4);
    if (!Window1Exists()) return false;
    Window1()->close();
    start->close();
  } else if (way == QLatin1String("finnish")) {
    Press(start->langOpt[1]);
    Press(start->Canvas5);
  } else if (way == QLatin1String("report")) {
    // A message box as the player sees it: its title, then dismissed.
    QTimer::singleShot(0, [] {
      if (QWidget *box = QApplication::activeModalWidget()) {
        Say(QStringLiteral("message title %1").arg(box->windowTitle()));
        box->close();
      }
    });
    Dialogs::instance().Message(QStringLiteral("A message"));
    Say(QStringLiteral("display name %1").arg(QGuiApplication::applicationDisplayName()));
    Say(QStringLiteral("language %1").arg(GlobalValues.gameLanguage));
    Say(QStringLiteral("name %1").arg(GlobalValues.defaultName));
    Say(QStringLiteral("cash %1").arg(CityProperties.cash));
    Press(start->Canvas5);
  } else {
    return false;
  }
  Say(way);
  return true;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 4) {
    std::fputs("usage: jokva_exit_driver WAY PROGRAM_FOLDER CONFIG_FOLDER [ARGUMENTS...]\n",
               stderr);
    return 64;
  }
  const QString way = QString::fromLocal8Bit(argv[1]);
  AppPaths::SetAppDir(QString::fromLocal8Bit(argv[2]));
  AppPaths::SetConfigDir(QString::fromLocal8Bit(argv[3]));

  std::vector<char *> game = {argv[0]};
  for (int i = 4; i < argc; ++i)
    game.push_back(argv[i]);
  game.push_back(nullptr);
  int gameArgc = static_cast<int>(game.size()) - 1;
  return RunGame(gameArgc, game.data(), [way] {
    PlayEverySound();
    if (!Act(way)) {
      Say(QStringLiteral("unknown way or the way failed: %1").arg(way));
      QCoreApplication::exit(65);
    }
  });
}
