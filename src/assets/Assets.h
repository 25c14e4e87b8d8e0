#pragma once
#include "assets/AssetTable.h"
#include "platform/Picture.h"
#include "platform/Sound.h"

// One accessor per asset, named exactly as the asset: `Picture vesi0246();`,
// `SoundRef firesound();`. The first call loads the asset from the resource
// data; every later call returns the same object. A missing resource gives
// nullptr and is looked up again at the next call. The transparent pictures
// get their flag when they load.
#define JOKVA_ASSETS_DECLARE_P(name, number, transparent, width, height) Picture name();
#define JOKVA_ASSETS_DECLARE_S(name, number) SoundRef name();
JOKVA_ASSET_LIST(JOKVA_ASSETS_DECLARE_P, JOKVA_ASSETS_DECLARE_S)
#undef JOKVA_ASSETS_DECLARE_P
#undef JOKVA_ASSETS_DECLARE_S

// The picture with the given number (lazily loaded, the same object as its
// named accessor gives), or nullptr when the number names no picture or it is missing.
Picture PictureByNumber(int number);
SoundRef SoundByNumber(int number);

// Lets go of every loaded picture and sound; a later request loads afresh.
// The program calls it once its event loop has ended, while the application
// object (and the sound system behind every sound) still exists: a sound
// released after that touches memory the sound system has already freed.
void ReleaseAssets();
