#pragma once
#include <QColor>
#include <QLabel>
#include <QString>
#include <functional>

// A static text control. Text() returns exactly the text set; CRs in it are
// shown as line breaks (QLabel alone ignores them). Sizes are in pixels.
class StaticText : public QLabel {
  Q_OBJECT
public:
  explicit StaticText(QWidget *parent = nullptr, const QString &name = QString());

  QString Text() const { return text_; }
  void SetText(const QString &text);

  // Font family ("Verdana" falls back to DejaVu Sans), pixel size, bold.
  void SetTextFont(const QString &family);
  void SetTextSize(int pixels);
  void SetBold(bool bold);
  void SetTextColor(const QColor &colour);
  QColor TextColor() const { return colour_; }
  // Left (default), centre or right.
  void SetTextAlign(Qt::Alignment alignment);

  // The text as shown (CR and CR LF turned into LF).
  static QString DisplayText(const QString &text);

  // Runs when the mouse button goes down on the text (a link); coordinates
  // are the text's own. The text takes the press whatever the result.
  std::function<bool(int x, int y)> MouseDown;

protected:
  void mousePressEvent(QMouseEvent *event) override;

private:
  void applyFont();
  QString text_;
  QString family_ = QStringLiteral("Verdana");
  int size_ = 12;
  bool bold_ = false;
  QColor colour_ = Qt::black;
};
