/*
 * Tracks which arrow keys are held by filtering every event of the application. Presses add a
 * code, releases that are not auto-repeats remove it, and losing activation clears all codes.
 * Keyboard::AsyncKeyDown reads this state.
 */
#include "platform/KeyState.h"
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

KeyState &KeyState::instance() {
  static KeyState *state = new KeyState; // lives as long as the program
  // Calls made before the application object exists return the state without the filter; a later
  // call installs it, once.
  if (!state->installed_ && QCoreApplication::instance()) {
    QCoreApplication::instance()->installEventFilter(state);
    state->installed_ = true;
  }
  return *state;
}

void KeyState::Install() {
  instance();
}

int KeyState::CodeOf(int qtKey) {
  switch (qtKey) {
  case Qt::Key_Left:
    return Left;
  case Qt::Key_Right:
    return Right;
  case Qt::Key_Down:
    return Down;
  case Qt::Key_Up:
    return Up;
  default:
    // Any other key gives 0, which Press and Release skip.
    return 0;
  }
}

void KeyState::Press(int qtKey) {
  if (int code = CodeOf(qtKey)) down_.insert(code);
}

void KeyState::Release(int qtKey) {
  if (int code = CodeOf(qtKey)) down_.remove(code);
}

bool KeyState::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
  case QEvent::KeyPress:
    Press(static_cast<QKeyEvent *>(event)->key());
    break;
  case QEvent::KeyRelease: {
    auto *key = static_cast<QKeyEvent *>(event);
    // Auto-repeat releases are ignored so that a key held down stays down while it repeats.
    if (!key->isAutoRepeat()) Release(key->key());
    break;
  }
  case QEvent::ApplicationStateChange:
  case QEvent::ApplicationDeactivate:
    Clear();
    break;
  case QEvent::WindowDeactivate:
    // Only a widget's deactivation clears the keys; other objects are ignored.
    if (watched && watched->isWidgetType()) Clear();
    break;
  default:
    break;
  }
  // Returning false lets every event go on to its receiver.
  return false;
}

namespace Keyboard {
bool AsyncKeyDown(int code) {
  return KeyState::instance().IsDown(code);
}
} // namespace Keyboard
