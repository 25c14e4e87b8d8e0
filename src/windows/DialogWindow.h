#pragma once
#include <QDialog>

class QPushButton;

// A secondary window: a titled window of a fixed content size with a white
// background and a close box, no minimise or zoom box, gone when closed.
// It is a dialog so that Return presses its default button; Escape does
// nothing (no button of these windows answers it).
class DialogWindow : public QDialog {
  Q_OBJECT
public:
  DialogWindow(const QString &name, int width, int height);

  // Shows the window and brings it to the front.
  void Show();
  // Places the window in the middle of the main screen.
  void Centre();

  // A push button at its place with the font "Verdana" of `pixels`; the
  // default button is pressed by Return, no other button takes Return.
  QPushButton *PlaceButton(const QString &name, const QString &caption, int left, int top,
                           int width, int height, int pixels, bool isDefault);

protected:
  void keyPressEvent(QKeyEvent *event) override;
};

// The one window of a kind: when `instance` is empty, a window is made, its
// open event runs, and it is centred and shown; then the window is returned.
template <class Window, class Make> Window *OneWindow(Window *&instance, Make make) {
  if (!instance) {
    instance = make(); // registered before its open event can ask for it
    instance->Event_Open();
    instance->Centre();
    instance->Show();
  }
  return instance;
}
