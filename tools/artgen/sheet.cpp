// Two pictures for judging the art: a contact sheet of every picture with its
// name, and a small town laid out with the game's own cell geometry.
#include "Artgen.h"
#include "style.h"

#include <QMap>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace artgen {

namespace {

// Stands in for pure white on the sheet, so pale art stays visible.
const QColor kSheetBackground(128, 136, 146);

// The picture with its pure white keyed out onto the background colour.
QImage Keyed(const QImage &img, QColor background) {
  // Only pixels exactly 0xFFFFFF are replaced; near-white pixels stay as they are.
  QImage out = img.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x)
      if ((out.pixel(x, y) & 0xffffff) == 0xffffff) out.setPixel(x, y, background.rgb());
  return out;
}

// Draws img over the canvas leaving out its pure white pixels, as the view does.
void DrawSprite(QImage &canvas, const QImage &img, int left, int top) {
  for (int y = 0; y < img.height(); ++y) {
    const int cy = top + y;
    if (cy < 0 || cy >= canvas.height()) continue;
    for (int x = 0; x < img.width(); ++x) {
      const int cx = left + x;
      if (cx < 0 || cx >= canvas.width()) continue;
      const QRgb p = img.pixel(x, y);
      if ((p & 0xffffff) != 0xffffff) canvas.setPixel(cx, cy, p);
    }
  }
}

} // namespace

// Every Picture asset is drawn in AssetTable order, labelled "number name", flowed into rows and
// saved as one PNG. Returns false only when the save fails.
bool WriteSheet(const QString &file) {
  struct Cell {
    QImage img;
    QString label;
  };
  std::vector<Cell> cells;
  for (const AssetInfo &info : AssetTable()) {
    if (info.kind != AssetKind::Picture) continue;
    QImage img = Keyed(DrawPicture(info), kSheetBackground);
    // A picture wider than 420 pixels is halved in both directions.
    if (img.width() > 420) img = img.scaled(img.width() / 2, img.height() / 2);
    cells.push_back({img, QString("%1 %2").arg(info.number).arg(info.name)});
  }
  const int maxWidth = 1800, gap = 8, label = 14;
  // Flow layout, row by row.
  std::vector<QPoint> at(cells.size());
  int x = gap, y = gap, rowHeight = 0, width = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    // Each cell is at least 120 wide so the label has room, and its height includes the 14-pixel
    // label strip.
    const int w = std::max(cells[i].img.width(), 120), h = cells[i].img.height() + label;
    if (x + w + gap > maxWidth) x = gap, y += rowHeight + gap, rowHeight = 0;
    at[i] = QPoint(x, y);
    x += w + gap;
    rowHeight = std::max(rowHeight, h);
    width = std::max(width, x);
  }
  // The sheet is as wide as the widest row and reaches the last row's bottom plus a gap.
  QImage sheet(width, y + rowHeight + gap, QImage::Format_RGB32);
  sheet.fill(kSheetBackground);
  QPainter p(&sheet);
  p.setFont(BoldFont(10));
  p.setPen(QColor(20, 20, 30));
  for (size_t i = 0; i < cells.size(); ++i) {
    p.drawImage(at[i], cells[i].img);
    // The label's baseline sits 11 pixels below the picture.
    p.drawText(at[i].x(), at[i].y() + cells[i].img.height() + 11, cells[i].label);
  }
  p.end();
  if (!sheet.save(file, "PNG")) {
    std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file));
    return false;
  }
  return true;
}

namespace {

// A small town. Tiles hold picture names; a building stands on its anchor
// (the footprint tile of smallest column and row), its other tiles show maa1.
constexpr int kCols = 46, kRows = 38;

// ymove is an extra upward shift handed to WriteScene, which overrides it for square and 3 by 2
// footprints when the picture is tall enough.
struct Placed {
  QString picture;
  int columns = 1, rows = 1, ymove = 0;
};

// tile is the ground picture of each cell and water marks sea, river and pond. covered marks cells
// under a building footprint, and buildings lists each anchor with its picture and size.
struct Town {
  QString tile[kRows][kCols];
  bool water[kRows][kCols] = {};
  bool covered[kRows][kCols] = {};
  std::vector<std::pair<QPoint, Placed>> buildings;

  // Only covered is clipped to the map. The building is recorded as given, even when its footprint
  // overlaps another.
  void Put(int c, int r, const QString &picture, int columns = 1, int rows = 1, int ymove = 0) {
    for (int y = r; y < r + rows; ++y)
      for (int x = c; x < c + columns; ++x)
        if (x < kCols && y < kRows) covered[y][x] = true;
    buildings.push_back({QPoint(c, r), Placed{picture, columns, rows, ymove}});
  }
};

bool IsWater(const Town &t, int c, int r) {
  // Off-map cells count as water, so the map edge never adds land to a shore shape.
  if (c < 0 || r < 0 || c >= kCols || r >= kRows) return true;
  return t.water[r][c];
}

// The shore piece of a water tile: the last of the rules whose land all lies
// round the tile.
QString ShorePiece(const Town &t, int c, int r) {
  // Digits index the neighbours clockwise from (c-1,r-1): 1 is r-1, 3 is c+1, 5 is r+1, 7 is c-1,
  // and the even digits are the corners. The last rule that holds wins. Land only at r-1 and c+1
  // satisfies "1", "3" and "13", so the piece is "vesi13"; with no land it stays "vesi".
  static const char *const rules[] = {
      "0",   "2",   "4",    "6",  "02",  "04",  "06",  "24",  "26",  "46", "024", "026",
      "046", "246", "0246", "1",  "3",   "5",   "7",   "03",  "05",  "36", "036", "14",
      "16",  "146", "25",   "27", "47",  "247", "13",  "17",  "35",  "57", "035", "136",
      "147", "257", "15",   "37", "135", "157", "137", "357", "1357"};
  const int dc[8] = {-1, 0, 1, 1, 1, 0, -1, -1}, dr[8] = {-1, -1, -1, 0, 1, 1, 1, 0};
  bool land[8];
  for (int k = 0; k < 8; ++k)
    land[k] = !IsWater(t, c + dc[k], r + dr[k]);
  QString piece = "vesi";
  for (const char *rule : rules) {
    bool holds = true;
    for (const char *d = rule; *d; ++d)
      holds = holds && land[*d - '0'];
    if (holds) piece = QString("vesi") + rule;
  }
  return piece;
}

// Digit 0 means road at r-1, 1 at c+1, 2 at r+1 and 3 at c-1. All sixteen combinations are listed,
// so a road above and below ("02") gives tie2.
QString RoadPiece(const QString &code) {
  static const QMap<QString, QString> pieces = {
      {"0", "tie2"},   {"1", "tie1"},    {"2", "tie2"},    {"3", "tie1"},
      {"01", "tie7"},  {"02", "tie2"},   {"03", "tie4"},   {"12", "tie5"},
      {"13", "tie1"},  {"23", "tie6"},   {"012", "tie11"}, {"013", "tie8"},
      {"023", "tie9"}, {"123", "tie10"}, {"0123", "tie3"}, {"", "tie1"}};
  return pieces.value(code, "tie1");
}

// Fills tiles, water, roads and buildings, in that order; the shore pass must come after the
// bridges are marked as land.
void BuildTown(Town &t) {
  // Ground, a southern sea, a river along column 34, a brook along row 20
  // and a pond east of the river.
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      // The hash splits the ground into about 60% maa1, 30% maa2 and 10% maa3.
      const unsigned h = Hash(c, r, 5) % 10;
      t.tile[r][c] = h < 6 ? "maa1" : h < 9 ? "maa2" : "maa3";
      // The sea starts at row 31 (row 32 for columns 21 to 27) and fills columns 40 and beyond
      // from row 24. The river runs down column 34 and the brook along row 20 east of it; the pond
      // covers columns 38 to 42, rows 12 to 16.
      t.water[r][c] = r >= 31 + (c > 20 && c < 28 ? 1 : 0) || c == 34 || (r == 20 && c > 34) ||
                      (c >= 40 && r >= 24) || (c >= 38 && c <= 42 && r >= 12 && r <= 16);
    }
  for (int c = 36; c < 40; ++c)
    t.water[31][c] = t.water[32][c] = true;
  // Roads: a grid every five tiles west of the river, two crossings.
  std::vector<std::vector<bool>> road(kRows, std::vector<bool>(kCols, false));
  for (int r = 0; r <= 30; ++r)
    for (int c = 0; c < 34; ++c)
      road[r][c] = (r % 5 == 0 || c % 5 == 0) && r <= 25;
  // Row 10 spans the full width and column 37 runs from row 10 to 23. They cross water at (34,10)
  // and (37,20), which become bridges.
  for (int c = 0; c < kCols; ++c)
    road[10][c] = true;
  for (int r = 10; r < 24; ++r)
    road[r][37] = true;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      if (t.water[r][c]) {
        // A road on water becomes a bridge: silta2 on row 10, silta1 elsewhere. Other water gets a
        // first shore piece, which is redone below.
        if (road[r][c])
          t.tile[r][c] = r == 10 ? "silta2" : "silta1";
        else
          t.tile[r][c] = ShorePiece(t, c, r);
        continue;
      }
      if (!road[r][c]) continue;
      const auto isRoad = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kCols && y < kRows && road[y][x];
      };
      QString code;
      if (isRoad(c, r - 1)) code += '0';
      if (isRoad(c + 1, r)) code += '1';
      if (isRoad(c, r + 1)) code += '2';
      if (isRoad(c - 1, r)) code += '3';
      // The piece depends on which neighbours are road, bridges included.
      t.tile[r][c] = RoadPiece(code);
    }
  // Bridges count as land for the shore next to them.
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      if (t.tile[r][c].startsWith("silta")) t.water[r][c] = false;
  // Shore pieces are recomputed now that the bridge cells count as land.
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      if (t.water[r][c]) t.tile[r][c] = ShorePiece(t, c, r);

  // Blocks: interiors c+1..c+4, r+1..r+4.
  const auto block = [](int bc, int br) { return QPoint(bc * 5 + 1, br * 5 + 1); };
  // block(bc,br) is the top-left interior cell between the road lines at multiples of five.
  const char *const big[] = {"kaupungintalo_uus", "lampijarvi", "jaahalli",  "sairaala_uus",
                             "Palolaitos",        "kirjasto",   "uimahalli", "poliisiasema",
                             "paperitehdas",      "ydinvoimala"};
  int k = 0;
  for (int br = 0; br < 2; ++br)
    for (int bc = 0; bc < 5; ++bc) {
      const QPoint at = block(bc, br);
      // Ten 4 by 4 buildings fill the first two rows of blocks, columns 0 to 4.
      t.Put(at.x(), at.y(), big[k++], 4, 4);
    }
  // Homes: detached houses, apartments, old town.
  const char *const twos[] = {
      "omakotitalo",  "omakotitalo2",       "omakotitalo3", "omakotitalo4", "omakotitalo5",
      "omakotitalo6", "omakotitalo7",       "omakotitalo8", "omakotitalo9", "omakotitalo10",
      "hylatty2x2",   "kerrostalo1",        "kerrostalo2",  "kerrostalo3",  "kerrostalo4",
      "kerrostalo8",  "kerrostalo_hylatty", "vanhajokva1",  "vanhajokva2",  "vanhajokva3",
      "vanhajokva4",  "vanhajokva5",        "vanhajokva6",  "vanhajokva7",  "vesitorni",
      "kirkko",       "merimuseo",          "nuorisotalo",  "tyomaa2x2_1",  "tyomaa2x2_2",
      "tyomaa2x2_3",  "tyomaa2x2_4",        "tyomaa2x2k_2", "tyomaa2x2k_3", "tyomaa2x2k_4",
      "tyomaa2x2k_5"};
  // Nine blocks with four 2 by 2 slots each take all 36 names in twos.
  const QPoint twoBlocks[] = {block(0, 2), block(1, 2), block(2, 2), block(3, 2), block(4, 2),
                              block(5, 2), block(5, 0), block(5, 1), block(6, 1)};
  k = 0;
  for (const QPoint &b : twoBlocks)
    for (int q = 0; q < 4 && k < int(std::size(twos)); ++q)
      t.Put(b.x() + 2 * (q % 2), b.y() + 2 * (q / 2), twos[k++], 2, 2);
  const char *const threes[] = {
      "rivitalo1",        "rivitalo2",   "rivitalo3",    "rivitalo_hylatty",
      "kerrostalo5",      "kerrostalo6", "kerrostalo7",  "kerrostalo_3x2_hylatty",
      "jalkapallokentta", "orrenius",    "tyomaa3x2_1",  "tyomaa3x2_2",
      "tyomaa3x2_3",      "tyomaa3x2_4", "tyomaa3x2k_2", "tyomaa3x2k_3",
      "tyomaa3x2k_4",     "tyomaa3x2k_5"};
  const QPoint threeBlocks[] = {block(0, 3), block(1, 3), block(2, 3), block(3, 3), block(4, 3),
                                block(5, 3), block(0, 4), block(1, 4), block(2, 4)};
  // Two 3 by 2 buildings per block, stacked in the first three interior columns: 18 names for 9
  // blocks.
  k = 0;
  for (const QPoint &b : threeBlocks)
    for (int q = 0; q < 2 && k < int(std::size(threes)); ++q)
      t.Put(b.x(), b.y() + 2 * q, threes[k++], 3, 2);
  // The fourth column of those blocks: small houses, forest, parking, fire.
  const char *const ones[] = {"rintamamiestalo2",
                              "rintamamiestalo3",
                              "rintamamiestalo4",
                              "tyomaa1x1_1",
                              "tyomaa1x1_2",
                              "tyomaa1x1_3",
                              "tyomaa1x1_4",
                              "metsa3",
                              "metsa4",
                              "metsa5",
                              "maa_metsa1",
                              "maa_metsa2",
                              "parkkiruutu1",
                              "parkkiruutu2",
                              "parkkiruutu3",
                              "parkkiruutu4",
                              "parkkiruutu5",
                              "varattu_vihree",
                              "varattu_oranssi",
                              "varattu_kelt",
                              "wasteland",
                              "avohakkuu",
                              "tuli1",
                              "tuli2",
                              "vahtitorni4",
                              "vesterby",
                              "tuli3",
                              "tuli4",
                              "metsa5",
                              "metsa3"};
  // The 30 names fill the fourth interior column of the first seven blocks and half of the eighth.
  k = 0;
  for (const QPoint &b : threeBlocks)
    for (int q = 0; q < 4 && k < int(std::size(ones)); ++q) {
      const QString name = ones[k++];
      // The fire pictures (tuli) get an upward shift of 100 pixels.
      t.Put(b.x() + 3, b.y() + q, name, 1, 1, name.startsWith("tuli") ? 100 : 0);
    }
  // Recreation and landmarks.
  t.Put(block(3, 4).x(), block(3, 4).y(), "puisto", 3, 3);
  t.Put(block(4, 4).x(), block(4, 4).y(), "maauimala", 3, 3);
  t.Put(block(6, 0).x(), block(6, 0).y(), "raatihuone", 2, 1, 73);
  t.Put(block(6, 0).x(), block(6, 0).y() + 2, "tuulenkivi", 2, 1, 79);
  // Forest east of the river.
  for (int r = 0; r < 9; ++r)
    for (int c = 38; c < kCols; ++c)
      if (!t.covered[r][c] && Hash(c, r, 9) % 3 != 0)
        t.Put(c, r, Hash(c, r, 10) % 2 ? "metsa5" : "metsa3");
  // The harbour: three terminals and two marinas on the south coast.
  t.Put(1, 28, "satama1", 4, 4);
  t.Put(6, 28, "satama2", 4, 4);
  t.Put(11, 28, "satama3", 4, 4);
  t.Put(16, 29, "pienvenesatama2", 3, 3);
  t.Put(38, 26, "pienvenesatama", 3, 3);
  // And on the pond's south and east shores.
  t.Put(39, 16, "pienvenesatama3", 3, 3);
  t.Put(42, 12, "pienvenesatama4", 3, 3);
}

} // namespace

// Builds the town, draws the flat ground, then sorts every tall tile picture and building by a
// depth order and draws them back to front. Saves one PNG and returns false only when the save
// fails.
bool WriteScene(const QString &file) {
  Town town;
  BuildTown(town);
  QMap<QString, QImage> cache;
  // Each picture is drawn once and cached. An unknown name becomes a white 52 by 26 tile, which
  // DrawSprite leaves fully transparent.
  const auto picture = [&](const QString &name) {
    auto it = cache.find(name);
    if (it == cache.end()) {
      const AssetInfo *info = FindAsset(name.toStdString());
      it = cache.insert(name, info ? DrawPicture(*info) : BlankImage(52, 26));
    }
    return it.value();
  };
  // originX puts cell (0, kRows-1) at x=0, the leftmost point of the diamond.
  const int originX = 26 * kRows - 26, originY = 220;
  // The width covers the full diamond; the height adds the top margin for tall buildings and 20
  // pixels below.
  QImage canvas(26 * (kCols + kRows), 13 * (kCols + kRows) + originY + 20, QImage::Format_RGB32);
  canvas.fill(QColor(40, 44, 52));
  const auto basic = [&](int c, int r) {
    // Each column step moves 26 right and 13 down, each row step 26 left and 13 down, giving 52 by
    // 26 diamonds.
    return QPoint(originX + 26 * c - 26 * r, originY + 13 * c + 13 * r);
  };
  // Flat ground first, then the standing pictures in the view's draw order.
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      // A covered cell shows maa1 beneath its building.
      const QString name = town.covered[r][c] ? QString("maa1") : town.tile[r][c];
      const QImage img = picture(name);
      const QPoint at = basic(c, r);
      // Only pictures at most 26 high count as flat ground here; taller tile pictures go through
      // the sorted sprite pass.
      if (img.height() <= 26) DrawSprite(canvas, img, at.x(), at.y());
    }
  struct Sprite {
    long long order;
    QImage img;
    QPoint at;
  };
  std::vector<Sprite> sprites;
  // The order grows with column and row, so sprites further back draw first. Examples: (1,0) gives
  // 2, (2,0) gives 3, (1,1) gives 5.
  const auto order = [](int c, int r) {
    return (long long)(r + 1) * (2 + (long long)c * (c - 1) / 2) +
           (long long)r * (r + 1) * (r + 2) / 6;
  };
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      if (town.covered[r][c]) continue;
      const QImage img = picture(town.tile[r][c]);
      // A tall tile picture is raised so that its bottom 26 pixels sit on the cell, and it is
      // ordered as column c+1.
      if (img.height() > 26)
        sprites.push_back({order(c + 1, r), img, basic(c, r) - QPoint(0, img.height() - 26)});
    }
  for (const auto &[anchor, b] : town.buildings) {
    const QImage img = picture(b.picture);
    const int areaX = b.columns - 1, areaY = b.rows - 1;
    // The kind catalogue's draw-offset pass: square footprints and 3 x 2.
    int xmove = 0, ymove = b.ymove;
    // Shift left by 26 pixels per extra row, and raise by the picture's height above the
    // footprint's diamond height. Example: a 2 by 2 footprint has threshold 52 and xmove 26, so an
    // 80-pixel picture gets ymove 28.
    if (areaX == areaY || (areaX == 2 && areaY == 1)) {
      const int threshold = 26 + 13 * (areaX + areaY);
      xmove = 26 * areaY;
      if (img.height() > threshold) ymove = img.height() - threshold;
    }
    const QPoint cell = basic(anchor.x(), anchor.y());
    // Pictures narrower than 53 pixels keep the cell's x. Pictures shorter than 27 keep the cell's
    // y and get order 1, ahead of every tall sprite.
    const int x = img.width() >= 53 ? cell.x() - xmove : cell.x();
    const int y = img.height() >= 27 ? cell.y() - ymove : cell.y();
    // Depth is taken from the footprint's last row, anchor.y+areaY, so a building sorts with its
    // front edge.
    const long long o = img.height() >= 27 ? order(anchor.x() + 1, anchor.y() + areaY) : 1;
    sprites.push_back({o, img, QPoint(x, y)});
  }
  // The stable sort keeps insertion order among equal orders: tile sprites before buildings, and
  // buildings in Put order.
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](const Sprite &a, const Sprite &b) { return a.order < b.order; });
  for (const Sprite &s : sprites)
    DrawSprite(canvas, s.img, s.at.x(), s.at.y());
  if (!canvas.save(file, "PNG")) {
    std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file));
    return false;
  }
  return true;
}

} // namespace artgen
