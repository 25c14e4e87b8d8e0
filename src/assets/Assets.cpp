/*
 * Loads each picture and sound from the resource data on first request and caches it in a static
 * table of slots that shares AssetTable's order. The generated accessors and the by-number lookups
 * all go through LoadPicture or LoadSound, so every path gives the same cached object.
 * ReleaseAssets empties every slot.
 */
#include "assets/Assets.h"

#include "platform/ResourceData.h"

#include <array>

namespace {

// One slot per asset, filled on first load and kept until ReleaseAssets. A
// picture slot holds a Picture, a sound slot a SoundRef; the other stays empty.
struct Slot {
  Picture picture;
  SoundRef sound;
};

// A function-local static, so the table exists on first use; slot i belongs to AssetTable()[i],
// the index AssetIndex::name gives.
std::array<Slot, kAssetCount> &Slots() {
  static std::array<Slot, kAssetCount> table;
  return table;
}

Picture LoadPicture(std::size_t index) {
  Slot &slot = Slots()[index];
  // A null result is not cached, so a missing resource is looked up again on the next call.
  if (slot.picture) return slot.picture;
  const AssetInfo &info = AssetTable()[index];
  slot.picture = ResourceData::GetPicture(info.number);
  // The flag is set only here, because later calls return the cached picture at the check above.
  if (slot.picture && info.transparent) slot.picture->Transparent = true;
  return slot.picture;
}

SoundRef LoadSound(std::size_t index) {
  Slot &slot = Slots()[index];
  if (slot.sound) return slot.sound;
  slot.sound = ResourceData::GetSound(AssetTable()[index].number);
  return slot.sound;
}

std::size_t IndexOf(const AssetInfo *info) {
  // The pointer difference is the table index, which only holds for a pointer into AssetTable()'s
  // storage, as the Find results are used here.
  return static_cast<std::size_t>(info - AssetTable().data());
}

} // namespace

#define JOKVA_ASSETS_DEFINE_P(name, number, transparent, width, height)                            \
  Picture name() {                                                                                 \
    return LoadPicture(AssetIndex::name);                                                          \
  }
#define JOKVA_ASSETS_DEFINE_S(name, number)                                                        \
  SoundRef name() {                                                                                \
    return LoadSound(AssetIndex::name);                                                            \
  }
// Expands to one accessor per entry of the asset list.
JOKVA_ASSET_LIST(JOKVA_ASSETS_DEFINE_P, JOKVA_ASSETS_DEFINE_S)
#undef JOKVA_ASSETS_DEFINE_P
#undef JOKVA_ASSETS_DEFINE_S

Picture PictureByNumber(int number) {
  const AssetInfo *info = FindPicture(number);
  return info ? LoadPicture(IndexOf(info)) : nullptr;
}

SoundRef SoundByNumber(int number) {
  const AssetInfo *info = FindSound(number);
  return info ? LoadSound(IndexOf(info)) : nullptr;
}

void ReleaseAssets() {
  // Assigning an empty Slot drops both the picture and the sound handle.
  for (Slot &slot : Slots())
    slot = Slot{};
}
