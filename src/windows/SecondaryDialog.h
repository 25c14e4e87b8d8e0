#pragma once
#include <QDialog>
#include <QString>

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

  // Whether texts are chosen in Finnish: only for the language "Finnish".
  static bool Finnish();
  // The English or the Finnish text (UTF-8) by the language of the moment.
  static QString ByLanguage(const char *english, const char *finnish);

protected:
  // Creates the controls and runs their open handlers, then the window's.
  virtual void Build() = 0;

  // A push button at its place, in the font at `pixels`; the default one is
  // pressed by Return.
  QPushButton *PlaceButton(const QString &name, int left, int top, int width, int height,
                           int pixels, bool isDefault = false);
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
