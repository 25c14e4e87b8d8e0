/*
 * Holds the shared behaviour of the secondary windows. Each window registers itself in its kind's
 * slot as it is built, deletes itself on close, and clears the slot. A window that ends through
 * accept() or reject() clears the slot as well, through the finished signal. The Place helpers put
 * child controls at fixed pixel positions in the common font. Open runs the subclass's Build and
 * then centres the window. Show, called after Open, makes the window visible and raises it.
 */
#include "windows/SecondaryDialog.h"

#include "platform/Graphics.h"
#include "platform/StaticText.h"
#include "platform/WindowPlace.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

const QString SecondaryDialog::kFont = QStringLiteral("Verdana");

SecondaryDialog::SecondaryDialog(SecondaryDialog **slot, const QString &name, int width, int height,
                                 bool minimiseBox)
    : QDialog(nullptr), slot_(slot) {
  *slot_ = this; // registered before its controls and open handlers run
  setObjectName(name);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  // CustomizeWindowHint means only the hints listed here are shown: a title, a close box, and a
  // minimise box when asked for. There is no maximise box.
  Qt::WindowFlags flags =
      Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  if (minimiseBox) flags |= Qt::WindowMinimizeButtonHint;
  setWindowFlags(flags);
  // The size is fixed, so the layout of the subclasses' hard-coded control positions cannot be
  // stretched.
  setFixedSize(width, height);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  // accept() and reject() end the window without a close event.
  connect(this, &QDialog::finished, this, [this] { Release(); });
}

SecondaryDialog::~SecondaryDialog() {
  Release();
}

void SecondaryDialog::Release() {
  // The slot is cleared only while it still names this window. Suppose window A closes and a
  // request then builds B, which sets the slot to B. When A's deferred deletion later runs this
  // check, it leaves B registered.
  if (slot_ && *slot_ == this) *slot_ = nullptr;
}

void SecondaryDialog::Show() {
  BringToFront(this);
}

QPushButton *SecondaryDialog::PlaceButton(const QString &name, const QString &caption, int left,
                                          int top, int width, int height, int pixels,
                                          bool isDefault) {
  auto *button = new QPushButton(caption, this);
  button->setObjectName(name);
  button->setGeometry(left, top, width, height);
  button->setFont(Graphics::MakeFont(kFont, pixels));
  // Only the default button answers Return, whichever button has the focus.
  button->setAutoDefault(false);
  button->setDefault(isDefault);
  return button;
}

StaticText *SecondaryDialog::PlaceLabel(const QString &name, int left, int top, int width,
                                        int height, int pixels, bool bold) {
  auto *label = new StaticText(this, name);
  label->setGeometry(left, top, width, height);
  label->SetTextFont(kFont);
  label->SetTextSize(pixels);
  label->SetBold(bold);
  return label;
}

void SecondaryDialog::PlaceButtonControl(QAbstractButton *button, const QString &name, int left,
                                         int top, int width, int height, int pixels) {
  // The control is created elsewhere and adopted here, so the dialog owns it and deletes it with
  // itself.
  button->setParent(this);
  button->setObjectName(name);
  button->setGeometry(left, top, width, height);
  button->setFont(Graphics::MakeFont(kFont, pixels));
}

void SecondaryDialog::Open() {
  Build();
  CentreOnScreen(this);
}

void SecondaryDialog::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    // QDialog's own handling of Escape would reject the dialog. Accepting the event here stops
    // that.
    event->accept(); // no key closes the window
    return;
  }
  // Other keys, Return among them, go to QDialog, which presses the default button.
  QDialog::keyPressEvent(event);
}

void SecondaryDialog::closeEvent(QCloseEvent *event) {
  // The next request builds a new window, even before this one is deleted.
  Release();
  QDialog::closeEvent(event);
}
