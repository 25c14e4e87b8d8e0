#pragma once
#include <QObject>
#include <QSet>

// Which arrow keys are held down now, by the virtual key codes 123 left,
// 124 right, 125 down and 126 up. Qt has no such query, so an application-wide
// event filter follows key presses and releases; focus loss clears the state.
class KeyState : public QObject {
  Q_OBJECT
public:
  static constexpr int Left = 123, Right = 124, Down = 125, Up = 126;

  // The one key state of the program; made and installed on first use.
  static KeyState &instance();
  // Installs the filter on the application (call once at start-up so that the
  // first key press is seen); calling it again does nothing.
  static void Install();

  bool IsDown(int code) const { return down_.contains(code); }
  // Driven by the filter; tests may call them directly with Qt key values.
  void Press(int qtKey);
  void Release(int qtKey);
  void Clear() { down_.clear(); }

  // The code for a Qt key, or 0 for keys other than the arrows.
  static int CodeOf(int qtKey);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  KeyState() = default;
  QSet<int> down_;
  bool installed_ = false;
};

namespace Keyboard {
// True while the key with that virtual code (123..126) is held down.
bool AsyncKeyDown(int code);
} // namespace Keyboard
