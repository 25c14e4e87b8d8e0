#pragma once
#include <QMainWindow>
#include <QWidget>
#include <array>

class Canvas;
class Graphics;
class StaticText;

// The start window: the logo, the version label, the two language flags and
// the buttons start, load, options, credits and quit, and the town emblem that
// opens the town's web page. Opening it runs the start-up initialisation.
// There is at most one; reach it through mainWin(). Controls sit in the
// 640 x 480 content area below the menu bar, in its coordinates.
class MainWin : public QMainWindow {
  Q_OBJECT
public:
  ~MainWin() override;

  // The address the town emblem opens, and its help tag.
  static const QString kTownAddress;

  // --- Controls, in the order they are built ---
  QWidget *Rectangle2 = nullptr; // bottom bar
  QWidget *Rectangle1 = nullptr; // top bar
  Canvas *Canvas1 = nullptr;     // logo
  StaticText *StaticText1 = nullptr;
  std::array<Canvas *, 2> langOpt{}; // 0 English flag, 1 Finnish flag
  Canvas *Canvas2 = nullptr;         // load game
  Canvas *Canvas3 = nullptr;         // options
  Canvas *Canvas4 = nullptr;         // start game
  Canvas *Canvas5 = nullptr;         // quit
  Canvas *Canvas6 = nullptr;         // town emblem
  Canvas *Canvas7 = nullptr;         // credits

  // --- Events ---
  void Event_Open();
  void Event_Paint(Graphics &g);
  void Canvas1_Paint(Graphics &g);
  void Canvas2_Paint(Graphics &g);
  void Canvas3_Paint(Graphics &g);
  void Canvas4_Paint(Graphics &g);
  void Canvas5_Paint(Graphics &g);
  void Canvas6_Paint(Graphics &g);
  void Canvas7_Paint(Graphics &g);
  bool langOpt_MouseDown(int index);
  bool Canvas2_MouseDown();
  bool Canvas3_MouseDown();
  bool Canvas4_MouseDown();
  bool Canvas5_MouseDown();
  bool Canvas6_MouseDown();
  bool Canvas7_MouseDown();

  // Loads a saved city chosen in the open dialog into the game window. A file
  // that is not a saved city is refused with a message before any window is
  // touched.
  void PreLoad();

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  friend MainWin *mainWin();
  MainWin();
  void Layout();
  void CreateControls();
  // The five buttons whose pictures follow the language: start, load,
  // options, quit and credits, in that order.
  std::array<Canvas *, 5> LanguageButtons() const;
  // Draws the five language-dependent buttons' pictures now.
  void DrawLanguageButtons();
  // Paints the five language-dependent buttons again at the next repaint.
  void RepaintLanguageButtons();
};

// The start window, built (its controls, then its open event) and shown when
// none exists.
MainWin *mainWin();
// Whether a start window exists, without making one.
bool mainWinExists();

class GameWindow;
// The game window brought to the front, made first (with a new game) when
// none exists: what the start button does, and where a load begins.
GameWindow *ShowWindow1();
