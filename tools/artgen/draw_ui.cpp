// Interface pictures: window backdrops, panels, buttons, palette icons, status
// icons, flags, logos. Placeholders: a plain panel with its caption (or the
// picture's name), in the game's colours.
#include "Artgen.h"

#include <QFont>
#include <QPainter>
#include <QString>

namespace artgen {

namespace {

// kInk is the text and frame colour of every captioned panel, kYellow the face of a button and
// kPressed the face of a button whose name ends in "2".
const QColor kInk(0, 0, 155), kYellow(255, 205, 0), kPressed(235, 150, 0);
const QColor kPanel(220, 226, 238), kGrey(190, 190, 195);

// The words on the buttons and panels that carry text.
struct Caption {
  const char *name;
  const char *text;
};
// Looked up by exact name in CaptionOf. A name not listed gets an empty caption and falls through
// to the later cases in DrawUiPicture.
const Caption kCaptions[] = {
    {"aloitus_kuvake", "Start game"}, {"aloitusFI_kuvake", "Aloita peli"},
    {"asetukset_kuvake", "Options"},  {"asetuksetFI_kuvake", "Asetukset"},
    {"lataa_kuvake", "Load game"},    {"lataaFI_kuvake", "Lataa peli"},
    {"lopeta_nappi", "Quit"},         {"lopetaFI_nappi", "Lopeta"},
    {"tallenna_kuvake", "Save game"}, {"tallennaFI_kuvake", "Tallenna peli"},
    {"tietoja_kuvake", "About"},      {"tietojaFI_kuvake", "Tietoja"},
    {"taustaruutu1", "Työkalut"},     {"taustaruutu1_2", "Tools"},
    {"taustaruutu2", "Kartta"},       {"taustaruutu2_2", "Map"},
    {"taustaruutu4", "Neuvonantaja"}, {"taustaruutu4_2", "Advisor"},
    {"taustaruutu5", "Kaupunki"},     {"taustaruutu5_2", "City"},
    {"taustaruutu6", "Peli"},         {"taustaruutu6_2", "Game"},
    {"jokv_tunnus", "Jokva"},         {"tunnus_300x300x", "City of Jokva"},
};

// Linear scan that returns the text of the first matching entry, or an empty QString when the name
// is not listed; callers test the result with isEmpty.
QString CaptionOf(const QString &name) {
  for (const Caption &c : kCaptions)
    if (name == c.name) return QString::fromUtf8(c.text);
  return {};
}

// The fill goes through Visible, so a near-white face turns light grey rather than staying pure
// white. A 2-pixel frame follows, then the caption in bold, word-wrapped inside a 6 by 4 pixel
// margin. An empty text skips the font setup, so pixelSize and align have no effect then.
QImage Panel(const AssetInfo &info, QColor fill, QColor border, const QString &text, int pixelSize,
             Qt::Alignment align) {
  QImage img = BlankImage(info.width, info.height);
  QPainter p(&img);
  p.fillRect(img.rect(), Visible(fill));
  p.setPen(QPen(border, 2));
  p.setBrush(Qt::NoBrush);
  // A 2-pixel pen is centred on the rectangle's edge, so starting at 1,1 with width and height
  // less 2 keeps the whole stroke inside the image.
  p.drawRect(QRect(1, 1, info.width - 2, info.height - 2));
  if (!text.isEmpty()) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(img.rect().adjusted(6, 4, -6, -4), int(align) | Qt::TextWordWrap, text);
  }
  return img;
}

} // namespace

// The name is matched in a fixed order: exact special names, then the taustaruutu prefix, then any
// captioned name, then the _kuvake buttons, and last a generic panel labelled with the name. The
// order matters: a taustaruutu name with a caption takes the 14-pixel top-left layout, not the
// centred yellow one. taustaruutu3 and alotus1/2 are caught before the prefix test.
QImage DrawUiPicture(const AssetInfo &info) {
  const QString name = info.name;
  const QString caption = CaptionOf(name);
  // The frame is drawn in the fill colour and there is no text, so this is a plain grey surface.
  if (name == "tausta_harmaa") return Panel(info, kGrey, kGrey, {}, 0, {});
  if (name == "taustakuvio1000") {
    QImage img = BlankImage(info.width, info.height);
    QPainter p(&img);
    p.fillRect(img.rect(), kGrey);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 165, 185));
    QPolygon skyline;
    // The polygon starts at the bottom-left corner, walks the stepped roofline and closes at the
    // bottom-right, so everything under the steps is filled.
    skyline << QPoint(0, info.height);
    // Each 25-pixel step has a flat top at a height of 70 to 109 from Hash(x,1)%40. The same x
    // always gives the same height, so every run draws the same skyline.
    for (int x = 0; x <= info.width; x += 25)
      skyline << QPoint(x, 70 + int(Hash(x, 1) % 40)) << QPoint(x + 25, 70 + int(Hash(x, 1) % 40));
    skyline << QPoint(info.width, info.height);
    p.drawPolygon(skyline);
    return img;
  }
  if (name == "taustaruutu3") {
    // A frame round the map view and its scroll bars; the inside stays white.
    QImage img = Panel(info, kPanel, kInk, {}, 0, {});
    QPainter p(&img);
    // Painting the inside white leaves an 8-pixel coloured frame.
    p.fillRect(QRect(8, 8, info.width - 16, info.height - 16), Qt::white);
    return img;
  }
  if (name == "puhekupla2") { // the advisor's words are written inside
    QImage img = BlankImage(info.width, info.height);
    QPainter p(&img);
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(252, 252, 238));
    // The triangular tail points to x=2 on the left and overlaps the rounded body, which starts at
    // x=18.
    p.drawPolygon(QPolygon({QPoint(2, 60), QPoint(20, 50), QPoint(20, 70)}));
    p.drawRoundedRect(QRect(18, 2, info.width - 21, info.height - 5), 14, 14);
    return img;
  }
  if (name == "alotus1" || name == "alotus2") // behind the start window's buttons
    return Panel(info, kPanel, kInk, {}, 0, {});
  if (name.startsWith("taustaruutu"))
    return Panel(info, kPanel, kInk, caption, 14, Qt::AlignLeft | Qt::AlignTop);
  if (!caption.isEmpty()) // language buttons, emblem, logo
    return Panel(info, kYellow, kInk, caption, info.height >= 100 ? 28 : 15, Qt::AlignCenter);
  if (name.endsWith("_kuvake") || name.endsWith("_kuvake2")) {
    // The pressed variant ("_kuvake2") gets an orange face with an ink frame; the normal one gets
    // a yellow face with a pale yellow frame.
    const bool pressed = name.endsWith('2');
    // The label is the text before the first underscore, cut to six characters; for example
    // "kartta_kuvake" gives "kartta".
    QString label = name.left(name.indexOf('_'));
    return Panel(info, pressed ? kPressed : kYellow, pressed ? kInk : QColor(255, 235, 150),
                 label.left(6), 9, Qt::AlignCenter);
  }
  if (name == "kartta_ruutu") {
    QImage img = BlankImage(info.width, info.height);
    QPainter p(&img);
    p.setPen(QColor(220, 0, 0));
    p.drawRect(0, 0, info.width - 1, info.height - 1);
    return img;
  }
  if (name == "Suomenlippu" || name == "Englippu") {
    QImage img = BlankImage(info.width, info.height);
    QPainter p(&img);
    const bool finnish = name == "Suomenlippu";
    p.fillRect(img.rect(), QColor(240, 240, 240));
    const QColor cross = finnish ? QColor(0, 50, 160) : QColor(200, 16, 46);
    // The flag coordinates are fixed, not scaled to info.width or info.height. The vertical bar
    // covers x 8 to 12 for Suomenlippu or 13 to 16 for Englippu, and the horizontal bar covers y 7
    // to 10 across 30 pixels.
    p.fillRect(finnish ? QRect(8, 0, 5, 18) : QRect(13, 0, 4, 18), cross);
    p.fillRect(QRect(0, 7, 30, 4), cross);
    return img;
  }
  // Fallback: the picture's own name as the caption, 12 pixels when the picture is at least 100
  // wide, 8 otherwise.
  return Panel(info, kPanel, kInk, name, info.width >= 100 ? 12 : 8, Qt::AlignCenter);
}

} // namespace artgen
