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
//                display name, the settings, the save name, the cash and the
//                peak memory, then presses Quit
// The ways below answer the dialogs from the script instead: a file dialog
// answers the path in JOKVA_DRIVER_FILE, and each message box is printed.
//   opened       prints what the cities of the command line brought, then
//                presses Quit
//   load         starts a game with 4242 in cash, presses the game window's
//                Load, then prints as `opened`
//   save         starts a game, presses the game window's Save, then prints
//                as `opened`
//   options      opens the options, selects Finnish, presses Save, then
//                prints as `opened`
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
#include "state/Preferences.h"
#include "support/FakeDialogs.h"
#include "windows/PrefWin.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

void Say(const QString &line) {
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
}

void Press(QWidget *control) {
  QTest::mousePress(control, Qt::LeftButton, {}, QPoint(5, 5));
}

// The dialogs of the scripted ways; nullptr while the real ones answer.
std::unique_ptr<FakeDialogs> scripted;

// The most memory the process has held, in kB, as the system counts it.
QString PeakMemory() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return QStringLiteral("unknown");
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return QString::fromLatin1(line.mid(6).simplified());
  return QStringLiteral("unknown");
}

void SayCity() {
  Say(QStringLiteral("settings %1")
          .arg(Preferences::ToLines(Preferences::FromSettings()).join(',')));
  Say(QStringLiteral("name %1").arg(GlobalValues.defaultName));
  Say(QStringLiteral("cash %1").arg(CityProperties.cash));
  Say(QStringLiteral("game window %1").arg(Window1Exists() ? "open" : "closed"));
  if (scripted)
    for (const QString &message : scripted->messages)
      Say(QStringLiteral("message %1").arg(message));
}

bool StartGame() {
  Press(mainWin()->Canvas4);
  return Window1Exists();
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
    SayCity();
    Say(QStringLiteral("peak memory %1").arg(PeakMemory()));
    Press(start->Canvas5);
  } else if (way == QLatin1String("opened")) {
    SayCity();
    Press(start->Canvas5);
  } else if (way == QLatin1String("load")) {
    if (!StartGame()) return false;
    CityProperties.cash = 4242;
    Press(Window1()->lataaNappi);
    SayCity();
    Press(start->Canvas5);
  } else if (way == QLatin1String("save")) {
    if (!StartGame()) return false;
    Press(Window1()->tallennaNappi);
    SayCity();
    Press(start->Canvas5);
  } else if (way == QLatin1String("options")) {
    PrefWin *options = prefWin();
    options->OptLanguage[0]->click();
    options->PushButton1->click();
    SayCity();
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
  if (QStringList{"opened", "load", "save", "options"}.contains(way)) {
    scripted = std::make_unique<FakeDialogs>();
    const QString file = qEnvironmentVariable("JOKVA_DRIVER_FILE");
    scripted->openAnswers = {file};
    scripted->saveAnswers = {file};
  }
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
