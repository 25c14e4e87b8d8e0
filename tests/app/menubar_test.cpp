/*
 * Checks the menu bar that MenuBar1 builds for a window, with its File and Edit menus, each item's
 * object name, caption, shortcut and enabled state, and the menu roles. It also checks that
 * separate windows get separate bars over the same QAction objects, which MenuBar1Item finds by
 * object name and MenuBar1ItemNames lists. Further tests confirm that triggering any item other
 * than Quit leaves the sampled game state alone, that only Quit is enabled in the running start
 * and game windows, and that Quit ends the application event loop with exit code 0.
 */
#include "AppFixture.h"
#include "platform/Canvas.h"
#include "screen/MenuBar1.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

TEST(MenuBar1Test, MenusItemsCaptionsAndShortcutsInOrder) {
  // The captions below are compared with the language already switched, so any caption that
  // followed gameLanguage would fail here.
  GlobalValues.gameLanguage = "Finnish"; // the menus stay English
  QMainWindow window;
  // MenuBar1 installs the bar on the given window and returns it, which the next assertion checks.
  QMenuBar *bar = MenuBar1(&window);
  ASSERT_EQ(window.menuBar(), bar);
  const QList<QAction *> menus = bar->actions();
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), "&File");
  EXPECT_EQ(menus[1]->text(), "&Edit");

  // Each row holds an object name, a caption and a shortcut string. A caption of "-" marks a
  // separator, and an empty shortcut string gives an empty QKeySequence, meaning no shortcut.
  const struct {
    const char *name, *caption, *shortcut;
  } file[] = {{"FileNewgame", "New game", "Ctrl+N"},
              {"FileLoadgame", "Load game", "Ctrl+L"},
              {"FileSave", "Save", "Ctrl+S"},
              {"FileQuit", "Quit", "Ctrl+Q"}},
    edit[] = {{"EditUndo", "&Undo", "Ctrl+Z"},   {"UntitledMenu1", "-", ""},
              {"EditCut", "Cu&t", "Ctrl+X"},     {"EditCopy", "&Copy", "Ctrl+C"},
              {"EditPaste", "&Paste", "Ctrl+V"}, {"EditClear", "Clear", ""},
              {"UntitledMenu0", "-", ""},        {"EditSelectAll", "Select &All", "Ctrl+A"}};
  const QList<QAction *> fileItems = menus[0]->menu()->actions();
  const QList<QAction *> editItems = menus[1]->menu()->actions();
  ASSERT_EQ(fileItems.size(), 4);
  ASSERT_EQ(editItems.size(), 8);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(fileItems[i]->objectName(), file[i].name);
    EXPECT_EQ(fileItems[i]->text(), file[i].caption);
    EXPECT_EQ(fileItems[i]->shortcut(), QKeySequence(file[i].shortcut)) << file[i].name;
    // Index 3 is FileQuit, so it must be the only enabled File item.
    EXPECT_EQ(fileItems[i]->isEnabled(), i == 3) << "only Quit acts: " << file[i].name;
  }
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(editItems[i]->objectName(), edit[i].name);
    EXPECT_EQ(editItems[i]->isSeparator(), QString(edit[i].caption) == "-") << edit[i].name;
    // A separator's text is not compared; only real items must match their caption.
    EXPECT_TRUE(editItems[i]->isSeparator() || editItems[i]->text() == edit[i].caption)
        << edit[i].name;
    EXPECT_EQ(editItems[i]->shortcut(), QKeySequence(edit[i].shortcut)) << edit[i].name;
  }
  EXPECT_EQ(MenuBar1Item("FileQuit")->menuRole(), QAction::QuitRole);
  EXPECT_EQ(MenuBar1Item("FileSave")->menuRole(), QAction::NoRole);
  // Calling MenuBar1 again on the same window returns the bar it already has instead of adding a
  // second one.
  EXPECT_EQ(MenuBar1(&window), bar) << "one bar per window";
}

TEST(MenuBar1Test, EveryWindowHasItsOwnBarOverTheSameItems) {
  QMainWindow a, b;
  QMenuBar *barA = MenuBar1(&a);
  QMenuBar *barB = MenuBar1(&b);
  EXPECT_NE(barA, barB);
  for (const QString &name : MenuBar1ItemNames()) {
    QAction *item = MenuBar1Item(name);
    ASSERT_TRUE(item) << name.toStdString();
    // The objects an action is added to are menus, and those menus are parented to a bar. Finding
    // one with parent barA and one with parent barB shows the single shared action is shown in
    // both windows.
    const QList<QObject *> shownIn = item->associatedObjects();
    EXPECT_TRUE(std::any_of(shownIn.begin(), shownIn.end(), [&](QObject *o) {
      return o->parent() == barA;
    })) << name.toStdString();
    EXPECT_TRUE(std::any_of(shownIn.begin(), shownIn.end(), [&](QObject *o) {
      return o->parent() == barB;
    })) << name.toStdString();
  }
}

TEST(MenuBar1Test, ItemsOtherThanQuitDoNothing) {
  // Choosing them changes nothing of the game.
  GlobalValues.defaultName = "Jokva";
  CityProperties.cash = 1234;
  // The nine names are every non-separator item except FileQuit. The two globals are set
  // beforehand so that any change made by an item shows up afterwards.
  for (const char *name : {"FileNewgame", "FileLoadgame", "FileSave", "EditUndo", "EditCut",
                           "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
    MenuBar1Item(name)->trigger();
  EXPECT_EQ(CityProperties.cash, 1234);
  EXPECT_EQ(GlobalValues.defaultName, "Jokva");
}

using MenuBar1WindowsTest = AppTest;

// The player's view: in the start window and in the game window every item but
// Quit is greyed, and its shortcut does nothing.
TEST_F(MenuBar1WindowsTest, EveryItemButQuitIsGreyedInBothWindows) {
  MainWin *start = mainWin();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(start));
  QTest::mouseClick(start->Canvas4, Qt::LeftButton); // starts a game
  ASSERT_TRUE(Window1Exists());
  GameWindow *game = Window1();
  ASSERT_TRUE(QTest::qWaitForWindowActive(game));

  // SCOPED_TRACE labels each failure with the window's object name, so a failure says which of the
  // two windows it came from.
  for (QMainWindow *window : std::initializer_list<QMainWindow *>{start, game}) {
    SCOPED_TRACE(window->objectName().toStdString());
    int items = 0;
    for (QAction *menu : window->menuBar()->actions()) {
      EXPECT_TRUE(menu->isEnabled()) << "the menus themselves open";
      for (QAction *item : menu->menu()->actions()) {
        if (item->isSeparator()) continue;
        ++items;
        EXPECT_EQ(item->isEnabled(), item->objectName() == "FileQuit")
            << item->objectName().toStdString();
      }
    }
    // The expected 10 items are the 4 File items plus the 8 Edit entries less their 2 separators.
    EXPECT_EQ(items, 10);
  }

  // The shortcuts of the disabled Save and Load items are sent to the game window. The dialogs
  // fixture must then record no save proposal and no open call, and the game window must stay
  // visible.
  QTest::keyClick(game, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(game, Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(dialogs.saveProposals.isEmpty()) << "Ctrl+S asks for no file";
  EXPECT_EQ(dialogs.openCalls, 0);
  EXPECT_TRUE(game->isVisible());
}

TEST(MenuBar1Test, QuitEndsTheEventLoop) {
  // Runs the application's own loop; a timer ends it with 1 should Quit fail.
  QTimer safety;
  safety.setSingleShot(true);
  QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  safety.start(5000);
  // The zero-delay timer runs only once exec has started the loop; QCoreApplication::exit has no
  // effect while no event loop is running.
  QTimer::singleShot(0, [] { MenuBar1Item("FileQuit")->trigger(); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
}
