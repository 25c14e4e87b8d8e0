#include "platform/SpriteSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtAlgorithms>
#include <algorithm>
#include <cstring>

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

namespace {

constexpr int kWordsPerRow = SpriteSurface::kWidth / 64;
// More separate parts to compose than this, and the whole frame is composed.
constexpr std::size_t kMostParts = 64;
static_assert(SpriteSurface::kWidth % 64 == 0);

// Bits from..to - 1 of a word (0 <= from < to <= 64).
quint64 Bits(int from, int to) {
  const quint64 upTo = to == 64 ? ~quint64(0) : (quint64(1) << to) - 1;
  return upTo & ~((quint64(1) << from) - 1);
}

// Calls f(first, length) for every run of set bits in the word, low to high.
template <typename F> inline void ForEachRun(quint64 bits, F f) {
  while (bits) {
    const int first = qCountTrailingZeroBits(bits);
    const quint64 rest = ~(bits >> first);
    f(first, rest ? int(qCountTrailingZeroBits(rest)) : 64);
    bits &= bits + (bits & (~bits + 1)); // the lowest run of set bits cleared
  }
}

// A premultiplied pixel's channels times a / 255, rounded as the raster
// painter rounds them.
QRgb ByteMul(QRgb x, uint a) {
  uint t = (x & 0xff00ff) * a;
  t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
  t &= 0xff00ff;
  x = ((x >> 8) & 0xff00ff) * a;
  x = x + ((x >> 8) & 0xff00ff) + 0x800080;
  x &= 0xff00ff00;
  return x | t;
}

} // namespace

bool SpriteSurface::WholeFrameDirty() const {
  return dirty_.size() > kMostParts || dirtyArea_ >= qint64(kWidth) * kHeight / 2;
}

void SpriteSurface::AddDirty(const QRect &rect) {
  // Once the whole frame is to be composed, there is no need to go on (the
  // parts' area only grows).
  if (rect.isEmpty() || WholeFrameDirty()) return;
  // A rectangle that overlaps another so much that their bounding box is no
  // larger than the two apart joins it (a sprite moved a little).
  const auto area = [](const QRect &r) { return qint64(r.width()) * r.height(); };
  for (QRect &d : dirty_) {
    const QRect both = d.united(rect);
    if (area(both) <= area(d) + area(rect)) {
      dirtyArea_ += area(both) - area(d);
      d = both;
      return;
    }
  }
  dirty_.push_back(rect);
  dirtyArea_ += area(rect);
}

void SpriteSurface::Update() {
  // Each sprite as it stands now, against the last frame: a sprite that moved
  // or changed its picture, its pixels or its priority asks for the parts of
  // the frame where it was and where it is now; a new sprite for where it is.
  const QRect surface(0, 0, kWidth, kHeight);
  const std::size_t count = sprites_.size();
  next_.resize(count);
  dirty_.clear();
  dirtyArea_ = 0;
  bool reorder = order_.size() != count;
  for (std::size_t i = 0; i < count; ++i) {
    const Sprite &s = *sprites_[i];
    Drawn &d = next_[i];
    d = Drawn{s.Image.get(), nullptr, 0, s.X, s.Y, s.Priority, QRect()};
    if (d.picture && !d.picture->image().isNull()) {
      d.image = &d.picture->keyed();
      d.pixels = d.image->cacheKey();
      d.rect = QRect(d.x, d.y, d.image->width(), d.image->height()) & surface;
    }
    if (i >= drawn_.size()) {
      AddDirty(d.rect);
      continue;
    }
    const Drawn &before = drawn_[i];
    if (before.priority != d.priority) reorder = true;
    if (d == before) continue;
    AddDirty(before.rect);
    AddDirty(d.rect);
  }
  std::swap(drawn_, next_);

  if (reorder) {
    // Draw order: priority, then creation order. The order of the last frame
    // often still holds (a scroll swaps pictures, not places in the order).
    const auto before = [this](int a, int b) {
      return drawn_[a].priority < drawn_[b].priority ||
             (drawn_[a].priority == drawn_[b].priority && a < b);
    };
    if (order_.size() != count || !std::is_sorted(order_.begin(), order_.end(), before)) {
      order_.resize(count);
      for (std::size_t i = 0; i < count; ++i)
        order_[i] = static_cast<int>(i);
      std::sort(order_.begin(), order_.end(), before);
    }
  }

  // Most of the frame changed (the view scrolled): compose all of it.
  if (!composed_ || WholeFrameDirty()) dirty_.assign(1, surface);
  composed_ = true;
  if (dirty_.empty()) return; // the view refresh finds the map as it was: the frame stands

  for (const QRect &clip : dirty_)
    Compose(clip);
  if (dirty_.size() == 1 && dirty_.front() == surface) {
    update();
  } else {
    for (const QRect &clip : dirty_)
      update(clip);
  }
}

inline void SpriteSurface::TakePiece(int from, int to, bool opaque, const QRgb *source, int sourceX,
                                     QRgb *target) {
  if (opaque)
    std::memcpy(target + from, source + (from - sourceX), sizeof(QRgb) * std::size_t(to - from));
  else
    pieces_.push_back({source + (from - sourceX), target + from, to - from});
}

void SpriteSurface::TakeUncovered(int row, int a, int b, bool opaque, const QRgb *source,
                                  int sourceX, QRgb *target) {
  // Neighbouring uncovered pixels make one piece, across words too. Nothing
  // behind can show through an opaque piece, so it goes into the frame at
  // once; a partly transparent one waits for what lies behind it.
  quint64 *covered = &covered_[static_cast<std::size_t>(row) * kWordsPerRow];
  uint &full = fullWords_[static_cast<std::size_t>(row)];
  const int firstWord = a >> 6;
  const int lastWord = (b - 1) >> 6;
  const uint reach = ((2u << lastWord) - 1) & ~((1u << firstWord) - 1);
  if ((full & reach) == reach) return;
  int start = 0, end = 0;
  for (int word = firstWord; word <= lastWord; ++word) {
    quint64 mask = ~quint64(0);
    if (word == firstWord) mask &= ~quint64(0) << (a & 63);
    if (word == lastWord) mask &= ~quint64(0) >> (63 - ((b - 1) & 63));
    quint64 open = mask & ~covered[word];
    if (!open) continue;
    if (opaque) {
      covered[word] |= mask;
      if (covered[word] == ~quint64(0)) full |= 1u << word;
    }
    const int base = word * 64;
    do {
      const int first = qCountTrailingZeroBits(open);
      const quint64 rest = ~(open >> first);
      const int pieceStart = base + first;
      if (pieceStart != end) {
        if (start < end) TakePiece(start, end, opaque, source, sourceX, target);
        start = pieceStart;
      }
      end = pieceStart + (rest ? int(qCountTrailingZeroBits(rest)) : 64 - first);
      open &= open + (open & (~open + 1)); // the lowest run of set bits cleared
    } while (open);
  }
  if (start < end) TakePiece(start, end, opaque, source, sourceX, target);
}

void SpriteSurface::Compose(const QRect &clip) {
  // Front to back, each sprite gives the pixels that no opaque pixel in front
  // of it covers: its opaque pixels go into the frame and cover those pixels,
  // its partly transparent ones are kept. Then the pixels left uncovered are
  // black, and the kept pixels are blended over what lies under them, back to
  // front. Every pixel comes out as the sprites over it decide, whatever the
  // clip, so a part composed again matches the whole.
  const int rows = clip.height();
  quint64 outside[kWordsPerRow];
  uint outsideWords = 0;
  for (int w = 0; w < kWordsPerRow; ++w) {
    const int from = std::clamp(clip.left() - w * 64, 0, 64);
    const int to = std::clamp(clip.right() + 1 - w * 64, 0, 64);
    outside[w] = from < to ? ~Bits(from, to) : ~quint64(0);
    if (outside[w] == ~quint64(0)) outsideWords |= 1u << w;
  }
  covered_.resize(static_cast<std::size_t>(rows) * kWordsPerRow);
  for (int r = 0; r < rows; ++r)
    std::copy(outside, outside + kWordsPerRow,
              &covered_[static_cast<std::size_t>(r) * kWordsPerRow]);
  fullWords_.assign(static_cast<std::size_t>(rows), outsideWords);
  pieces_.clear();

  auto *frameBits = reinterpret_cast<QRgb *>(frame_.bits());
  const qsizetype stride = frame_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const Drawn &d = drawn_[static_cast<std::size_t>(*it)];
    const QRect part = d.rect & clip;
    if (part.isEmpty()) continue;
    // The words of a frame row that the sprite reaches: a row where all of
    // them are covered already is passed over.
    const uint reach = ((2u << (part.right() >> 6)) - 1) & ~((1u << (part.left() >> 6)) - 1);
    const PictureRuns &runs = d.picture->runs();
    const uchar *pixels = d.image->constBits();
    const qsizetype bytesPerLine = d.image->bytesPerLine();
    for (int y = part.top(); y <= part.bottom(); ++y) {
      const int row = y - clip.top();
      if ((fullWords_[row] & reach) == reach) continue;
      const int py = y - d.y;
      const auto *source = reinterpret_cast<const QRgb *>(pixels + py * bytesPerLine);
      QRgb *target = frameBits + y * stride;
      const int last = runs.rowStart[py + 1];
      for (int k = runs.rowStart[py]; k < last; ++k) {
        const PictureRuns::Run &run = runs.runs[k];
        const int a = std::max(d.x + run.x0, part.left());
        const int b = std::min(d.x + run.x1, part.right() + 1);
        if (a < b) TakeUncovered(row, a, b, run.opaque, source, d.x, target);
      }
    }
  }

  for (int r = 0; r < rows; ++r) {
    QRgb *target = frameBits + (clip.top() + r) * stride;
    const quint64 *covered = &covered_[static_cast<std::size_t>(r) * kWordsPerRow];
    for (int w = 0; w < kWordsPerRow; ++w)
      ForEachRun(~covered[w], [&](int first, int length) {
        std::fill_n(target + w * 64 + first, length, QRgb(0xff000000));
      });
  }
  for (auto it = pieces_.rbegin(); it != pieces_.rend(); ++it)
    for (int i = 0; i < it->length; ++i) {
      const QRgb src = it->source[i];
      it->target[i] = src + ByteMul(it->target[i], qAlpha(~src));
    }
}

void SpriteSurface::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.drawImage(0, 0, frame_);
}

void SpriteSurface::mousePressEvent(QMouseEvent *event) {
  // Only the left button presses; the others do nothing here.
  const QPoint pos = event->position().toPoint();
  if (event->button() == Qt::LeftButton)
    dragging_ = MouseDown ? MouseDown(pos.x(), pos.y()) : false;
  event->accept();
}

void SpriteSurface::mouseMoveEvent(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  if (event->buttons() & Qt::LeftButton) {
    if (dragging_ && MouseDrag) MouseDrag(pos.x(), pos.y());
  } else if (event->buttons() == Qt::NoButton && MouseMove) {
    MouseMove(pos.x(), pos.y());
  }
  event->accept();
}

void SpriteSurface::mouseReleaseEvent(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  if (dragging_ && event->button() == Qt::LeftButton) {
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
