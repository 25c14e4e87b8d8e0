/*
 * Builds, on first request, two forms of a picture derived from its image: a copy with pure white
 * keyed out, and that copy's visible pixels as runs per row. Both are kept in mutable members, so
 * const callers can fill them once, and EditImage empties them. NewPicture makes a blank white
 * picture.
 */
#include "platform/Picture.h"

const QImage &PictureObj::keyed() const {
  if (keyed_.isNull() && !image_.isNull()) {
    keyed_ = image_.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed_.height(); ++y) {
      auto *line = reinterpret_cast<QRgb *>(keyed_.scanLine(y));
      // The mask ignores alpha, so every pixel whose colour is pure white becomes fully
      // transparent, whatever its alpha was.
      for (int x = 0; x < keyed_.width(); ++x)
        if ((line[x] & 0x00ffffff) == 0x00ffffff) line[x] = 0;
    }
    keyed_ = keyed_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  return keyed_;
}

const PictureRuns &PictureObj::runs() const {
  // Made when first asked for: only the sprite surface reads them.
  const QImage &keyed = this->keyed();
  // An empty rowStart means the runs are not built yet. Once they are built it holds height + 1
  // entries, so even a null image keeps its one entry.
  if (!runs_.rowStart.empty()) return runs_;
  runs_.rowStart.reserve(static_cast<std::size_t>(keyed.height()) + 1);
  for (int y = 0; y < keyed.height(); ++y) {
    runs_.rowStart.push_back(static_cast<int>(runs_.runs.size()));
    const auto *line = reinterpret_cast<const QRgb *>(keyed.constScanLine(y));
    for (int x = 0; x < keyed.width();) {
      const int alpha = qAlpha(line[x]);
      if (alpha == 0) {
        ++x;
        continue;
      }
      const bool opaque = alpha == 255;
      const int x0 = x;
      // A run ends at a transparent pixel or where opacity flips. For example, alphas
      // 255,255,128,0 give [0,2) opaque and [2,3) not.
      while (x < keyed.width() && qAlpha(line[x]) != 0 && (qAlpha(line[x]) == 255) == opaque)
        ++x;
      runs_.runs.push_back({x0, x, opaque});
    }
  }
  runs_.rowStart.push_back(static_cast<int>(runs_.runs.size()));
  return runs_;
}

Picture NewPicture(int width, int height) {
  QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  return std::make_shared<PictureObj>(std::move(img));
}
