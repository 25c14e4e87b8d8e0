#pragma once
#include "simulation/GameScreen.h"
#include "state/CityProperties.h"
#include <QColor>
#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A game window for the rules' tests: records every call, in order, as text in
// `calls` and in typed fields, and answers the readers from fields the test sets.
class RecordingScreen : public GameScreen {
public:
  // Scripted readers.
  int selectedTool = 5;
  int makeID = 20;
  int ruutuSelected = 0;
  int ruutusx = 1;
  int ruutusy = 0;
  int xposition = 142;
  int yposition = 83;

  // Points at tile t under the current view origin, as the pointer handlers
  // keep it (the view cell may lie outside 1..32 x 0..31; the rules do not care).
  void PointAt(int t) {
    ruutusx = TileColumn(t) + 1 - xposition;
    ruutusy = TileRow(t) - yposition;
    ruutuSelected = t;
  }
  // Points at view column c, view row r, as the pointer handlers do; the tile
  // may lie off the map or wrap into another row.
  void PointAtCell(int c, int r) {
    ruutusx = c;
    ruutusy = r;
    ruutuSelected = (xposition + c) + 250 * (yposition + r);
  }
  // The tile shown by view column c (1..32), view row r (0..31).
  int TileAtCell(int c, int r) const { return c + xposition + 250 * (r + yposition); }

  // Everything called, in order, e.g. "SendMessage(1)", "UpdateSprites".
  std::vector<std::string> calls;
  std::vector<int> messages;
  int updateSprites = 0;
  std::map<int, Picture> cellPictures;
  int surfaceUpdates = 0;
  QString populationText, cashText, contentmentText;
  QColor contentmentColour;
  std::vector<std::pair<int, int>> explosionsAt;
  int pointerExplosions = 0;
  std::vector<int> tileExplosions;
  QStringList landmarkRows;
  int landmarkRow = -1;
  bool landmarkListEnabled = true;
  int newsShown = 0;
  int clockRestarts = 0;
  int fireTimerStops = 0;
  int dragCancels = 0;
  int toolResets = 0;

  // Forgets what was recorded (the readers and the landmark list stay).
  void Clear() {
    calls.clear();
    messages.clear();
    updateSprites = surfaceUpdates = pointerExplosions = newsShown = 0;
    clockRestarts = fireTimerStops = dragCancels = toolResets = 0;
    cellPictures.clear();
    explosionsAt.clear();
    tileExplosions.clear();
    populationText.clear();
    cashText.clear();
    contentmentText.clear();
  }
  // How many times a call of this text was recorded.
  int Count(const std::string &call) const {
    int n = 0;
    for (const auto &c : calls)
      n += c == call ? 1 : 0;
    return n;
  }

  int SelectedTool() const override { return selectedTool; }
  int MakeID() const override { return makeID; }
  int RuutuSelected() const override { return ruutuSelected; }
  int RuutuSX() const override { return ruutusx; }
  int RuutuSY() const override { return ruutusy; }
  int XPosition() const override { return xposition; }
  int YPosition() const override { return yposition; }

  void SendMessage(int n) override {
    messages.push_back(n);
    Record("SendMessage(" + std::to_string(n) + ")");
  }
  void UpdateSprites() override {
    ++updateSprites;
    Record("UpdateSprites");
  }
  void SetCellPicture(int cell, const Picture &picture) override {
    cellPictures[cell] = picture;
    Record("SetCellPicture(" + std::to_string(cell) + ")");
  }
  void UpdateSurface() override {
    ++surfaceUpdates;
    Record("UpdateSurface");
  }
  void SetPopulationText(const QString &text) override {
    populationText = text;
    Record("SetPopulationText(" + text.toStdString() + ")");
  }
  void SetCashText(const QString &text) override {
    cashText = text;
    Record("SetCashText(" + text.toStdString() + ")");
  }
  void SetContentmentText(const QString &text, const QColor &colour) override {
    contentmentText = text;
    contentmentColour = colour;
    Record("SetContentmentText(" + text.toStdString() + "," + colour.name().toStdString() + ")");
  }
  void ExplosionAt(int x, int y) override {
    explosionsAt.emplace_back(x, y);
    Record("ExplosionAt(" + std::to_string(x) + "," + std::to_string(y) + ")");
  }
  void ExplosionAtPointer() override {
    ++pointerExplosions;
    Record("ExplosionAtPointer");
  }
  void ExplosionAtTile(int t) override {
    tileExplosions.push_back(t);
    Record("ExplosionAtTile(" + std::to_string(t) + ")");
  }
  void SetViewOrigin(int x, int y) override {
    xposition = x;
    yposition = y;
    Record("SetViewOrigin(" + std::to_string(x) + "," + std::to_string(y) + ")");
  }
  void CentreViewOn(int t) override {
    xposition = TileColumn(t) + 1 - 16;
    yposition = TileRow(t) - 16;
    ruutusx = ruutusy = 16;
    Record("CentreViewOn(" + std::to_string(t) + ")");
  }
  void ClearLandmarkList() override {
    landmarkRows.clear();
    landmarkRow = -1;
    Record("ClearLandmarkList");
  }
  void AddLandmarkRow(const QString &name) override {
    landmarkRows << name;
    Record("AddLandmarkRow(" + name.toStdString() + ")");
  }
  void SelectLandmarkRow(int row) override {
    landmarkRow = row;
    Record("SelectLandmarkRow(" + std::to_string(row) + ")");
  }
  void EnableLandmarkList(bool enabled) override {
    landmarkListEnabled = enabled;
    Record(std::string("EnableLandmarkList(") + (enabled ? "true" : "false") + ")");
  }
  void ShowNews() override {
    ++newsShown;
    Record("ShowNews");
  }
  void RestartGameClock() override {
    ++clockRestarts;
    Record("RestartGameClock");
  }
  void StopFireTimer() override {
    ++fireTimerStops;
    Record("StopFireTimer");
  }
  void CancelDrag() override {
    ++dragCancels;
    Record("CancelDrag");
  }
  void ResetTool() override {
    ++toolResets;
    selectedTool = 5;
    makeID = 20;
    Record("ResetTool");
  }

private:
  void Record(std::string call) { calls.push_back(std::move(call)); }
};
