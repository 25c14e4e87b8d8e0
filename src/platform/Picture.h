#pragma once
#include <QImage>
#include <memory>

// A picture shared by reference: everything that shows the same asset holds the
// same object, so identity is compared by pointer.
class PictureObj {
public:
  PictureObj() = default;
  explicit PictureObj(QImage image) : image_(std::move(image)) {}

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }

  // Drawn with pure white (255,255,255) keyed out when true.
  bool Transparent = false;

  const QImage &image() const { return image_; }
  // The image to draw on; the transparent copy is made again when next asked.
  QImage &EditImage() {
    keyed_ = QImage();
    return image_;
  }

  // The picture with pure white made fully transparent, made once and kept.
  const QImage &keyed() const;
  // The image as drawn: keyed when the picture is transparent.
  const QImage &Drawn() const { return Transparent ? keyed() : image_; }

private:
  QImage image_;
  mutable QImage keyed_;
};

using Picture = std::shared_ptr<PictureObj>;

// A blank picture of the given size, filled opaque white (only drawn parts show).
Picture NewPicture(int width, int height);
