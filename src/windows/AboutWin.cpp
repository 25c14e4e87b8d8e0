/*
 * Builds the credits dialog. CreateControls places the logo, the fixed credit labels, five
 * clickable labels and the Ok button, then Event_Open fills in the captions that depend on the
 * language. A single instance is tracked through theWindow, which is handed to the SecondaryDialog
 * base and to OneWindow; aboutWinExists reports whether it is set. Each link label's MouseDown
 * calls a member handler that passes a fixed address to the dialog service.
 */
#include "windows/AboutWin.h"

#include "assets/Assets.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/StaticText.h"
#include "state/Colours.h"
#include "state/Language.h"

#include <QPushButton>

// These shown texts are separate from the link targets defined below, so editing a shown text does
// not change where a click goes.
const QString AboutWin::kGameSite = QStringLiteral("cityofjokva.example");
const QString AboutWin::kName1 = QStringLiteral("Matti Meikäläinen");
const QString AboutWin::kMail1 = QStringLiteral("matti@cityofjokva.example");
const QString AboutWin::kHome1 = QStringLiteral("www.matti.example");
const QString AboutWin::kName2 = QStringLiteral("Maija Mallikas");
const QString AboutWin::kMail2 = QStringLiteral("maija@cityofjokva.example");
const QString AboutWin::kName3 = QStringLiteral("Teemu Teikäläinen");
const QString AboutWin::kMail3 = QStringLiteral("teemu@cityofjokva.example");
const QString AboutWin::kThanked =
    QStringLiteral("Liisa Esimerkki, Pekka Puupää, Ville Virtanen, Anna Aaltonen, Kalle Koodari, "
                   "Sanna Savolainen, Olli Ohjelmoija, Tiina Testaaja");
const QString AboutWin::kOrganisations = QStringLiteral("Jokvan kaupunki, Jokva-seura ry");

namespace {

// This slot is passed by address to the SecondaryDialog base. aboutWinExists reads it, and
// aboutWin hands it to OneWindow.
SecondaryDialog *theWindow = nullptr;

// The dark blue used for the text of every link label.
const QColor kLinkColour(0, 0, 164);

// The addresses the links open: each fixed, whatever its label shows.
const QString kGameSiteLink = QStringLiteral("http://cityofjokva.example/");
const QString kMail1Link = QStringLiteral("mailto:matti@cityofjokva.example");
const QString kHome1Link = QStringLiteral("http://www.matti.example/");
const QString kMail2Link = QStringLiteral("mailto:maija@cityofjokva.example");
const QString kMail3Link = QStringLiteral("mailto:teemu@cityofjokva.example");

// The press opens the address; the label takes no more of that press.
bool OpenLink(const QString &address) {
  Dialogs::instance().OpenAddress(address);
  return false;
}

} // namespace

AboutWin::AboutWin()
    : SecondaryDialog(&theWindow, QStringLiteral("aboutWin"), 400, 400, /*minimiseBox=*/true) {}

void AboutWin::Build() {
  // The controls must exist before Event_Open runs, because it sets text on krediitit, web and the
  // thanks headings through pointers that are null until then.
  CreateControls();
  Event_Open();
}

void AboutWin::CreateControls() {
  // Every plain label goes through PlaceLabel and then gets its alignment and text. A label
  // created with empty text is left for Event_Open to fill.
  const auto label = [this](const QString &name, int left, int top, int width, int height,
                            int pixels, bool bold, Qt::Alignment align, const QString &text) {
    StaticText *t = PlaceLabel(name, left, top, width, height, pixels, bold);
    t->SetTextAlign(align);
    t->SetText(text);
    return t;
  };
  const auto link = [&label](const QString &name, int left, int top, int width, int height,
                             int pixels, Qt::Alignment align, const QString &text,
                             std::function<bool()> handler) {
    StaticText *t = label(name, left, top, width, height, pixels, false, align, text);
    t->SetTextColor(kLinkColour);
    t->setCursor(Qt::PointingHandCursor);
    // The handler is moved into the label's MouseDown, which ignores the click coordinates; the
    // handler's bool becomes the label's answer to the press.
    t->MouseDown = [handler = std::move(handler)](int, int) { return handler(); };
    return t;
  };
  const Qt::Alignment left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;
  const QString mail = QStringLiteral("e-mail:");

  Canvas1 = Canvas::Place(this, QStringLiteral("Canvas1"), 97, 14, 49, 49);
  Canvas1->Backdrop = tunnus_48x48();

  StaticText1 = label(QStringLiteral("StaticText1"), 158, 14, 150, 25, 18, true, centre,
                      QStringLiteral("City of Jokva"));
  StaticText1->SetTextColor(kJokvaBlue);
  StaticText13 = link(QStringLiteral("StaticText13"), 158, 43, 150, 20, 12, centre, kGameSite,
                      [this] { return StaticText13_MouseDown(); });

  StaticText4 = label(QStringLiteral("StaticText4"), 26, 81, 123, 20, 12, true, right, kName1);
  // Created empty; Event_Open supplies the role text in the current language.
  krediitit[0] = label(QStringLiteral("krediitit_0"), 161, 81, 187, 20, 12, false, left, {});
  StaticText10 = label(QStringLiteral("StaticText10"), 38, 103, 111, 14, 10, false, right, mail);
  StaticText7 = link(QStringLiteral("StaticText7"), 161, 103, 187, 14, 10, left, kMail1,
                     [this] { return StaticText7_MouseDown(); });
  web = label(QStringLiteral("web"), 20, 121, 129, 14, 10, false, right, {});
  StaticText8 = link(QStringLiteral("StaticText8"), 161, 122, 187, 12, 10, left, kHome1,
                     [this] { return StaticText8_MouseDown(); });

  StaticText6 = label(QStringLiteral("StaticText6"), 26, 151, 123, 20, 12, true, right, kName2);
  krediitit[1] = label(QStringLiteral("krediitit_1"), 161, 151, 187, 20, 12, false, left, {});
  StaticText12 = label(QStringLiteral("StaticText12"), 38, 172, 111, 14, 10, false, right, mail);
  StaticText11 = link(QStringLiteral("StaticText11"), 161, 173, 217, 12, 10, left, kMail2,
                      [this] { return StaticText11_MouseDown(); });

  StaticText16 = label(QStringLiteral("StaticText16"), 20, 203, 129, 20, 12, true, right, kName3);
  krediitit[4] = label(QStringLiteral("krediitit_4"), 161, 203, 187, 20, 12, false, left, {});
  StaticText15 = label(QStringLiteral("StaticText15"), 38, 224, 111, 14, 10, false, right, mail);
  StaticText14 = link(QStringLiteral("StaticText14"), 161, 225, 217, 12, 10, left, kMail3,
                      [this] { return StaticText14_MouseDown(); });

  kiitokset1 = label(QStringLiteral("kiitokset1"), 26, 251, 352, 20, 12, true, left, {});
  // This label is 69 pixels tall, leaving room for several lines of the running list of thanked
  // persons.
  krediitit[3] = label(QStringLiteral("krediitit_3"), 26, 275, 352, 69, 10, false, left, kThanked);
  kiitokset = label(QStringLiteral("kiitokset"), 26, 347, 260, 20, 12, true, left, {});
  krediitit[2] =
      label(QStringLiteral("krediitit_2"), 26, 366, 260, 20, 10, false, left, kOrganisations);

  // The only default button. PlaceButton turns auto-default off, so this flag alone decides which
  // button is the default.
  PushButton1 =
      PlaceButton(QStringLiteral("PushButton1"), QStringLiteral("Ok!"), 298, 360, 80, 20, 12, true);
  connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

void AboutWin::Event_Open() {
  // Event_Open is called only from Build here, so these captions take the language that was
  // current when the window was built.
  setWindowTitle(ByLanguage("City of Jokva - About", "City of Jokva - Tietoja"));
  krediitit[0]->SetText(
      ByLanguage("Coding, graphics, sound etc.", "Koodaus, grafiikka, äänet yms."));
  krediitit[1]->SetText(ByLanguage("Graphics", "Grafiikka"));
  krediitit[4]->SetText(ByLanguage("Music", "Musiikki"));
  web->SetText(ByLanguage("Personal homepage:", "Omat kotisivut:"));
  kiitokset->SetText(ByLanguage("Special thanks to:", "Erityiskiitokset:"));
  kiitokset1->SetText(ByLanguage("Thanks to:", "Kiitokset:"));
}

void AboutWin::PushButton1_Action() {
  // Closing is all Ok does; the window has nothing to save.
  close();
}

bool AboutWin::StaticText7_MouseDown() {
  return OpenLink(kMail1Link);
}
bool AboutWin::StaticText8_MouseDown() {
  return OpenLink(kHome1Link);
}
bool AboutWin::StaticText11_MouseDown() {
  return OpenLink(kMail2Link);
}
// The game-site label opens its own fixed address, not the text it shows.
bool AboutWin::StaticText13_MouseDown() {
  return OpenLink(kGameSiteLink);
}
bool AboutWin::StaticText14_MouseDown() {
  return OpenLink(kMail3Link);
}

AboutWin *aboutWin() {
  // The factory builds a new AboutWin only when the slot holds none.
  return OneWindow(theWindow, [] { return new AboutWin(); });
}

bool aboutWinExists() {
  return theWindow != nullptr;
}

void ShowAboutWin() {
  // When the window already exists, Show acts on it rather than making a second one.
  aboutWin()->Show();
}
