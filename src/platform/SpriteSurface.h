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
// parts outside the surface clipped. Painting only shows the last frame.
// Update finds by itself what changed since the last frame (a sprite's place,
// priority, picture or the picture's pixels, a new sprite) and composes again
// only where the changed sprites were and are now, or the whole frame when
// most of it changed; the frame is always the one a full composition gives.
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
  // A press of the left button (the other buttons do nothing); its result
  // decides whether the drag (moves with the left button held) and the
  // release of that button are passed on. Surface coordinates.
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
  // One sprite as a frame draws it.
  struct Drawn {
    const PictureObj *picture = nullptr;
    const QImage *image = nullptr; // the picture's keyed copy, valid during one Update
    qint64 pixels = 0;             // its cacheKey: changes whenever the pixels do
    int x = 0, y = 0, priority = 0;
    QRect rect; // the part on the surface; empty when nothing shows
    bool operator==(const Drawn &other) const {
      return picture == other.picture && pixels == other.pixels && x == other.x && y == other.y &&
             priority == other.priority;
    }
  };
  // A run of partly transparent pixels that a frame takes from one sprite.
  struct Piece {
    const QRgb *source;
    QRgb *target;
    int length;
  };

  void AddDirty(const QRect &rect);
  // The parts to compose again reach so far that the whole frame is composed.
  bool WholeFrameDirty() const;
  // Composes the part of the frame inside clip from scratch.
  void Compose(const QRect &clip);
  // The pixels a to b - 1 of one frame row that no opaque pixel in front
  // covers yet are taken from the sprite (whose picture row is `source`,
  // drawn from x = sourceX); opaque ones then cover them.
  void TakeUncovered(int row, int a, int b, bool opaque, const QRgb *source, int sourceX,
                     QRgb *target);
  void TakePiece(int from, int to, bool opaque, const QRgb *source, int sourceX, QRgb *target);

  std::vector<SpriteRef> sprites_; // creation order
  std::vector<Drawn> drawn_;       // every sprite as the last frame drew it, creation order
  std::vector<Drawn> next_;        // scratch: the sprites as they stand now
  std::vector<int> order_;         // sprite indices in draw order
  std::vector<QRect> dirty_;       // the parts of the frame to compose again
  qint64 dirtyArea_ = 0;           // the sum of their areas
  bool composed_ = false;          // a frame has been composed
  // Scratch of Compose: per row of the clip, which of the frame's pixels an
  // opaque pixel already covers (64 to a word) and which words are wholly
  // covered; the partly transparent pieces taken, front to back.
  std::vector<quint64> covered_;
  std::vector<uint> fullWords_;
  std::vector<Piece> pieces_;
  QImage frame_;
  bool dragging_ = false;
  int wheelRestX_ = 0;
  int wheelRestY_ = 0;
};
