#pragma once
#include "platform/Picture.h"
#include "state/GlobalValues.h"

// The start-up initialisation, run by every new start window as it opens:
// the settings from the preferences file (or the defaults), the sound effects
// muted when the file says so, the pointer frames, a new random generator, the
// flood masks, then the kind catalogue, the message table and the music-folder
// test.
void StartupInitialisation();

// The settings from the preferences file, or the defaults when there is none
// (or it cannot be read). "False" on the sounds line mutes the nine sound
// effects; otherwise their volumes are not touched.
void ReadStartupPreferences();

// Sets the flag of every tile the mask marks (a TileMask: black pixel (x, y)
// marks tile x + 250y + 1). Flags already set stay set; a missing mask marks
// nothing.
void MarkMaskTiles(const Picture &mask, std::array<bool, kTileCount + 1> &flags);

// The flood area (Jokv250flood) and the land the receding flood gives back
// (Jokv250flood2).
void ReadFloodMasks();
