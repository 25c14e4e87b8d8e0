/*
 * Runs the start-up steps in this order: the preferences applied to the settings (muting effects
 * when game sounds are off), a new shared random generator, both flood masks marked into the
 * global flags, then SetAttributes.
 */
#include "app/StartupInit.h"

#include "assets/Assets.h"
#include "state/Catalogue.h"
#include "state/Preferences.h"
#include "state/TileMask.h"

#include <memory>

void ReadStartupPreferences() {
  const PreferenceValues values = Preferences::Read();
  Preferences::ApplyToSettings(values);
  if (!values.gameSounds) Preferences::SetSoundVolumes(false);
}

void MarkMaskTiles(const Picture &mask, std::array<bool, kTileCount + 1> &flags) {
  const TileMask bits(mask);
  // Index 0 is never set; flags run from 1 through kTileCount.
  for (int t = 1; t <= kTileCount; ++t)
    if (bits.IsBlack(t)) flags[t] = true;
}

void ReadFloodMasks() {
  MarkMaskTiles(Jokv250flood(), GlobalValues.floodArea);
  MarkMaskTiles(Jokv250flood2(), GlobalValues.floodArea2);
}

void StartupInitialisation() {
  ReadStartupPreferences();
  GlobalValues.arpa = std::make_shared<Random>();
  ReadFloodMasks();
  SetAttributes();
}
