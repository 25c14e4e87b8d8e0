/*
 * Helpers that place and raise top-level widgets through Qt. WhenActivated hands its action to an
 * event filter object created as a child of the window, so Qt deletes the filter along with the
 * window. The filter runs the action on any activation change that leaves the window active, and
 * it lets every event through.
 */
#include "platform/WindowPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <utility>

namespace {

// Watches one window's activation changes and acts when it is the active one.
class ActivationWatch : public QObject {
public:
  ActivationWatch(QWidget *window, std::function<void()> action)
      : QObject(window), window_(window), action_(std::move(action)) {
    window->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == window_ && event->type() == QEvent::ActivationChange &&
        window_->isActiveWindow() && action_)
      action_();
    return false;
  }

private:
  QWidget *window_;
  std::function<void()> action_;
};

} // namespace

void CentreOnScreen(QWidget *window) {
  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    // frameGeometry includes the title bar and borders, so the whole outer frame is centred, not
    // just the content.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
  }
}

void BringToFront(QWidget *window) {
  window->show();
  window->raise();
  window->activateWindow();
}

void WhenActivated(QWidget *window, std::function<void()> action) {
  new ActivationWatch(window, std::move(action));
}
