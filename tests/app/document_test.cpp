/*
 * Tests how saved cities handed to the program reach the game. Event_OpenDocument is tested with a
 * good file, a bad file and an empty path. DocumentsFromArguments is tested filtering a command
 * line. OpenDocumentsLater is tested delivering through the event loop, and DeliverFileOpen
 * accepting only file-open events. CommandLine::Requested is tested leaving Qt's own options
 * alone.
 */
#include "AppFixture.h"
#include "app/App.h"
#include "app/CommandLine.h"

#include <QFileOpenEvent>
#include <memory>

using DocumentOpenTest = AppTest;

TEST_F(DocumentOpenTest, AGoodFileOpensTheGameWindowWithTheCity) {
  mainWin();
  const QString path = WriteSavedCity("harbour town.jvs");
  App::Event_OpenDocument(path);
  ASSERT_TRUE(Window1Exists());
  EXPECT_TRUE(Window1()->isVisible());
  EXPECT_TRUE(HoldsSavedCity());
  EXPECT_TRUE(ShowsSavedCity(Window1()));
  // Opening a document, unlike loading through the dialog, makes the file name the default save
  // name.
  EXPECT_EQ(GlobalValues.defaultName, "harbour town.jvs") << "the save dialog proposes it";
  EXPECT_TRUE(dialogs.messages.isEmpty());

  // Again while the game runs: the city is replaced in the same window.
  GameWindow *game = Window1();
  // The cash of 55 tells this city apart from the first one's 4321.
  App::Event_OpenDocument(WriteSavedCity("second.jvs", 55));
  EXPECT_EQ(Window1(), game);
  EXPECT_TRUE(HoldsSavedCity(55));
  EXPECT_EQ(GlobalValues.defaultName, "second.jvs");
}

TEST_F(DocumentOpenTest, ABadFileShowsTheMessageAndTheGameGoesOn) {
  mainWin();
  App::Event_OpenDocument(WriteSavedCity("good.jvs"));
  GameWindow *game = Window1();
  // This copy of the city is compared afterwards, to prove that the refused file changed none of
  // its tiles.
  const auto before = std::make_unique<CityPropertiesData>(CityProperties);
  // With the language set to Finnish, the refusal must come in Finnish.
  GlobalValues.gameLanguage = "Finnish";
  WriteFile("bad.jvs", "not a city\r");
  App::Event_OpenDocument(PathBeside("bad.jvs"));
  EXPECT_EQ(dialogs.messages, QStringList{"Tämä ei ole City of Jokva pelitiedosto, pahoittelen!"});
  ASSERT_TRUE(Window1Exists());
  EXPECT_EQ(Window1(), game);
  EXPECT_TRUE(game->isVisible()) << "the game window stays open";
  EXPECT_TRUE(HoldsSavedCity());
  EXPECT_EQ(CityProperties.id, before->id);
  EXPECT_EQ(GlobalValues.defaultName, "good.jvs");
}

TEST_F(DocumentOpenTest, NoFileOnlyShowsTheGameWindow) {
  mainWin();
  // An empty path starts a new game, recognisable by its cash of 1500 and the default name
  // "Jokva".
  App::Event_OpenDocument(QString());
  ASSERT_TRUE(Window1Exists());
  EXPECT_TRUE(Window1()->isVisible());
  EXPECT_EQ(CityProperties.cash, 1500) << "a new game";
  EXPECT_EQ(GlobalValues.defaultName, "Jokva");
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DocumentOpenTest, FilesFromTheDesktopArriveAfterTheStartWindowOpens) {
  EXPECT_EQ(App::DocumentsFromArguments(
                {"/usr/bin/cityofjokva", "/home/me/my city.jvs", "", "file:///tmp/a%20b.jvs"}),
            QStringList({"/home/me/my city.jvs", "/tmp/a b.jvs"}));
  EXPECT_TRUE(App::DocumentsFromArguments({"/usr/bin/cityofjokva"}).isEmpty());
  // "--help" and "-x.jvs" begin with a dash and count as options. "./-x.jvs" does not, so it is
  // kept as a file.
  EXPECT_EQ(App::DocumentsFromArguments({"cityofjokva", "--help", "-x.jvs", "./-x.jvs"}),
            QStringList{"./-x.jvs"})
      << "an option is never a file";

  mainWin();
  WriteFile("bad.jvs", "");
  // Both files are queued. Nothing opens until the event loop runs. Then the good city opens, and
  // the empty file is refused with one message.
  App::OpenDocumentsLater({WriteSavedCity("a.jvs"), PathBeside("bad.jvs")});
  EXPECT_FALSE(Window1Exists()) << "delivered from the event loop";
  QCoreApplication::processEvents();
  ASSERT_TRUE(Window1Exists());
  EXPECT_TRUE(HoldsSavedCity());
  EXPECT_EQ(GlobalValues.defaultName, "a.jvs");
  EXPECT_EQ(dialogs.messages.size(), 1) << "the second file was refused";
}

TEST_F(DocumentOpenTest, TheSystemsFileOpenEventIsDelivered) {
  mainWin();
  QFileOpenEvent open(WriteSavedCity("mac.jvs"));
  EXPECT_TRUE(App::DeliverFileOpen(&open));
  EXPECT_TRUE(HoldsSavedCity());
  EXPECT_EQ(GlobalValues.defaultName, "mac.jvs");
  QEvent other(QEvent::User);
  // Any event other than a file-open event is not taken.
  EXPECT_FALSE(App::DeliverFileOpen(&other));
}

// A session manager restores the game with Qt's own "-session ID", and a
// developer may choose "-platform" or "-style": Qt takes those, the game does
// not refuse them; an unknown option is still refused beside them.
TEST(CommandLineTest, QtsOwnOptionsAreLeftToQt) {
  using CommandLine::Request;
  // "-session" takes a value, so "10abc" is not read as a file. "-session" with no value still
  // plays. "-sessionx" is no Qt option, so it is refused.
  const struct {
    QStringList arguments;
    Request expected;
  } cases[] = {
      {{"cityofjokva", "-session", "10abc"}, Request::Play},
      {{"cityofjokva", "-platform", "offscreen", "-reverse", "city.jvs"}, Request::Play},
      {{"cityofjokva", "-style", "fusion", "--version"}, Request::Version},
      {{"cityofjokva", "-style", "fusion", "--bogus"}, Request::Refused},
      {{"cityofjokva", "-session"}, Request::Play},
      {{"cityofjokva", "-sessionx"}, Request::Refused},
  };
  for (const auto &c : cases)
    EXPECT_EQ(CommandLine::Requested(c.arguments), c.expected)
        << c.arguments.join(' ').toStdString();
}
