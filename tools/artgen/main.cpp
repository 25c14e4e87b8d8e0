#include "Artgen.h"

#include <QGuiApplication>
#include <cstdio>

// artgen OUTDIR: draws every picture and sound of the game into OUTDIR.
int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: artgen OUTDIR\n");
    return 2;
  }
  // Text needs a GUI application; no display is used.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return artgen::Generate(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
