/*
 * Each drawing entry point ignores its asset info and returns a default-constructed, null QImage.
 */
#include "style.h"
namespace artgen {
QImage DrawCivicArt(const AssetInfo &) {
  return {};
}
QImage DrawNatureArt(const AssetInfo &) {
  return {};
}
QImage DrawInterfaceArt(const AssetInfo &) {
  return {};
}
} // namespace artgen
