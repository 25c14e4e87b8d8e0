#pragma once
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

// A timer control of a window: Mode 0 off, 1 fires once after Period and then
// switches itself off, 2 fires every Period. It is a named child of its window
// (objectName), so it can be found by name ("theTimer", "Timer2").
class Timer : public QObject {
  Q_OBJECT
public:
  explicit Timer(QObject *parent = nullptr, const QString &name = QString(), int mode = 0,
                 int period = 1000);

  int Mode() const { return mode_; }
  // 0 stops it; 1 starts a fresh countdown every time; 2 starts it unless it
  // already runs repeating (setting 2 again and again does not restart it).
  void SetMode(int mode);

  int Period() const { return period_; }
  // Changing the period of a running timer restarts its countdown.
  void SetPeriod(int milliseconds);

  bool IsRunning() const { return timer_.isActive(); }
  // Milliseconds until the next firing; -1 when the timer is off.
  int Remaining() const { return timer_.remainingTime(); }

  // Raised on every firing. A single shot has already set Mode 0 when it runs,
  // so the handler may arm the timer again.
  std::function<void()> Action;

  // Fires once as if the period had passed (for tests and for callers that
  // want the tick now); follows the same mode rules as a real firing.
  void Fire();

private:
  QTimer timer_;
  int mode_ = 0;
  int period_ = 1000;
};
