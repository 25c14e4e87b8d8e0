#include "platform/SpriteSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

SpriteSurface::SpriteSurface(QWidget *parent, const QString &name)
    : QWidget(parent), frame_(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied) {
  setObjectName(name);
  setFixedSize(kWidth, kHeight);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  frame_.fill(Qt::black);
}

SpriteRef SpriteSurface::NewSprite(const Picture &picture, int x, int y) {
  auto sprite = std::make_shared<Sprite>();
  sprite->Image = picture;
  sprite->X = x;
  sprite->Y = y;
  sprites_.push_back(sprite);
  return sprite;
}

void SpriteSurface::Update() {
  // The sprites on the surface now, in creation order; sprites wholly off the
  // surface are left out. The view refresh asks for a frame every 150 ms, and
  // most of them find the map as it was: that frame stands.
  next_.clear();
  next_.reserve(sprites_.size());
  for (const auto &s : sprites_) {
    const PictureObj *pic = s->Image.get();
    if (!pic || pic->image().isNull()) continue;
    if (s->X >= kWidth || s->Y >= kHeight || s->X + pic->Width() <= 0 || s->Y + pic->Height() <= 0)
      continue;
    const QImage &keyed = pic->keyed();
    next_.push_back({s.get(), &keyed, keyed.cacheKey(), s->X, s->Y, s->Priority});
  }
  if (composed_ && next_ == shown_) return;
  std::swap(shown_, next_);
  composed_ = true;

  // Draw order: priority, then creation order.
  next_ = shown_;
  std::stable_sort(next_.begin(), next_.end(),
                   [](const Shown &a, const Shown &b) { return a.priority < b.priority; });
  frame_.fill(Qt::black);
  QPainter p(&frame_);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  for (const Shown &s : next_)
    p.drawImage(s.x, s.y, *s.image);
  p.end();
  update();
}

void SpriteSurface::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.drawImage(0, 0, frame_);
}

void SpriteSurface::mousePressEvent(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  dragging_ = MouseDown ? MouseDown(pos.x(), pos.y()) : false;
  event->accept();
}

void SpriteSurface::mouseMoveEvent(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  if (event->buttons() != Qt::NoButton) {
    if (dragging_ && MouseDrag) MouseDrag(pos.x(), pos.y());
  } else if (MouseMove) {
    MouseMove(pos.x(), pos.y());
  }
  event->accept();
}

void SpriteSurface::mouseReleaseEvent(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  if (dragging_ && event->buttons() == Qt::NoButton) {
    dragging_ = false;
    if (MouseUp) MouseUp(pos.x(), pos.y());
  }
  event->accept();
}

void SpriteSurface::wheelEvent(QWheelEvent *event) {
  // 120 eighths of a degree make one notch; a wheel turned away from the
  // player reports a positive y, which scrolls up.
  wheelRestX_ -= event->angleDelta().x();
  wheelRestY_ -= event->angleDelta().y();
  const int dx = wheelRestX_ / 120;
  const int dy = wheelRestY_ / 120;
  wheelRestX_ -= dx * 120;
  wheelRestY_ -= dy * 120;
  const QPoint pos = event->position().toPoint();
  if (MouseWheel) MouseWheel(pos.x(), pos.y(), dx, dy);
  event->accept();
}
