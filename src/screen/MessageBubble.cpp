// The advisor's speech bubble and portrait: every message to the player is
// shown here for a few seconds; the explosion message stays its full time and
// leads to the blast when clicked.
#include "assets/Assets.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/StaticText.h"
#include "platform/Timer.h"
#include "screen/GameWindow.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/Language.h"
#include "state/Messages.h"

namespace {

// Whether the bubble shows the explosion message, in either language.
bool ShowsExplosion(const QString &text) {
  return text == GlobalValues.messages[msgExplosion] ||
         text == GlobalValues.messagesFI[msgExplosion];
}

// How long message n stays: refusals briefly, the explosion longest.
int DisplayTime(MessageId n) {
  if (n < 2) return 3000;
  if (n == msgExplosion) return 10000;
  return 7000;
}

// The portrait's answers: after this many clicks, this message.
struct PortraitJoke {
  int clicks;
  MessageId message;
};
constexpr PortraitJoke kPortraitJokes[] = {
    {3, msgJokeAntiques},   {6, msgJokeIrritating}, {10, msgJokeStopClicking},
    {15, msgJokeCityToRun}, {20, msgJokeGetALife},  {30, msgJokeStop},
    {40, msgJokeNonsense},
};
constexpr int kPortraitCountEnd = 40; // the count starts again after this click

} // namespace

void GameWindow::SendMessage(int n) {
  if (n < 0 || n > kMessageBound) return;
  // The explosion message stays until its time is up; everything else,
  // another explosion message too, is dropped meanwhile.
  if (ShowsExplosion(messageText->Text())) return;
  ShowBubble(InFinnish() ? GlobalValues.messagesFI[n] : GlobalValues.messages[n], DisplayTime(n));
}

void GameWindow::ShowBubble(const QString &text, int milliseconds) {
  puhek->show();
  messageText->SetText(text);
  clearMsgTimer->SetPeriod(milliseconds);
  clearMsgTimer->SetMode(1); // a fresh countdown, also over a message still showing
}

void GameWindow::clearMsgTimer_Action() {
  // Hiding the bubble repaints the panel under it at once; the portrait is
  // painted again over it.
  puhek->hide();
  messageText->SetText(QStringLiteral("-"));
  Canvas1->Invalidate();
}

void GameWindow::puhek_Paint(Graphics &g) {
  g.DrawPicture(puhekupla2(), 0, 0);
}

void GameWindow::Canvas1_Paint(Graphics &g) {
  g.DrawPicture(vilpo2(), 0, 0);
}

bool GameWindow::messageText_MouseDown(int, int) {
  if (ShowsExplosion(messageText->Text()) && IsTile(GlobalValues.groundz))
    MoveTo(GlobalValues.groundz);
  mouseClicks = 0;
  return false;
}

bool GameWindow::Canvas1_MouseDown(int, int) {
  mouseClicks = mouseClicks + 1;
  for (const PortraitJoke &joke : kPortraitJokes)
    if (mouseClicks == joke.clicks) SendMessage(joke.message);
  if (mouseClicks == kPortraitCountEnd) mouseClicks = 0;
  return false;
}
