/*
 * A widget that keeps an offscreen image and shows it on every paint. Show, resize and Invalidate
 * set needsPaint_, and the next paintEvent rebuilds the image through fullPaint before drawing it.
 * Drawing through graphics() between paints goes into the same image and only schedules an update.
 * Left-button presses go to MouseDown, whose result decides whether the drags and the release that
 * follow are passed on.
 */
#include "platform/Canvas.h"
#include <QMouseEvent>
#include <QPainter>

Canvas *Canvas::Place(QWidget *parent, const QString &name, int left, int top, int width,
                      int height, const QString &help) {
  auto *canvas = new Canvas(parent, name);
  canvas->setGeometry(left, top, width, height);
  if (!help.isEmpty()) canvas->setToolTip(help);
  return canvas;
}

Canvas::Canvas(QWidget *parent, const QString &name) : QWidget(parent) {
  if (!name.isEmpty()) setObjectName(name);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  graphics_ = std::make_unique<Graphics>(&image_, [this] {
    // During fullPaint the paint already shows the image, so no extra update is queued; an update
    // from outside only redraws, since needsPaint_ stays false.
    if (!inPaint_) update(); // drawn outside a paint: show it, do not run Paint
  });
}

void Canvas::fitImage() {
  // A new size gets a transparent image with the old content copied to its top-left corner,
  // cropped when it shrinks.
  if (image_.size() == size()) return;
  QImage resized(size(), QImage::Format_ARGB32_Premultiplied);
  resized.fill(Qt::transparent);
  if (!image_.isNull()) {
    QPainter p(&resized);
    p.drawImage(0, 0, image_);
  }
  image_ = resized;
}

Graphics &Canvas::graphics() {
  fitImage(); // a canvas drawn on before it was first shown already has its image
  return *graphics_;
}

void Canvas::Invalidate() {
  needsPaint_ = true;
  update();
}

void Canvas::Refresh() {
  fullPaint();
  // repaint runs paintEvent at once, and since fullPaint just cleared needsPaint_, it only draws
  // the image.
  repaint();
}

void Canvas::SetMouseMoveHandler(std::function<void(int, int)> handler) {
  MouseMove = std::move(handler);
  setMouseTracking(static_cast<bool>(MouseMove));
}

void Canvas::fullPaint() {
  needsPaint_ = false;
  fitImage();
  if (EraseBackground) image_.fill(Qt::transparent);
  inPaint_ = true;
  if (Backdrop) graphics_->DrawPicture(Backdrop, 0, 0);
  if (Paint) Paint(*graphics_);
  inPaint_ = false;
}

void Canvas::paintEvent(QPaintEvent *) {
  // The size check catches an image that no longer fits the widget even when no paint was asked
  // for.
  if (needsPaint_ || image_.size() != size()) fullPaint();
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

void Canvas::resizeEvent(QResizeEvent *event) {
  needsPaint_ = true;
  QWidget::resizeEvent(event);
}

void Canvas::showEvent(QShowEvent *event) {
  needsPaint_ = true;
  QWidget::showEvent(event);
}

void Canvas::mousePressEvent(QMouseEvent *event) {
  // Every canvas takes the press; MouseDown decides whether the drag and the
  // release follow.
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const QPoint pos = event->position().toPoint();
  // A non-left press returns above and leaves tracking_ as it was.
  tracking_ = MouseDown ? MouseDown(pos.x(), pos.y()) : false;
}

void Canvas::mouseMoveEvent(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  if (event->buttons() & Qt::LeftButton) {
    if (tracking_ && MouseDrag) MouseDrag(pos.x(), pos.y());
  } else if (MouseMove) {
    MouseMove(pos.x(), pos.y());
  }
  event->accept();
}

void Canvas::mouseReleaseEvent(QMouseEvent *event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const bool wasTracking = tracking_;
  // Cleared before MouseUp runs, so the release ends tracking even if the handler starts something
  // new.
  tracking_ = false;
  const QPoint pos = event->position().toPoint();
  if (wasTracking && MouseUp) MouseUp(pos.x(), pos.y());
}
