#include "platform/Timer.h"
#include <algorithm>

Timer::Timer(QObject *parent, const QString &name, int mode, int period)
    : QObject(parent), period_(std::max(0, period)) {
  if (!name.isEmpty()) setObjectName(name);
  // Firings come at the period itself, not within a few percent of it.
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(period_);
  connect(&timer_, &QTimer::timeout, this, &Timer::Fire);
  SetMode(mode);
}

void Timer::SetMode(int mode) {
  switch (mode) {
  case 1:
    mode_ = 1;
    timer_.setSingleShot(true);
    timer_.start(period_); // always a fresh countdown
    break;
  case 2:
    if (mode_ == 2 && timer_.isActive()) return;
    mode_ = 2;
    timer_.setSingleShot(false);
    timer_.start(period_);
    break;
  default:
    mode_ = 0;
    timer_.stop();
    break;
  }
}

void Timer::SetPeriod(int milliseconds) {
  period_ = std::max(0, milliseconds);
  timer_.setInterval(period_); // restarts a running timer
}

void Timer::Fire() {
  if (mode_ == 0) return;
  if (mode_ == 1) {
    // Off before the handler runs, so that the handler can arm it again.
    mode_ = 0;
    timer_.stop();
  }
  if (Action) Action();
}
