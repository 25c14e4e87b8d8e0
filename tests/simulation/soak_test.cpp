// Long random games against the rules: a seeded random player uses every tool
// of the palette, as the map's press, drag and release use the rules, on
// random tiles (the map's edges and corners among them), types the codes,
// saves and loads, while the game clock ticks with disasters on. After every
// step the whole city must still be a city.
//
// Short in CI. A long run needs no rebuild:
//   JOKVA_SOAK_SEED=7 JOKVA_SOAK_TICKS=10000 test_simulation --gtest_filter='RulesSoak*'
#include "assets/Assets.h"
#include "simulation/SavedCity.h"
#include "state/Messages.h"
#include "state/TileMask.h"
#include "support/CityFixture.h"
#include "support/CityInvariants.h"
#include "support/FakeDialogs.h"
#include "support/SoakSettings.h"
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

namespace {

// Seeds that the short run plays; a seed that once found a fault stays here.
const std::vector<std::uint32_t> kSeeds = {1, 2, 3};
constexpr long long kDefaultTicks = 100;

// The kind each palette tool places (the landmark and port tools: their first row).
constexpr int kToolKinds[23] = {190, 191, 150, 0,  0,  20, 0,  40,  43,  42,  48, 35,
                                8,   44,  41,  47, 46, 38, 39, 165, 181, 185, 49};
constexpr int kHouseTool = 0, kApartmentTool = 1, kRoadTool = 2, kEmptyTool = 3, kExplodeTool = 4,
              kLandmarkTool = 5, kInfoTool = 6, kPortTool = 11, kForestTool = 12, kOldTownTool = 19;

class RulesSoak {
public:
  RulesSoak(std::uint32_t seed, RecordingScreen &screen, CityRules &rules, const QString &folder)
      : player_(seed), screen_(screen), rules_(rules), folder_(folder) {}

  // Plays `ticks` clock ticks with the player's steps between them; the first
  // property the city breaks, with what led to it, or empty.
  std::string Play(long long ticks) {
    NewMap();
    if (std::string found = Check("new game", true); !found.empty()) return found;
    for (tick_ = 1; tick_ <= ticks; ++tick_) {
      screen_.Clear(); // the record of a long game would fill the memory
      const int steps = Draw(0, 6);
      for (int s = 0; s < steps; ++s)
        if (std::string found = PlayerStep(); !found.empty()) return found;
      Tick();
      // The saved-city round trip is the slow check: every tenth tick.
      if (std::string found = Check("clock tick", tick_ % 10 == 0); !found.empty()) return found;
      for (int f = Draw(0, 3); f > 0; --f) {
        rules_.UpdateFire();
        if (std::string found = Check("fire frames"); !found.empty()) return found;
      }
    }
    return {};
  }

  // What the game came to: for the log of a long run.
  std::string Summary() const {
    int buildings = 0, fires = 0;
    for (int t = 1; t <= kTileCount; ++t) {
      const int k = CityProperties.id[t];
      if (k != kindBuildingPart && GlobalValues.landAreaX[k] + GlobalValues.landAreaY[k] > 0)
        ++buildings;
      if (k == kindFire) ++fires;
    }
    return std::to_string(tick_ - 1) + " ticks, " + std::to_string(steps_) +
           " checked steps; population " + std::to_string(CityProperties.population) + ", cash " +
           std::to_string(CityProperties.cash) + ", " + std::to_string(buildings) +
           " buildings of several tiles, " + std::to_string(fires) + " fires";
  }

private:
  int Draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(player_); }
  bool Chance(int percent) { return Draw(1, 100) <= percent; }

  // The city after `what`: the tile properties after every step, the
  // saved-city round trip too when `full`.
  std::string Check(const std::string &what, bool full = false) {
    ++steps_;
    return trail_.Check(what, full,
                        "at tick " + std::to_string(tick_) + ", step " + std::to_string(steps_));
  }

  // A new game on the town's own map: water and forest from the masks, open
  // land elsewhere, the flood areas from theirs, the shores shaped.
  void NewMap() {
    const TileMask water(Jokv250water()), forest(Jokv250forest2());
    const TileMask flood(Jokv250flood()), flood2(Jokv250flood2());
    Random &arpa = *GlobalValues.arpa;
    for (int t = 1; t <= kTileCount; ++t) {
      CityProperties.id[t] = forest.IsBlack(t)  ? arpa.InRange(kindForest1, kindForest3)
                             : water.IsBlack(t) ? kindWater
                                                : arpa.InRange(kindLand1, kindLand4);
      GlobalValues.floodArea[t] = flood.IsBlack(t);
      GlobalValues.floodArea2[t] = flood2.IsBlack(t);
    }
    GlobalValues.gameDisasters = true;
    rules_.NewGame();
    rules_.CheckLandfall();
    CityProperties.id[30005] = kindTwinTownLink;
    CityProperties.specialsAvailable = 1;
    rules_.ShowLoadedCity();
  }

  // The game clock's tick: the census, then every second tick the advice, the
  // birds' draw and the disasters; a city left alone grows discontent.
  void Tick() {
    rules_.CountAll();
    Random &arpa = *GlobalValues.arpa;
    if (pTime_ == 1) {
      rules_.SendAdvice();
      arpa.InRange(1, 20);
      if (GlobalValues.gameDisasters) {
        if (arpa.InRange(1, 50) == 20)
          rules_.AddDisaster(1);
        else if (arpa.InRange(1, 200) == 100)
          rules_.MakeFlood();
      }
      pTime_ = 0;
    }
    pTime_ += 1;
    if (++GlobalValues.doneNothing == 15) {
      CityProperties.tyytyvaisyysExtra -= 5;
      GlobalValues.doneNothing = 0;
    }
  }

  std::string PlayerStep() {
    const int r = Draw(1, 100);
    if (r <= 15) return Neighbourhood();
    if (r <= 70) return Gesture();
    if (r <= 78) return TypedCode();
    if (r <= 81) return SaveAndLoad();
    if (r <= 84) return DamagedLoad();
    if (r <= 90) {
      GlobalValues.disastermove = Chance(50);
      screen_.SetViewOrigin(Draw(-50, 250), Draw(-50, 250));
      rules_.UpdateRoads();
      return Check("view moved to " + Origin() + ", roads shaped");
    }
    if (r <= 95) {
      rules_.AddDisaster(1);
      return Check("explosion at " + std::to_string(GlobalValues.groundz));
    }
    rules_.MakeFlood();
    return Check(GlobalValues.floodtime ? "flood" : "flood recedes");
  }

  std::string Origin() const {
    return "(" + std::to_string(screen_.xposition) + "," + std::to_string(screen_.yposition) + ")";
  }
  std::string Pointer() const {
    return "cell (" + std::to_string(screen_.ruutusx) + "," + std::to_string(screen_.ruutusy) +
           ") tile " + std::to_string(screen_.ruutuSelected) + " origin " + Origin();
  }

  // A column or row, with the map's ends and the cells just beyond them often.
  int EdgeBiased() {
    switch (Draw(0, 7)) {
    case 0:
      return 0;
    case 1:
      return 1;
    case 2:
      return kMapSize - 2;
    case 3:
      return kMapSize - 1;
    default:
      return Draw(0, kMapSize - 1);
    }
  }

  // The pointer over the map: a tile (often at an edge or corner) under a view
  // cell, or any cell of a view that may look beyond the map.
  void Aim() {
    const int c = Draw(1, 32), r = Draw(0, 31);
    if (Chance(80)) {
      screen_.SetViewOrigin(EdgeBiased() + 1 - c, EdgeBiased() - r);
    } else if (Chance(50)) {
      screen_.SetViewOrigin(Draw(-50, 250), Draw(-50, 250));
    }
    screen_.PointAtCell(c, r);
  }

  // The pointer moves to another cell of the same view (the drag may leave the
  // view's cells by one each way, as the pointer conversion gives).
  void MoveBy(int dc, int dr) {
    screen_.PointAtCell(std::clamp(screen_.ruutusx + dc, 0, 33),
                        std::clamp(screen_.ruutusy + dr, -1, 32));
  }

  void PickTool() {
    const int tool = Draw(0, 22);
    screen_.selectedTool = tool;
    screen_.makeID = kToolKinds[tool];
    if (tool == kLandmarkTool)
      screen_.makeID = kindTownHall + Draw(0, CityProperties.specialsAvailable - 1);
    if (tool == kPortTool) screen_.makeID = kindContainerTerminal + Draw(0, 2);
  }

  // A press, drags over a few cells (the clock may tick meanwhile) and a
  // release, each doing what the map's handlers do with the rules.
  std::string Gesture() {
    PickTool();
    Aim();
    const int tool = screen_.selectedTool;
    const int cancels = screen_.dragCancels;
    const int startZone = screen_.ruutuSelected;
    Press();
    if (std::string found = Check("press, tool " + std::to_string(tool) + " kind " +
                                  std::to_string(screen_.makeID) + " at " + Pointer());
        !found.empty())
      return found;

    const bool line = Chance(50);
    for (int moves = Draw(0, 8); moves > 0; --moves) {
      const int d = Draw(-3, 3);
      if (line && Chance(50))
        MoveBy(d, 0);
      else if (line)
        MoveBy(0, d);
      else
        MoveBy(Draw(-3, 3), Draw(-3, 3));
      DragInto();
      if (std::string found = Check("drag to " + Pointer()); !found.empty()) return found;
      if (Chance(5)) {
        Tick();
        if (std::string found = Check("clock tick during a drag"); !found.empty()) return found;
      }
    }

    const bool inside = Chance(90);
    const bool held = screen_.dragCancels == cancels; // a blast ends the gesture
    if (held && inside) Release(startZone);
    return Check(std::string("release at ") + Pointer() + (held ? "" : " (gesture cancelled)") +
                 (inside ? "" : " (outside the map)"));
  }

  // A road along a view row and a block of plots beside it, as a player lays
  // out a neighbourhood: two straight gestures, cell by cell.
  std::string Neighbourhood() {
    const int length = Draw(2, 12), depth = Draw(1, 4);
    const int c = Draw(1, 32 - length), r = Draw(0, 31 - depth - 1);
    screen_.SetViewOrigin(EdgeBiased() + 1 - c, EdgeBiased() - r);
    const int zoning[] = {kHouseTool, kApartmentTool, kOldTownTool};
    const int tool = zoning[Draw(0, 2)];
    if (std::string found = Stroke(kRoadTool, c, r, c + length, r); !found.empty()) return found;
    return Stroke(tool, c, r + 1, c + length, r + 1 + depth);
  }

  // A press on view cell (c0, r0), drags one cell at a time to (c1, r1) and
  // the release there.
  std::string Stroke(int tool, int c0, int r0, int c1, int r1) {
    screen_.selectedTool = tool;
    screen_.makeID = kToolKinds[tool];
    screen_.PointAtCell(c0, r0);
    const int startZone = screen_.ruutuSelected;
    Press();
    if (std::string found =
            Check("stroke press, tool " + std::to_string(tool) + " at " + Pointer());
        !found.empty())
      return found;
    while (screen_.ruutusx != c1 || screen_.ruutusy != r1) {
      MoveBy((c1 > screen_.ruutusx) - (c1 < screen_.ruutusx),
             (r1 > screen_.ruutusy) - (r1 < screen_.ruutusy));
      DragInto();
      if (std::string found = Check("stroke drag to " + Pointer()); !found.empty()) return found;
    }
    Release(startZone);
    return Check("stroke release at " + Pointer());
  }

  void Press() {
    auto &city = CityProperties;
    const int sel = screen_.ruutuSelected;
    if (!IsTile(sel)) return;
    switch (screen_.selectedTool) {
    case kEmptyTool:
      rules_.DeleteZone(sel);
      return;
    case kLandmarkTool:
      if (city.specialsMade[screen_.makeID - kindTownHall])
        screen_.SendMessage(msgAlreadyBuilt);
      else
        rules_.MakeObject();
      return;
    case kInfoTool:
      return;
    case kExplodeTool:
      rules_.Blast(sel);
      return;
    default:
      break;
    }
    if (screen_.selectedTool == kRoadTool && rules_.MakeBridge(sel, 30)) {
      rules_.UpdateRoads();
      return;
    }
    rules_.MakeObject();
  }

  void DragInto() {
    const int t = screen_.ruutuSelected;
    if (!IsTile(t)) return;
    const int tool = screen_.selectedTool;
    if (tool == kForestTool) rules_.PlantTree(t, GlobalValues.cost[screen_.makeID]);
    if (tool == kRoadTool) rules_.MakeBridge(t, 25);
    if (tool == kEmptyTool) rules_.DeleteZone(t);
  }

  // The release of a zoning or road drag: the rectangle (or straight line)
  // between the press and the release, tile by tile while the money lasts.
  void Release(int startZone) {
    const int tool = screen_.selectedTool;
    const int sel = screen_.ruutuSelected;
    const bool zoning =
        tool == kHouseTool || tool == kApartmentTool || tool == kRoadTool || tool == kOldTownTool;
    if (zoning && startZone != sel) rules_.FillArea(startZone, sel, screen_.makeID);
  }

  // One of the typed codes, as the window's key event sets it off.
  std::string TypedCode() {
    auto &city = CityProperties;
    switch (Draw(0, 4)) {
    case 0:
      city.tyytyvaisyysExtra += 500;
      city.cash = 10000;
      rules_.NewSpecials(9);
      return Check("typed zorbu");
    case 1:
      city.cash += 1000;
      return Check("typed pikkuvarpuse");
    case 2:
      rules_.MakeFlood();
      return Check("typed vimpu");
    case 3:
      rules_.AddDisaster(1);
      return Check("typed hoku, explosion at " + std::to_string(GlobalValues.groundz));
    default: {
      const int t = GlobalValues.arpa->InRange(251, 62249);
      city.residents[t] = 1001;
      return Check("typed sipulinen on tile " + std::to_string(t));
    }
    }
  }

  // Saves the city and loads it back: the same city, the same counters.
  std::string SaveAndLoad() {
    const QString path = folder_ + QStringLiteral("/soak.jvs");
    dialogs_.saveAnswers.push_back(path);
    rules_.SaveCity();
    auto before = std::make_unique<CityPropertiesData>(CityProperties);
    dialogs_.openAnswers.push_back(path);
    rules_.LoadCity();
    const auto &city = CityProperties;
    for (int t = 1; t <= kTileCount; ++t)
      if (city.id[t] != before->id[t] || city.linkedTo[t] != before->linkedTo[t] ||
          city.phase[t] != before->phase[t] || city.residents[t] != before->residents[t])
        return Check("save and load") + "\n  and tile " + std::to_string(t) +
               " came back changed from the saved file";
    return Check("save and load", true);
  }

  // A damaged saved city costs nothing: the reader refuses it, the city stays.
  std::string DamagedLoad() {
    const QString path = folder_ + QStringLiteral("/damaged.jvs");
    QByteArray text = SavedCity::Encode(CityProperties);
    text.truncate(Draw(0, static_cast<int>(text.size()) - 1));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return {};
    file.close();
    auto before = std::make_unique<CityPropertiesData>(CityProperties);
    dialogs_.openAnswers.push_back(path);
    rules_.LoadCity();
    const auto &city = CityProperties;
    if (city.id != before->id || city.linkedTo != before->linkedTo || city.phase != before->phase ||
        city.residents != before->residents || city.cash != before->cash)
      return Check("load of a damaged file") + "\n  and the damaged file changed the city";
    return Check("load of a damaged file");
  }

  std::mt19937 player_;
  RecordingScreen &screen_;
  CityRules &rules_;
  QString folder_;
  FakeDialogs dialogs_;
  int pTime_ = 0;
  long long tick_ = 0;
  long long steps_ = 0;
  SoakTrail trail_;
};

class RulesSoakTest : public CityTest {};

} // namespace

TEST_F(RulesSoakTest, RandomGamesKeepTheCityWhole) {
  const long long ticks = SoakSettings::Number("JOKVA_SOAK_TICKS", kDefaultTicks);
  for (std::uint32_t seed : SoakSettings::Seeds(kSeeds)) {
    SCOPED_TRACE("JOKVA_SOAK_SEED=" + std::to_string(seed));
    ResetCity(seed);
    screen.Clear();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    RulesSoak soak(seed, screen, rules, folder.path());
    const std::string found = soak.Play(ticks);
    EXPECT_EQ(found, "") << "seed " << seed;
    std::cout << "[ soak     ] seed " << seed << ": " << soak.Summary() << std::endl;
  }
}
