#include "Artgen.h"
#include "style.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <cstdio>

namespace artgen {

QImage DrawFamilyPicture(const AssetInfo &info) {
  QImage img = DrawMapPicture(info);
  if (img.isNull()) img = DrawGroundArt(info);
  if (img.isNull()) img = DrawHomeArt(info);
  if (img.isNull()) img = DrawCivicArt(info);
  if (img.isNull()) img = DrawNatureArt(info);
  if (img.isNull()) img = DrawInterfaceArt(info);
  return img;
}

QImage DrawPicture(const AssetInfo &info) {
  QImage img = DrawFamilyPicture(info);
  if (img.size() != QSize(info.width, info.height)) {
    // A family drew the wrong size: keep the contracted size so the game still lays out.
    QImage fixed = BlankImage(info.width, info.height);
    QPainter p(&fixed);
    p.drawImage(0, 0, img);
    img = fixed;
  }
  return img.convertToFormat(QImage::Format_RGB32);
}

namespace {

QByteArray EncodePng(const QImage &img) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  img.save(&buffer, "PNG");
  return bytes;
}

// Writes the file only when its bytes differ, so that unchanged resources keep
// their time stamps and the resource compiler has nothing to redo. Sets
// changed when it writes.
bool WriteIfChanged(const QString &path, const QByteArray &bytes, bool &changed) {
  QFile in(path);
  if (in.open(QIODevice::ReadOnly) && in.readAll() == bytes) return true;
  in.close();
  changed = true;
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

} // namespace

bool Generate(const QString &outDir) {
  QDir dir(outDir);
  if (!dir.mkpath("pict") || !dir.mkpath("snd")) {
    std::fprintf(stderr, "artgen: cannot create %s\n", qPrintable(outDir));
    return false;
  }
  bool ok = true;
  bool changed = false;
  QByteArray qrc = "<RCC>\n  <qresource prefix=\"/\">\n";
  for (const AssetInfo &info : AssetTable()) {
    const bool picture = info.kind == AssetKind::Picture;
    const QString rel =
        picture ? QString("pict/%1.png").arg(info.number) : QString("snd/%1.wav").arg(info.number);
    const QByteArray bytes = picture ? EncodePng(DrawPicture(info)) : MakeSound(info);
    ok = WriteIfChanged(dir.filePath(rel), bytes, changed) && ok;
    qrc += "    <file>" + rel.toUtf8() + "</file>\n";
  }
  qrc += "  </qresource>\n</RCC>\n";
  // The resource compiler watches only the list: when any picture or sound
  // changed, the list is written again even if its text is the same.
  const QString list = dir.filePath("resources.qrc");
  if (changed) QFile::remove(list);
  return WriteIfChanged(list, qrc, changed) && ok;
}

} // namespace artgen
