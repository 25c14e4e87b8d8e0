/*
 * The start window: a fixed 640 x 480 picture with two blue bars, a logo and clickable pictures
 * that start or load a game, open the options or the about window, quit, or open the town's
 * address, plus two flags that choose the language. mainWin() keeps a single window and builds it
 * in a set order: Layout, CreateControls, Event_Open, then it sizes, centres and shows it. The
 * destructor and closeEvent clear that single instance, so the next call builds a fresh window.
 * Loading reads and checks a saved city before the game window is shown or changed.
 */
#include "app/MainWin.h"

#include "app/StartupInit.h"
#include "assets/Assets.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Graphics.h"
#include "platform/StaticText.h"
#include "platform/WindowPlace.h"
#include "screen/GameWindow.h"
#include "screen/MenuBar1.h"
#include "simulation/SavedCity.h"
#include "state/Colours.h"
#include "state/GlobalValues.h"
#include "state/Language.h"
#include "state/Preferences.h"
#include "state/WholeCity.h"
#include "windows/AboutWin.h"
#include "windows/PrefWin.h"
#include "windows/SecondaryWindows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <memory>

// The same address serves as Canvas6's tooltip text and as the target its click opens.
const QString MainWin::kTownAddress = QStringLiteral("http://www.jokva.example/");

namespace {

// A function-local static shared by mainWin, mainWinExists, the destructor and closeEvent; null
// means no start window is registered.
MainWin *&Instance() {
  static MainWin *window = nullptr;
  return window;
}

// A 640 x 48 strip in the game's blue; the palette colour is painted only because
// autoFillBackground is set.
QWidget *NewRectangle(QWidget *parent, const QString &name, int left, int top) {
  auto *r = new QWidget(parent);
  r->setObjectName(name);
  r->setGeometry(left, top, 640, 48);
  r->setAutoFillBackground(true);
  QPalette palette = r->palette();
  palette.setColor(QPalette::Window, kJokvaBlue);
  r->setPalette(palette);
  return r;
}

} // namespace

MainWin::MainWin() : QMainWindow(nullptr) {
  // Closing the window deletes it, and the destructor then drops the registration.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("mainWin"));
}

MainWin::~MainWin() {
  // The comparison keeps a deleted older window from clearing a newer one that is already
  // registered.
  if (Instance() == this) Instance() = nullptr;
}

void MainWin::Layout() {
  // The content area: white, the backdrop, then the window's own paint.
  auto *content = new Canvas(this, QStringLiteral("mainWinContent"));
  content->setFixedSize(640, 480);
  // The white fill comes first, so transparent parts of the backdrop show white; the window's own
  // pictures go on top.
  content->Paint = [this](Graphics &g) {
    g.ForeColor = Qt::white;
    g.FillRect(0, 0, g.Width(), g.Height());
    g.DrawPicture(tausta_harmaa(), 0, 0);
    Event_Paint(g);
  };
  setCentralWidget(content);
  MenuBar1(this);
  setWindowTitle(QStringLiteral("City of Jokva"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
  // The content is fixed at 640 x 480, so the window takes that size and cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWin::CreateControls() {
  QWidget *content = centralWidget();
  // The bottom bar: 432 + 48 reaches the content's bottom edge at 480.
  Rectangle2 = NewRectangle(content, QStringLiteral("Rectangle2"), 0, 432);
  Rectangle1 = NewRectangle(content, QStringLiteral("Rectangle1"), 0, 0);

  Canvas1 = Canvas::Place(content, QStringLiteral("Canvas1"), 281, 87, 300, 300);
  Canvas1->Paint = [this](Graphics &g) { Canvas1_Paint(g); };

  // The version label and the flags lie inside the bars.
  StaticText1 = new StaticText(Rectangle2, QStringLiteral("StaticText1"));
  // The coordinates are relative to Rectangle2, so 446 - 432 = 14 places the label at y 446 in the
  // window.
  StaticText1->setGeometry(548, 446 - 432, 72, 20);
  StaticText1->SetTextFont(QApplication::font().family());
  StaticText1->SetTextAlign(Qt::AlignHCenter | Qt::AlignVCenter);
  StaticText1->SetTextColor(QColor(150, 150, 150));
  StaticText1->SetText(QStringLiteral("b 1.5.1"));

  // Index 0 is the English flag at x 548 and index 1 the Finnish flag at x 590, matching
  // langOpt_MouseDown.
  const std::array<Picture (*)(), 2> flags = {&Englippu, &Suomenlippu};
  for (int i = 0; i < 2; ++i) {
    Canvas *flag = Canvas::Place(Rectangle1, QStringLiteral("langOpt_%1").arg(i),
                                 i == 0 ? 548 : 590, 14, 30, 18);
    flag->Backdrop = flags[i]();
    flag->MouseDown = [this, i](int, int) { return langOpt_MouseDown(i); };
    langOpt[i] = flag;
  }

  Canvas2 = Canvas::Place(content, QStringLiteral("Canvas2"), 79, 151, 130, 34);
  Canvas2->MouseDown = [this](int, int) { return Canvas2_MouseDown(); };
  Canvas2->Paint = [this](Graphics &g) { Canvas2_Paint(g); };
  Canvas3 = Canvas::Place(content, QStringLiteral("Canvas3"), 79, 196, 130, 34);
  Canvas3->Paint = [this](Graphics &g) { Canvas3_Paint(g); };
  Canvas3->MouseDown = [this](int, int) { return Canvas3_MouseDown(); };
  Canvas4 = Canvas::Place(content, QStringLiteral("Canvas4"), 79, 93, 130, 48);
  Canvas4->Paint = [this](Graphics &g) { Canvas4_Paint(g); };
  Canvas4->MouseDown = [this](int, int) { return Canvas4_MouseDown(); };
  Canvas5 = Canvas::Place(content, QStringLiteral("Canvas5"), 79, 333, 130, 34);
  Canvas5->Paint = [this](Graphics &g) { Canvas5_Paint(g); };
  Canvas5->MouseDown = [this](int, int) { return Canvas5_MouseDown(); };
  Canvas6 = Canvas::Place(content, QStringLiteral("Canvas6"), 20, 413, 107, 53);
  Canvas6->setToolTip(QStringLiteral("Jokvan kaupunki - Jokva town, ") + kTownAddress);
  Canvas6->Paint = [this](Graphics &g) { Canvas6_Paint(g); };
  Canvas6->MouseDown = [this](int, int) { return Canvas6_MouseDown(); };
  Canvas7 = Canvas::Place(content, QStringLiteral("Canvas7"), 79, 289, 130, 34);
  Canvas7->Paint = [this](Graphics &g) { Canvas7_Paint(g); };
  Canvas7->MouseDown = [this](int, int) { return Canvas7_MouseDown(); };

  // The player comes back from another window, where the options may have
  // saved another language.
  WhenActivated(this, [this] { RepaintLanguageButtons(); });
}

void MainWin::Event_Open() {
  StartupInitialisation();
}

void MainWin::Event_Paint(Graphics &g) {
  g.DrawPicture(taustakuvio1000(), 0, 312);
  g.DrawPicture(alotus1(), 63, 74);
  g.DrawPicture(alotus2(), 63, 271);
}

void MainWin::Canvas1_Paint(Graphics &g) {
  g.DrawPicture(tunnus_300x300x(), 0, 0);
}
void MainWin::Canvas2_Paint(Graphics &g) {
  g.DrawPicture(ByLanguage(&lataa_kuvake, &lataaFI_kuvake), 0, 0);
}
void MainWin::Canvas3_Paint(Graphics &g) {
  g.DrawPicture(ByLanguage(&asetukset_kuvake, &asetuksetFI_kuvake), 0, 0);
}
void MainWin::Canvas4_Paint(Graphics &g) {
  g.DrawPicture(ByLanguage(&aloitus_kuvake, &aloitusFI_kuvake), 0, 0);
}
void MainWin::Canvas5_Paint(Graphics &g) {
  g.DrawPicture(ByLanguage(&lopeta_nappi, &lopetaFI_nappi), 0, 0);
}
void MainWin::Canvas6_Paint(Graphics &g) {
  g.DrawPicture(jokv_tunnus(), 0, 0);
}
void MainWin::Canvas7_Paint(Graphics &g) {
  g.DrawPicture(ByLanguage(&tietoja_kuvake, &tietojaFI_kuvake), 0, 0);
}

// These five pictures change with the language; each Paint handler picks its English or Finnish
// picture with ByLanguage.
std::array<Canvas *, 5> MainWin::LanguageButtons() const {
  return {Canvas4, Canvas2, Canvas3, Canvas5, Canvas7};
}

// Paints each button at once through its own graphics, unlike RepaintLanguageButtons, which only
// invalidates.
void MainWin::DrawLanguageButtons() {
  for (Canvas *button : LanguageButtons())
    button->Paint(button->graphics());
}

void MainWin::RepaintLanguageButtons() {
  for (Canvas *button : LanguageButtons())
    button->Invalidate();
}

bool MainWin::langOpt_MouseDown(int index) {
  // Index 0 selects English; any other index selects Finnish.
  GlobalValues.gameLanguage = index == 0 ? QStringLiteral("English") : QStringLiteral("Finnish");
  DrawLanguageButtons();
  // A file that cannot be written leaves the choice in force for this run.
  Preferences::WriteSettings();
  return false;
}

bool MainWin::Canvas4_MouseDown() {
  ShowWindow1();
  return false;
}

bool MainWin::Canvas2_MouseDown() {
  PreLoad();
  return false;
}

bool MainWin::Canvas3_MouseDown() {
  ShowPrefWin();
  return false;
}

bool MainWin::Canvas7_MouseDown() {
  ShowAboutWin();
  return false;
}

bool MainWin::Canvas5_MouseDown() {
  QCoreApplication::exit(0);
  return false;
}

bool MainWin::Canvas6_MouseDown() {
  Dialogs::instance().OpenAddress(kTownAddress);
  return false;
}

void MainWin::PreLoad() {
  const QString path = Dialogs::instance().OpenFile(this);
  // An empty path means the player cancelled the dialog.
  if (path.isEmpty()) return;

  // The file is read and checked before any window is touched, so that a
  // file that is not a saved city leaves a running game as it was.
  auto loaded = std::make_unique<CityPropertiesData>();
  // The city is read into its own object, so a failed read shows the message and changes nothing
  // else.
  if (!SavedCity::ReadFile(path, *loaded)) {
    Dialogs::instance().Message(SavedCity::NotValidMessage(), this);
    return;
  }

  // The game window must exist first (Window1 makes one, with a new game, when none does); the
  // checked city then replaces its city.
  GameWindow *game = ShowWindow1();
  AdoptSavedCity(*loaded);
  game->rules.ShowLoadedCity();
}

void MainWin::closeEvent(QCloseEvent *event) {
  // Clearing here, not only in the destructor, means a mainWin() call after closing builds a new
  // window even before the deferred delete runs.
  if (Instance() == this) Instance() = nullptr;
  QMainWindow::closeEvent(event);
}

// What the end-game confirmation's Yes asks of the application: the start
// window in front, made anew when the player closed it.
static void ShowStartWindow() {
  // mainWin() rebuilds the window when it was closed, so this works either way.
  BringToFront(mainWin());
}

MainWin *mainWin() {
  if (!Instance()) {
    // The hooks are set again for each new window, before any of it is built.
    WindowsHooks().showStartWindow = ShowStartWindow;
    ConnectSecondaryWindows();
    auto *w = new MainWin();
    Instance() = w; // registered before anything it builds can ask for it
    w->Layout();
    w->CreateControls();
    w->Event_Open();
    // The size is settled first, so the window is centred on its final size.
    w->adjustSize();
    CentreOnScreen(w);
    w->show();
  }
  return Instance();
}

// Unlike mainWin(), this never creates the window.
bool mainWinExists() {
  return Instance() != nullptr;
}

GameWindow *ShowWindow1() {
  GameWindow *game = Window1();
  game->Show();
  return game;
}
