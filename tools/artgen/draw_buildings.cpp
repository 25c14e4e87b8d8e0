// Standing tile pictures: buildings, trees, construction sites, landmarks,
// port terminals, marinas and the twin-town link. Each stands on its footprint
// rhombus at the bottom of the picture (the picture is 26 x (columns + rows)
// wide); what rises above is a simple block in its family's colour.
#include "Artgen.h"

#include <QPainter>
#include <QPolygon>
#include <QString>

namespace artgen {

namespace {

// Colours for one group of picture names: wall colours the two side faces of the block, roof its
// top face, and for the forest names roof is the colour of the tree cones.
struct Family {
  const char *prefix;
  QColor wall;
  QColor roof;
};

// First matching prefix wins.
const Family kFamilies[] = {
    {"omakotitalo", QColor(230, 215, 170), QColor(170, 50, 40)},
    {"rintamamiestalo", QColor(220, 190, 110), QColor(120, 60, 40)},
    {"rivitalo_hylatty", QColor(140, 130, 120), QColor(90, 80, 75)},
    {"rivitalo", QColor(200, 160, 120), QColor(110, 60, 50)},
    {"kerrostalo_", QColor(130, 125, 120), QColor(80, 75, 70)},
    {"kerrostalo", QColor(200, 200, 210), QColor(110, 110, 130)},
    {"hylatty", QColor(140, 125, 110), QColor(90, 80, 70)},
    {"vanhajokva", QColor(200, 120, 90), QColor(110, 70, 60)},
    {"tyomaa", QColor(200, 170, 120), QColor(230, 180, 30)},
    {"satama", QColor(150, 150, 160), QColor(60, 90, 140)},
    {"pienvenesatama", QColor(180, 150, 110), QColor(230, 230, 230)},
    {"metsa", QColor(70, 50, 30), QColor(30, 110, 45)},
    {"maa_metsa", QColor(70, 50, 30), QColor(60, 150, 60)},
    {"puisto", QColor(90, 160, 70), QColor(40, 120, 50)},
    {"maauimala", QColor(90, 180, 230), QColor(210, 210, 215)},
    {"jalkapallokentta", QColor(60, 170, 60), QColor(230, 230, 230)},
    {"Palolaitos", QColor(200, 60, 50), QColor(120, 40, 35)},
    {"poliisiasema", QColor(190, 200, 220), QColor(40, 60, 160)},
    {"sairaala", QColor(225, 225, 225), QColor(40, 150, 70)},
    {"paperitehdas", QColor(160, 150, 130), QColor(100, 90, 80)},
    {"ydinvoimala", QColor(200, 200, 200), QColor(150, 150, 160)},
    {"vesterby", QColor(150, 150, 150), QColor(40, 90, 180)},
};
// Used for names that match no prefix; its empty prefix is never compared, because FamilyOf
// returns it only after the loop ends.
const Family kLandmark{"", QColor(215, 200, 165), QColor(60, 110, 150)};

// The order of kFamilies matters because startsWith is used: "rivitalo_hylatty" must come before
// "rivitalo" and "kerrostalo_" before "kerrostalo", or the longer names would take the general
// colours.
const Family &FamilyOf(const QString &name) {
  for (const Family &f : kFamilies)
    if (name.startsWith(f.prefix)) return f;
  return kLandmark; // landmarks and public buildings
}

// Factors above 100 lighten by that percentage and the rest darken by the mirrored amount, so 75
// becomes darker(125) and 100 becomes darker(100), which leaves the colour as it is.
QColor Shade(QColor c, int factor) {
  return Visible(factor > 100 ? c.lighter(factor) : c.darker(200 - factor));
}

// An isometric block on the rhombus inset by 'inset' in footprint units.
void Block(QPainter &p, const Rhombus &r, double inset, int height, const Family &f) {
  // Maps footprint coordinates to pixels: the top corner (0, 0) sits at x = dx + 26 * rows, and
  // each unit of s or t moves 26 pixels sideways and 13 down. For a 2 x 2 footprint at dx 0, both
  // (0, 0) and (2, 2) land at x 52, at y dy and dy + 52.
  auto pt = [&](double s, double t, int lift) {
    return QPoint(int(r.dx + 26.0 * r.rows + 26.0 * (s - t)), int(r.dy + 13.0 * (s + t)) - lift);
  };
  // The four corners of the inset footprint, named by where they appear on screen.
  const double c = r.columns - inset, rr = r.rows - inset;
  const QPoint top = pt(inset, inset, 0), right = pt(c, inset, 0), bottom = pt(c, rr, 0),
               left = pt(inset, rr, 0);
  const QPoint up(0, height);
  p.setPen(Qt::NoPen);
  // The left-facing wall is darkened so that it differs from the right-facing one. The roof is
  // drawn last so that it covers the upper edges of both walls.
  p.setBrush(Shade(f.wall, 75));
  p.drawPolygon(QPolygon({left, bottom, bottom - up, left - up}));
  p.setBrush(Shade(f.wall, 100));
  p.drawPolygon(QPolygon({bottom, right, right - up, bottom - up}));
  p.setBrush(Shade(f.roof, 100));
  p.drawPolygon(QPolygon({top - up, right - up, bottom - up, left - up}));
}

QImage Building(const AssetInfo &info) {
  const QString name = info.name;
  // Pictures are 26 pixels wide per footprint unit, so width 104 gives a footprint of 4, which
  // splits into 2 columns by 2 rows.
  const int footprint = info.width / 26; // columns + rows
  int columns = footprint / 2, rows = footprint - footprint / 2;
  // Without these overrides, 3 would split as 1 x 2 and 5 as 2 x 3.
  if (footprint == 3) columns = 2, rows = 1; // the only 3-wide footprint is 2 x 1
  if (footprint == 5) columns = 3, rows = 2;
  // The rhombus is 13 pixels tall per footprint unit, so this dy rests it on the bottom edge.
  // Height 100 with footprint 4 gives dy 48.
  const Rhombus r{columns, rows, 0, info.height - 13 * footprint};
  const Family &f = FamilyOf(name);
  QImage img = BlankImage(info.width, info.height);

  const bool water = name.startsWith("pienvenesatama") || name.startsWith("satama");
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (!r.Inside(x, y)) continue;
      double s, t;
      r.Coords(x, y, s, t);
      QColor ground(100, 175, 75);
      if (water) {
        // The water side: south strip for terminals; by orientation for marinas.
        bool wet = t > rows - 1.0;
        if (name == "pienvenesatama") wet = s > columns * 0.5;
        if (name == "pienvenesatama2") wet = t > rows * 0.5;
        if (name == "pienvenesatama3") wet = t < rows * 0.5;
        if (name == "pienvenesatama4") wet = s < columns * 0.5;
        ground = wet ? QColor(60, 120, 210) : QColor(170, 170, 165);
      }
      img.setPixel(x, y, ground.rgb());
    }

  QPainter p(&img);
  const int room = r.dy; // pixels above the rhombus
  if (name.startsWith("metsa") || name.startsWith("maa_metsa")) {
    // Trees: cones on the tile.
    const int trees = name.startsWith("maa_metsa") ? 3 : 4;
    for (int i = 0; i < trees; ++i) {
      // For i = 0..3 the cones centre at x 12, 40, 12, 40, with bases 6, 10, 14, 18 pixels above
      // the bottom edge.
      const int cx = 12 + 28 * (i % 2) + (i / 2) * 0;
      const int base = info.height - 6 - 8 * (i / 2) - 4 * (i % 2);
      // The cap keeps each apex at row 1 or lower.
      const int h = qMin(room + 12, base - 1);
      p.setPen(Qt::NoPen);
      // Factors 90, 100, 110, 120 give darker(110), the colour unchanged, then lighter(110) and
      // lighter(120).
      p.setBrush(Shade(f.roof, 90 + 10 * i));
      p.drawPolygon(QPolygon({QPoint(cx - 8, base), QPoint(cx, base - h), QPoint(cx + 8, base)}));
    }
    return img;
  }
  // Names beginning with "satama" go on to get a block.
  if (water && !name.startsWith("satama")) return img; // marinas: jetties left to the artist
  // These names get only their ground. Construction sites get no block when fewer than 8 pixels
  // lie above their rhombus.
  if (name == "jalkapallokentta" || name == "puisto" || (name.startsWith("tyomaa") && room < 8))
    return img;
  const double inset = footprint >= 4 ? 0.4 : 0.2;
  // The height brings the roof's top corner to row 1. With inset 0.4 the corner sits at int(dy +
  // 10.4) = dy + 10 and the height is room + 9; with 0.2 it is dy + 5 and room + 4.
  Block(p, r, inset, qMax(0, room + int(26 * inset) - 1), f);
  return img;
}

// Names only need to begin with one of these, so every "kerrostalo" or "tyomaa" variant is drawn
// by Building.
const char *const kStanding[] = {
    "hylatty2x2",      "jaahalli",     "jalkapallokentta", "kaupungintalo_uus",
    "kerrostalo",      "vahtitorni4",  "kirjasto",         "kirkko",
    "lampijarvi",      "tuulenkivi",   "orrenius",         "maa_metsa",
    "merimuseo",       "metsa",        "nuorisotalo",      "omakotitalo",
    "Palolaitos",      "paperitehdas", "poliisiasema",     "raatihuone",
    "rintamamiestalo", "rivitalo",     "sairaala_uus",     "satama",
    "uimahalli",       "vesitorni",    "ydinvoimala",      "vesterby",
    "vanhajokva",      "puisto",       "pienvenesatama",   "tyomaa",
    "maauimala"};

} // namespace

QImage DrawBuildingPicture(const AssetInfo &info) {
  const QString name = info.name;
  // Checked before the prefixes so that an icon whose name begins with a standing prefix is not
  // drawn as a building. A default QImage is null, meaning the name is not drawn here.
  if (name.endsWith("_kuvake") || name.endsWith("_kuvake2")) return {}; // palette icons
  for (const char *prefix : kStanding)
    if (name.startsWith(prefix)) return Building(info);
  return {};
}

} // namespace artgen
