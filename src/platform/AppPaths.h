#pragma once
#include <QString>

// The application's own folder, which holds the preferences file and the
// "music" folder. Tests point it at a temporary folder.
namespace AppPaths {
// QCoreApplication::applicationDirPath() unless a folder was set.
QString AppDir();
// An empty path goes back to the application's folder.
void SetAppDir(const QString &dir);
// The path of a file or folder of that name in the application's folder.
QString FileBeside(const QString &name);
// Whether a file or folder of that name lies in the application's folder.
bool ExistsBeside(const QString &name);
} // namespace AppPaths
