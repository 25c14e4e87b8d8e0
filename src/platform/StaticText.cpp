/*
 * A QLabel that keeps the text exactly as given in text_ while showing a copy with CR and CR LF
 * turned into LF. Family, size and boldness are kept in fields, and applyFont applies all three
 * together whenever any one changes. The colour goes into the palette's WindowText role. A left
 * press goes to MouseDown when one is set; any other press goes to QLabel.
 */
#include "platform/StaticText.h"
#include "platform/Graphics.h"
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
  // CR LF is replaced before lone CR, because the other order would turn each CR LF into two LFs
  // and add a blank line.
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

void StaticText::SetText(const QString &text) {
  text_ = text;
  setText(DisplayText(text));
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

void StaticText::applyFont() {
  setFont(Graphics::MakeFont(family_, size_, bold_));
}

void StaticText::mousePressEvent(QMouseEvent *event) {
  if (!MouseDown || event->button() != Qt::LeftButton) {
    QLabel::mousePressEvent(event);
    return;
  }
  event->accept();
  const QPoint pos = event->position().toPoint();
  MouseDown(pos.x(), pos.y());
}
