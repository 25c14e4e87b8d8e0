// The tool palette, the landmark and terminal selectors and the price line.
#include "assets/Assets.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/PopupMenu.h"
#include "platform/StaticText.h"
#include "screen/GameWindow.h"
#include "state/GlobalValues.h"
#include "state/Language.h"
#include "state/Messages.h"
#include "state/TileKinds.h"
#include <algorithm>

namespace {

// The palette's background, filled over each button before its normal icon is drawn so that no
// pressed picture is left behind.
const QColor kPaletteFill(255, 205, 0);

// The tools whose kind comes from a selector.
constexpr int kToolSpecials = 5;
// Palette indices of the terminal tool and the empty tool; the landmark tool is index 5.
constexpr int kToolPort = 11;
constexpr int kToolEmpty = 3;

// One palette entry; hint is passed to SendMessage as a message number, and makeID becomes the
// kind the tool places.
struct Tool {
  Picture (*icon)();
  Picture (*pressed)();
  int makeID; // for the two selector tools, the kind of row 0
  int hint;   // MessageId
};

// Tool i of the palette: its icons, the kind it places and its hint.
const Tool kTools[23] = {
    {omakotitalo_kuvake, omakotitalo_kuvake2, kindHousePlot, msgHintZones},
    {kerrostalo_kuvake, kerrostalo_kuvake2, kindApartmentPlot, msgHintZones},
    {tie_kuvake, tie_kuvake2, kindRoadEW, msgHintRoads},
    {tyhjenna_kuvake, tyhjenna_kuvake2, kindNone, msgHintEmpty},
    {tnt_kuvake, tnt_kuvake2, kindNone, msgHintExplode},
    {erikois_kuvake, erikois_kuvake2, kindTownHall, msgHintSpecials},
    {info_kuvake, info_kuvake2, kindNone, msgHintInfo},
    {koulu_kuvake, koulu_kuvake2, kindSchool, msgHintPublicServices},
    {paloasema_kuvake, paloasema_kuvake2, kindFireStation, msgHintFireStations},
    {sairaala_kuvake, sairaala_kuvake2, kindHospital, msgHintPublicServices},
    {poliisiasema_kuvake, poliisiasema_kuvake2, kindPoliceStation, msgHintPublicServices},
    {satama_kuvake, satama_kuvake2, kindContainerTerminal, msgHintTerminals},
    {metsa_kuvake, metsa_kuvake2, kindForest1, msgHintTrees},
    {jalkapallo_kuvake, jalkapallo_kuvake2, kindSoccerField, msgHintRecreation},
    {jaahalli_kuvake, jaahalli_kuvake2, kindIceHockeyArena, msgHintRecreation},
    {uimahalli_kuvake, uimahalli_kuvake2, kindSwimmingHall, msgHintRecreation},
    {kirjasto_kuvake, kirjasto_kuvake2, kindLibrary, msgHintRecreation},
    {paperitehdas_kuvake, paperitehdas_kuvake2, kindPaperMill, msgHintIndustry},
    {ydinvoimala_kuvake, ydinvoimala_kuvake2, kindNuclearPlant, msgHintIndustry},
    {vanhajokva_kuvake, vanhajokva_kuvake2, kindOldTownPlot, msgHintZones},
    {puisto_kuvake, puisto_kuvake2, kindPark, msgHintRecreation},
    {vene_kuvake, vene_kuvake2, kindMarinaEast, msgHintMarinas},
    {makis_kuvake, makis_kuvake2, kindOutdoorPool, msgHintRecreation},
};

// Rows of the terminal selector: Finnish and English names of kinds 35..37.
const char *const kTerminals[3][2] = {{"Konttisatama", "Container terminal"},
                                      {"Paperisatama", "Paper terminal"},
                                      {"Viljasatama", "Grain terminal"}};

} // namespace

// Selects tool k (0..22; any other k is ignored): every button is cleared and redrawn normal, then
// k gets its pressed icon, so exactly one tool is marked in valinta.
bool GameWindow::napit_MouseDown(int k) {
  if (k < 0 || k > 22) return false;
  modeChanged = true;
  for (int i = 0; i <= 22; ++i) {
    valinta[i] = false;
    Graphics &g = napit[i]->graphics();
    g.ForeColor = kPaletteFill;
    g.FillRect(0, 0, 48, 48);
    if (Picture icon = kTools[i].icon()) g.DrawPicture(icon, 0, 0);
  }
  // Zeroed on every press; only the empty tool sets it back to 2.
  GlobalValues.cost[0] = 0;
  valinta[k] = true;
  // Both selectors are disabled here, and only the tool that uses one turns it back on.
  objekti->SetEnabled(false);
  objekti2->SetEnabled(false);
  if (Picture pressed = kTools[k].pressed()) napit[k]->graphics().DrawPicture(pressed, 0, 0);

  makeID = kTools[k].makeID;
  if (k == kToolEmpty) GlobalValues.cost[0] = 2;
  if (k == kToolSpecials) {
    objekti->SetEnabled(true);
    // A selector with no row chosen (ListIndex below 0) counts as row 0; row 2, for example, gives
    // kindTownHall + 2.
    makeID = kindTownHall + std::max(0, objekti->ListIndex());
  } else if (k == kToolPort) {
    objekti2->SetEnabled(true);
    makeID = kindContainerTerminal + std::max(0, objekti2->ListIndex());
  }
  // The hint and the price come last, once makeID holds its final value.
  SendMessage(kTools[k].hint);
  ShowPrice();
  return false;
}

// Ignores which button asked: it draws every button's icon, pressed where valinta is set, without
// first filling the background.
void GameWindow::napit_Paint(int, Graphics &) {
  // Any repaint redraws the whole palette, each button over what it shows.
  for (int i = 0; i <= 22; ++i) {
    if (Picture icon = valinta[i] ? kTools[i].pressed() : kTools[i].icon())
      napit[i]->graphics().DrawPicture(icon, 0, 0);
  }
}

// A makeID outside 0..kKindBound shows a price of 0 instead of reading past the cost table.
int GameWindow::Price() const {
  return makeID >= 0 && makeID <= kKindBound ? GlobalValues.cost[makeID] : 0;
}

void GameWindow::ShowPrice() {
  hintaTxt->SetText(ByLanguage("Price: ", "Hinta: ") + QString::number(Price()));
}

// Only the English label is set here; in Finnish the label keeps the text it already has.
void GameWindow::hintaTxt_Open() {
  if (!InFinnish()) hintaTxt->SetText(QStringLiteral("Price: 0"));
}

// Starts the landmark selector with the town hall as its only row, chosen and enabled.
void GameWindow::objekti_Open() {
  objekti->AddRow(ByLanguage("Town hall", "Kaupungintalo"));
  objekti->SetEnabled(true);
  objekti->SetListIndex(0);
}

void GameWindow::objekti_Change() {
  // No row chosen is no landmark.
  const int row = objekti->ListIndex();
  // Acts only while the landmark tool is selected and the row lies within town hall..art museum;
  // unlike the terminal selector, it leaves the price line as it is.
  if (!valinta[kToolSpecials] || row < 0 || row > kindArtMuseum - kindTownHall) return;
  makeID = kindTownHall + row;
  modeChanged = true;
}

// The rows are named in the language in force when the selector opens, and it stays disabled until
// the terminal tool is pressed.
void GameWindow::objekti2_Open() {
  for (const auto &names : kTerminals)
    objekti2->AddRow(QString::fromUtf8(names[InFinnish() ? 0 : 1]));
  objekti2->SetListIndex(0);
  objekti2->SetEnabled(false);
}

void GameWindow::objekti2_Change() {
  const int row = objekti2->ListIndex();
  if (row < 0 || row > 2) return; // no terminal chosen
  // Any row change refreshes the price, but the kind changes only while the terminal tool is
  // selected; row 1 gives kindContainerTerminal + 1.
  if (valinta[kToolPort]) makeID = kindContainerTerminal + row;
  ShowPrice();
}
