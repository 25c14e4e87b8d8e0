#include "windows/InfoWin.h"

#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Graphics.h"
#include "platform/StaticText.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/TileKinds.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace {

InfoWin *&Instance() {
  static InfoWin *window = nullptr;
  return window;
}

const QColor kTextBlue(0, 0, 155);

bool Finnish() {
  return GlobalValues.gameLanguage == QLatin1String("Finnish");
}

// One entry of the kind catalogue; a kind outside it has nothing to show.
template <typename T> T Entry(const std::array<T, kKindBound + 1> &table, int kind) {
  return kind >= 0 && kind <= kKindBound ? table[static_cast<std::size_t>(kind)] : T{};
}

// A one-line label in the window's blue, 14 pixels bold, 340 wide at (20, top).
StaticText *NewLabel(QWidget *parent, const QString &name, int top, const QString &text) {
  auto *label = new StaticText(parent, name);
  label->setGeometry(20, top, 340, 20);
  label->SetTextFont(QStringLiteral("Verdana"));
  label->SetTextSize(14);
  label->SetBold(true);
  label->SetTextColor(kTextBlue);
  label->SetText(text);
  return label;
}

} // namespace

InfoWin::InfoWin() : QDialog(nullptr) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("infoWin"));
  setModal(false);
  setWindowTitle(QStringLiteral("City of Jokva - Info"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(480, 320);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
}

InfoWin::~InfoWin() {
  if (Instance() == this) Instance() = nullptr;
}

void InfoWin::CreateControls() {
  otsikko = NewLabel(this, QStringLiteral("otsikko"), 18, QStringLiteral("Item name"));

  Canvas1 = Canvas::Place(this, QStringLiteral("Canvas1"), 20, 56, 208, 208);
  Canvas1->Paint = [this](Graphics &g) { Canvas1_Paint(g); };

  // Nothing reads the description back, so the player cannot edit it; it
  // takes no focus, so Return always reaches "Ok!".
  esittely = new QPlainTextEdit(this);
  esittely->setObjectName(QStringLiteral("esittely"));
  esittely->setGeometry(240, 56, 220, 208);
  esittely->setReadOnly(true);
  esittely->setFocusPolicy(Qt::NoFocus);
  esittely->setFont(Graphics::MakeFont(QStringLiteral("Verdana"), 14));
  QPalette pal = esittely->palette();
  pal.setColor(QPalette::Text, kTextBlue);
  pal.setColor(QPalette::Base, Qt::white);
  esittely->setPalette(pal);

  wwwteksti = NewLabel(this, QStringLiteral("wwwteksti"), 280, QString());
  wwwteksti->setCursor(Qt::PointingHandCursor);
  wwwteksti->installEventFilter(this);

  Close = new QPushButton(QStringLiteral("Ok!"), this);
  Close->setObjectName(QStringLiteral("Close"));
  Close->setGeometry(380, 280, 80, 20);
  Close->setFont(Graphics::MakeFont(QStringLiteral("Verdana"), 12));
  Close->setAutoDefault(false);
  Close->setDefault(true);
  connect(Close, &QPushButton::clicked, this, [this] { Close_Action(); });
}

QString InfoWin::ResidentsLine(int residents) {
  if (residents <= 0) return QString();
  return (Finnish() ? QStringLiteral(" Asukkaita: ") : QStringLiteral(" Residents: ")) +
         QString::number(residents);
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
  const bool finnish = Finnish();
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
  show();
  raise();
  activateWindow();
  Canvas1->Invalidate();
}

bool InfoWin::eventFilter(QObject *watched, QEvent *event) {
  if (watched == wwwteksti && event->type() == QEvent::MouseButtonPress) {
    auto *press = static_cast<QMouseEvent *>(event);
    if (press->button() == Qt::LeftButton) {
      const QPoint pos = press->position().toPoint();
      wwwteksti_MouseDown(pos.x(), pos.y());
    }
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void InfoWin::closeEvent(QCloseEvent *event) {
  // The next use of the Info tool builds a new window.
  if (Instance() == this) Instance() = nullptr;
  QDialog::closeEvent(event);
}

void InfoWin::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) return; // only Ok and the close box close it
  QDialog::keyPressEvent(event);
}

InfoWin *infoWin() {
  if (!Instance()) {
    auto *w = new InfoWin();
    Instance() = w;
    w->CreateControls();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
      QRect frame = w->frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      w->move(frame.topLeft());
    }
  }
  return Instance();
}

bool infoWinExists() {
  return Instance() != nullptr;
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
