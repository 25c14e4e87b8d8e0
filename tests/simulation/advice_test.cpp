/*
 * Checks the advisor. SendAdvice takes one random draw that picks which single condition is tested
 * and so which advice, if any, is sent, and it adds a fire warning on top. NewSpecials fills the
 * landmark list with the first n names in the game's language and shows the news.
 */
#include "state/Messages.h"
#include "support/CityFixture.h"

namespace {

using AdviceTest = CityTest;

TEST_F(AdviceTest, OneDrawPicksTheAdviceAndItsCondition) {
  struct Case {
    int draw;
    int contentment, ezones;
    bool paperMill;
    int message; // -1: none
  };
  // Draws 1 to 3 ask whether contentment is below 35, draws 4 and 5 whether more than 20 zones lie
  // unused, and draw 10 whether no paper mill stands. Any other draw sends nothing, and a draw
  // asks only its own condition.
  const Case cases[] = {
      {1, 34, 0, true, msgAdviceUnhappy},
      {3, 34, 0, true, msgAdviceUnhappy},
      {3, 35, 0, true, -1},
      {4, 50, 21, true, msgAdviceUnusedZones},
      {5, 50, 21, true, msgAdviceUnusedZones},
      {5, 50, 20, true, -1},
      {10, 50, 0, false, msgAdvicePaperMill},
      {10, 50, 0, true, -1},
      {4, 10, 0, false, -1}, // the draw decides which condition is asked
      {6, 10, 99, false, -1},
      {9, 10, 99, false, -1},
      {11, 10, 99, false, -1},
      {20, 10, 99, false, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.draw);
    CityProperties.tyytyvaisyys = c.contentment;
    GlobalValues.ezones = c.ezones;
    GlobalValues.papermill = c.paperMill;
    GlobalValues.fires = 0;
    screen.Clear();
    arpa().Push(c.draw);
    rules.SendAdvice();
    // Every call takes exactly one draw, whatever it sends.
    EXPECT_EQ(arpa().ScriptedLeft(), 0u);
    EXPECT_EQ(screen.messages, c.message < 0 ? std::vector<int>{} : std::vector<int>{c.message});
  }
}

TEST_F(AdviceTest, FireWarningWhenFiresOutnumberThreeTimesTheStations) {
  struct Case {
    int fires, stations;
    bool warned;
  };
  // The warning comes when fires exceed three times the stations: 4 fires against 1 station warn,
  // while 3 do not.
  const Case cases[] = {{0, 0, false}, {1, 0, true}, {3, 1, false}, {4, 1, true}, {7, 2, true}};
  for (const Case &c : cases) {
    GlobalValues.fires = c.fires;
    GlobalValues.firestations = c.stations;
    CityProperties.tyytyvaisyys = 10;
    screen.Clear();
    arpa().Push(1); // unhappy advice first; the warning replaces it
    rules.SendAdvice();
    const std::vector<int> expected = c.warned ? std::vector<int>{msgAdviceUnhappy, msgAdviceFires}
                                               : std::vector<int>{msgAdviceUnhappy};
    EXPECT_EQ(screen.messages, expected) << c.fires << " fires, " << c.stations << " stations";
  }
}

TEST_F(AdviceTest, NewSpecialsNineInFinnish) {
  GlobalValues.gameLanguage = "Finnish";
  rules.NewSpecials(9);
  EXPECT_EQ(CityProperties.specialsAvailable, 9);
  EXPECT_EQ(screen.landmarkRows, (QStringList{"Kaupungintalo", "Vesitorni", "Vanha Raatihuone",
                                              "Kirkko", "Vahtitorni", "Merimuseo", "Nuorisotalo",
                                              "Tuulenkiven majakka", "Orreniuksen taidemuseo"}));
  // The list opens on its first row and stays disabled.
  EXPECT_EQ(screen.landmarkRow, 0);
  EXPECT_FALSE(screen.landmarkListEnabled);
  EXPECT_EQ(GlobalValues.newsPic, newsArtMuseum);
  EXPECT_EQ(screen.newsShown, 1);
  // The list is refilled before the news comes.
  EXPECT_EQ(screen.calls.front(), "ClearLandmarkList");
  EXPECT_EQ(screen.calls.back(), "ShowNews");
}

TEST_F(AdviceTest, NewSpecialsInAnyOtherLanguage) {
  // Any language other than Finnish gets the English names, and Vahtitorni and Nuorisotalo read
  // the same in both lists.
  for (const char *language : {"English", "Svenska"}) {
    GlobalValues.gameLanguage = language;
    rules.NewSpecials(2);
    EXPECT_EQ(screen.landmarkRows, (QStringList{"Town hall", "Water tower"}));
    rules.NewSpecials(9);
    EXPECT_EQ(screen.landmarkRows,
              (QStringList{"Town hall", "Water tower", "Old town hall", "Church", "Vahtitorni",
                           "Maritime museum", "Nuorisotalo", "Tuulenkivi lighthouse",
                           "Orrenius art museum"}));
    // Asking for fewer than before shortens the list, and the news picture follows the count.
    rules.NewSpecials(7);
    EXPECT_EQ(screen.landmarkRows.size(), 7);
    EXPECT_EQ(screen.landmarkRows[4], "Vahtitorni");
    EXPECT_EQ(screen.landmarkRows[6], "Nuorisotalo");
    EXPECT_EQ(GlobalValues.newsPic, 7);
  }
}

} // namespace
