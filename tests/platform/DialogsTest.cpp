/*
 * Tests the Dialogs singleton through FakeDialogs. While the fake lives it replaces the instance,
 * answers open and save requests from scripted lists and records every call; an emptied list
 * answers "", like a cancel. Destroying the fake brings back the real instance. A second test
 * checks which addresses OpenAddress passes on.
 */
#include "platform/Dialogs.h"
#include "support/FakeDialogs.h"
#include <gtest/gtest.h>

TEST(Dialogs, FakeAnswersFromItsScriptAndRecordsEveryCall) {
  Dialogs *real = &Dialogs::instance();
  {
    FakeDialogs fake;
    ASSERT_EQ(&Dialogs::instance(), &fake);
    fake.openAnswers = {"/tmp/a.jvs"};
    fake.saveAnswers = {"/tmp/b.jvs"};
    EXPECT_EQ(Dialogs::instance().OpenFile(), "/tmp/a.jvs");
    // The open script is used up, so the answer is "", the cancel answer.
    EXPECT_EQ(Dialogs::instance().OpenFile(), ""); // cancelled
    EXPECT_EQ(Dialogs::instance().SaveFile("Jokva.jvs"), "/tmp/b.jvs");
    Dialogs::instance().Message("This is not a saved city");
    EXPECT_EQ(fake.openCalls, 2);
    EXPECT_EQ(fake.saveProposals, QStringList{"Jokva.jvs"});
    EXPECT_EQ(fake.messages, QStringList{"This is not a saved city"});
  }
  // Leaving the scope destroys the fake, and the real instance is back.
  EXPECT_EQ(&Dialogs::instance(), real);
}

TEST(Dialogs, OnlyWebAndMailAddressesAreHandedOn) {
  struct Case {
    const char *address;
    bool opened;
  } cases[] = {
      {"http://www.example.org/jokva", true},
      {"HTTP://example.org", true},
      {"mailto:someone@example.org", true},
      {"https://example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},
      {"", false},
      {"http://", false},
      {"mailto:", false},
      {" http://example.org", false},
  };
  FakeDialogs fake;
  // Only http in any letter case, or mailto, with something after the scheme passes. Refused
  // addresses never reach openedUrls.
  for (const auto &c : cases) {
    // Cleared for each case, so the count reflects only this address.
    fake.openedUrls.clear();
    EXPECT_EQ(Dialogs::instance().OpenAddress(c.address), c.opened) << c.address;
    EXPECT_EQ(fake.openedUrls.size(), c.opened ? 1 : 0) << c.address;
  }
}
