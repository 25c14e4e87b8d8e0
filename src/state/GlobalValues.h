#pragma once
#include "platform/Picture.h"
#include "platform/Random.h"
#include "state/CityProperties.h"
#include <QString>
#include <array>

constexpr int kKindBound = 300;   // TileKind 0..300
constexpr int kMessageBound = 50; // MessageId 0..50
constexpr int kViewCells = 1024;  // view cells 1..1024

// Everything program-wide that is not the city: settings, the kind catalogue,
// the message table, the view geometry, the census counters, the flood masks,
// the random generator and a few values passed between windows.
struct GlobalValuesData {
  // Settings (mirror the preferences file).
  QString gameLanguage;
  bool gameSounds = false;
  bool gameMusic = false;
  bool shufflemusic = false;
  bool gameDisasters = false;
  bool gridOption = false;
  bool disastermove = false;
  int thespeed = 0;
  std::array<Picture, 6> gridp{};

  // Kind catalogue, indexed by TileKind.
  std::array<Picture, kKindBound + 1> kuva{};
  std::array<QString, kKindBound + 1> description{};
  std::array<QString, kKindBound + 1> descriptionFI{};
  std::array<QString, kKindBound + 1> longInfo{};
  std::array<QString, kKindBound + 1> longInfoFI{};
  std::array<QString, kKindBound + 1> wwwlinkki{};
  std::array<int, kKindBound + 1> landAreaX{};
  std::array<int, kKindBound + 1> landAreaY{};
  std::array<int, kKindBound + 1> cost{};
  std::array<int, kKindBound + 1> xmove{};
  std::array<int, kKindBound + 1> ymove{};
  std::array<Picture, 6> xpics{};

  // Message table, indexed by MessageId.
  std::array<QString, kMessageBound + 1> messages{};
  std::array<QString, kMessageBound + 1> messagesFI{};

  // View geometry, indexed by view cell.
  std::array<int, kViewCells + 1> basicx{};
  std::array<int, kViewCells + 1> basicy{};
  std::array<int, kViewCells + 1> theprior{};
  std::array<int, kViewCells + 1> phasex{};

  // Census counters.
  int ezones = 0;
  int firestations = 0;
  int hospitals = 0;
  int policestations = 0;
  int fires = 0;
  double lisavero = 0.0;
  bool papermill = false;
  int prevTyytyvaisyys = 0;
  int prevH = 0;
  int prevP = 0;
  int prevFrst = 0;

  // Disasters, randomness and values passed between windows.
  RandomRef arpa;
  std::array<bool, kTileCount + 1> floodArea{};
  std::array<bool, kTileCount + 1> floodArea2{};
  int floodtime = 0;
  int groundz = 0;
  int newsPic = 0;
  QString defaultName;
  int doneNothing = 0;
  QString cheatcode;
  bool musicplaying = false;
  bool simpleView = false;
  int px = 0;
  int py = 0;
};

extern GlobalValuesData GlobalValues;
