// The game window's controls: kind, place, size, start content, font and help
// tag of each, built in this order before the window's open event runs.
#include "assets/Assets.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/MusicPlayer.h"
#include "platform/PopupMenu.h"
#include "platform/StaticText.h"
#include "platform/Timer.h"
#include "screen/GameWindow.h"
#include "state/Colours.h"
#include "state/GlobalValues.h"
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>
#include <utility>

namespace {

// The content area: white, covered by the grey backdrop, then the window's
// own paint (the panels) under the controls.
class GameBoard : public QWidget {
public:
  // The board's size is fixed at 1000 by 700 pixels, and every control below is placed on it at
  // absolute coordinates.
  explicit GameBoard(GameWindow *window) : QWidget(window), window_(window) {
    setObjectName(QStringLiteral("Window1Board"));
    setFixedSize(1000, 700);
  }

protected:
  // Layers are painted in order, each covering the last: white, then the grey backdrop when
  // tausta_harmaa yields a picture, then the panels from Event_Paint. Child controls paint after
  // this, on top.
  void paintEvent(QPaintEvent *) override {
    QPainter g(this);
    g.fillRect(rect(), Qt::white);
    if (Picture backdrop = tausta_harmaa()) g.drawImage(0, 0, backdrop->image());
    window_->Event_Paint(g);
  }

private:
  GameWindow *window_;
};

// The top-left corner on the board of one 48-by-48 palette tool, and its help text.
struct PaletteButton {
  int left, top;
  const char *help;
};

// Tool i of the palette: its place and help tag.
const PaletteButton kPalette[23] = {
    {30, 235, "Omakotitalot - House"},
    {136, 235, "Kerrostalot - Apartment buildings"},
    {189, 235, "Tiet - Roads"},
    {189, 291, "Tyhjennä - Empty zone"},
    {242, 291, "Räjäytä - Explode area"},
    {30, 291, "Erikoisrakennukset - Special buildings"},
    {242, 235, "Info"},
    {30, 347, "Koulu - School"},
    {83, 347, "Paloasema - Firestation"},
    {136, 347, "Sairaala - Hospital"},
    {189, 347, "Poliisiasema - Police station"},
    {136, 515, "Satama - Port"},
    {30, 403, "Metsä - Forest"},
    {83, 403, "Jalkapallokenttä - Soccer field"},
    {189, 403, "Jäähalli - Ice hockey arena"},
    {136, 403, "Uimahalli - Swimming hall"},
    {242, 403, "Kirjasto - Library"},
    {30, 515, "Paperitehdas - Paper mill"},
    {83, 515, "Ydinvoimala - Nuclear power plant"},
    {83, 235, "Vanha Jokva - Old Jokva"},
    {30, 459, "Puisto - Park"},
    {83, 459, "Pienvenesatama - Marina"},
    {136, 459, "Maauimala - Outdoor swimming pool"},
};

// Makes a Verdana label in kJokvaBlue at `size` pixels. Word wrap follows severalLines, which
// undoes the wrap StaticText turns on by default. The text is set only after the font.
StaticText *MakeReadout(QWidget *parent, const char *name, int left, int top, int width, int height,
                        const QString &text, int size, bool severalLines = false) {
  auto *label = new StaticText(parent, QString::fromUtf8(name));
  label->setGeometry(left, top, width, height);
  label->SetTextFont(QStringLiteral("Verdana"));
  label->SetTextSize(size);
  label->SetTextColor(kJokvaBlue);
  label->setWordWrap(severalLines);
  label->SetText(text);
  return label;
}

// A popup at the given place with a 12-pixel Verdana font.
PopupMenu *MakePopup(QWidget *parent, const char *name, int left, int top, int width, int height) {
  auto *popup = new PopupMenu(parent, QString::fromUtf8(name));
  popup->setGeometry(left, top, width, height);
  popup->setFont(Graphics::MakeFont(QStringLiteral("Verdana"), 12));
  return popup;
}

QScrollBar *MakeScrollBar(QWidget *parent, const char *name, Qt::Orientation orientation, int left,
                          int top, int width, int height) {
  auto *bar = new QScrollBar(orientation, parent);
  bar->setObjectName(QString::fromUtf8(name));
  bar->setGeometry(left, top, width, height);
  bar->setRange(-50, 250);
  bar->setValue(0);
  bar->setSingleStep(1);
  bar->setPageStep(50);
  // With tracking on, valueChanged fires on every step of a drag, not only when the thumb is let
  // go.
  bar->setTracking(true);
  // A focused bar would take the arrow keys that scroll the map.
  bar->setFocusPolicy(Qt::NoFocus);
  return bar;
}

} // namespace

// Creates the board as the central widget, then every control, timer and callback on it in a fixed
// order. Only at the end does it run the popups' and hint's open events, then attach the popups'
// Change handlers and route presses. The open events therefore run before those handlers are
// attached.
void GameWindow::BuildControls() {
  auto *board = new GameBoard(this);
  setCentralWidget(board);
  QWidget *w = board;

  // The message bubble starts hidden; messageText is made as its child below.
  puhek = Canvas::Place(w, "puhek", 730, 564, 231, 122);
  puhek->hide();
  puhek->Paint = [this](Graphics &g) { puhek_Paint(g); };

  karttakuva =
      Canvas::Place(w, "karttakuva", 35, 50, 100, 100, "Klikkaa haluamaasi pisteeseen kartalla");
  karttakuva->Backdrop = jokv_uusikartta();
  karttakuva->Paint = [this](Graphics &g) { karttakuva_Paint(g); };
  karttakuva->MouseDown = [this](int x, int y) { return karttakuva_MouseDown(x, y); };

  // Repeats every 150 ms from here on. Ticks only come from the event loop, so ss1, which is made
  // further down, exists by the first tick.
  updateSS = new Timer(this, QStringLiteral("updateSS"), 2, 150);
  updateSS->Action = [this] { updateSS_Action(); };

  objekti = MakePopup(w, "objekti", 83, 307, 96, 20);

  // Inside the bubble, so it shows and hides with it.
  messageText = MakeReadout(puhek, "messageText", 754 - 730, 573 - 564, 190, 92,
                            QStringLiteral("-"), 12, true);
  // The label above sits at (24, 9) in the bubble: its place on the board, (754, 573), less the
  // bubble's corner, (730, 564). Aligning left still keeps it at the top.
  messageText->SetTextAlign(Qt::AlignLeft);
  messageText->SetShrinkToFit(true); // a long message is never cut off
  messageText->MouseDown = [this](int x, int y) { return messageText_MouseDown(x, y); };

  // Off until something sets it going; its period is 3000 ms.
  clearMsgTimer = new Timer(this, QStringLiteral("clearMsgTimer"), 0, 3000);
  clearMsgTimer->Action = [this] { clearMsgTimer_Action(); };

  cashText = MakeReadout(w, "cashText", 429, 638, 154, 20, QStringLiteral("1500"), 14);
  popText = MakeReadout(w, "popText", 429, 584, 71, 20, QStringLiteral("0"), 14);

  // The game clock starts repeating every 5000 ms as soon as it is made.
  theTimer = new Timer(this, QStringLiteral("theTimer"), 2, 5000);
  theTimer->Action = [this] { theTimer_Action(); };

  tyytText = MakeReadout(w, "tyytText", 591, 583, 53, 20, QStringLiteral("50%"), 14);

  Canvas1 = Canvas::Place(w, "Canvas1", 665, 538, 67, 94);
  Canvas1->Paint = [this](Graphics &g) { Canvas1_Paint(g); };
  Canvas1->MouseDown = [this](int x, int y) { return Canvas1_MouseDown(x, y); };
  Canvas2 = Canvas::Place(w, "Canvas2", 336, 624, 79, 48, "Varallisuus - Cash");

  // Starts off. The effects code is handed this timer and switches it between repeating and off.
  playFX = new Timer(this, QStringLiteral("playFX"), 0, 150);
  playFX->Action = [this] { playFX_Action(); };
  // The fire timer also starts off; once set going, it ticks every 1000 ms.
  Timer2 = new Timer(this, QStringLiteral("Timer2"), 0, 1000);
  Timer2->Action = [this] { Timer2_Action(); };

  // Places palette tool i from kPalette. The inner lambdas take i by value, so each button reports
  // its own index.
  auto makeTool = [&](int i) {
    const PaletteButton &b = kPalette[i];
    napit[i] = Canvas::Place(w, "napit", b.left, b.top, 48, 48, b.help);
    // Every tool is placed under the same name and then renamed uniquely: tool 11 becomes
    // "napit_11", at (136, 515).
    napit[i]->setObjectName(QStringLiteral("napit_%1").arg(i));
    // The palette buttons paint over what is there.
    napit[i]->EraseBackground = false;
    napit[i]->MouseDown = [this, i](int, int) { return napit_MouseDown(i); };
    napit[i]->Paint = [this, i](Graphics &g) { napit_Paint(i, g); };
  };
  // Tools are made in three batches: 0 to 16 here, then 17, then 18 to 22 later. Qt stacks a later
  // sibling above an earlier one, so this order decides which control is on top where controls
  // overlap.
  for (int i = 0; i <= 16; ++i)
    makeTool(i);

  tallennaNappi = Canvas::Place(w, "tallennaNappi", 162, 599, 130, 34, "Tallenna peli - Save game");
  Canvas3 = Canvas::Place(w, "Canvas3", 336, 570, 79, 48, "Asukasluku - Population");
  Canvas4 = Canvas::Place(w, "Canvas4", 503, 567, 79, 48, "Asukkaiden tyytyväisyys - Content");
  lataaNappi = Canvas::Place(w, "lataaNappi", 27, 638, 130, 34, "Lataa peli - Load game");
  kartta3x_nappi =
      Canvas::Place(w, "kartta3x_nappi", 158, 102, 130, 48, "Tarkempi kartta - Detailed map");
  gridNappi = Canvas::Place(w, "gridNappi", 158, 57, 63, 34, "Näytä ruudukko - Show grid");
  gridNappi->Paint = [this](Graphics &g) { gridNappi_Paint(g); };
  gridNappi->MouseDown = [this](int x, int y) { return gridNappi_MouseDown(x, y); };
  quitNappi = Canvas::Place(w, "quitNappi", 162, 638, 130, 34, "Lopeta peli - Exit game ");
  WirePanelButtons();

  objekti2 = MakePopup(w, "objekti2", 189, 528, 97, 20);
  objekti2->SetEnabled(false);

  makeTool(17);

  // Made by hand rather than with MakeReadout: it keeps to one line and, through the next call,
  // uses the application font instead of Verdana.
  hintaTxt = new StaticText(w, QStringLiteral("hintaTxt"));
  hintaTxt->setGeometry(206, 196, 82, 20);
  hintaTxt->setFont(QApplication::font()); // the system font at its standard size
  hintaTxt->setWordWrap(false);
  hintaTxt->SetTextColor(kJokvaBlue);
  hintaTxt->SetText(QStringLiteral("Hinta: 0"));

  ss1 = new SpriteSurface(w, QStringLiteral("ss1"));
  ss1->move(kMapLeft, kMapTop);
  // Moves and wheel turns reach the window in the surface's own coordinates, unlike the presses
  // below.
  ss1->MouseMove = [this](int x, int y) { ss1_MouseMove(x, y); };
  ss1->MouseWheel = [this](int x, int y, int dx, int dy) { ss1_MouseWheel(x, y, dx, dy); };
  // Presses, drags and releases on the map are the window's, in its coordinates.
  ss1->MouseDown = [this](int x, int y) { return Event_MouseDown(x + kMapLeft, y + kMapTop); };
  // For example, a drag at (10, 20) on the surface reaches Event_MouseDrag as (kMapLeft + 10,
  // kMapTop + 20).
  ss1->MouseDrag = [this](int x, int y) { Event_MouseDrag(x + kMapLeft, y + kMapTop); };
  ss1->MouseUp = [this](int x, int y) { Event_MouseUp(x + kMapLeft, y + kMapTop); };

  ScrollBar1 = MakeScrollBar(w, "ScrollBar1", Qt::Horizontal, 326, 494, 640, 18);
  ScrollBar2 = MakeScrollBar(w, "ScrollBar2", Qt::Vertical, 966, 14, 19, 480);
  // The lambdas drop the new value. With this as context, the connections end when the window is
  // destroyed.
  connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1_ValueChanged(); });
  connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] { ScrollBar2_ValueChanged(); });

  for (int i = 18; i <= 22; ++i)
    makeTool(i);

  viewNappi = Canvas::Place(w, "viewNappi", 225, 57, 63, 34, "Yksinkertainen näkymä - Simple view");
  viewNappi->Paint = [this](Graphics &g) { viewNappi_Paint(g); };
  viewNappi->MouseDown = [this](int x, int y) { return viewNappi_MouseDown(x, y); };

  // The player's Stopped and Error callbacks both clear musicplaying, which lets theTimer_Action
  // start the next track on a later tick.
  MoviePlayer1 = MusicPlayer::Make();
  MoviePlayer1->Stopped = [this] { MoviePlayer1_Stop(); };
  MoviePlayer1->Error = [this](const QString &) {
    // A track that cannot be played has stopped as far as the game is
    // concerned: the next tick tries the next one.
    GlobalValues.musicplaying = false;
  };

  // The controls' open events, then the handlers of the player's choices.
  objekti_Open();
  objekti2_Open();
  hintaTxt_Open();
  objekti->Change = [this] { objekti_Change(); };
  objekti2->Change = [this] { objekti2_Change(); };
  RouteWindowPresses(board);
}
