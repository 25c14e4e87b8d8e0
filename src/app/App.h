#pragma once
#include <QApplication>
#include <QStringList>

// The application object. Besides running the event loop it takes the saved
// cities the desktop hands over: on Linux as the program's arguments (the
// desktop entry starts "cityofjokva %f"), on a Mac as a file-open event.
class App : public QApplication {
  Q_OBJECT
public:
  App(int &argc, char **argv);

  // A file handed over to open: shows the game window (making one, with a new
  // game, when none exists) and, when the file is a saved city, puts that city
  // in it; otherwise the message box, and the game goes on as it was. An empty
  // path hands over no file.
  static void Event_OpenDocument(const QString &item);

  // The files among the program's arguments (the first argument is the program
  // itself): local paths, or file:// addresses turned into paths. Options
  // (arguments beginning with '-') are never files.
  static QStringList DocumentsFromArguments(const QStringList &arguments);
  // Delivers each file as Event_OpenDocument from the event loop, in order.
  static void OpenDocumentsLater(const QStringList &files);
  // A file-open event of the system (a Mac hands files over so) becomes
  // Event_OpenDocument; true when the event was one.
  static bool DeliverFileOpen(QEvent *event);

protected:
  bool event(QEvent *event) override;
};
