#pragma once
#include <QString>
#include <QUrl>

class QWidget;

// The modal dialogs of the game and the hand-over of web and mail addresses.
// One interface so that tests answer the dialogs (a modal dialog would block a
// headless test) and record what was shown.
class Dialogs {
public:
  virtual ~Dialogs() = default;

  // Asks for a file to open; "" when the player cancels.
  virtual QString OpenFile(QWidget *parent = nullptr) = 0;
  // Asks where to save, proposing a name, filter "*.jvs"; "" on cancel.
  virtual QString SaveFile(const QString &proposedName, QWidget *parent = nullptr) = 0;
  // A modal message box with the text; returns when dismissed.
  virtual void Message(const QString &text, QWidget *parent = nullptr) = 0;

  // Opens an "http://" address in the browser or a "mailto:" address in the
  // mail program and returns at once. Anything else is refused (false) and
  // never handed to the system.
  bool OpenAddress(const QString &address);
  static bool IsOpenableAddress(const QString &address);

  // The title of message boxes: the game's name. Set once at start-up; the
  // windows' own titles stay exactly as they are set.
  static void SetMessageTitle(const QString &title);
  static QString MessageTitle();

  // The dialogs in use: the Qt ones unless a test installed others.
  static Dialogs &instance();
  // Not owned; nullptr goes back to the Qt dialogs.
  static void setInstance(Dialogs *dialogs);

protected:
  // Receives only addresses that passed IsOpenableAddress.
  virtual void openUrl(const QUrl &url) = 0;
};

// The real dialogs: QFileDialog (not the native one), QMessageBox,
// QDesktopServices.
class QtDialogs : public Dialogs {
public:
  QString OpenFile(QWidget *parent = nullptr) override;
  QString SaveFile(const QString &proposedName, QWidget *parent = nullptr) override;
  void Message(const QString &text, QWidget *parent = nullptr) override;

protected:
  void openUrl(const QUrl &url) override;
};
