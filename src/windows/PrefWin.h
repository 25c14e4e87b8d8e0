#pragma once
#include "state/Preferences.h"
#include "windows/SecondaryDialog.h"

#include <array>

class PopupMenu;
class QButtonGroup;
class QCheckBox;
class QRadioButton;

// The options window: the nine settings of the preferences file. It opens
// with what the file holds (not the settings in use), and only Save changes
// anything: the settings, the sound volumes, the pointer frames and the file.
// Cancel and the close box leave everything as it was. There is at most one;
// a second request brings it to the front with its unsaved changes.
class PrefWin : public SecondaryDialog {
  Q_OBJECT
public:
  // --- Controls, in the order they are built ---
  StaticText *StaticText1 = nullptr;           // "Game language:"
  std::array<QRadioButton *, 2> OptLanguage{}; // 0 Finnish, 1 English
  StaticText *StaticText2 = nullptr;
  QCheckBox *OptDisasters = nullptr;
  QCheckBox *OptMove = nullptr;
  QCheckBox *OptSounds = nullptr;
  QCheckBox *OptMusic = nullptr;
  QCheckBox *OptGrid = nullptr;
  QCheckBox *OptShuffle = nullptr;
  StaticText *StaticText3 = nullptr;
  PopupMenu *gridcolor = nullptr; // row 0 red, 1 white
  StaticText *StaticText4 = nullptr;
  PopupMenu *gamespeed = nullptr;     // row 0 slow, 1 normal, 2 fast
  QPushButton *PushButton1 = nullptr; // Save, the default button
  QPushButton *PushButton2 = nullptr; // Cancel

  // --- Events ---
  void PushButton1_Action();
  void PushButton2_Action();
  void StaticText3_Open();
  void gridcolor_Open();
  void StaticText4_Open();
  void gamespeed_Open();
  void Event_Open();

  // Stores the shown values: settings, sound volumes, pointer frames, file.
  void SavePrefs();
  // Shows the file's values, or the defaults when there is no file.
  void ReadPrefs();

  // The values the controls show, as the file records them.
  PreferenceValues ShownValues() const;
  void ShowValues(const PreferenceValues &values);

private:
  friend PrefWin *prefWin();
  PrefWin();
  void Build() override;
  void CreateControls();
  QButtonGroup *languageGroup_ = nullptr;
};

// The options window, built (controls, their open handlers, then its own)
// when none is open.
PrefWin *prefWin();
bool prefWinExists();
// What the start window's options button does: the window shown and brought
// to the front, built and filled from the file first when none is open.
void ShowPrefWin();
