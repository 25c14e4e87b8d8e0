#include "screen/MenuBar1.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <vector>

namespace {

// The menus and items, in order: a title row for each menu, then its items.
struct MenuBar1Row {
  const char *menu;     // the menu's name, e.g. "FileMenu"
  const char *name;     // the item's name; "" for the menu's title row
  const char *caption;  // "&" marks the keyboard letter, "-" is a separator
  const char *shortcut; // "Ctrl+N" (Cmd on a Mac), "" for none
};

const MenuBar1Row kRows[] = {
    {"FileMenu", "", "&File", ""},
    {"FileMenu", "FileNewgame", "New game", "Ctrl+N"},
    {"FileMenu", "FileLoadgame", "Load game", "Ctrl+L"},
    {"FileMenu", "FileSave", "Save", "Ctrl+S"},
    {"FileMenu", "FileQuit", "Quit", "Ctrl+Q"},
    {"EditMenu", "", "&Edit", ""},
    {"EditMenu", "EditUndo", "&Undo", "Ctrl+Z"},
    {"EditMenu", "UntitledMenu1", "-", ""},
    {"EditMenu", "EditCut", "Cu&t", "Ctrl+X"},
    {"EditMenu", "EditCopy", "&Copy", "Ctrl+C"},
    {"EditMenu", "EditPaste", "&Paste", "Ctrl+V"},
    {"EditMenu", "EditClear", "Clear", ""},
    {"EditMenu", "UntitledMenu0", "-", ""},
    {"EditMenu", "EditSelectAll", "Select &All", "Ctrl+A"},
};

// The shared items, one per item row, made once and kept for the run.
std::vector<QAction *> &Items() {
  static std::vector<QAction *> items;
  if (items.empty()) {
    for (const MenuBar1Row &row : kRows) {
      if (!*row.name) continue;
      auto *action = new QAction(QString::fromUtf8(row.caption), QCoreApplication::instance());
      action->setObjectName(QString::fromLatin1(row.name));
      action->setSeparator(QLatin1String(row.caption) == QLatin1String("-"));
      if (*row.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
      const bool quit = QLatin1String(row.name) == QLatin1String("FileQuit");
      // An item that does nothing is greyed, so that no player believes that
      // choosing it (Save above all) did something.
      action->setEnabled(quit);
      if (quit) {
        // The framework's own quit: it ends the program at once, unsaved.
        action->setMenuRole(QAction::QuitRole);
        QObject::connect(action, &QAction::triggered, [] { QCoreApplication::quit(); });
      } else {
        action->setMenuRole(QAction::NoRole);
      }
      items.push_back(action);
    }
  }
  return items;
}

} // namespace

QAction *MenuBar1Item(const QString &name) {
  for (QAction *action : Items())
    if (action->objectName() == name) return action;
  return nullptr;
}

QStringList MenuBar1ItemNames() {
  QStringList names;
  for (QAction *action : Items())
    names << action->objectName();
  return names;
}

QMenuBar *MenuBar1(QMainWindow *window) {
  if (auto *existing = window->findChild<QMenuBar *>(QStringLiteral("MenuBar1"))) return existing;
  auto *bar = new QMenuBar(window);
  bar->setObjectName(QStringLiteral("MenuBar1"));
  QMenu *menu = nullptr;
  for (const MenuBar1Row &row : kRows) {
    if (!*row.name) {
      menu = bar->addMenu(QString::fromUtf8(row.caption));
      menu->setObjectName(QString::fromLatin1(row.menu));
    } else {
      menu->addAction(MenuBar1Item(QString::fromLatin1(row.name)));
    }
  }
  window->setMenuBar(bar);
  return bar;
}
