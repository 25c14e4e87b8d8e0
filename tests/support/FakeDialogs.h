#pragma once
#include "platform/Dialogs.h"
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>

// Dialogs that answer from a script and record every call. While alive it is
// Dialogs::instance(); it puts the previous dialogs back when it ends.
class FakeDialogs : public Dialogs {
public:
  FakeDialogs() { Dialogs::setInstance(this); }
  ~FakeDialogs() override { Dialogs::setInstance(nullptr); }
  FakeDialogs(const FakeDialogs &) = delete;
  FakeDialogs &operator=(const FakeDialogs &) = delete;

  // Scripted answers, used in order; "" (cancel) when none is left.
  std::deque<QString> openAnswers;
  std::deque<QString> saveAnswers;

  // What was asked.
  int openCalls = 0;
  QStringList saveProposals; // the proposed name of each save dialog
  QStringList messages;      // the text of each message box
  QStringList openedUrls;    // each address handed on to the system

  QString OpenFile(QWidget * = nullptr) override {
    ++openCalls;
    return next(openAnswers);
  }
  QString SaveFile(const QString &proposedName, QWidget * = nullptr) override {
    saveProposals << proposedName;
    return next(saveAnswers);
  }
  void Message(const QString &text, QWidget * = nullptr) override { messages << text; }

protected:
  void openUrl(const QUrl &url) override { openedUrls << url.toString(); }

private:
  static QString next(std::deque<QString> &answers) {
    if (answers.empty()) return QString();
    QString a = answers.front();
    answers.pop_front();
    return a;
  }
};
