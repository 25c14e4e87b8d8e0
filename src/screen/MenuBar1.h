#pragma once
#include <QString>
#include <QStringList>

class QAction;
class QMainWindow;
class QMenuBar;

// The menu bar of the game: File (New game, Load game, Save, Quit) and Edit,
// in English whatever the language setting. One set of items serves every
// window; each window gets a menu bar of its own built from that set. Only
// Quit acts (it ends the program); the other items carry no behaviour and are
// shown disabled, their shortcuts with them.

// Builds a menu bar of the shared items for the window and sets it as the
// window's menu bar. Calling it again for the same window gives the bar it has.
QMenuBar *MenuBar1(QMainWindow *window);

// The shared item of that name ("FileQuit", "EditUndo", ...), nullptr for an
// unknown name. The items are made at the first call of either function.
QAction *MenuBar1Item(const QString &name);
// The names of every item, separators included, in table order.
QStringList MenuBar1ItemNames();
