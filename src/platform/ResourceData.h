#pragma once
#include "platform/Picture.h"
#include "platform/Sound.h"
#include <QString>
#include <functional>

// The application's resource data: pictures and sounds by number. Pictures and
// sounds have separate number spaces. A missing resource gives nothing.
namespace ResourceData {
Picture GetPicture(int number);
SoundRef GetSound(int number);

// Where the data is looked up: ":/" (compiled in) unless a test points it at a
// folder holding pict/<n>.png and snd/<n>.wav.
void SetRoot(const QString &root);
QString Root();

// Makes the backend of every sound created from now on (tests install a fake).
using BackendFactory = std::function<std::unique_ptr<SoundBackend>(const QString &path)>;
void SetSoundBackendFactory(BackendFactory factory);
} // namespace ResourceData
