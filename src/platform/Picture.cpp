#include "platform/Picture.h"

const QImage &PictureObj::keyed() const {
  if (keyed_.isNull() && !image_.isNull()) {
    keyed_ = image_.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed_.height(); ++y) {
      auto *line = reinterpret_cast<QRgb *>(keyed_.scanLine(y));
      for (int x = 0; x < keyed_.width(); ++x)
        if ((line[x] & 0x00ffffff) == 0x00ffffff) line[x] = 0;
    }
    keyed_ = keyed_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  return keyed_;
}

Picture NewPicture(int width, int height) {
  QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  return std::make_shared<PictureObj>(std::move(img));
}
