#pragma once
#include "platform/Picture.h"
#include <QColor>
#include <QImage>
#include <QString>
#include <functional>

// Drawing into a picture or a canvas. The pen colour (ForeColor) and the text
// settings are fields that stay until set again. Every call paints at once into
// the target image, so the image can be read or shown between any two calls.
class Graphics {
public:
  // Draws into an image owned elsewhere (a canvas); changed runs after every
  // drawing call so the owner can show the result.
  explicit Graphics(QImage *target, std::function<void()> changed = {});
  // Draws into a picture (its transparent copy is made again when next used).
  explicit Graphics(Picture picture);

  QColor ForeColor = Qt::black;
  QString TextFont = QStringLiteral("Verdana");
  int TextSize = 12; // pixels
  bool Bold = false;

  int Width() const;
  int Height() const;

  // The picture whole at (x, y), its white keyed out when it is transparent.
  void DrawPicture(const Picture &picture, int x, int y);
  // A part (sx, sy, sw, sh) of the picture scaled into (x, y, w, h).
  void DrawPicture(const Picture &picture, int x, int y, int w, int h, int sx, int sy, int sw,
                   int sh);
  void FillRect(int x, int y, int w, int h);
  void DrawRect(int x, int y, int w, int h); // outline inside the rectangle
  void DrawLine(int x1, int y1, int x2, int y2);
  void FillOval(int x, int y, int w, int h);
  // Text with its baseline at y; with wrapWidth > 0 it wraps at that width
  // (the first line's baseline at y). CR, LF and CR LF break lines.
  void DrawString(const QString &text, int x, int y, int wrapWidth = 0);
  int StringWidth(const QString &text) const;
  // Makes the rectangle fully transparent.
  void ClearRect(int x, int y, int w, int h);
  // The colour of one pixel; black is r = g = b = 0.
  QColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, const QColor &colour);

  // The font the text settings describe, sized in pixels: "Verdana" is drawn
  // in Liberation Sans, and DejaVu Sans stands in for any missing family.
  static QFont MakeFont(const QString &family, int pixelSize, bool bold = false);

private:
  QImage &image() const;
  void done() const;
  QImage *target_ = nullptr;
  Picture picture_;
  std::function<void()> changed_;
};
