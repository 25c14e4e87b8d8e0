#include "windows/InfoWin.h"

#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Graphics.h"
#include "platform/StaticText.h"
#include "platform/WindowPlace.h"
#include "state/CityProperties.h"
#include "state/Colours.h"
#include "state/GlobalValues.h"
#include "state/Language.h"
#include "state/TileKinds.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

SecondaryDialog *theWindow = nullptr;

// One entry of the kind catalogue; a kind outside it has nothing to show.
template <typename T> T Entry(const std::array<T, kKindBound + 1> &table, int kind) {
  return kind >= 0 && kind <= kKindBound ? table[static_cast<std::size_t>(kind)] : T{};
}

} // namespace

InfoWin::InfoWin()
    : SecondaryDialog(&theWindow, QStringLiteral("infoWin"), 480, 320, /*minimiseBox=*/false) {
  setWindowTitle(QStringLiteral("City of Jokva - Info"));
}

void InfoWin::Build() {
  CreateControls();
}

void InfoWin::CreateControls() {
  // The name and the link: one line each in the window's blue, 14 pixels bold.
  otsikko = PlaceLabel(QStringLiteral("otsikko"), 20, 18, 340, 20, 14, true);
  otsikko->SetTextColor(kJokvaBlue);
  otsikko->SetText(QStringLiteral("Item name"));

  Canvas1 = Canvas::Place(this, QStringLiteral("Canvas1"), 20, 56, 208, 208);
  Canvas1->Paint = [this](Graphics &g) { Canvas1_Paint(g); };
  // Back in front after the language changed or a census ran elsewhere, the
  // window shows the building anew.
  WhenActivated(this, [this] { Canvas1->Invalidate(); });

  // Nothing reads the description back, so the player cannot edit it; it
  // takes no focus, so Return always reaches "Ok!".
  esittely = new QPlainTextEdit(this);
  esittely->setObjectName(QStringLiteral("esittely"));
  esittely->setGeometry(240, 56, 220, 208);
  esittely->setReadOnly(true);
  esittely->setFocusPolicy(Qt::NoFocus);
  esittely->setFont(Graphics::MakeFont(kFont, 14));
  QPalette pal = esittely->palette();
  pal.setColor(QPalette::Text, kJokvaBlue);
  pal.setColor(QPalette::Base, Qt::white);
  esittely->setPalette(pal);

  wwwteksti = PlaceLabel(QStringLiteral("wwwteksti"), 20, 280, 340, 20, 14, true);
  wwwteksti->SetTextColor(kJokvaBlue);
  wwwteksti->setCursor(Qt::PointingHandCursor);
  wwwteksti->MouseDown = [this](int x, int y) { return wwwteksti_MouseDown(x, y); };

  Close = PlaceButton(QStringLiteral("Close"), QStringLiteral("Ok!"), 380, 280, 80, 20, 12, true);
  connect(Close, &QPushButton::clicked, this, [this] { Close_Action(); });
}

QString InfoWin::ResidentsLine(int residents) {
  if (residents <= 0) return QString();
  return ByLanguage(" Residents: ", " Asukkaita: ") + QString::number(residents);
}

void InfoWin::Canvas1_Paint(Graphics &g) {
  if (showID <= 0) return;

  // The picture area fits the picture's width (a flat tile, a building of two
  // tiles, anything larger); the description begins 12 pixels right of it
  // and ends at 460. A kind with no picture gets the widest area.
  const Picture picture = Entry(GlobalValues.kuva, showID);
  const int width = picture ? picture->Width() : 0;
  const int canvasWidth = width == 52 ? 78 : (width >= 53 && width <= 104) ? 130 : 208;
  const int textLeft = 20 + canvasWidth + 12;
  Canvas1->setGeometry(20, 56, canvasWidth, 208);
  esittely->setGeometry(textLeft, 56, 460 - textLeft, 208);
  if (picture) g.DrawPicture(picture, 0, 0);

  wwwteksti->SetText(Entry(GlobalValues.wwwlinkki, showID));
  const bool finnish = InFinnish();
  otsikko->SetText(Entry(finnish ? GlobalValues.descriptionFI : GlobalValues.description, showID));
  const int residents = IsTile(theruutu) ? CityProperties.residents[theruutu] : 0;
  esittely->setPlainText(Entry(finnish ? GlobalValues.longInfoFI : GlobalValues.longInfo, showID) +
                         ResidentsLine(residents));
}

void InfoWin::Close_Action() {
  close();
}

bool InfoWin::wwwteksti_MouseDown(int, int) {
  const QString link = wwwteksti->Text();
  // The one address opener refuses anything that is not a web address.
  if (!link.isEmpty()) Dialogs::instance().OpenAddress(QStringLiteral("http://") + link);
  return false;
}

void InfoWin::Show() {
  SecondaryDialog::Show();
  Canvas1->Invalidate();
}

InfoWin *infoWin() {
  return OneWindow(theWindow, [] { return new InfoWin(); });
}

bool infoWinExists() {
  return theWindow != nullptr;
}

void ShowBuildingInfo(int tile, int kind) {
  // A secondary tile of a building names its anchor, one step only; a link
  // that leads off the map shows the secondary tile itself.
  int anchor = tile;
  if (IsTile(tile) && kind == kindBuildingPart && IsTile(CityProperties.linkedTo[tile]))
    anchor = CityProperties.linkedTo[tile];
  InfoWin *w = infoWin();
  w->showID = anchor != tile ? CityProperties.id[anchor] : kind;
  w->theruutu = IsTile(anchor) ? anchor : 0;
  w->Show();
}
