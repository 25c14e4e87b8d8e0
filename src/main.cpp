#include "app/App.h"
#include "app/MainWin.h"

// Starts the game: the application with its menu items, the start window (its
// opening reads the preferences and fills the catalogue), then any saved city
// the desktop handed over, and the event loop until the player quits.
int main(int argc, char **argv) {
  App app(argc, argv);
  mainWin();
  App::OpenDocumentsLater(App::DocumentsFromArguments(QCoreApplication::arguments()));
  return app.exec();
}
