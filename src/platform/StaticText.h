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

  // Font family (as Graphics::MakeFont chooses it), pixel size, bold.
  void SetTextFont(const QString &family);
  void SetTextSize(int pixels);
  void SetBold(bool bold);
  void SetTextColor(const QColor &colour);
  QColor TextColor() const { return colour_; }
  // Left (default), centre or right.
  void SetTextAlign(Qt::Alignment alignment);
  // With this on, a text of several lines that would overflow the control at
  // the set size is shown in the largest smaller pixel size at which it fits
  // (not below kSmallestFitSize); the set size stays for the next text.
  void SetShrinkToFit(bool on);
  static constexpr int kSmallestFitSize = 9;

  // The text as shown (CR and CR LF turned into LF).
  static QString DisplayText(const QString &text);

  // A press on the text, in its own coordinates; the result decides nothing
  // more (a text has no drag). Without a handler the press goes to the control
  // that holds the text.
  std::function<bool(int x, int y)> MouseDown;

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  void applyFont();
  QString text_;
  QString family_ = QStringLiteral("Verdana");
  int size_ = 12;
  bool bold_ = false;
  bool shrinkToFit_ = false;
  QColor colour_ = Qt::black;
};
