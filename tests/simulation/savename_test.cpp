// The name a city is saved under.
#include "simulation/SavedCity.h"
#include "support/CityFixture.h"
#include "support/FakeDialogs.h"
#include <QFile>
#include <QTemporaryDir>

namespace {

// .jvs is added when the last path part has no extension or ends in a bare dot; any other
// extension is kept, and a dot in a folder name does not count.
TEST(SaveNameTest, TheSavedCityExtensionIsAddedOnlyWhenNoneWasTyped) {
  const struct {
    const char *typed, *written;
  } cases[] = {
      {"/home/p/Jokva", "/home/p/Jokva.jvs"},
      {"/home/p/Jokva.jvs", "/home/p/Jokva.jvs"},
      {"/home/p/Jokva.txt", "/home/p/Jokva.txt"}, // the player's own choice
      {"/home/p/Jokva.", "/home/p/Jokva.jvs"},
      {"/home/p.d/Jokva", "/home/p.d/Jokva.jvs"}, // a dot in a folder is no extension
      {"Jokva", "Jokva.jvs"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(SavedCity::WithSavedCityExtension(c.typed), QString(c.written)) << c.typed;
}

using SaveNameRulesTest = CityTest;

// A save typed without an extension writes only the .jvs file, which ReadFile accepts, and the
// default name takes the extended name.
TEST_F(SaveNameRulesTest, ACitySavedWithoutAnExtensionIsWrittenAsJvs) {
  QTemporaryDir dir;
  FakeDialogs dialogs;
  dialogs.saveAnswers.push_back(dir.filePath("Jokva"));
  rules.SaveCity();
  EXPECT_FALSE(QFile::exists(dir.filePath("Jokva")));
  auto read = std::make_unique<CityPropertiesData>();
  EXPECT_TRUE(SavedCity::ReadFile(dir.filePath("Jokva.jvs"), *read));
  EXPECT_EQ(GlobalValues.defaultName, "Jokva.jvs");
}

} // namespace
