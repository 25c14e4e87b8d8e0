// The game window's keys: the arrow keys scroll the view by their held state,
// and the last twelve typed characters are matched against the typed codes.
#include "platform/KeyState.h"
#include "platform/Timer.h"
#include "screen/GameWindow.h"
#include "screen/TypedCodes.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/Language.h"
#include <QKeyEvent>

namespace {

// One tile step of the view per held arrow; opposite arrows cancel out.
struct ArrowStep {
  int code, dx, dy;
};
constexpr ArrowStep kArrowSteps[] = {
    {KeyState::Left, -1, +1},
    {KeyState::Right, +1, -1},
    {KeyState::Down, +1, +1},
    {KeyState::Up, -1, -1},
};

constexpr int kBufferLength = 12;

// The characters the navigation keys type (they bring no text of their own),
// so that they take their place in the typed-code buffer; other keys type
// their text. Empty for a key that types nothing (a modifier alone).
QString TypedText(const QKeyEvent &event) {
  switch (event.key()) {
  case Qt::Key_Left:
    return QString(QChar(28));
  case Qt::Key_Right:
    return QString(QChar(29));
  case Qt::Key_Up:
    return QString(QChar(30));
  case Qt::Key_Down:
    return QString(QChar(31));
  case Qt::Key_Home:
    return QString(QChar(1));
  case Qt::Key_End:
    return QString(QChar(4));
  case Qt::Key_PageUp:
    return QString(QChar(11));
  case Qt::Key_PageDown:
    return QString(QChar(12));
  default:
    return event.text();
  }
}

QString Localised(const CodeMessage &message) {
  return ByLanguage(message.english, message.finnish);
}

} // namespace

void GameWindow::keyPressEvent(QKeyEvent *event) {
  // No control takes the focus, so every key of the window arrives here.
  const QString text = TypedText(*event);
  if (!text.isEmpty()) Event_KeyDown(text);
  QMainWindow::keyPressEvent(event);
}

bool GameWindow::Event_KeyDown(const QString &key) {
  for (const ArrowStep &arrow : kArrowSteps)
    if (Keyboard::AsyncKeyDown(arrow.code))
      SetViewOrigin(xposition + arrow.dx, yposition + arrow.dy);

  // The buffer lives for the whole run: a code may be finished in a later window.
  QString &buffer = GlobalValues.cheatcode;
  buffer = (buffer.size() < kBufferLength ? buffer : buffer.right(kBufferLength - 1)) + key;

  if (buffer.endsWith(QLatin1String("zorbu"))) {
    CityProperties.tyytyvaisyysExtra += 500;
    CityProperties.cash = 10000;
    rules.NewSpecials(9);
    // Straight into the bubble: it takes the place of the explosion message too.
    ShowBubble(Localised(kCheatMessage), 7000);
  }
  if (buffer.endsWith(QLatin1String("lumikarhuja"))) theTimer->SetPeriod(500);
  if (buffer.endsWith(QLatin1String("pikkuvarpuse"))) {
    CityProperties.cash += 1000;
    ShowBubble(Localised(kGiftMessage), 7000);
  }
  if (buffer.endsWith(QLatin1String("vimpu"))) rules.MakeFlood();
  if (buffer.endsWith(QLatin1String("hoku"))) rules.AddDisaster(1);
  if (buffer.endsWith(QLatin1String("sipulinen"))) {
    const int t = GlobalValues.arpa->InRange(251, 62249);
    CityProperties.residents[t] = 1001;
  }

  UpdateSprites();
  return false;
}
