#include "app/App.h"

#include "app/CommandLine.h"
#include "app/MainWin.h"
#include "platform/Dialogs.h"
#include "screen/GameWindow.h"
#include "screen/MenuBar1.h"
#include "simulation/CityRules.h"
#include "state/GlobalValues.h"

#include <QFileInfo>
#include <QFileOpenEvent>
#include <QTimer>
#include <QUrl>

App::App(int &argc, char **argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("cityofjokva"));
  // Message boxes show the game's name, not the program's file name. (Not as
  // the application's display name: the window system would add that to
  // every window title that does not end with it.)
  Dialogs::SetMessageTitle(QStringLiteral("City of Jokva"));
  setApplicationVersion(QStringLiteral(JOKVA_VERSION));
  // The shared menu items exist from the start; each window builds its bar.
  MenuBar1ItemNames();
}

bool App::DeliverFileOpen(QEvent *event) {
  if (event->type() != QEvent::FileOpen) return false;
  Event_OpenDocument(static_cast<QFileOpenEvent *>(event)->file());
  return true;
}

bool App::event(QEvent *event) {
  return DeliverFileOpen(event) || QApplication::event(event);
}

void App::Event_OpenDocument(const QString &item) {
  GameWindow *game = ShowWindow1();
  if (item.isEmpty()) return;
  // The rules show the message box for a file that is not a saved city and
  // then leave the city as it was.
  if (!CityRules::ReadSavedCity(item)) return;
  GlobalValues.defaultName = QFileInfo(item).fileName();
  game->rules.ShowLoadedCity();
}

QStringList App::DocumentsFromArguments(const QStringList &arguments) {
  QStringList files;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString &argument = arguments.at(i);
    if (argument.isEmpty() || CommandLine::IsOption(argument)) continue;
    if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
      const QUrl url(argument);
      if (url.isLocalFile()) files << url.toLocalFile();
      continue;
    }
    files << argument;
  }
  return files;
}

void App::OpenDocumentsLater(const QStringList &files) {
  for (const QString &file : files)
    QTimer::singleShot(0, qApp, [file] { Event_OpenDocument(file); });
}
