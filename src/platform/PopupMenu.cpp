#include "platform/PopupMenu.h"
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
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

QRect PopupMenu::TextField() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // The style draws the text one pixel in from either side of its field.
  return style()
      ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
      .adjusted(1, 0, -1, 0);
}

QString PopupMenu::ShownText() const {
  return fontMetrics().elidedText(currentText(), Qt::ElideRight, TextField().width());
}

void PopupMenu::paintEvent(QPaintEvent *) {
  // As the combo box paints itself, with the shown text in place of the row's.
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  option.currentText = ShownText();
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void PopupMenu::wheelEvent(QWheelEvent *event) {
  event->ignore();
}

void PopupMenu::keyPressEvent(QKeyEvent *event) {
  event->ignore();
}
