#pragma once
#include "windows/SecondaryDialog.h"

#include <array>

class Canvas;

// The credits window: the game's name and web address under the small logo,
// three credited persons with their roles and addresses, the persons and the
// organisations thanked. Five labels are links, opened in the player's browser
// or mail program; the window stays open. Only the title, the roles, the
// home-page caption and the two thanks headings follow the language.
class AboutWin : public SecondaryDialog {
  Q_OBJECT
public:
  // The makers' own data, the same in both languages.
  static const QString kGameSite;
  static const QString kName1, kMail1, kHome1;
  static const QString kName2, kMail2;
  static const QString kName3, kMail3;
  static const QString kThanked;       // the persons thanked, one running list
  static const QString kOrganisations; // the organisations specially thanked

  // --- Controls, row by row from the top ---
  Canvas *Canvas1 = nullptr; // the small logo
  StaticText *StaticText1 = nullptr;
  StaticText *StaticText13 = nullptr; // link: the game's web page
  StaticText *StaticText4 = nullptr;
  StaticText *StaticText10 = nullptr;
  StaticText *StaticText7 = nullptr; // link: the first person's mail
  StaticText *web = nullptr;
  StaticText *StaticText8 = nullptr; // link: the first person's home page
  StaticText *StaticText6 = nullptr;
  StaticText *StaticText12 = nullptr;
  StaticText *StaticText11 = nullptr; // link: the second person's mail
  StaticText *StaticText16 = nullptr;
  StaticText *StaticText15 = nullptr;
  StaticText *StaticText14 = nullptr; // link: the third person's mail
  StaticText *kiitokset1 = nullptr;
  StaticText *kiitokset = nullptr;
  // 0, 1, 4 the roles of the three persons, 3 the persons thanked, 2 the
  // organisations.
  std::array<StaticText *, 5> krediitit{};
  QPushButton *PushButton1 = nullptr; // Ok, the default button

  // --- Events ---
  void PushButton1_Action();
  bool StaticText7_MouseDown();
  bool StaticText8_MouseDown();
  bool StaticText11_MouseDown();
  bool StaticText13_MouseDown();
  bool StaticText14_MouseDown();
  void Event_Open();

private:
  friend AboutWin *aboutWin();
  AboutWin();
  void Build() override;
  void CreateControls();
};

// The credits window, built when none is open.
AboutWin *aboutWin();
bool aboutWinExists();
// What the start window's credits button does: the window shown and brought
// to the front, built first when none is open.
void ShowAboutWin();
