/*
 * Shows the end-game question and acts on its two answers. quitWin() builds the window through
 * OneWindow only when the slot is empty: the constructor registers it, Build creates the controls
 * and then runs Event_Open, Open centres it, and the window is shown. Closing clears the slot, so
 * the next request builds a fresh question. Yes brings the start window back before ending the
 * game window. Cancel and the close box only close the question.
 */
#include "windows/QuitWin.h"

#include "assets/Assets.h"
#include "platform/Canvas.h"
#include "platform/StaticText.h"
#include "screen/GameWindow.h"
#include "screen/WindowHooks.h"
#include "state/Colours.h"
#include "state/Language.h"
#include "windows/SecondaryWindows.h"
#include <QPushButton>

namespace {

// The slot that SecondaryDialog fills when the window is built and clears when it closes or is
// deleted.
SecondaryDialog *theWindow = nullptr;

} // namespace

QuitWin *quitWin() {
  // showNew is true, so a newly built question is already visible when it is returned.
  return OneWindow(
      theWindow, [] { return new QuitWin(); }, /*showNew=*/true);
}

bool quitWinExists() {
  return theWindow != nullptr;
}

QuitWin::QuitWin()
    : SecondaryDialog(&theWindow, QStringLiteral("quitWin"), 300, 150, /*minimiseBox=*/false) {
  setWindowTitle(QStringLiteral("City of Jokva"));
  // Modal, yet its opener returns at once: the game's timers go on.
  setWindowModality(Qt::ApplicationModal);
}

void QuitWin::Build() {
  CreateControls();
  Event_Open();
}

void QuitWin::CreateControls() {
  Canvas1 = Canvas::Place(this, QStringLiteral("Canvas1"), 28, 20, 48, 48);
  Canvas1->Backdrop = tunnus_48x48();

  // The 58-pixel height with word wrap leaves room for the longer Finnish sentence that Event_Open
  // puts here.
  viestitxt = PlaceLabel(QStringLiteral("viestitxt"), 101, 20, 170, 58, 14);
  viestitxt->SetTextColor(kJokvaBlue);
  viestitxt->SetTextAlign(Qt::AlignLeft | Qt::AlignTop);
  viestitxt->setWordWrap(true);
  // This English text is replaced at once by Event_Open, which Build runs straight after
  // CreateControls.
  viestitxt->SetText(QStringLiteral("Are you sure you want to end this game?"));

  nappi1 = PlaceButton(QStringLiteral("nappi1"), QStringLiteral("Yes"), 57, 110, 100, 20, 12, true);
  connect(nappi1, &QPushButton::clicked, this, [this] { nappi1_Action(); });
  nappi2 = PlaceButton(QStringLiteral("nappi2"), QStringLiteral("Cancel"), 169, 110, 102, 20, 12);
  connect(nappi2, &QPushButton::clicked, this, [this] { nappi2_Action(); });
}

void QuitWin::Event_Open() {
  viestitxt->SetText(ByLanguage("Are you sure you want to end this game?",
                                "Haluatko varmasti lopettaa tämän pelin?"));
  nappi1->setText(ByLanguage("Yes", "Kyllä"));
  nappi2->setText(ByLanguage("Cancel", "Peruuta"));
}

void QuitWin::nappi1_Action() {
  // The hook runs before the game window closes. The end-game test shows that the start window
  // exists and is visible afterwards, even when it was closed during the game. An unset hook does
  // nothing.
  CallHook(WindowsHooks().showStartWindow);
  CloseWindow1(); // nothing is saved
  close();
}

void QuitWin::nappi2_Action() {
  close();
}
