#include "Artgen.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

// artgen OUTDIR: draws every picture and sound of the game into OUTDIR.
// artgen --music DIR: writes the six music tracks as WAV files into DIR.
// artgen --sheet FILE.png: every picture with its name, for judging the art.
// artgen --scene FILE.png: a small town drawn with the game's cell geometry.
int main(int argc, char **argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr,
                 "usage: artgen OUTDIR | --music DIR | --sheet FILE.png | --scene FILE.png\n");
    return 2;
  }
  // Text needs a GUI application; no display is used.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A private runtime folder keeps Qt quiet when the build runs without a session.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QByteArray runtime =
        QDir::tempPath().toLocal8Bit() + "/artgen-runtime-" + QByteArray::number(getuid());
    mkdir(runtime.constData(), 0700);
    struct stat info;
    if (stat(runtime.constData(), &info) == 0 && info.st_uid == getuid() &&
        (info.st_mode & 0077) == 0)
      qputenv("XDG_RUNTIME_DIR", runtime);
  }
  QGuiApplication app(argc, argv);
  if (argc == 2) return artgen::Generate(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
  const QString target = QString::fromLocal8Bit(argv[2]);
  if (!std::strcmp(argv[1], "--music")) return artgen::WriteMusic(target) ? 0 : 1;
  if (!std::strcmp(argv[1], "--sheet")) return artgen::WriteSheet(target) ? 0 : 1;
  if (!std::strcmp(argv[1], "--scene")) return artgen::WriteScene(target) ? 0 : 1;
  std::fprintf(stderr, "artgen: unknown option %s\n", argv[1]);
  return 2;
}
