#include "Artgen.h"
namespace artgen {
bool WriteMusic(const QString &) {
  return true;
}
QByteArray MakeMusicTrack(int) {
  return {};
}
} // namespace artgen
