#include "platform/AppPaths.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString &overrideDir() {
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

} // namespace AppPaths
