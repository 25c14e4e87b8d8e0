#pragma once
#include "platform/Picture.h"
#include "platform/SpriteSurface.h"
#include "screen/FXClass.h"
#include "simulation/CityRules.h"
#include "simulation/GameScreen.h"
#include <QMainWindow>
#include <array>
#include <memory>

class Canvas;
class Graphics;
class MusicPlayer;
class PopupMenu;
class QPainter;
class QScrollBar;
class StaticText;
class Timer;

// The game window: the isometric view of the map, the tool palette, the
// read-outs, the advisor's bubble, the buttons and the timers that drive the
// game. There is at most one; reach it through Window1(). Coordinates of the
// controls are those of the 1000 x 700 content area below the menu bar.
class GameWindow : public QMainWindow, public GameScreen {
  Q_OBJECT
public:
  ~GameWindow() override;

  // --- Controls, in the order they are built ---
  Canvas *puhek = nullptr;
  Canvas *karttakuva = nullptr;
  Timer *updateSS = nullptr;
  PopupMenu *objekti = nullptr;
  StaticText *messageText = nullptr;
  Timer *clearMsgTimer = nullptr;
  StaticText *cashText = nullptr;
  StaticText *popText = nullptr;
  Timer *theTimer = nullptr;
  StaticText *tyytText = nullptr;
  Canvas *Canvas1 = nullptr;
  Canvas *Canvas2 = nullptr;
  Timer *playFX = nullptr;
  Timer *Timer2 = nullptr;
  std::array<Canvas *, 23> napit{};
  Canvas *tallennaNappi = nullptr;
  Canvas *Canvas3 = nullptr;
  Canvas *Canvas4 = nullptr;
  Canvas *lataaNappi = nullptr;
  Canvas *kartta3x_nappi = nullptr;
  Canvas *gridNappi = nullptr;
  Canvas *quitNappi = nullptr;
  PopupMenu *objekti2 = nullptr;
  StaticText *hintaTxt = nullptr;
  SpriteSurface *ss1 = nullptr;
  QScrollBar *ScrollBar1 = nullptr;
  QScrollBar *ScrollBar2 = nullptr;
  Canvas *viewNappi = nullptr;
  std::unique_ptr<MusicPlayer> MoviePlayer1; // invisible: plays the music

  // --- View and tool state ---
  std::array<SpriteRef, 1025> ruutu{}; // sprite of view cell 1..1024
  SpriteRef gridi;
  Picture gridpic;
  int xposition = 0;
  int yposition = 0;
  SpriteRef valintasprite; // the cursor frame
  int ruutuSelected = 0;
  int ruutusx = 0;
  int ruutusy = 0;
  bool clickOn = false;
  int prevZone = 0;
  SpriteRef aluesprite; // the area preview
  int startZone = 0;
  int startX = 0;
  int startY = 0;
  int makeID = 0;
  int mouseClicks = 0;
  std::array<int, 4> z{};
  bool modeChanged = false;
  std::unique_ptr<FXClass> Tehoste;
  int currentZone = 0;
  std::array<bool, 23> valinta{};
  int pTime = 0;
  int currentTrack = 0;

  // The city rules working on this window (the census, placement, disasters...).
  CityRules rules{*this};

  // Shows the window and brings it to the front; its game goes on unchanged.
  void Show();

  // --- Set-up and events ---
  void Init();
  void Event_Open();
  void Event_Close();

  // --- Timers and music ---
  void theTimer_Action();
  void updateSS_Action();
  void playFX_Action();
  void Timer2_Action();
  void MoviePlayer1_Stop();
  void clearMsgTimer_Action();

  // --- The view ---
  // The view cell that shows tile t, or 0 when t is no map tile in view.
  int Get1024(int t) const;

  // --- GameScreen: what the city rules use of the window ---
  int SelectedTool() const override;
  int MakeID() const override { return makeID; }
  int RuutuSelected() const override { return ruutuSelected; }
  int RuutuSX() const override { return ruutusx; }
  int RuutuSY() const override { return ruutusy; }
  int XPosition() const override { return xposition; }
  int YPosition() const override { return yposition; }
  void SendMessage(int n) override;
  void UpdateSprites() override;
  void SetCellPicture(int cell, const Picture &picture) override;
  void UpdateSurface() override;
  void SetPopulationText(const QString &text) override;
  void SetCashText(const QString &text) override;
  void SetContentmentText(const QString &text, const QColor &colour) override;
  void ExplosionAt(int x, int y) override;
  void ExplosionAtPointer() override;
  void ExplosionAtTile(int t) override;
  void SetViewOrigin(int x, int y) override;
  void CentreViewOn(int t) override;
  void ClearLandmarkList() override;
  void AddLandmarkRow(const QString &name) override;
  void SelectLandmarkRow(int row) override;
  void EnableLandmarkList(bool enabled) override;
  void ShowNews() override;
  void RestartGameClock() override;
  void StopFireTimer() override;
  void CancelDrag() override;
  void ResetTool() override;

  // The window's own paint, over the backdrop and under the controls.
  void Event_Paint(QPainter &g);
  // The mini-map's paint: the view marker over the map picture.
  void karttakuva_Paint(Graphics &g);

  // --- Panels, icons and the save, load, map and end-game buttons ---
  // Each paint draws its picture in the language of the moment; each press
  // acts at once and returns false (no drag or release follows).
  void Canvas2_Paint(Graphics &g);
  void Canvas3_Paint(Graphics &g);
  void Canvas4_Paint(Graphics &g);
  void tallennaNappi_Paint(Graphics &g);
  void lataaNappi_Paint(Graphics &g);
  void kartta3x_nappi_Paint(Graphics &g);
  void quitNappi_Paint(Graphics &g);
  bool tallennaNappi_MouseDown(int x, int y);
  bool lataaNappi_MouseDown(int x, int y);
  bool kartta3x_nappi_MouseDown(int x, int y);
  bool quitNappi_MouseDown(int x, int y);
  // Paints the panels and the seven pictures again, so that a language chosen
  // in another window shows; done whenever the window becomes active.
  void RepaintPanels();

protected:
  void changeEvent(QEvent *event) override;

private:
  void WirePanelButtons();

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  friend GameWindow *Window1();
  GameWindow();
  void BuildControls();
  void StartNextTrack();
  void DrawViewMarker();
};

// The game window, built (with its controls, and its open event run) when
// none exists.
GameWindow *Window1();
// Whether a game window exists, without making one.
bool Window1Exists();
// Closes the game window when one exists; the next Window1() builds a new one.
void CloseWindow1();
