#pragma once
#include <QImage>
#include <memory>
#include <vector>

// Where a picture has something to draw, row by row: runs of neighbouring
// pixels that are all fully opaque or all partly transparent, left to right.
// Fully transparent pixels belong to no run.
struct PictureRuns {
  struct Run {
    int x0, x1; // pixels x0 .. x1 - 1 of the row
    bool opaque;
  };
  std::vector<Run> runs;
  std::vector<int> rowStart; // row y's runs are runs[rowStart[y] .. rowStart[y + 1])
};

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
    runs_ = PictureRuns{};
    return image_;
  }

  // The picture with pure white made fully transparent, made once and kept.
  const QImage &keyed() const;
  // The image as drawn: keyed when the picture is transparent.
  const QImage &Drawn() const { return Transparent ? keyed() : image_; }
  // The runs of the keyed picture, made when first asked for and kept until
  // the picture is edited.
  const PictureRuns &runs() const;

private:
  QImage image_;
  mutable QImage keyed_;
  mutable PictureRuns runs_;
};

using Picture = std::shared_ptr<PictureObj>;

// A blank picture of the given size, filled opaque white (only drawn parts show).
Picture NewPicture(int width, int height);
