#pragma once
#include "platform/Picture.h"
#include "platform/SpriteSurface.h"
#include "screen/FXClass.h"
#include "simulation/CityRules.h"
#include "simulation/GameScreen.h"
#include <QMainWindow>
#include <QPoint>
#include <array>
#include <functional>
#include <memory>
#include <optional>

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

  // Where the map surface stands in the window.
  static constexpr int kMapLeft = 326;
  static constexpr int kMapTop = 14;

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

  // --- Tool palette, selectors and price line (ToolPalette.cpp) ---
  // A press on tool button k selects its tool; never starts a drag.
  bool napit_MouseDown(int k);
  // Redraws every palette button: pressed icon for the selected tool.
  void napit_Paint(int k, Graphics &g);
  void objekti_Open();
  void objekti_Change();
  void objekti2_Open();
  void objekti2_Change();
  void hintaTxt_Open();
  // The price line: "Price: " or "Hinta: " and the price of makeID.
  void ShowPrice();
  // The catalogue's price of makeID (0 for a kind outside the catalogue).
  int Price() const;

  // --- Pointer tracking over the map (MapPointer.cpp) ---
  // ruutuSelected names a tile the view shows (false for a cell beyond the
  // map's edges or the hidden view column 0). Set with ruutuSelected.
  bool ruutuOnMap = true;
  void ss1_MouseMove(int x, int y);
  bool ss1_MouseWheel(int x, int y, int dx, int dy);
  // The area preview: a frame on every cell between the press cell and the pointer's.
  void MakeSelection();
  // Points the pointer fields at view column c, row r: ruutusx, ruutusy,
  // ruutuSelected and ruutuOnMap; moves the cursor there.
  void PointAtCell(int c, int r);
  // PointAtCell for the cell under surface pixel (x, y), kept as the
  // pointer's last place; gives the cell's number.
  int PointAtPixel(int x, int y);
  // The pointer's last place over the surface (surface pixels); none before
  // the pointer has been over the map.
  std::optional<QPoint> lastPointer;
  // After the view origin moved: points again at the pointer's last place, so
  // the cursor keeps its cell and the pointer fields name the tile the cell
  // now shows; a gesture's press cell and preview follow the view too.
  void PointAgain();
  // The cursor frame at cell n, shifted left by its footprint frame.
  void PlaceCursor(int n);

  // --- Map clicks, drags and release (MapGestures.cpp) ---
  // Window content coordinates; the map area is 326..966 x 14..494.
  bool startOnMap = false;  // the press of this gesture was on a map tile
  bool dragOutside = false; // the gesture's pointer has left the map area
  bool Event_MouseDown(int x, int y);
  void Event_MouseDrag(int x, int y);
  void Event_MouseUp(int x, int y);
  // The view cells between which a release now fills: the press cell and
  // the pointer's cell, or the nearest cell to it that shows a tile of the
  // map. Both 0 when a release would fill nothing.
  struct AreaCells {
    int from = 0, to = 0;
  };
  AreaCells GestureArea() const;
  // The end of the gesture's area: the pointer's cell held to the tiles of
  // the map in view (0 when the view shows none).
  int AreaEnd() const;
  // The area preview of a zoning or road gesture: exactly what a release now
  // would fill, or nothing. Other tools leave it alone.
  void ShowPreview();
  // After the view origin moved during a gesture: the press cell becomes the
  // press tile's new place in the view (held to the view), and the preview
  // follows.
  void FollowPressTile();
  // Sends presses on the window's backdrop, and on the scroll bars' pixels
  // that still belong to the map area, to the window's own mouse events.
  void RouteWindowPresses(QWidget *board);

  // The window's own paint, over the backdrop and under the controls.
  void Event_Paint(QPainter &g);
  // The mini-map's paint: the view marker over the map picture.
  void karttakuva_Paint(Graphics &g);

  // --- Scrolling and the mini-map (Scrolling.cpp) ---
  // The bars' values mirror the origin: ScrollBar1 is xposition, ScrollBar2
  // yposition. A horizontal step moves the row the other way, a vertical one
  // moves the column with it.
  void ScrollBar1_ValueChanged();
  void ScrollBar2_ValueChanged();
  // A click on the mini-map puts the origin 20 columns and rows before the
  // clicked map position. Returns false: no drag follows.
  bool karttakuva_MouseDown(int x, int y);
  // Brings tile t (1..62500) into view cell (16, 16) and redraws; the cursor
  // keeps its cell, which now shows another tile.
  void MoveTo(int t);
  // Moves the view origin to (x, y) and redraws the view once: through the
  // bars' handlers when a bar moved, else here.
  void ShowViewAt(int x, int y);
  // How many times the view has been refreshed (UpdateSprites) in this window.
  int viewRefreshes = 0;

  // --- Grid and simple-view buttons (ViewToggles.cpp) ---
  void gridNappi_Paint(Graphics &g);
  bool gridNappi_MouseDown(int x, int y);
  void viewNappi_Paint(Graphics &g);
  bool viewNappi_MouseDown(int x, int y);

  // --- Keyboard: arrow keys and typed codes (Keyboard.cpp) ---
  // Every key that reaches the window, with the text it types (arrows as the
  // control characters 28 to 31). Returns false: the key is never taken.
  bool Event_KeyDown(const QString &key);

  // --- The advisor's bubble (MessageBubble.cpp) ---
  void puhek_Paint(Graphics &g);
  void Canvas1_Paint(Graphics &g);
  // A click on the explosion message moves the view to the blast; every click
  // on the text restarts the portrait's count.
  bool messageText_MouseDown(int x, int y);
  // Clicks on the advisor's portrait, answered with jokes at some counts.
  bool Canvas1_MouseDown(int x, int y);
  // Shows `text` in the bubble and hides it after `milliseconds`.
  void ShowBubble(const QString &text, int milliseconds);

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
  // Paints the panels, the seven pictures and the grid and simple-view
  // buttons again from the settings of the moment, so that a language or grid
  // setting saved in another window shows; done whenever the window becomes
  // active.
  void RepaintPanels();

protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  friend GameWindow *Window1();
  GameWindow();
  void BuildControls();
  void WirePanelButtons();
  void StartNextTrack();
  void DrawViewMarker();
  // The one place where the view origin is written: every mover (the bars'
  // handlers, SetViewOrigin and through it the keys, the maps, MoveTo and the
  // move to an explosion) comes here, and a moved origin points again.
  void PlaceOrigin(int x, int y);
  // Runs a move of the view origin and redraws the view once: a bar that
  // moved has redrawn it through its handler, else it is redrawn here.
  void RedrawOnceAfter(const std::function<void()> &move);
  // UpdateSprites and a frame of the surface at once.
  void RedrawView();
};

// The game window, built (with its controls, and its open event run) when
// none exists.
GameWindow *Window1();
// Whether a game window exists, without making one.
bool Window1Exists();
// Closes the game window when one exists; the next Window1() builds a new one.
void CloseWindow1();
