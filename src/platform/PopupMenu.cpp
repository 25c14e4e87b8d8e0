#include "platform/PopupMenu.h"
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

PopupMenu::PopupMenu(QWidget *parent, const QString &name) : QComboBox(parent) {
  if (!name.isEmpty()) setObjectName(name);
  setFocusPolicy(Qt::NoFocus);
  // Only a row chosen by the player raises Change; rows the program adds or
  // selects go through the blocked paths below.
  connect(this, &QComboBox::activated, this, [this](int) {
    if (Change) Change();
  });
}

void PopupMenu::AddRow(const QString &text) {
  const QSignalBlocker block(this);
  const int before = currentIndex();
  addItem(text);
  if (currentIndex() != before) setCurrentIndex(before); // the first row is not selected
}

void PopupMenu::DeleteAllRows() {
  const QSignalBlocker block(this);
  clear();
}

void PopupMenu::SetListIndex(int row) {
  if (row < -1 || row >= count()) return;
  if (row == currentIndex()) return;
  {
    const QSignalBlocker block(this);
    setCurrentIndex(row);
  }
  if (Change) Change();
}

void PopupMenu::wheelEvent(QWheelEvent *event) {
  event->ignore();
}

void PopupMenu::keyPressEvent(QKeyEvent *event) {
  event->ignore();
}
