#pragma once
#include "simulation/GameScreen.h"
#include <QString>

// The rules of the city map. They read and write the shared CityProperties
// and GlobalValues and reach the game window only through GameScreen, so every
// rule runs headless. The game window owns one CityRules.
//
// Where each group lives:
//   RoadsAndShore.cpp  UpdateRoads, CheckLandfall
//   Placement.cpp      MakeObject, MakeRoad, MakeTree, PlantTree, MakeBridge,
//                      FillArea
//   Demolition.cpp     DeleteZone, DestroyZone, DZone2, DZone3, Blast
//   Growth.cpp         CheckRoadConnection, CheckFreeZones, CheckFreeZones2,
//                      CheckFreeZones3, Abandon
//   PhaseMachine.cpp   UpdateObjects, MakeRandomObject
//   Disasters.cpp      AddDisaster, MakeFlood, UpdateFire, FloodClockFromMap
//   Census.cpp         CountAll
//   Advice.cpp         NewSpecials, SendAdvice
//   SavedCity.cpp      SaveCity, ReadSavedCity, LoadCity
//   NewGame.cpp        NewGame
class CityRules {
public:
  explicit CityRules(GameScreen &screen) : screen_(screen) {}
  CityRules(const CityRules &) = delete;
  CityRules &operator=(const CityRules &) = delete;

  // Censuses since the last successful MakeObject; the census counts it up
  // and takes the idle penalty at 20.
  int doneThings = 0;

  // --- Road and shore shaping ---
  // Gives every road tile of the visible view the piece of its road neighbours.
  void UpdateRoads();
  // Gives every water tile of the map the shore piece of its land neighbours.
  void CheckLandfall();

  // --- Placement ---
  // Places makeID on the tile under the pointer, or refuses with a message.
  void MakeObject();
  // A road piece on tile t, then the visible roads are re-shaped.
  void MakeRoad(int t);
  // Young forest on tile t with a random phase 1..10; contentment modifier + 1.
  void MakeTree(int t);
  // A tree planted by the player on open land t, paid with price; false
  // (nothing planted) when t is not open land or the cash falls short.
  bool PlantTree(int t, int price);
  // A road over a channel tile: the bridge that crosses it, paid with price;
  // false (nothing built) when t is no channel tile or the cash falls short.
  bool MakeBridge(int t, int price);
  // Lays kind on every open-land tile of the rectangle whose opposite corners
  // are tiles from and to, row by row while the cash lasts, each at the kind's
  // price. Roads go along a straight line only and are shaped afterwards.
  // Returns the rectangle's top-left tile.
  int FillArea(int from, int to, int kind);

  // --- Demolition ---
  void DeleteZone(int t);  // the Empty tool: paid, with sound and redraw
  void DestroyZone(int t); // an explosion
  void DZone2(int t);      // a spreading fire
  void DZone3(int t);      // a flood
  // The player's explosion at t: t and, away from the first and last rows,
  // its four neighbours (a west or east neighbour in another row is none).
  void Blast(int t);

  // --- Growth and abandonment ---
  void CheckRoadConnection(int t);
  void CheckFreeZones(int t);
  void CheckFreeZones2(int t);
  void CheckFreeZones3(int t);
  void Abandon(int t);

  // --- Phase machine ---
  void UpdateObjects(int t);
  void MakeRandomObject(int t);

  // --- Disasters and fire ---
  void AddDisaster(int kind);
  void MakeFlood();
  void UpdateFire();
  // The flood clock of a city just read in: a flood is under way (clock 1, so
  // it recedes after the usual time) when the recede area holds water, else
  // none. The clock is not in the saved file.
  static void FloodClockFromMap();

  // --- Census, unlocks and advice ---
  void CountAll();
  void NewSpecials(int n);
  void SendAdvice();

  // --- Saved city and new game ---
  void SaveCity();
  // Reads a saved city into the shared state; false (after the message box)
  // when the file is not a saved city. Also used by the start window and the
  // document-open event, so it needs no game window.
  static bool ReadSavedCity(const QString &file);
  void LoadCity();
  void NewGame();
  // After a city was read in: the flood clock from its map, the landmark list
  // from its specialsAvailable (no news), the population and landmark flags
  // counted, the three read-outs shown and the view redrawn. Every way of
  // loading a city ends with it.
  void ShowLoadedCity();

private:
  GameScreen &screen_;

  // The neighbour of t that a spreading fire or forest picks by its draw d:
  // 1 north, 2 west, 3 south, 4 east.
  static int SpreadTarget(int t, int d);

  // Demolition: the four members share one run of steps.
  enum class Demolisher { Delete, Destroy, Fire, Flood };
  void Demolish(Demolisher who, int t);

  // The landmark list: the first n rows, row 0 selected.
  void FillLandmarkList(int n);
  // The read-outs of the census: population and cash, then contentment.
  void ShowPopulationAndCash();
  void ShowContentment();
};
