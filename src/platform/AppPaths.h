#pragma once
#include <QString>

// The application's own folder, which holds the "music" folder and, when the
// player may write there, the preferences file; and the per-user configuration
// folder, which holds the preferences file of a copy installed where the player
// cannot write. Tests point both at temporary folders.
namespace AppPaths {
// QCoreApplication::applicationDirPath() unless a folder was set.
QString AppDir();
// An empty path goes back to the application's folder.
void SetAppDir(const QString &dir);
// The path of a file or folder of that name in the application's folder.
QString FileBeside(const QString &name);
// Whether a file or folder of that name lies in the application's folder.
bool ExistsBeside(const QString &name);
// Whether the program may create and replace files in the application's
// folder (false for a folder that does not exist).
bool AppDirWritable();

// The per-user configuration folder of the game
// (QStandardPaths::AppConfigLocation, "~/.config/cityofjokva") unless a folder
// was set. It need not exist yet.
QString ConfigDir();
// An empty path goes back to the per-user folder.
void SetConfigDir(const QString &dir);
} // namespace AppPaths
