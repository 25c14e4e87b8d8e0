#pragma once
#include <QComboBox>
#include <QString>
#include <functional>

// A popup menu control. Unlike a bare QComboBox, adding and removing rows never
// selects a row or raises Change: ListIndex stays -1 until the program or the
// player picks a row. Change is raised by SetListIndex (only when the row
// changes) and when the player chooses a row. It takes no focus and ignores
// the mouse wheel, so keys and wheel turns never change the row. A row too
// wide for the closed menu is shown cut with an ellipsis, never mid-letter.
class PopupMenu : public QComboBox {
  Q_OBJECT
public:
  explicit PopupMenu(QWidget *parent = nullptr, const QString &name = QString());

  void AddRow(const QString &text);
  void DeleteAllRows();
  int ListCount() const { return count(); }
  QString List(int row) const { return itemText(row); }

  int ListIndex() const { return currentIndex(); }
  // -1 selects nothing; a row outside the list is ignored.
  void SetListIndex(int row);

  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool enabled) { setEnabled(enabled); }

  std::function<void()> Change;

  // Where the closed menu shows the selected row's text, in its own
  // coordinates.
  QRect TextField() const;
  // The selected row's text as the closed menu shows it: ended with "…" where
  // it would not fit the text field whole. The open list shows every row whole.
  QString ShownText() const;

protected:
  void paintEvent(QPaintEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
};
