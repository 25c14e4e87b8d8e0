/*
 * Builds the asset table at compile time by expanding the shared list once per entry, and answers
 * lookups by a linear scan that returns the first match or nullptr.
 */
#include "assets/AssetTable.h"

#include <array>

namespace {

// Sound rows get transparent false and zero sizes, so every row has the same shape whatever its
// kind.
constexpr std::array<AssetInfo, kAssetCount> kTable = {{
#define JOKVA_TABLE_P(name, number, transparent, width, height)                                    \
  {AssetKind::Picture, number, #name, transparent, width, height},
#define JOKVA_TABLE_S(name, number) {AssetKind::Sound, number, #name, false, 0, 0},
    JOKVA_ASSET_LIST(JOKVA_TABLE_P, JOKVA_TABLE_S)
#undef JOKVA_TABLE_P
#undef JOKVA_TABLE_S
}};

const AssetInfo *Find(AssetKind kind, int number) {
  for (const AssetInfo &a : kTable)
    if (a.kind == kind && a.number == number) return &a;
  return nullptr;
}

} // namespace

std::span<const AssetInfo> AssetTable() {
  return kTable;
}

const AssetInfo *FindPicture(int number) {
  return Find(AssetKind::Picture, number);
}

const AssetInfo *FindSound(int number) {
  return Find(AssetKind::Sound, number);
}

// The whole name must match; a prefix alone finds nothing.
const AssetInfo *FindAsset(std::string_view name) {
  for (const AssetInfo &a : kTable)
    if (name == a.name) return &a;
  return nullptr;
}
