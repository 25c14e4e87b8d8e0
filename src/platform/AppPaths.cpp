/*
 * Resolves the application folder and the per-user configuration folder. Each comes from a
 * settable override held in a function-local static, falling back to Qt's location while the
 * override is empty. The file helpers all build on AppDir, so an override redirects them too.
 */
#include "platform/AppPaths.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString &overrideDir() {
  static QString dir;
  return dir;
}
QString &overrideConfigDir() {
  static QString dir;
  return dir;
}
} // namespace

namespace AppPaths {

QString AppDir() {
  if (!overrideDir().isEmpty()) return overrideDir();
  return QCoreApplication::applicationDirPath();
}

void SetAppDir(const QString &dir) {
  overrideDir() = dir;
}

QString FileBeside(const QString &name) {
  return QDir(AppDir()).filePath(name);
}

bool ExistsBeside(const QString &name) {
  return QFileInfo::exists(FileBeside(name));
}

bool AppDirWritable() {
  const QFileInfo dir(AppDir());
  // Checking isDir first makes a missing path or a plain file give false.
  return dir.isDir() && dir.isWritable();
}

QString ConfigDir() {
  if (!overrideConfigDir().isEmpty()) return overrideConfigDir();
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

void SetConfigDir(const QString &dir) {
  overrideConfigDir() = dir;
}

} // namespace AppPaths
