/*
 * Base for fixed-size dialog windows. The constructor sets deletion on close, a title bar whose
 * only button is close, a fixed size and a white, self-filling background. Show, Centre and
 * PlaceButton are helpers for subclasses, and keyPressEvent swallows Escape so that key does not
 * dismiss the dialog.
 */
#include "windows/DialogWindow.h"

#include "platform/Graphics.h"
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

DialogWindow::DialogWindow(const QString &name, int width, int height) : QDialog(nullptr) {
  setObjectName(name);
  // With WA_DeleteOnClose set, closing the window deletes the object, so any pointer kept to it
  // elsewhere is left dangling after a close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(width, height);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setAutoFillBackground(true);
}

void DialogWindow::Show() {
  show();
  raise();
  activateWindow();
}

void DialogWindow::Centre() {
  // With no primary screen, the window stays where it is.
  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

QPushButton *DialogWindow::PlaceButton(const QString &name, const QString &caption, int left,
                                       int top, int width, int height, int pixels, bool isDefault) {
  auto *button = new QPushButton(caption, this);
  button->setObjectName(name);
  button->setGeometry(left, top, width, height);
  button->setFont(Graphics::MakeFont(QStringLiteral("Verdana"), pixels));
  // Auto-default is off, so moving focus onto a button does not make it the one Return activates;
  // only isDefault decides that.
  button->setAutoDefault(false);
  button->setDefault(isDefault);
  return button;
}

void DialogWindow::keyPressEvent(QKeyEvent *event) {
  // QDialog's own handling would reject the dialog on Escape; accepting the event here and
  // returning keeps the window open.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
