#include "platform/StaticText.h"
#include "platform/Graphics.h"
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPalette>

StaticText::StaticText(QWidget *parent, const QString &name) : QLabel(parent) {
  if (!name.isEmpty()) setObjectName(name);
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFocusPolicy(Qt::NoFocus);
  applyFont();
  SetTextColor(colour_);
}

QString StaticText::DisplayText(const QString &text) {
  QString shown = text;
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

void StaticText::SetText(const QString &text) {
  text_ = text;
  setText(DisplayText(text));
  if (shrinkToFit_) applyFont();
}

void StaticText::SetTextFont(const QString &family) {
  family_ = family;
  applyFont();
}

void StaticText::SetTextSize(int pixels) {
  size_ = pixels;
  applyFont();
}

void StaticText::SetBold(bool bold) {
  bold_ = bold;
  applyFont();
}

void StaticText::SetTextColor(const QColor &colour) {
  colour_ = colour;
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, colour);
  setPalette(pal);
}

void StaticText::SetTextAlign(Qt::Alignment alignment) {
  setAlignment((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

void StaticText::SetShrinkToFit(bool on) {
  shrinkToFit_ = on;
  applyFont();
}

void StaticText::resizeEvent(QResizeEvent *event) {
  QLabel::resizeEvent(event);
  if (shrinkToFit_) applyFont();
}

void StaticText::applyFont() {
  QFont font = Graphics::MakeFont(family_, size_, bold_);
  if (shrinkToFit_ && wordWrap()) {
    const QString shown = text();
    const int flags = int(alignment()) | Qt::TextWordWrap;
    auto fits = [&](const QFont &f) {
      const QRect needed =
          QFontMetrics(f).boundingRect(QRect(0, 0, width(), 100 * height()), flags, shown);
      return needed.height() <= height() && needed.width() <= width();
    };
    for (int size = size_ - 1; size >= kSmallestFitSize && !fits(font); --size)
      font = Graphics::MakeFont(family_, size, bold_);
  }
  setFont(font);
}

void StaticText::mousePressEvent(QMouseEvent *event) {
  if (!MouseDown || event->button() != Qt::LeftButton) {
    QLabel::mousePressEvent(event); // ignored: the holder gets the press
    return;
  }
  event->accept();
  const QPoint pos = event->position().toPoint();
  MouseDown(pos.x(), pos.y());
}
