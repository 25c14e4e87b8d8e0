#pragma once
#include "assets/AssetTable.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// The art generator: draws every picture and sound of the game into a folder
// (pict/<n>.png, snd/<n>.wav and resources.qrc listing them).
//
// DrawPicture hands each picture to its family (style.h lists them); a
// family returns a null image for the pictures that are not its own.
namespace artgen {

QImage DrawPicture(const AssetInfo &info);
// The picture as its family drew it: null when no family draws it, and not
// brought to the contracted size (DrawPicture does that).
QImage DrawFamilyPicture(const AssetInfo &info);
QByteArray MakeSound(const AssetInfo &info); // a complete WAV file

// Writes everything into outDir. Files whose bytes are unchanged are left
// alone. Gives false (and a message on stderr) when a file cannot be written.
bool Generate(const QString &outDir);

// The six music tracks as WAV files (track01.wav ... track06.wav) in outDir,
// for the build to encode. Gives false when a file cannot be written.
bool WriteMusic(const QString &outDir);
// One music track (1..6): 16-bit PCM stereo WAV at 44 100 Hz.
QByteArray MakeMusicTrack(int track);

// Pictures for judging the art: every picture with its name, and a small town
// drawn with the game's cell geometry.
bool WriteSheet(const QString &file);
bool WriteScene(const QString &file);

// Families (one file each).
QImage DrawMapPicture(const AssetInfo &info); // draw_map.cpp: masks, mini-map
// The other families are declared in style.h.

// --- shared drawing helpers (geometry.cpp) ---

// A picture of the given size, all pure white (white is the transparent colour).
QImage BlankImage(int width, int height);

// The footprint rhombus of c columns by r rows, top vertex at (26r + dx, dy).
// Inside() uses pixel centres, so 1x1 rhombi tile exactly; s and t are the
// footprint coordinates (0..c along a column step, 0..r along a row step).
struct Rhombus {
  int columns = 1, rows = 1, dx = 0, dy = 0;
  bool Inside(int x, int y) const;
  void Coords(int x, int y, double &s, double &t) const;
  int Width() const { return 26 * (columns + rows); }
  int Height() const { return 13 * (columns + rows); }
};

// Pure white would vanish; every visible colour goes through this.
QColor Visible(QColor c);

// A small deterministic hash for texture noise.
unsigned Hash(unsigned a, unsigned b, unsigned c = 0);

} // namespace artgen
