#include "windows/QuitWin.h"

#include "assets/Assets.h"
#include "platform/Canvas.h"
#include "platform/StaticText.h"
#include "screen/GameWindow.h"
#include "state/GlobalValues.h"
#include "windows/SecondaryWindows.h"
#include <QCloseEvent>
#include <QPushButton>

namespace {

QuitWin *&Instance() {
  static QuitWin *window = nullptr;
  return window;
}

} // namespace

QuitWin *quitWin() {
  return OneWindow(Instance(), [] { return new QuitWin(); });
}

bool quitWinExists() {
  return Instance() != nullptr;
}

QuitWin::QuitWin() : DialogWindow(QStringLiteral("quitWin"), 300, 150) {
  setWindowTitle(QStringLiteral("City of Jokva"));
  // Modal, yet its opener returns at once: the game's timers go on.
  setWindowModality(Qt::ApplicationModal);
  CreateControls();
}

QuitWin::~QuitWin() {
  if (Instance() == this) Instance() = nullptr;
}

void QuitWin::CreateControls() {
  Canvas1 = Canvas::Place(this, QStringLiteral("Canvas1"), 28, 20, 48, 48);
  Canvas1->Backdrop = tunnus_48x48();

  viestitxt = new StaticText(this, QStringLiteral("viestitxt"));
  viestitxt->setGeometry(101, 20, 170, 58);
  viestitxt->SetTextFont(QStringLiteral("Verdana"));
  viestitxt->SetTextSize(14);
  viestitxt->SetTextColor(QColor(0, 0, 155));
  viestitxt->SetTextAlign(Qt::AlignLeft | Qt::AlignTop);
  viestitxt->setWordWrap(true);
  viestitxt->SetText(QStringLiteral("Are you sure you want to end this game?"));

  nappi1 = PlaceButton(QStringLiteral("nappi1"), QStringLiteral("Yes"), 57, 110, 100, 20, 12, true);
  connect(nappi1, &QPushButton::clicked, this, [this] { nappi1_Action(); });
  nappi2 =
      PlaceButton(QStringLiteral("nappi2"), QStringLiteral("Cancel"), 169, 110, 102, 20, 12, false);
  connect(nappi2, &QPushButton::clicked, this, [this] { nappi2_Action(); });
}

void QuitWin::Event_Open() {
  const bool finnish = GlobalValues.gameLanguage == QLatin1String("Finnish");
  viestitxt->SetText(finnish ? QStringLiteral("Haluatko varmasti lopettaa tämän pelin?")
                             : QStringLiteral("Are you sure you want to end this game?"));
  nappi1->setText(finnish ? QStringLiteral("Kyllä") : QStringLiteral("Yes"));
  nappi2->setText(finnish ? QStringLiteral("Peruuta") : QStringLiteral("Cancel"));
}

void QuitWin::nappi1_Action() {
  if (WindowsHooks().showStartWindow) WindowsHooks().showStartWindow();
  CloseWindow1(); // nothing is saved
  close();
}

void QuitWin::nappi2_Action() {
  close();
}

void QuitWin::closeEvent(QCloseEvent *event) {
  if (Instance() == this) Instance() = nullptr;
  DialogWindow::closeEvent(event);
}
