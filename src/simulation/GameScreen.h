#pragma once
#include "platform/Picture.h"
#include <QColor>
#include <QString>

// What the city rules need of the game window, and nothing more. The game
// window implements it; the rules' tests use a recording fake. The rules play
// their sounds themselves through the asset accessors, and reach the file
// dialogs and message boxes through the platform's Dialogs.
class GameScreen {
public:
  virtual ~GameScreen() = default;

  // --- Reading the window's tool and view state ---

  // Index of the selected tool button (the one true element of `valinta`,
  // 0..22): 0 house plots, 1 apartment plots, 2 roads, 3 Empty, 4 Explode,
  // 5 landmarks, 6 Info, 12 forest, 19 old town.
  virtual int SelectedTool() const = 0;
  // `makeID`: the kind the selected tool places (0 for Empty, Explode, Info).
  virtual int MakeID() const = 0;
  // `ruutuSelected`: the tile index under the pointer,
  // (xposition + ruutusx) + 250 * (yposition + ruutusy).
  virtual int RuutuSelected() const = 0;
  // `ruutusx`, `ruutusy`: view column (1..32) and view row (0..31) under the pointer.
  virtual int RuutuSX() const = 0;
  virtual int RuutuSY() const = 0;
  // `xposition`, `yposition`: the view origin; view cell c + 32 * r shows map
  // column c + xposition - 1, map row r + yposition (each held in -50..250).
  virtual int XPosition() const = 0;
  virtual int YPosition() const = 0;

  // --- Drawing ---

  // Shows message n (MessageId) in the advisor's bubble (ignored while the
  // explosion message is shown).
  virtual void SendMessage(int n) = 0;
  // Redraws every view cell from the map (may switch the fire timer on).
  virtual void UpdateSprites() = 0;
  // Sets the picture of view cell `cell` (1..1024) without a redraw of the map.
  virtual void SetCellPicture(int cell, const Picture &picture) = 0;
  // Draws one frame of the map surface `ss1` with the sprites as they are.
  virtual void UpdateSurface() = 0;

  // --- Read-outs ---

  // `popText`: the population, exactly as given (decimal text).
  virtual void SetPopulationText(const QString &text) = 0;
  // `cashText`: the cash, exactly as given (decimal text).
  virtual void SetCashText(const QString &text) = 0;
  // `tyytText`: the contentment text (number and "%") and its text colour.
  virtual void SetContentmentText(const QString &text, const QColor &colour) = 0;

  // --- Effects ---

  // An explosion effect at screen position (x, y) of the map surface
  // (`Tehoste.Add(x, y, 1)`; the effect plays `puf` itself).
  virtual void ExplosionAt(int x, int y) = 0;
  // An explosion effect where the cursor sprite `valintasprite` stands.
  virtual void ExplosionAtPointer() = 0;
  // An explosion effect on the view cell that shows tile t; nothing when t is
  // not in the visible view.
  virtual void ExplosionAtTile(int t) = 0;

  // --- View ---

  // Sets the view origin to (xposition, yposition); the scroll bars follow,
  // and the pointer's cell stays, now naming the tile it shows.
  virtual void SetViewOrigin(int xposition, int yposition) = 0;
  // Moves the view so that tile t shows in view column 16, view row 16
  // (origin = its column + 1 - 16 and row - 16), as SetViewOrigin; before the
  // pointer has been over the map, the pointer cell `ruutusx`, `ruutusy`
  // becomes (16, 16).
  virtual void CentreViewOn(int t) = 0;

  // --- Landmark list `objekti` ---

  // Removes every row.
  virtual void ClearLandmarkList() = 0;
  // Adds one row at the end.
  virtual void AddLandmarkRow(const QString &name) = 0;
  // Selects row `row` (0 = the first).
  virtual void SelectLandmarkRow(int row) = 0;
  // Enables (true) or disables (false) the list.
  virtual void EnableLandmarkList(bool enabled) = 0;

  // --- Other windows, timers and tools ---

  // Opens the news window (creating it when needed) for GlobalValues.newsPic.
  virtual void ShowNews() = 0;
  // Switches the game clock `theTimer` off (mode 0) and on again (mode 2).
  virtual void RestartGameClock() = 0;
  // Switches the fire animation timer `Timer2` off (mode 0).
  virtual void StopFireTimer() = 0;
  // Ends a drag under way: `clickOn` = false, and its area preview goes.
  virtual void CancelDrag() = 0;
  // The tools of a new game: the landmark tool selected (`valinta`(5)),
  // `modeChanged` = true, `makeID` = 20 (the town hall).
  virtual void ResetTool() = 0;
};
