/*
 * Paints into either a picture's editable image or an image owned by a canvas, chosen by the
 * constructor. Every drawing call does nothing on a null image, paints with a QPainter closed in
 * its own block, then calls done, which runs the changed callback. Text goes through MakeFont,
 * which applies the font substitutions.
 */
#include "platform/Graphics.h"
#include "platform/TextFile.h"
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

Graphics::Graphics(QImage *target, std::function<void()> changed)
    : target_(target), changed_(std::move(changed)) {}

Graphics::Graphics(Picture picture) : picture_(std::move(picture)) {}

QImage &Graphics::image() const {
  if (picture_) return picture_->EditImage();
  return *target_;
}

void Graphics::done() const {
  if (changed_) changed_();
}

int Graphics::Width() const {
  if (picture_) return picture_->Width();
  // With neither a picture nor a target, both sizes are 0.
  return target_ ? target_->width() : 0;
}

int Graphics::Height() const {
  if (picture_) return picture_->Height();
  return target_ ? target_->height() : 0;
}

QFont Graphics::MakeFont(const QString &family, int pixelSize, bool bold) {
  // Verdana always stands in as Liberation Sans (from fonts-liberation2), which
  // is no wider, so every text fits its box on every machine alike; DejaVu
  // Sans is the last resort for any family that is missing.
  const bool verdana = family.compare(QLatin1String("Verdana"), Qt::CaseInsensitive) == 0;
  // The list always ends with the fallback. "Arial" gives Arial then DejaVu Sans, and "verdana"
  // gives Liberation Sans then DejaVu Sans; "DejaVu Sans" itself is not listed twice.
  QStringList families{verdana ? QStringLiteral("Liberation Sans") : family};
  if (families.front().compare(QLatin1String("DejaVu Sans"), Qt::CaseInsensitive) != 0)
    families << QStringLiteral("DejaVu Sans");
  QFont font(families.front());
  font.setFamilies(families);
  // A size of zero or less keeps the font's default size.
  if (pixelSize > 0) font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

void Graphics::DrawPicture(const Picture &picture, int x, int y) {
  if (!picture || image().isNull()) return;
  {
    QPainter p(&image());
    p.drawImage(x, y, picture->Drawn());
  }
  // The painter's block has already ended, so its drawing is finished in the image before done
  // lets the owner show it.
  done();
}

void Graphics::DrawPicture(const Picture &picture, int x, int y, int w, int h, int sx, int sy,
                           int sw, int sh) {
  if (!picture || image().isNull()) return;
  {
    QPainter p(&image());
    p.drawImage(QRect(x, y, w, h), picture->Drawn(), QRect(sx, sy, sw, sh));
  }
  done();
}

void Graphics::FillRect(int x, int y, int w, int h) {
  if (image().isNull()) return;
  {
    QPainter p(&image());
    p.fillRect(x, y, w, h, ForeColor);
  }
  done();
}

void Graphics::DrawRect(int x, int y, int w, int h) {
  // A zero or negative width or height draws nothing.
  if (image().isNull() || w <= 0 || h <= 0) return;
  {
    QPainter p(&image());
    p.setPen(QPen(ForeColor, 1));
    // With a one-pixel pen the outline covers one pixel more than its width, so w - 1 keeps it
    // inside: with w = 10 it covers columns x to x + 9.
    p.drawRect(x, y, w - 1, h - 1);
  }
  done();
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
  if (image().isNull()) return;
  {
    QPainter p(&image());
    p.setPen(QPen(ForeColor, 1));
    p.drawLine(x1, y1, x2, y2);
  }
  done();
}

void Graphics::FillOval(int x, int y, int w, int h) {
  if (image().isNull()) return;
  {
    QPainter p(&image());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ForeColor);
    p.drawEllipse(x, y, w, h);
  }
  done();
}

void Graphics::DrawString(const QString &text, int x, int y, int wrapWidth) {
  if (image().isNull()) return;
  {
    QPainter p(&image());
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(ForeColor);
    const QFont font = MakeFont(TextFont, TextSize, Bold);
    p.setFont(font);
    const QFontMetrics fm(font);
    qreal baseline = y;
    // Each line is drawn on its own; the baseline moves down after each one.
    for (const QString &paragraph : TextFile::SplitLines(text)) {
      if (wrapWidth <= 0) {
        p.drawText(QPointF(x, baseline), paragraph);
        // Unwrapped lines step by the font's line spacing: "a\nb" at y = 20 with spacing 15 puts
        // the baselines at 20 and 35.
        baseline += fm.lineSpacing();
        continue;
      }
      QTextLayout layout(paragraph, font);
      layout.beginLayout();
      qreal top = 0;
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapWidth);
        // Lines are placed from the layout's top, and the layout is drawn with that top at
        // baseline minus ascent, so the first baseline falls on y.
        line.setPosition(QPointF(0, top));
        top += line.height();
      }
      layout.endLayout();
      layout.draw(&p, QPointF(x, baseline - fm.ascent()));
      // A paragraph advances by at least one line spacing, even when its layout has less height.
      baseline += qMax<qreal>(top, fm.lineSpacing());
    }
  }
  done();
}

int Graphics::StringWidth(const QString &text) const {
  return QFontMetrics(MakeFont(TextFont, TextSize, Bold)).horizontalAdvance(text);
}

void Graphics::ClearRect(int x, int y, int w, int h) {
  if (image().isNull()) return;
  {
    QPainter p(&image());
    // Source mode replaces the pixels, alpha included; the default blending of transparent over
    // them would change nothing.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(x, y, w, h, Qt::transparent);
  }
  done();
}

QColor Graphics::Pixel(int x, int y) const {
  const QImage &img = picture_ ? picture_->image() : *target_;
  // A point outside the image gives an invalid QColor, not black.
  if (!img.valid(x, y)) return QColor();
  return img.pixelColor(x, y);
}

void Graphics::SetPixel(int x, int y, const QColor &colour) {
  // A point outside the image is ignored, and done is not called.
  if (!image().valid(x, y)) return;
  image().setPixelColor(x, y, colour);
  done();
}
