/*
 * Landmark choices and the advisor's random tips for the city rules. NewSpecials records how many
 * landmarks are available, refills the selector through FillLandmarkList, leaves it disabled and
 * shows the news for that number. SendAdvice makes one random draw that may pick one conditional
 * tip, then checks fire cover on its own.
 */
#include "simulation/CityRules.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/Language.h"
#include "state/Messages.h"
#include <array>

namespace {

// The landmark list's rows: row i places kind 20 + i.
constexpr int kLandmarkRows = 9;
const std::array<const char *, kLandmarkRows> kRowsFinnish = {
    "Kaupungintalo", "Vesitorni",           "Vanha Raatihuone",
    "Kirkko",        "Vahtitorni",          "Merimuseo",
    "Nuorisotalo",   "Tuulenkiven majakka", "Orreniuksen taidemuseo"};
const std::array<const char *, kLandmarkRows> kRowsOther = {
    "Town hall",          "Water tower",     "Old town hall", "Church",
    "Vahtitorni",         "Maritime museum", "Nuorisotalo",   "Tuulenkivi lighthouse",
    "Orrenius art museum"};

} // namespace

void CityRules::FillLandmarkList(int n) {
  const auto &names = InFinnish() ? kRowsFinnish : kRowsOther;
  screen_.ClearLandmarkList();
  // At most nine rows; row 0 is selected even when no row was added.
  for (int i = 0; i < kLandmarkRows && i < n; ++i)
    screen_.AddLandmarkRow(QString::fromUtf8(names[i]));
  screen_.SelectLandmarkRow(0);
}

void CityRules::NewSpecials(int n) {
  CityProperties.specialsAvailable = n;
  FillLandmarkList(n);
  // Stays disabled until the player presses the landmark tool again.
  screen_.EnableLandmarkList(false);
  GlobalValues.newsPic = n;
  screen_.ShowNews();
}

void CityRules::SendAdvice() {
  // Draws 1..20: 1 to 3 may warn of unhappiness, 4 and 5 of unused zones, 10 of a missing paper
  // mill, and any other number gives no tip.
  const int r = GlobalValues.arpa->InRange(1, 20);
  if (r < 4) {
    if (CityProperties.tyytyvaisyys < 35) screen_.SendMessage(msgAdviceUnhappy);
  } else if (r == 4 || r == 5) {
    if (GlobalValues.ezones > 20) screen_.SendMessage(msgAdviceUnusedZones);
  } else if (r == 10) {
    if (!GlobalValues.papermill) screen_.SendMessage(msgAdvicePaperMill);
  }
  // With 7 fires the bound is 2.33, so two fire stations get the advice and three do not.
  if (GlobalValues.firestations < GlobalValues.fires / 3.0) screen_.SendMessage(msgAdviceFires);
}
