#include "app/RunGame.h"

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/MainWin.h"
#include "assets/Assets.h"

#include <QTimer>

int RunGame(int argc, char **argv, const std::function<void()> &started) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  if (const std::optional<int> status = CommandLine::Answer(arguments)) return *status;

  App app(argc, argv);
  mainWin();
  App::OpenDocumentsLater(App::DocumentsFromArguments(QCoreApplication::arguments()));
  if (started) QTimer::singleShot(0, &app, started);
  const int status = app.exec();
  // The sound system goes with the application: a sound still held after that
  // crashes the program on its way out.
  ReleaseAssets();
  return status;
}
