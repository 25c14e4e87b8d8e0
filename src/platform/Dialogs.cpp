/*
 * Keeps the replaceable dialog provider and the message-box title in function-local statics.
 * instance() returns an installed provider, or else a QtDialogs made once. OpenAddress checks an
 * address before the provider's openUrl ever sees it.
 */
#include "platform/Dialogs.h"
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace {
Dialogs *&current() {
  static Dialogs *d = nullptr;
  return d;
}
QString &messageTitle() {
  static QString title;
  return title;
}
} // namespace

void Dialogs::SetMessageTitle(const QString &title) {
  messageTitle() = title;
}

QString Dialogs::MessageTitle() {
  return messageTitle();
}

bool Dialogs::IsOpenableAddress(const QString &address) {
  const bool web = address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
  const bool mail = address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
  if (!web && !mail) return false;
  // In strict mode a malformed address makes the URL invalid instead of being silently corrected.
  const QUrl url(address, QUrl::StrictMode);
  if (!url.isValid()) return false;
  if (web && url.host().isEmpty()) return false;
  // For "mailto:a@b" the path is "a@b"; a bare "mailto:" has an empty path and is refused.
  if (mail && url.path().isEmpty()) return false;
  return true;
}

bool Dialogs::OpenAddress(const QString &address) {
  if (!IsOpenableAddress(address)) return false;
  // The address is parsed again in strict mode, the same way as in the check above.
  openUrl(QUrl(address, QUrl::StrictMode));
  return true;
}

Dialogs &Dialogs::instance() {
  if (current()) return *current();
  // Made on the first call that finds no installed provider, then kept for the rest of the
  // program.
  static QtDialogs qtDialogs;
  return qtDialogs;
}

void Dialogs::setInstance(Dialogs *dialogs) {
  current() = dialogs;
}

QString QtDialogs::OpenFile(QWidget *parent) {
  return QFileDialog::getOpenFileName(parent, QString(), QString(), QString(), nullptr,
                                      QFileDialog::DontUseNativeDialog);
}

QString QtDialogs::SaveFile(const QString &proposedName, QWidget *parent) {
  return QFileDialog::getSaveFileName(parent, QString(), proposedName, QStringLiteral("*.jvs"),
                                      nullptr, QFileDialog::DontUseNativeDialog);
}

void QtDialogs::Message(const QString &text, QWidget *parent) {
  QMessageBox::information(parent, MessageTitle(), text);
}

// The result is not reported: the game goes on whether a program opened it.
void QtDialogs::openUrl(const QUrl &url) {
  QDesktopServices::openUrl(url);
}
