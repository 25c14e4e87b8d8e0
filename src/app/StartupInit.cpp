#include "app/StartupInit.h"

#include "assets/Assets.h"
#include "platform/Graphics.h"
#include "state/Catalogue.h"
#include "state/Preferences.h"

#include <QImage>
#include <memory>

void ReadStartupPreferences() {
  const PreferenceValues values = Preferences::Read();
  Preferences::ApplyToSettings(values);
  if (!values.gameSounds) Preferences::SetSoundVolumes(false);
}

void MarkMaskTiles(const Picture &mask, std::array<bool, kTileCount + 1> &flags) {
  // One pixel more each way than the map, as the masks were always drawn.
  Picture canvas = NewPicture(kMapSize + 1, kMapSize + 1);
  if (mask) {
    Graphics g(canvas);
    g.DrawPicture(mask, 0, 0);
  }
  const QImage bits = canvas->image().convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
  int x = 0;
  int y = 0;
  for (int i = 1; i <= kTileCount; ++i) {
    const QColor c = bits.pixelColor(x, y);
    if (c.red() == 0 && c.green() == 0 && c.blue() == 0) flags[i] = true;
    if (++x == kMapSize) {
      x = 0;
      ++y;
    }
  }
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
