#pragma once
#include "platform/Picture.h"
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

// One picture on a sprite surface. Position is the picture's top-left corner
// in surface pixels; positions outside the surface are allowed and what lies
// outside is not shown. A sprite keeps what it was given until set again.
struct Sprite {
  int X = 0;
  int Y = 0;
  Picture Image;    // Image returns the very picture object last set
  int Priority = 0; // higher is drawn over lower; ties keep creation order
  int Group = 0;    // kept for the game; no collisions are tested
};

using SpriteRef = std::shared_ptr<Sprite>;

// The map view: a 640 x 480 surface of sprites. Nothing shows until Update
// composes a frame: every sprite by priority (equal priorities in the order
// the sprites were made), pure white pixels of every picture left out, the
// parts outside the surface clipped. Painting only shows the last frame. An
// Update that finds every shown sprite as the last frame drew it (place,
// priority, picture and the picture's pixels) keeps that frame.
class SpriteSurface : public QWidget {
  Q_OBJECT
public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  explicit SpriteSurface(QWidget *parent = nullptr, const QString &name = QString());

  // A new sprite showing the picture at (x, y), drawn from the next frame on.
  SpriteRef NewSprite(const Picture &picture, int x, int y);

  // Draws one frame of every sprite as it stands now.
  void Update();

  // The last frame composed (black before the first).
  const QImage &Frame() const { return frame_; }
  int SpriteCount() const { return static_cast<int>(sprites_.size()); }

  // Pointer moves with no button held, and wheel turns at (x, y) in whole
  // notches (a positive dy scrolls down, a positive dx right; what is left of
  // a notch is kept for the next turn). Surface coordinates.
  std::function<void(int x, int y)> MouseMove;
  std::function<void(int x, int y, int dx, int dy)> MouseWheel;
  // A press; its result decides whether the drag and the release of that
  // press are passed on. Surface coordinates.
  std::function<bool(int x, int y)> MouseDown;
  std::function<void(int x, int y)> MouseDrag;
  std::function<void(int x, int y)> MouseUp;

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;

private:
  // One sprite as a frame shows it.
  struct Shown {
    const Sprite *sprite;
    const QImage *image; // the picture's keyed copy
    qint64 pixels;       // its cacheKey: changes whenever the pixels do
    int x, y, priority;
    bool operator==(const Shown &other) const {
      return sprite == other.sprite && pixels == other.pixels && x == other.x && y == other.y &&
             priority == other.priority;
    }
  };

  std::vector<SpriteRef> sprites_; // creation order
  std::vector<Shown> shown_;       // the last frame's sprites, in creation order
  std::vector<Shown> next_;        // scratch: the sprites of the frame asked for
  bool composed_ = false;          // a frame has been composed
  QImage frame_;
  bool dragging_ = false;
  int wheelRestX_ = 0;
  int wheelRestY_ = 0;
};
