/*
 * Edits the game preferences in one window: language, a set of on/off options, pointer colour and
 * game speed. Build places the controls and fills the popup rows and captions, then reads the
 * stored preferences into the controls. Save turns the controls into preference values, applies
 * them to the running game and writes them. Cancel only closes. ShownValues and ShowValues are the
 * two directions of the mapping between controls and values.
 */
#include "windows/PrefWin.h"

#include "platform/Graphics.h"
#include "platform/PopupMenu.h"
#include "platform/StaticText.h"
#include "state/Colours.h"
#include "state/Language.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

SecondaryDialog *theWindow = nullptr;

// The popup row of each game speed, and back.
int SpeedRow(int speed) {
  // Any speed other than slow or fast shows as the middle row, "Normal".
  if (speed == kSpeedSlow) return 0;
  if (speed == kSpeedFast) return 2;
  return 1;
}
int RowSpeed(int row) {
  // Row -1 (nothing chosen) and any other row give the normal speed.
  if (row == 0) return kSpeedSlow;
  if (row == 2) return kSpeedFast;
  return kSpeedNormal;
}

} // namespace

// Unlike the other secondary windows, this one has a minimise box.
PrefWin::PrefWin()
    : SecondaryDialog(&theWindow, QStringLiteral("prefWin"), 350, 400, /*minimiseBox=*/true) {}

void PrefWin::Build() {
  CreateControls();
  // The popups get their rows here, before Event_Open calls ReadPrefs, so that setting a list
  // index finds its row.
  StaticText3_Open();
  gridcolor_Open();
  StaticText4_Open();
  gamespeed_Open();
  Event_Open();
}

void PrefWin::CreateControls() {
  StaticText1 = PlaceLabel(QStringLiteral("StaticText1"), 20, 22, 196, 20, 14, true);
  StaticText1->SetTextColor(kJokvaBlue);
  StaticText1->SetText(QStringLiteral("Game language:"));

  // One group, so choosing one language clears the other.
  languageGroup_ = new QButtonGroup(this);
  const char *languages[2] = {"Suomi", "English"};
  for (int i = 0; i < 2; ++i) {
    OptLanguage[i] = new QRadioButton(QString::fromUtf8(languages[i]));
    PlaceButtonControl(OptLanguage[i], QStringLiteral("OptLanguage_%1").arg(i), i == 0 ? 20 : 160,
                       56, 100, 20, 12);
    languageGroup_->addButton(OptLanguage[i], i);
  }

  StaticText2 = PlaceLabel(QStringLiteral("StaticText2"), 20, 106, 215, 20, 14, true);
  StaticText2->SetTextColor(kJokvaBlue);

  const auto check = [this](const QString &name, int left, int top, int width) {
    auto *box = new QCheckBox;
    PlaceButtonControl(box, name, left, top, width, 20, 12);
    return box;
  };
  OptDisasters = check(QStringLiteral("OptDisasters"), 20, 143, 187);
  OptMove = check(QStringLiteral("OptMove"), 20, 175, 304);
  OptSounds = check(QStringLiteral("OptSounds"), 20, 207, 160);
  OptMusic = check(QStringLiteral("OptMusic"), 192, 207, 104);
  OptGrid = check(QStringLiteral("OptGrid"), 20, 239, 160);
  OptShuffle = check(QStringLiteral("OptShuffle"), 192, 238, 132);

  StaticText3 = PlaceLabel(QStringLiteral("StaticText3"), 20, 286, 121, 20, 12);
  gridcolor = new PopupMenu(this, QStringLiteral("gridcolor"));
  gridcolor->setGeometry(160, 284, 164, 20);
  gridcolor->setFont(Graphics::MakeFont(kFont, 12));
  StaticText4 = PlaceLabel(QStringLiteral("StaticText4"), 20, 316, 121, 20, 12);
  gamespeed = new PopupMenu(this, QStringLiteral("gamespeed"));
  gamespeed->setGeometry(160, 314, 164, 20);
  gamespeed->setFont(Graphics::MakeFont(kFont, 12));

  // The captions are left empty here and set in the current language by Event_Open. Save is the
  // default button, so Return saves.
  PushButton1 = PlaceButton(QStringLiteral("PushButton1"), QString(), 98, 360, 110, 20, 12, true);
  connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
  PushButton2 = PlaceButton(QStringLiteral("PushButton2"), QString(), 220, 360, 110, 20, 12);
  connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
}

void PrefWin::StaticText3_Open() {
  StaticText3->SetText(ByLanguage("Pointer color:", "Osoittimen väri:"));
}

void PrefWin::gridcolor_Open() {
  gridcolor->AddRow(ByLanguage("Red", "Punainen"));
  gridcolor->AddRow(ByLanguage("White", "Valkoinen"));
}

void PrefWin::StaticText4_Open() {
  StaticText4->SetText(ByLanguage("Game speed:", "Pelin nopeus:"));
}

void PrefWin::gamespeed_Open() {
  gamespeed->AddRow(ByLanguage("Slow", "Hidas"));
  gamespeed->AddRow(ByLanguage("Normal", "Normaali"));
  gamespeed->AddRow(ByLanguage("Fast", "Nopea"));
}

void PrefWin::Event_Open() {
  OptDisasters->setText(ByLanguage("Disasters", "Onnettomuudet"));
  OptMove->setText(ByLanguage("Auto move to disaster zone", "Siirry onnetomuusalueelle"));
  OptSounds->setText(ByLanguage("Sounds", "Äänet"));
  OptMusic->setText(ByLanguage("Music", "Musiikki"));
  OptShuffle->setText(ByLanguage("Shuffle tracks", "Sekoita kappaleet"));
  OptGrid->setText(ByLanguage("Grid", "Ruudukko"));
  PushButton1->setText(ByLanguage("Save", "Tallenna"));
  PushButton2->setText(ByLanguage("Cancel", "Peruuta"));
  setWindowTitle(ByLanguage("City of Jokva - Options", "City of Jokva - Asetukset"));
  StaticText2->SetText(ByLanguage("Other options:", "Muut asetukset:"));
  // Run last, once every control and popup row exists.
  ReadPrefs();
}

void PrefWin::PushButton1_Action() {
  SavePrefs();
  close();
}

// Closes without saving, so the edits shown in the window are not applied.
void PrefWin::PushButton2_Action() {
  close();
}

PreferenceValues PrefWin::ShownValues() const {
  PreferenceValues v;
  v.gameSounds = OptSounds->isChecked();
  v.gameLanguage =
      OptLanguage[0]->isChecked() ? QStringLiteral("Finnish") : QStringLiteral("English");
  v.gameDisasters = OptDisasters->isChecked();
  v.gridOption = OptGrid->isChecked();
  // Only row 1 gives white; row 0 and no choice at all give red.
  v.pointerColour = gridcolor->ListIndex() == 1 ? PointerColour::White : PointerColour::Red;
  v.thespeed = RowSpeed(gamespeed->ListIndex());
  v.disastermove = OptMove->isChecked();
  v.gameMusic = OptMusic->isChecked();
  v.shufflemusic = OptShuffle->isChecked();
  return v;
}

void PrefWin::ShowValues(const PreferenceValues &v) {
  OptSounds->setChecked(v.gameSounds);
  // Any stored language other than "Finnish" shows as English.
  OptLanguage[v.gameLanguage == QLatin1String("Finnish") ? 0 : 1]->setChecked(true);
  OptDisasters->setChecked(v.gameDisasters);
  OptGrid->setChecked(v.gridOption);
  // Shows the enum's numeric value as the row, while ShownValues reads row 1 back as white.
  gridcolor->SetListIndex(static_cast<int>(v.pointerColour));
  gamespeed->SetListIndex(SpeedRow(v.thespeed));
  OptMove->setChecked(v.disastermove);
  OptMusic->setChecked(v.gameMusic);
  OptShuffle->setChecked(v.shufflemusic);
}

void PrefWin::ReadPrefs() {
  ShowValues(Preferences::Read());
}

// Takes the values from the controls, not the file, so unsaved changes made before this call are
// included.
void PrefWin::SavePrefs() {
  const PreferenceValues v = ShownValues();
  // Every setting changes before the file is written; muting works through
  // the volumes only.
  Preferences::SetSoundVolumes(v.gameSounds);
  Preferences::ApplyToSettings(v);
  // A file that cannot be written leaves the old one whole; the settings
  // still hold for this run.
  Preferences::Write(v);
}

PrefWin *prefWin() {
  return OneWindow(theWindow, [] { return new PrefWin(); });
}

bool prefWinExists() {
  return theWindow != nullptr;
}

// When the window already exists, this only shows it and brings it to the front.
void ShowPrefWin() {
  prefWin()->Show();
}
