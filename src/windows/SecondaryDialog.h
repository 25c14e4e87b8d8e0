#pragma once
#include <QDialog>
#include <QString>
#include <type_traits>

class QAbstractButton;
class QPushButton;
class StaticText;

// A secondary window of the game: an ordinary window (not modal) of a fixed
// content size with a white background, opened centred on the main screen.
// Return presses its default button; Escape does nothing, so only a button or
// the close box closes it. Closing ends the window: it deletes itself and
// clears the slot that names the open one, so that the next request builds a
// new window.
class SecondaryDialog : public QDialog {
  Q_OBJECT
public:
  // `slot` names the open window of this kind; it is set at once and cleared
  // when the window closes (or is deleted).
  SecondaryDialog(SecondaryDialog **slot, const QString &name, int width, int height,
                  bool minimiseBox);
  ~SecondaryDialog() override;

  // Builds the controls and runs the open handlers (Build), then places the
  // window in the middle of the main screen. Not shown yet.
  void Open();
  // Shows the window and brings it to the front.
  void Show();

  // The texts of the secondary windows use this font family.
  static const QString kFont;

protected:
  // Creates the controls and runs their open handlers, then the window's.
  virtual void Build() = 0;

  // A push button with its caption at its place, in the font at `pixels`;
  // the default one is pressed by Return.
  QPushButton *PlaceButton(const QString &name, const QString &caption, int left, int top,
                           int width, int height, int pixels, bool isDefault = false);
  // A label at its place, in the font at `pixels`.
  StaticText *PlaceLabel(const QString &name, int left, int top, int width, int height, int pixels,
                         bool bold = false);
  // A check box or radio button at its place, in the font at `pixels`.
  void PlaceButtonControl(QAbstractButton *button, const QString &name, int left, int top,
                          int width, int height, int pixels);

  void keyPressEvent(QKeyEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

private:
  void Release();
  SecondaryDialog **slot_;
};

// The one window of a kind: when `slot` is empty, `make` builds a new window
// (which registers itself in `slot`), then it is opened and, with `showNew`,
// shown. Returns the window of the slot.
template <class Make> auto *OneWindow(SecondaryDialog *&slot, Make make, bool showNew = false) {
  using Window = std::remove_pointer_t<decltype(make())>;
  if (!slot) {
    Window *w = make();
    w->Open();
    if (showNew) w->Show();
  }
  return static_cast<Window *>(slot);
}
