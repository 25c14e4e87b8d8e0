#pragma once
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

// A canvas control. It keeps its own image: a paint asked by the system
// (first show, resize) or by the program (Invalidate) erases the image unless
// EraseBackground is off, draws the Backdrop, runs Paint and shows the result.
// Drawing through Graphics() at any other time goes into the same image and is
// shown without running Paint again.
class Canvas : public QWidget {
  Q_OBJECT
public:
  explicit Canvas(QWidget *parent = nullptr, const QString &name = QString());

  // A named canvas at its place in `parent`, with a help tag when one is given.
  static Canvas *Place(QWidget *parent, const QString &name, int left, int top, int width,
                       int height, const QString &help = QString());

  // The persistent graphics of the canvas (its ForeColor stays until set).
  Graphics &graphics();
  const QImage &image() const { return image_; }

  Picture Backdrop;
  bool EraseBackground = true;

  std::function<void(Graphics &g)> Paint;
  // The result of MouseDown decides whether the drag and the release of that
  // press are passed on. Coordinates are the canvas's own.
  std::function<bool(int x, int y)> MouseDown;
  std::function<void(int x, int y)> MouseDrag;
  std::function<void(int x, int y)> MouseUp;
  // Pointer moves without a button held; set it through SetMouseMoveHandler,
  // which switches mouse tracking on.
  std::function<void(int x, int y)> MouseMove;

  // Asks for a full paint (erase, backdrop, Paint) at the next repaint.
  void Invalidate();
  // Runs the full paint now, without waiting for the event loop.
  void Refresh();
  void SetMouseMoveHandler(std::function<void(int, int)> handler);

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  void fullPaint();
  void fitImage();
  QImage image_;
  std::unique_ptr<Graphics> graphics_;
  bool needsPaint_ = true;
  bool inPaint_ = false;
  bool tracking_ = false; // a press was taken: pass drags and the release
};
