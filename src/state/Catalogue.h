#pragma once
#include "state/GlobalValues.h"

// Filling the kind catalogue and the message table, run by the start window's
// open event each time the start-up initialisation runs. Every function here
// writes the same values on every run.

// The whole start-up fill, on the shared GlobalValues, in this order: the kind
// entries, the drawing offsets, the fire frames with the fire kind, the message
// table, and the music-folder test.
void SetAttributes();

// The kind catalogue: FillKindEntries, then DrawOffsetPass, then FillFireFrames.
void FillKindCatalogue(GlobalValuesData &g);

// Pictures, names, long texts, web addresses, footprints, prices and explicit
// offsets of every kind 1..200 that has an entry. Codes without an entry and
// element 0 of the price list are left as they are.
void FillKindEntries(GlobalValuesData &g);

// Derives xmove and ymove of kinds 1..200 from the height of each kind's picture
// and its footprint. Kinds without a picture, kinds of an unusual footprint
// (the two-by-one landmarks) and kinds above 200 are left alone.
void DrawOffsetPass(GlobalValuesData &g);

// The four fire frames (xpics 1..4; 0 and 5 stay empty) and the fire kind 250.
void FillFireFrames(GlobalValuesData &g);

// The bilingual message table: entries 0..2, 10..29 and 31..37 of both arrays.
void FillMessageTable(GlobalValuesData &g);

// Music is switched off when no item named "music" lies beside the application;
// otherwise the music setting stays as the preferences gave it.
void TestMusicFolder(GlobalValuesData &g);
