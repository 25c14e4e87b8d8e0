// Interface pictures: tool icons, language buttons, switches, panels with their
// captions, flags, the advisor and his speech bubble, status icons, the logo,
// the emblem and the window backdrops.
//
// Opaque pictures are drawn anti-aliased. Pictures whose white is transparent
// keep hard edges wherever they meet the white; only text, drawn over their
// own fill, is smoothed.
#include "style.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <cmath>
#include <functional>

namespace artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
// kLine is the dark outline colour of the pictograms and pictures; kInk, taken from the palette,
// outlines bevels and panels and colours captions.
const QColor kInk = pal::kInk, kLine(40, 34, 40);

// Switches shape and text anti-aliasing together; pictures that must keep hard edges call it with
// false before drawing.
void Smooth(QPainter &p, bool on) {
  p.setRenderHint(QPainter::Antialiasing, on);
  p.setRenderHint(QPainter::TextAntialiasing, on);
}

// Sets a solid pen with round caps and joins, so thick strokes end and bend without square
// corners; the width defaults to 1.5.
void Pen(QPainter &p, QColor c, double w = 1.5) {
  p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// --- buttons ---

void Bevel(QPainter &p, QRect r, bool pressed, QColor fill) {
  // Paints the fill, a 2-pixel strip of the 1.25 tint along top and left and of the 0.68 tint
  // along bottom and right, swapped when pressed, then a 1-pixel ink outline. Callers draw it
  // before turning smoothing on, so these edges stay hard.
  const QColor light = Tint(fill, 1.25), dark = Tint(fill, 0.68);
  p.setPen(Qt::NoPen);
  p.fillRect(r, fill);
  const QColor tl = pressed ? dark : light, br = pressed ? light : dark;
  // The strips start one pixel in, leaving the outer ring for the outline; on a 48-pixel side the
  // bottom strip covers rows 45 and 46 and the right strip columns 45 and 46.
  p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, 2), tl);
  p.fillRect(QRect(r.left() + 1, r.top() + 1, 2, r.height() - 2), tl);
  p.fillRect(QRect(r.left() + 1, r.bottom() - 2, r.width() - 2, 2), br);
  p.fillRect(QRect(r.right() - 2, r.top() + 1, 2, r.height() - 2), br);
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::NoBrush);
  // Shrinking by one pixel puts a 1-pixel outline on the last row and column instead of just
  // outside the image.
  p.drawRect(r.adjusted(0, 0, -1, -1));
}

QImage LanguageButton(const AssetInfo &info, const QString &text) {
  // Draws a raised yellow button with its text centred, 4 pixels clear of each side; buttons at
  // least 48 pixels high get a 17-pixel bold font, smaller ones 15.
  QImage img = BlankImage(info.width, info.height);
  QPainter p(&img);
  Bevel(p, img.rect(), false, pal::kYellow);
  Smooth(p, true);
  p.setFont(BoldFont(info.height >= 48 ? 17 : 15));
  p.setPen(kInk);
  p.drawText(img.rect().adjusted(4, 0, -4, 0), Qt::AlignCenter, text);
  return img;
}

using Pictogram = std::function<void(QPainter &)>;

// A button picture: the pictogram on the palette yellow, raised, or on orange
// and pressed in (drawn a pixel down and right).
QImage Button(int width, int height, bool pressed, const Pictogram &draw) {
  QImage img = BlankImage(width, height);
  QPainter p(&img);
  // The bevel is drawn before the translation, so the frame stays put and only the pictogram moves
  // when pressed.
  Bevel(p, img.rect(), pressed, pressed ? pal::kYellowPressed : pal::kYellow);
  Smooth(p, true);
  if (pressed) p.translate(1, 1);
  draw(p);
  return img;
}

// A 48 x 48 palette icon, its pictogram kept inside the bevel.
QImage Icon(bool pressed, const Pictogram &draw) {
  // The clip keeps the pictogram off the bevel strips and outline, which fill pixels 0 to 2 and 45
  // to 47 on each side. It is set after Button's translation, so on a pressed icon it moves a
  // pixel down and right with the pictogram. Capturing draw by reference holds because Button
  // calls the lambda before Icon returns.
  return Button(48, 48, pressed, [&draw](QPainter &p) {
    p.setClipRect(QRect(3, 3, 42, 42));
    draw(p);
  });
}

// --- pictograms (48 x 48, drawn round the middle) ---

void PlotDiamond(QPainter &p, QColor c) {
  // A 2:1 ground tile centred on (24, 36), 36 wide and 16 high, outlined in a darker tint of its
  // fill.
  Pen(p, Tint(c, 0.6), 1);
  p.setBrush(c);
  p.drawPolygon(QPolygonF({QPointF(24, 28), QPointF(42, 36), QPointF(24, 44), QPointF(6, 36)}));
}

void HouseShape(QPainter &p, double x, double y, double w, double h, QColor wall, QColor roof) {
  // The wall's top-left corner is at (x, y); the roof overhangs 3 pixels each side and its apex
  // rises 0.75 h above the wall, so with y 20 and h 15 it sits at y 8.75. The door starts at 0.35
  // h and is 0.65 h tall, ending exactly on the wall's bottom.
  Pen(p, kLine, 1.2);
  p.setBrush(wall);
  p.drawRect(QRectF(x, y, w, h));
  p.setBrush(roof);
  p.drawPolygon(QPolygonF(
      {QPointF(x - 3, y + 1), QPointF(x + w / 2, y - h * 0.75), QPointF(x + w + 3, y + 1)}));
  p.setBrush(QColor(70, 100, 140));
  p.drawRect(QRectF(x + w * 0.15, y + h * 0.25, w * 0.22, h * 0.28));
  p.setBrush(QColor(110, 70, 40));
  p.drawRect(QRectF(x + w * 0.58, y + h * 0.35, w * 0.24, h * 0.65));
}

void DrawHouseIcon(QPainter &p) {
  PlotDiamond(p, QColor(92, 190, 80));
  HouseShape(p, 14, 20, 20, 15, pal::kFaluRed, pal::kRoofBlack);
}

void DrawFlatsIcon(QPainter &p) {
  PlotDiamond(p, QColor(236, 142, 46));
  Pen(p, kLine, 1.2);
  p.setBrush(QColor(226, 222, 212));
  p.drawRect(QRectF(15, 7, 18, 31));
  p.setPen(Qt::NoPen);
  // Five rows of three 3-pixel windows at a 5.2 by 5.4 pitch; the last one spans x 27.9 to 30.9
  // and y 31.6 to 34.6, inside the 15..33 by 7..38 block.
  p.setBrush(QColor(70, 100, 140));
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 3; ++c)
      p.drawRect(QRectF(17.5 + c * 5.2, 10 + r * 5.4, 3, 3));
}

void DrawRoadIcon(QPainter &p) {
  // A grass tile centred at (24, 24), 40 wide and 32 high.
  Pen(p, QColor(50, 110, 40), 1);
  p.setBrush(QColor(100, 170, 80));
  p.drawPolygon(QPolygonF({QPointF(24, 8), QPointF(44, 24), QPointF(24, 40), QPointF(4, 24)}));
  // A straight road from one edge's middle to the opposite one.
  Pen(p, kLine, 1);
  p.setBrush(pal::kAsphalt);
  p.drawPolygon(QPolygonF(
      {QPointF(8.5, 27.5), QPointF(28.5, 11.5), QPointF(39.5, 20.5), QPointF(19.5, 36.5)}));
  // The dashes lie on the centre line from (14, 32) to (34, 16), the midpoints of the road's two
  // short ends. Each covers 0.16 of that line from fractions 0.12, 0.42 and 0.72, so the last ends
  // at 0.88 and none touches an end.
  Pen(p, pal::kLine, 1.8);
  for (int k = 0; k < 3; ++k) {
    const double a = 0.12 + k * 0.3;
    p.drawLine(QPointF(14 + 20 * a, 32 - 16 * a),
               QPointF(14 + 20 * (a + 0.16), 32 - 16 * (a + 0.16)));
  }
}

void DrawBulldozerIcon(QPainter &p) {
  // Tracks first, then body, cab and window over them, the blade at the right and four wheels on
  // top of the tracks.
  Pen(p, kLine, 1.2);
  p.setBrush(QColor(60, 60, 64));
  p.drawRoundedRect(QRectF(10, 30, 26, 9), 4, 4);
  p.setBrush(QColor(236, 186, 30));
  p.drawRect(QRectF(12, 20, 20, 10));
  p.drawRect(QRectF(18, 12, 10, 8));
  p.setBrush(QColor(150, 190, 220));
  p.drawRect(QRectF(20, 14, 6, 5));
  p.setBrush(QColor(200, 160, 30));
  p.drawPolygon(QPolygonF({QPointF(36, 18), QPointF(43, 20), QPointF(43, 39), QPointF(36, 37)}));
  p.setBrush(QColor(90, 90, 94));
  for (double x : {14.0, 20.0, 26.0, 32.0})
    p.drawEllipse(QPointF(x, 34.5), 2, 2);
}

void DrawDynamiteIcon(QPainter &p) {
  Pen(p, kLine, 1.2);
  p.setBrush(QColor(200, 40, 30));
  for (int k = 0; k < 3; ++k)
    p.drawRoundedRect(QRectF(12 + k * 8, 18, 7, 22), 2, 2);
  p.setBrush(QColor(60, 60, 60));
  p.drawRect(QRectF(11, 26, 26, 4));
  Pen(p, QColor(60, 50, 40), 1.3);
  p.setBrush(Qt::NoBrush);
  // The fuse curves from the middle stick's top to near the spark's centre at (34, 7).
  QPainterPath fuse;
  fuse.moveTo(23.5, 18);
  fuse.cubicTo(24, 10, 32, 14, 33, 8);
  p.drawPath(fuse);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 150, 20));
  QPolygonF spark;
  // Ten points alternate between radius 5 on even i and 2 on odd i at 36-degree steps, a
  // five-pointed spark whose first point faces right.
  for (int i = 0; i < 10; ++i) {
    const double a = kPi * i / 5, r = i % 2 ? 2 : 5;
    spark << QPointF(34 + r * std::cos(a), 7 + r * std::sin(a));
  }
  p.drawPolygon(spark);
  p.setBrush(QColor(255, 240, 120));
  p.drawEllipse(QPointF(34, 7), 1.5, 1.5);
}

void Star(QPainter &p, QPointF c, double r, QColor fill) {
  // Ten vertices alternate between outer radius r and inner 0.45 r; starting at -pi/2 puts the
  // first tip straight above the centre, since y grows downwards.
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + kPi * i / 5, rr = i % 2 ? r * 0.45 : r;
    star << c + QPointF(rr * std::cos(a), rr * std::sin(a));
  }
  Pen(p, Tint(fill, 0.55), 1);
  p.setBrush(fill);
  p.drawPolygon(star);
}

void DrawMonumentIcon(QPainter &p) {
  // A plinth and a tapering column up to y 16; the star, drawn last at y 11 with radius 7.5,
  // overlaps the column's top with its lower points.
  Pen(p, kLine, 1.2);
  p.setBrush(QColor(170, 166, 156));
  p.drawRect(QRectF(12, 36, 24, 5));
  p.setBrush(QColor(200, 196, 186));
  p.drawPolygon(QPolygonF({QPointF(19, 36), QPointF(21, 16), QPointF(27, 16), QPointF(29, 36)}));
  Star(p, QPointF(24, 11), 7.5, QColor(250, 200, 30));
}

void DrawInfoIcon(QPainter &p) {
  // A blue disc with a white dot and stem, the stem's foot widened by a 10-pixel bar.
  Pen(p, QColor(20, 40, 100), 1.2);
  p.setBrush(QColor(40, 90, 190));
  p.drawEllipse(QPointF(24, 24), 16, 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 240, 240));
  p.drawEllipse(QPointF(24, 15), 3, 3);
  p.drawRoundedRect(QRectF(21, 20, 6, 15), 1.5, 1.5);
  p.drawRect(QRectF(19, 33, 10, 3));
}

void DrawSchoolIcon(QPainter &p) {
  // HouseShape puts the roof apex at 24 - 0.75 x 14 = 13.5, so the tower from y 8 to 15 stands on
  // the ridge, with its bell at y 12.5 and a pointed cap up to y 3.
  HouseShape(p, 9, 24, 30, 14, QColor(186, 96, 70), pal::kRoofBlack);
  Pen(p, kLine, 1.2);
  p.setBrush(QColor(236, 234, 226));
  p.drawRect(QRectF(21, 8, 6, 7));
  p.setBrush(QColor(220, 170, 40));
  p.drawEllipse(QPointF(24, 12.5), 2, 2);
  p.setBrush(pal::kRoofBlack);
  p.drawPolygon(QPolygonF({QPointF(19.5, 8), QPointF(24, 3), QPointF(28.5, 8)}));
}

void DrawFireEngineIcon(QPainter &p) {
  // Body and cab share the red fill; the cab polygon's lower edge matches the body's bottom at y
  // 34.
  Pen(p, kLine, 1.2);
  p.setBrush(QColor(210, 40, 30));
  p.drawRect(QRectF(6, 20, 28, 14));
  p.drawPolygon(QPolygonF(
      {QPointF(34, 34), QPointF(34, 22), QPointF(40, 22), QPointF(43, 28), QPointF(43, 34)}));
  p.setBrush(QColor(150, 190, 220));
  p.drawPolygon(QPolygonF({QPointF(35, 24), QPointF(39, 24), QPointF(41, 28), QPointF(35, 28)}));
  // A grey ladder along the roof, sloping slightly from y 17 to 15, with two uprights at x 10 and
  // 30 down to the body's top at y 20.
  Pen(p, QColor(200, 200, 200), 1.5);
  p.drawLine(QPointF(6, 17), QPointF(33, 15));
  p.drawLine(QPointF(10, 17), QPointF(10, 20));
  p.drawLine(QPointF(30, 15), QPointF(30, 20));
  Pen(p, kLine, 1.2);
  p.setBrush(QColor(50, 50, 54));
  for (double x : {12.0, 26.0, 38.0})
    p.drawEllipse(QPointF(x, 35), 3.5, 3.5);
  // The blue lamp sits on the cab roof, which starts at y 22.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 120, 240));
  p.drawRect(QRectF(36, 19, 4, 3));
}

void DrawHospitalIcon(QPainter &p) {
  Pen(p, kLine, 1.2);
  p.setBrush(QColor(232, 232, 228));
  p.drawRect(QRectF(9, 12, 30, 28));
  p.setPen(Qt::NoPen);
  // Both bars are centred on (24, 26), giving a plus-shaped cross.
  p.setBrush(QColor(40, 160, 80));
  p.drawRect(QRectF(20, 16, 8, 20));
  p.drawRect(QRectF(14, 22, 20, 8));
}

void DrawPoliceIcon(QPainter &p) {
  // A badge with a star and a blue lamp on top.
  Pen(p, kLine, 1.2);
  p.setBrush(QColor(40, 70, 160));
  p.drawPolygon(QPolygonF({QPointF(12, 18), QPointF(24, 14), QPointF(36, 18), QPointF(34, 32),
                           QPointF(24, 41), QPointF(14, 32)}));
  Star(p, QPointF(24, 27), 7.5, QColor(230, 190, 50));
  Pen(p, kLine, 1.2);
  p.setBrush(QColor(90, 150, 255));
  p.drawRoundedRect(QRectF(19, 5, 10, 8), 4, 4);
  // Two short strokes in the lamp's colour either side of it.
  Pen(p, QColor(90, 150, 255), 1.2);
  p.drawLine(QPointF(15, 6), QPointF(12, 4));
  p.drawLine(QPointF(33, 6), QPointF(36, 4));
}

void DrawHarbourIcon(QPainter &p) {
  // Water, a hull over it, three containers on deck and a red crane mast and jib.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 120, 200));
  p.drawRect(QRectF(3, 36, 42, 9));
  Pen(p, kLine, 1.2);
  p.setBrush(QColor(40, 60, 110));
  p.drawPolygon(QPolygonF({QPointF(6, 32), QPointF(42, 32), QPointF(38, 40), QPointF(10, 40)}));
  const QColor boxes[] = {QColor(200, 60, 40), QColor(60, 140, 90), QColor(230, 180, 40)};
  for (int k = 0; k < 3; ++k) {
    p.setBrush(boxes[k]);
    p.drawRect(QRectF(10 + k * 8, 26, 7, 6));
  }
  Pen(p, QColor(200, 60, 40), 2.2);
  p.drawLine(QPointF(36, 32), QPointF(36, 7));
  p.drawLine(QPointF(36, 8), QPointF(14, 8));
  // The cable hanging from the jib and the block at its end.
  Pen(p, kLine, 1);
  p.drawLine(QPointF(20, 8), QPointF(20, 20));
  p.drawRect(QRectF(18, 20, 4, 3));
}

void DrawSpruce(QPainter &p, double x, double base, double h, double w) {
  // Draws three tiers from the bottom up, each base h/4 higher, each tier 0.45 h tall and 25
  // percent narrower, so upper tiers overlap lower ones. For x 17, base 42, h 34, w 22: bases 38,
  // 29.5, 21, tops 22.7, 14.2, 5.7, half-widths 11, 8.25, 5.5; the trunk fills the 4 pixels above
  // base.
  Pen(p, QColor(20, 60, 30), 1.2);
  p.setBrush(QColor(40, 110, 60));
  for (int k = 0; k < 3; ++k) {
    const double b = base - 4 - k * h * 0.25, t = b - h * 0.45, half = w / 2 * (1 - 0.25 * k);
    p.drawPolygon(QPolygonF({QPointF(x - half, b), QPointF(x, t), QPointF(x + half, b)}));
  }
  p.setBrush(QColor(100, 70, 40));
  p.drawRect(QRectF(x - 1.5, base - 4, 3, 4));
}

void DrawForestIcon(QPainter &p) {
  // The smaller spruce is drawn second, so it overlaps the taller one where their tiers meet.
  DrawSpruce(p, 17, 42, 34, 22);
  DrawSpruce(p, 32, 42, 28, 18);
}

void DrawFootballIcon(QPainter &p) {
  // A grass strip, then a ball of radius 13 at (24, 22).
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 160, 70));
  p.drawRect(QRectF(3, 30, 42, 15));
  Pen(p, kLine, 1.2);
  p.setBrush(QColor(240, 240, 236));
  p.drawEllipse(QPointF(24, 22), 13, 13);
  p.setBrush(kLine);
  QPolygonF pent;
  // A filled pentagon of radius 4.5 with one corner straight up; the next loop runs a seam from
  // each corner out to radius 10, inside the ball's edge.
  for (int i = 0; i < 5; ++i) {
    const double a = -kPi / 2 + 2 * kPi * i / 5;
    pent << QPointF(24 + 4.5 * std::cos(a), 22 + 4.5 * std::sin(a));
  }
  p.drawPolygon(pent);
  for (int i = 0; i < 5; ++i) {
    const double a = -kPi / 2 + 2 * kPi * i / 5;
    p.drawLine(QPointF(24 + 4.5 * std::cos(a), 22 + 4.5 * std::sin(a)),
               QPointF(24 + 10 * std::cos(a), 22 + 10 * std::sin(a)));
  }
}

void DrawHockeyIcon(QPainter &p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(214, 234, 246));
  p.drawEllipse(QPointF(24, 38), 20, 6);
  // Draws one stick; with mirror set it flips about x = 24 (translate by 48, then scale x by -1),
  // and save and restore keep that flip from reaching the second call or the puck.
  const auto stick = [&](bool mirror) {
    p.save();
    if (mirror) {
      p.translate(48, 0);
      p.scale(-1, 1);
    }
    Pen(p, kLine, 1.2);
    p.setBrush(QColor(170, 120, 70));
    p.drawPolygon(QPolygonF({QPointF(10, 6), QPointF(14, 5), QPointF(31, 34), QPointF(38, 34),
                             QPointF(38, 38), QPointF(28, 38)}));
    p.restore();
  };
  stick(false);
  stick(true);
  Pen(p, kLine, 1);
  // The puck is drawn last so it lies over both blades.
  p.setBrush(QColor(30, 30, 34));
  p.drawEllipse(QPointF(24, 40), 5, 2.5);
}

void DrawSwimIcon(QPainter &p) {
  // A hall roof, then the water below it.
  Pen(p, kLine, 1.2);
  p.setBrush(QColor(150, 200, 226));
  p.drawPolygon(QPolygonF({QPointF(4, 20), QPointF(24, 6), QPointF(44, 20)}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 150, 220));
  p.drawRect(QRectF(6, 28, 36, 14));
  // The swimmer: head and an arm over the waves.
  Pen(p, kLine, 1);
  p.setBrush(QColor(236, 190, 150));
  p.drawEllipse(QPointF(20, 28), 3.5, 3.5);
  Pen(p, QColor(236, 190, 150), 2.5);
  p.drawLine(QPointF(23, 27), QPointF(30, 22));
  Pen(p, QColor(230, 240, 250), 1.5);
  // Waves at x 8, 16, 24 and 32; angles are in sixteenths of a degree, so 0 to 180 degrees draws
  // the upper half of each 8 by 4 ellipse.
  for (double x = 8; x < 40; x += 8) {
    p.drawArc(QRectF(x, 32, 8, 4), 0, 180 * 16);
  }
}

void DrawBooksIcon(QPainter &p) {
  const QColor colours[] = {QColor(170, 50, 40), QColor(50, 90, 150), QColor(60, 130, 80),
                            QColor(200, 150, 40)};
  // Four books stacked upwards 8 pixels apart; odd ones are 4 pixels shorter and shifted 3 right,
  // the top one 2 more. For k = 1: width 26, x 12, top y 26.
  Pen(p, kLine, 1.2);
  for (int k = 0; k < 4; ++k) {
    p.setBrush(colours[k]);
    const double w = 30 - (k % 2) * 4, x = 9 + (k % 2) * 3 + (k == 3 ? 2 : 0);
    p.drawRect(QRectF(x, 34 - k * 8, w, 7));
    // A cream stripe through each spine's middle; the outline pen is restored after it so the next
    // book is outlined in kLine again.
    p.setPen(QPen(QColor(240, 230, 200), 1));
    p.drawLine(QPointF(x + 3, 37.5 - k * 8), QPointF(x + w - 3, 37.5 - k * 8));
    Pen(p, kLine, 1.2);
  }
}

void DrawFactoryIcon(QPainter &p) {
  // The chimney is drawn before the sawtooth hall, so the hall covers the chimney's lower end.
  Pen(p, kLine, 1.2);
  p.setBrush(QColor(170, 166, 156));
  p.drawRect(QRectF(30, 8, 5, 20));
  p.drawPolygon(
      QPolygonF({QPointF(5, 40), QPointF(5, 24), QPointF(14, 18), QPointF(14, 24), QPointF(23, 18),
                 QPointF(23, 24), QPointF(32, 18), QPointF(40, 24), QPointF(40, 40)}));
  p.setBrush(QColor(120, 150, 180));
  for (double x : {8.0, 17.0, 26.0})
    p.drawRect(QRectF(x, 28, 5, 5));
  // The paper roll.
  p.setBrush(QColor(240, 238, 230));
  p.drawRect(QRectF(28, 33, 14, 9));
  p.drawEllipse(QPointF(42, 37.5), 3, 4.5);
  // Two grey smoke puffs above the chimney's top at y 8.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 200, 204));
  p.drawEllipse(QPointF(34, 6), 4, 3);
  p.drawEllipse(QPointF(40, 3), 3, 2.5);
}

void DrawNuclearIcon(QPainter &p) {
  // A cooling tower with inward-curving sides, 32 pixels wide at the base and 26 at the top.
  Pen(p, kLine, 1.2);
  p.setBrush(QColor(214, 212, 206));
  QPainterPath tower;
  tower.moveTo(8, 42);
  tower.cubicTo(14, 26, 14, 18, 11, 8);
  tower.lineTo(37, 8);
  tower.cubicTo(34, 18, 34, 26, 40, 42);
  tower.closeSubpath();
  p.drawPath(tower);
  Pen(p, QColor(230, 170, 20), 1.5);
  p.setBrush(Qt::NoBrush);
  const QPointF c(24, 27);
  // Three 9 by 3.5 ellipses round c, each turned 60 degrees from the last, form an atom sign; save
  // and restore drop the translation and rotation afterwards.
  p.save();
  p.translate(c);
  for (int k = 0; k < 3; ++k) {
    p.drawEllipse(QPointF(0, 0), 9, 3.5);
    p.rotate(60);
  }
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 170, 20));
  p.drawEllipse(c, 2, 2);
  // Steam above the tower's mouth at y 8.
  p.setBrush(QColor(236, 236, 236));
  p.drawEllipse(QPointF(20, 5), 5, 3);
  p.drawEllipse(QPointF(28, 4), 4, 3);
}

void DrawOldTownIcon(QPainter &p) {
  PlotDiamond(p, QColor(234, 206, 60));
  HouseShape(p, 9, 22, 30, 13, QColor(170, 196, 210), QColor(168, 58, 44));
  // White lines along the wall's two vertical edges, x 9 and 9 + 30, from y 22 to 22 + 13.
  Pen(p, QColor(240, 240, 236), 1);
  p.drawLine(QPointF(9, 22), QPointF(9, 35));
  p.drawLine(QPointF(39, 22), QPointF(39, 35));
}

void DrawParkIcon(QPainter &p) {
  // Ground, a tree, then a bench of two slats whose legs are drawn with the kLine pen still set
  // from the tree.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(100, 170, 80));
  p.drawRect(QRectF(3, 36, 42, 9));
  Pen(p, kLine, 1.2);
  p.setBrush(QColor(100, 70, 40));
  p.drawRect(QRectF(30, 20, 4, 18));
  p.setBrush(QColor(70, 150, 60));
  p.drawEllipse(QPointF(32, 16), 12, 11);
  p.setBrush(QColor(150, 104, 62));
  p.drawRect(QRectF(6, 28, 20, 3));
  p.drawRect(QRectF(6, 33, 20, 3));
  p.drawLine(QPointF(8, 36), QPointF(8, 41));
  p.drawLine(QPointF(24, 36), QPointF(24, 41));
}

void DrawBoatIcon(QPainter &p) {
  // Two sails leave a 2-pixel gap between x 24 and 26; the hull spans y 34 to 41 below them.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 120, 200));
  p.drawRect(QRectF(3, 38, 42, 7));
  Pen(p, kLine, 1.2);
  p.setBrush(QColor(236, 236, 230));
  p.drawPolygon(QPolygonF({QPointF(24, 6), QPointF(24, 32), QPointF(8, 32)}));
  p.setBrush(QColor(220, 70, 50));
  p.drawPolygon(QPolygonF({QPointF(26, 10), QPointF(26, 32), QPointF(38, 32)}));
  p.setBrush(QColor(120, 70, 40));
  p.drawPolygon(QPolygonF({QPointF(6, 34), QPointF(42, 34), QPointF(37, 41), QPointF(11, 41)}));
}

void DrawPoolIcon(QPainter &p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 150, 220));
  p.drawRect(QRectF(3, 32, 42, 13));
  Pen(p, QColor(180, 180, 186), 2.5);
  p.setBrush(Qt::NoBrush);
  // Two ladder rails, each a post rising from y 40 to 22 and curving 8 pixels to the right; the
  // rungs below join the posts at x 12 and 22.
  for (double x : {12.0, 22.0}) {
    QPainterPath rail;
    rail.moveTo(x, 40);
    rail.lineTo(x, 22);
    rail.cubicTo(x, 16, x + 8, 16, x + 8, 22);
    p.drawPath(rail);
  }
  Pen(p, QColor(180, 180, 186), 2);
  for (double y : {28.0, 34.0})
    p.drawLine(QPointF(12, y), QPointF(22, y));
  // The sun.
  Pen(p, QColor(220, 120, 0), 1.2);
  p.setBrush(QColor(255, 230, 80));
  p.drawEllipse(QPointF(37, 12), 6, 6);
  // Eight rays at 45-degree steps, each from radius 8 to 10, just outside the sun's radius of 6.
  for (int k = 0; k < 8; ++k) {
    const double a = kPi * k / 4;
    p.drawLine(QPointF(37 + 8 * std::cos(a), 12 + 8 * std::sin(a)),
               QPointF(37 + 10 * std::cos(a), 12 + 10 * std::sin(a)));
  }
}

// Maps each tool name to its pictogram; DrawInterfaceArt looks up here the part of an asset name
// before "_kuvake", and names not listed produce no icon from that branch.
const struct {
  const char *name;
  void (*draw)(QPainter &);
} kIcons[] = {
    {"omakotitalo", DrawHouseIcon},
    {"kerrostalo", DrawFlatsIcon},
    {"tie", DrawRoadIcon},
    {"tyhjenna", DrawBulldozerIcon},
    {"tnt", DrawDynamiteIcon},
    {"erikois", DrawMonumentIcon},
    {"info", DrawInfoIcon},
    {"koulu", DrawSchoolIcon},
    {"paloasema", DrawFireEngineIcon},
    {"sairaala", DrawHospitalIcon},
    {"poliisiasema", DrawPoliceIcon},
    {"satama", DrawHarbourIcon},
    {"metsa", DrawForestIcon},
    {"jalkapallo", DrawFootballIcon},
    {"jaahalli", DrawHockeyIcon},
    {"uimahalli", DrawSwimIcon},
    {"kirjasto", DrawBooksIcon},
    {"paperitehdas", DrawFactoryIcon},
    {"ydinvoimala", DrawNuclearIcon},
    {"vanhajokva", DrawOldTownIcon},
    {"puisto", DrawParkIcon},
    {"vene", DrawBoatIcon},
    {"makis", DrawPoolIcon},
};

// --- switches ---

QImage Switch(const AssetInfo &info, bool pressed, const Pictogram &draw) {
  // Unlike Icon, a switch takes its size from the asset and sets no clip, so its pictogram may
  // reach the bevel.
  return Button(info.width, info.height, pressed, draw);
}

void Diamond(QPainter &p, QPointF top, double w, QColor fill, QColor line) {
  // Draws a 2:1 diamond with its top vertex at top, w wide and w/2 high; an invalid colour, such
  // as a default QColor, turns off the pen or the fill. With w 16 the vertices are top, +(8, 4),
  // +(0, 8) and +(-8, 4).
  p.setPen(line.isValid() ? QPen(line, 1) : QPen(Qt::NoPen));
  p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
  p.drawPolygon(QPolygonF(
      {top, top + QPointF(w / 2, w / 4), top + QPointF(0, w / 2), top + QPointF(-w / 2, w / 4)}));
}

void GridPictogram(QPainter &p, bool shown) {
  // Tile (r, c) has its top at (31.5 + 8(c - r), 5 + 4(c + r)): (0, 0) at (31.5, 5), (2, 2) at
  // (31.5, 21) reaching y 29, and the block spans x 7.5 to 55.5. When shown is false the fill is
  // an invalid colour, leaving outlines only.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      const QPointF top(31.5 + (c - r) * 8, 5 + (c + r) * 4);
      Diamond(p, top, 16, shown ? QColor(110, 180, 90) : QColor(), shown ? kInk : Tint(kInk, 1.0));
    }
}

void SimpleViewPictogram(QPainter &p, bool simple) {
  const QColor colours[] = {QColor(92, 190, 80), QColor(236, 142, 46), QColor(52, 112, 190),
                            QColor(236, 142, 46)};
  // Not simple: a house, an arrow pointing right and two small tiles stepping down to the right.
  if (!simple) {
    HouseShape(p, 12, 15, 14, 11, pal::kFaluRed, pal::kRoofBlack);
    Pen(p, kInk, 1.5);
    p.drawLine(QPointF(31, 17), QPointF(35, 17));
    p.drawLine(QPointF(33, 15), QPointF(35, 17));
    p.drawLine(QPointF(33, 19), QPointF(35, 17));
    for (int k = 0; k < 2; ++k)
      Diamond(p, QPointF(44 + k * 6, 8 + k * 6), 14, colours[k], kLine);
  } else {
    // Four 20-wide tiles whose tops differ by half a width across and a quarter width down, so
    // they meet edge to edge as a 2 by 2 block.
    const QPointF tops[] = {QPointF(31.5, 3), QPointF(41.5, 8), QPointF(21.5, 8),
                            QPointF(31.5, 13)};
    for (int k = 0; k < 4; ++k)
      Diamond(p, tops[k], 20, colours[k], kLine);
  }
}

void MapPictogram(QPainter &p) {
  // A folded map and a magnifier.
  const QColor paper(236, 232, 210);
  Pen(p, kLine, 1.2);
  QPolygonF map({QPointF(30, 8), QPointF(48, 12), QPointF(66, 8), QPointF(84, 12), QPointF(84, 40),
                 QPointF(66, 36), QPointF(48, 40), QPointF(30, 36)});
  p.setBrush(paper);
  p.drawPolygon(map);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 170, 220));
  // The lower band is painted as water and shares the map's bottom edge.
  p.drawPolygon(QPolygonF({QPointF(30, 26), QPointF(48, 28), QPointF(66, 24), QPointF(84, 28),
                           QPointF(84, 40), QPointF(66, 36), QPointF(48, 40), QPointF(30, 36)}));
  p.setBrush(QColor(110, 180, 90));
  p.drawEllipse(QPointF(42, 18), 6, 4);
  p.drawEllipse(QPointF(70, 17), 7, 4);
  Pen(p, QColor(200, 60, 50), 1.5);
  p.drawLine(QPointF(36, 22), QPointF(58, 20));
  p.drawLine(QPointF(58, 20), QPointF(78, 23));
  // Fold lines at x 48 and 66, where the map's outline changes direction.
  Pen(p, Tint(paper, 0.7), 1);
  p.drawLine(QPointF(48, 12), QPointF(48, 40));
  p.drawLine(QPointF(66, 8), QPointF(66, 36));
  // The magnifier.
  Pen(p, kLine, 4);
  p.drawLine(QPointF(96, 34), QPointF(104, 42));
  Pen(p, kLine, 1.5);
  p.setBrush(QColor(200, 230, 246, 255));
  p.drawEllipse(QPointF(89, 27), 10, 10);
  Pen(p, QColor(250, 250, 250), 1.5);
  // A white highlight arc from 100 degrees spanning 70, on the lens's upper left.
  p.drawArc(QRectF(83, 21, 12, 12), 100 * 16, 70 * 16);
}

// --- panels ---

void Caption(QPainter &p, QRect r, const QString &text, int px, Qt::Alignment align) {
  // Smooths only the text, then turns smoothing off whatever it was before, so callers go on
  // drawing hard edges.
  Smooth(p, true);
  p.setFont(BoldFont(px));
  p.setPen(kInk);
  p.drawText(r, int(align), text);
  Smooth(p, false);
}

// A panel of the game window: light fill, a 2-pixel ink border, rounded
// corners with pure white outside (or the backdrop grey when opaque).
QImage Panel(const AssetInfo &info, bool opaque) {
  QImage img = BlankImage(info.width, info.height);
  QPainter p(&img);
  Smooth(p, false);
  // Filling the whole image first makes the corners outside the rounded rectangle show backdrop
  // instead of white.
  if (opaque) p.fillRect(img.rect(), pal::kBackdrop);
  p.setPen(QPen(kInk, 2));
  p.setBrush(pal::kPanel);
  // Inset by 1 so the 2-pixel pen, centred on the edge, covers the outer pixels without spilling
  // off the image.
  p.drawRoundedRect(QRectF(1, 1, info.width - 2, info.height - 2), 8, 8);
  // A lighter strip along the top inside.
  p.setPen(QPen(Tint(pal::kPanel, 1.08), 1));
  // The strip runs from x 8 to width - 9, clear of the 8-pixel corner radius.
  p.drawLine(8, 3, info.width - 9, 3);
  return img;
}

// A recessed well behind a control.
void Well(QPainter &p, QRect r) {
  // A 1-pixel dark outline round a slightly darker fill, then lighter lines over the bottom and
  // right edges, so the well looks sunk into the panel.
  p.setPen(QPen(Tint(pal::kPanel, 0.75), 1));
  p.setBrush(Tint(pal::kPanel, 0.93));
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.setPen(QPen(Tint(pal::kPanel, 1.1), 1));
  p.drawLine(r.left() + 1, r.bottom(), r.right(), r.bottom());
  p.drawLine(r.right(), r.top() + 1, r.right(), r.bottom());
}

QImage ViewFrame(const AssetInfo &info) {
  // The frame round the map view and its scroll bars; the inside stays white.
  QImage img = BlankImage(info.width, info.height);
  QPainter f(&img);
  Smooth(f, false);
  f.setPen(QPen(kInk, 2));
  f.setBrush(pal::kPanel);
  f.drawRoundedRect(QRectF(1, 1, info.width - 2, info.height - 2), 8, 8);
  // These coordinates ignore info's size: the white inside spans x 8 to 666 and y 7 to 504, and
  // the darker outline runs one pixel outside it.
  f.fillRect(QRect(8, 7, 659, 498), Qt::white);
  f.setPen(QPen(Tint(pal::kPanel, 0.7), 1));
  f.setBrush(Qt::NoBrush);
  f.drawRect(QRect(7, 6, 660, 499));
  // Fills a 19 by 18 square ending at x 666 and y 504, the bottom-right corner of the white area.
  f.fillRect(QRect(648, 487, 19, 18), Tint(pal::kPanel, 0.9));
  return img;
}

QImage PanelPicture(const AssetInfo &info, int number, bool english) {
  // Panel 3 returns the view frame before any caption; panel 1 alone is opaque, and numbers with
  // no case below get a plain panel. Number 5 in English, for example, gets a "City" title and
  // three 10-pixel labels.
  if (number == 3) return ViewFrame(info);
  const bool opaque = number == 1;
  QImage img = Panel(info, opaque);
  QPainter p(&img);
  Smooth(p, false);
  // A caption along the left, in English or in Finnish.
  const auto label = [&](QRect r, const char *en, const char *fi, int px) {
    Caption(p, r, english ? en : fi, px, Qt::AlignLeft | Qt::AlignVCenter);
  };
  switch (number) {
  case 1:
    label(QRect(12, 10, 170, 30), "Tools", "Työkalut", 16);
    Well(p, QRect(189, 16, 86, 24));
    Well(p, QRect(12, 54, 264, 334));
    break;
  case 2:
    label(QRect(20, 10, 120, 28), "Map", "Kartta", 16);
    Well(p, QRect(17, 40, 106, 106));
    break;
  case 4:
    label(QRect(82, 6, 240, 26), "Advisor", "Neuvonantaja", 16);
    Well(p, QRect(9, 10, 71, 98));
    break;
  case 5:
    label(QRect(18, 8, 300, 28), "City", "Kaupunki", 16);
    label(QRect(111, 40, 72, 16), "Population", "Asukasluku", 10);
    label(QRect(111, 94, 72, 16), "Cash", "Varallisuus", 10);
    label(QRect(186, 24, 140, 16), "Content", "Tyytyväisyys", 10);
    break;
  case 6:
    // Panel 6 has a centred 18-pixel title instead of a left-aligned label.
    Caption(p, QRect(12, 8, 130, 34), english ? "Game" : "Peli", 18, Qt::AlignCenter);
    break;
  }
  return img;
}

// --- people, money, thumbs ---

void Figure(QPainter &p, int x, int y, int scale, QColor shirt) {
  // Draws from the head's top at (x, y) down: a head 6 scale across, a body from 7 scale lower,
  // legs from 17 to 21 scale. With scale 2 a figure is 42 pixels tall and 20 wide; the body's
  // corner radius 3 does not scale.
  p.setPen(QPen(kLine, 1));
  p.setBrush(QColor(236, 196, 160));
  p.drawEllipse(QRect(x - 3 * scale, y, 6 * scale, 6 * scale));
  p.setBrush(shirt);
  p.drawRoundedRect(QRect(x - 5 * scale, y + 7 * scale, 10 * scale, 10 * scale), 3, 3);
  p.setBrush(QColor(60, 60, 90));
  p.drawRect(QRect(x - 4 * scale, y + 17 * scale, 8 * scale, 4 * scale));
}

QImage People(const AssetInfo &info) {
  QImage img = BlankImage(info.width, info.height);
  QPainter p(&img);
  Smooth(p, false);
  // The green figure is drawn last and 4 pixels lower, so it stands in front between the other
  // two.
  Figure(p, 24, 6, 2, QColor(60, 110, 200));
  Figure(p, 55, 6, 2, QColor(210, 60, 60));
  Figure(p, 40, 10, 2, QColor(60, 160, 80));
  return img;
}

QImage Money(const AssetInfo &info) {
  QImage img = BlankImage(info.width, info.height);
  QPainter p(&img);
  Smooth(p, false);
  // A banknote, then a stack of coins in front.
  p.setPen(QPen(QColor(40, 90, 50), 1));
  p.setBrush(QColor(120, 190, 120));
  p.drawRect(QRect(6, 8, 44, 24));
  p.setBrush(QColor(160, 214, 150));
  p.drawEllipse(QRect(21, 13, 14, 14));
  const auto coin = [&p](QRect r) {
    p.setPen(QPen(QColor(140, 100, 20), 1));
    p.setBrush(QColor(236, 190, 50));
    p.drawEllipse(r);
  };
  // Five coins stacked upwards 4 pixels apart, each covering the top of the one below; the lighter
  // ellipse then forms the top face, and a single coin is drawn last in front of the note.
  for (int k = 0; k < 5; ++k)
    coin(QRect(40, 34 - k * 4, 26, 9));
  p.setBrush(QColor(250, 214, 90));
  p.drawEllipse(QRect(44, 17, 18, 5));
  coin(QRect(12, 34, 22, 9));
  return img;
}

void Thumb(QPainter &p, int x, int y, bool up) {
  // The hand is a thumbs-up round (x, y); scale(1, -1) flips it about y for a thumbs-down, and
  // save and restore keep the flip and translation from later drawing. The three lines mark the
  // thumb's edge and the finger gaps.
  p.save();
  p.translate(x, y);
  if (!up) p.scale(1, -1);
  p.setPen(QPen(kLine, 1));
  p.setBrush(up ? QColor(90, 180, 80) : QColor(210, 70, 60));
  QPolygon hand({QPoint(-12, -2), QPoint(-4, -2), QPoint(-1, -10), QPoint(1, -16), QPoint(5, -16),
                 QPoint(5, -4), QPoint(13, -4), QPoint(13, 14), QPoint(-4, 14), QPoint(-12, 14)});
  p.drawPolygon(hand);
  p.drawLine(-4, -2, -4, 14);
  p.drawLine(-3, 4, 13, 4);
  p.drawLine(-3, 9, 13, 9);
  p.restore();
}

QImage Thumbs(const AssetInfo &info) {
  QImage img = BlankImage(info.width, info.height);
  QPainter p(&img);
  Smooth(p, false);
  Thumb(p, 22, 22, true);
  Thumb(p, 57, 26, false);
  return img;
}

// --- the advisor ---

QImage Advisor(const AssetInfo &info) {
  QImage img = BlankImage(info.width, info.height);
  QPainter p(&img);
  Smooth(p, false);
  // Background plate so that the portrait reads on any panel.
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(170, 200, 230));
  p.drawRect(QRect(0, 0, 66, 93));
  // Suit and shoulders.
  p.setPen(QPen(kLine, 1));
  p.setBrush(QColor(50, 60, 90));
  // drawChord from 0 spanning 180 degrees keeps the upper half of the 58 by 60 ellipse, ending at
  // y 92 inside the plate.
  p.drawChord(QRect(4, 62, 58, 60), 0, 180 * 16);
  p.setBrush(QColor(236, 236, 236).darker(102));
  p.drawPolygon(QPolygon({QPoint(26, 64), QPoint(40, 64), QPoint(33, 80)}));
  p.setBrush(QColor(190, 40, 40));
  p.drawPolygon(
      QPolygon({QPoint(31, 66), QPoint(35, 66), QPoint(36, 80), QPoint(33, 84), QPoint(30, 80)}));
  // Head.
  p.setBrush(QColor(236, 196, 160));
  p.drawRect(QRect(28, 54, 10, 10));
  p.drawEllipse(QRect(17, 18, 32, 40));
  p.drawEllipse(QRect(14, 34, 6, 10));
  p.drawEllipse(QRect(46, 34, 6, 10));
  // Hair, glasses, smile.
  p.setBrush(QColor(110, 80, 50));
  // Again the upper half of an ellipse, laid over the top of the head.
  p.drawChord(QRect(16, 14, 34, 24), 0, 180 * 16);
  p.setBrush(QColor(210, 230, 246));
  p.drawRect(QRect(21, 33, 10, 7));
  p.drawRect(QRect(35, 33, 10, 7));
  p.drawLine(31, 35, 35, 35);
  p.setPen(Qt::NoPen);
  p.setBrush(kLine);
  p.drawRect(QRect(25, 36, 2, 2));
  p.drawRect(QRect(39, 36, 2, 2));
  p.setPen(QPen(QColor(150, 60, 50), 1));
  // An arc from 200 degrees spanning 140 runs along the lower part of its ellipse.
  p.drawArc(QRect(26, 42, 14, 8), 200 * 16, 140 * 16);
  p.setPen(QPen(QColor(200, 150, 120), 1));
  p.drawLine(33, 38, 32, 44);
  // A town badge on the lapel.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 190, 50));
  p.drawRect(QRect(14, 76, 4, 4));
  return img;
}

QImage Bubble(const AssetInfo &info) {
  QImage img = BlankImage(info.width, info.height);
  QPainter p(&img);
  Smooth(p, false);
  const QColor inside(252, 252, 238);
  p.setPen(QPen(kInk, 2));
  p.setBrush(inside);
  // Uniting the rounded body with the triangular tail gives one outline, so the 2-pixel border
  // runs round both without a line across the tail's root; the tail's point at (1, 92) lies left
  // of the body's edge at x 14.
  QPainterPath path;
  path.addRoundedRect(QRectF(14, 2, 214, 116), 18, 18);
  QPainterPath tail;
  tail.moveTo(16, 70);
  tail.lineTo(1, 92);
  tail.lineTo(24, 82);
  tail.closeSubpath();
  p.drawPath(path.united(tail));
  return img;
}

// --- the town's marks ---

// The coat of arms: a blue shield with a gold ship over waves.
void Shield(QPainter &p, QRectF r) {
  // A straight top, straight sides down to 55 percent of the height and two quadratic curves
  // meeting at the bottom centre; the gold border is width/30 thick but never under 1 pixel.
  QPainterPath shield;
  shield.moveTo(r.left(), r.top());
  shield.lineTo(r.right(), r.top());
  shield.lineTo(r.right(), r.top() + r.height() * 0.55);
  shield.quadTo(r.right(), r.bottom() - r.height() * 0.1, r.center().x(), r.bottom());
  shield.quadTo(r.left(), r.bottom() - r.height() * 0.1, r.left(), r.top() + r.height() * 0.55);
  shield.closeSubpath();
  p.setPen(QPen(QColor(200, 160, 40), std::max(1.0, r.width() / 30)));
  p.setBrush(QColor(30, 70, 170));
  p.drawPath(shield);
  // The ship is laid out in units of r.width() / 20 from the top-left, so it scales with the
  // shield: 1.6 pixels per unit in the emblem, 1.5 in the small logo.
  const double u = r.width() / 20;
  const QPointF o = r.topLeft();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 200, 60));
  // Hull and sail.
  p.drawPolygon(QPolygonF({o + QPointF(4 * u, 12 * u), o + QPointF(16 * u, 12 * u),
                           o + QPointF(14 * u, 15 * u), o + QPointF(6 * u, 15 * u)}));
  p.drawPolygon(QPolygonF(
      {o + QPointF(10.5 * u, 3 * u), o + QPointF(10.5 * u, 11 * u), o + QPointF(5 * u, 11 * u)}));
  p.drawPolygon(QPolygonF(
      {o + QPointF(11.5 * u, 4 * u), o + QPointF(11.5 * u, 11 * u), o + QPointF(15 * u, 11 * u)}));
  p.setPen(QPen(QColor(236, 236, 236), std::max(1.0, u * 0.8)));
  p.setBrush(Qt::NoBrush);
  for (int k = 0; k < 2; ++k) {
    QPainterPath wave;
    const double y = 17 * u + k * 2.5 * u;
    wave.moveTo(o + QPointF(5 * u, y));
    for (int i = 0; i < 4; ++i)
      wave.quadTo(o + QPointF((6.25 + i * 2.5) * u, y - 1.2 * u),
                  o + QPointF((7.5 + i * 2.5) * u, y));
    p.drawPath(wave);
  }
}

QImage Emblem(const AssetInfo &info) {
  QImage img = BlankImage(info.width, info.height);
  QPainter p(&img);
  Smooth(p, false);
  // A yellow rounded plate, the shield at its left and the name centred in the 64 pixels to its
  // right.
  p.setPen(QPen(kInk, 1));
  p.setBrush(pal::kYellow);
  p.drawRoundedRect(QRectF(1, 1, info.width - 3, info.height - 3), 6, 6);
  Shield(p, QRectF(6, 6, 32, 40));
  Caption(p, QRect(40, 4, 64, 44), "Jokva", 18, Qt::AlignCenter);
  return img;
}

QImage Logo(const AssetInfo &info) {
  QImage img = BlankImage(info.width, info.height);
  QPainter p(&img);
  Smooth(p, false);
  // A round seal: sky, the town's skyline on the shore, the sea; the name below.
  p.setPen(QPen(kInk, 4));
  p.setBrush(QColor(176, 210, 236));
  p.drawEllipse(QRectF(30, 8, 240, 240));
  // The clip ellipse lies 2 pixels inside the 4-pixel border, so sun, skyline and sea stay within
  // the seal; once clipping is off the border is stroked again over their cut edges.
  QPainterPath clip;
  clip.addEllipse(QRectF(32, 10, 236, 236));
  p.setClipPath(clip);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 230, 140).darker(102));
  p.drawEllipse(QPointF(200, 80), 22, 22);
  // Skyline.
  const QColor town(60, 80, 120);
  p.setBrush(town);
  p.drawRect(QRectF(40, 150, 230, 40));
  p.drawRect(QRectF(70, 120, 30, 40));
  p.drawPolygon(QPolygonF({QPointF(65, 122), QPointF(85, 105), QPointF(105, 122)}));
  p.drawRect(QRectF(120, 70, 14, 90)); // church tower
  p.drawPolygon(QPolygonF({QPointF(117, 72), QPointF(127, 28), QPointF(137, 72)}));
  p.drawRect(QRectF(134, 110, 40, 50));
  p.drawPolygon(QPolygonF({QPointF(134, 112), QPointF(154, 96), QPointF(174, 112)}));
  p.drawRect(QRectF(190, 100, 8, 60)); // water tower
  p.drawEllipse(QRectF(178, 86, 32, 18));
  p.drawRect(QRectF(215, 130, 40, 30));
  // Sea with waves.
  p.setBrush(QColor(40, 100, 180));
  p.drawRect(QRectF(30, 180, 240, 80));
  p.setPen(QPen(QColor(200, 226, 246), 3));
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 6; ++i)
      p.drawArc(QRectF(40 + i * 40 + (k % 2) * 20, 192 + k * 16, 24, 10), 20 * 16, 140 * 16);
  p.setClipping(false);
  p.setPen(QPen(kInk, 4));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(30, 8, 240, 240));
  // The name on a banner.
  p.setPen(QPen(kInk, 2));
  p.setBrush(pal::kYellow);
  p.drawRoundedRect(QRectF(10, 222, 280, 60), 10, 10);
  Caption(p, QRect(10, 222, 280, 60), "City of Jokva", 32, Qt::AlignCenter);
  return img;
}

QImage SmallLogo(const AssetInfo &info) {
  QImage img = BlankImage(info.width, info.height);
  QPainter p(&img);
  // Unlike the other marks, the small logo is drawn smoothed.
  Smooth(p, true);
  Shield(p, QRectF(9, 4, 30, 40));
  return img;
}

QImage Flag(const AssetInfo &info, bool finnish) {
  QImage img = BlankImage(info.width, info.height);
  QPainter p(&img);
  const QColor white(240, 240, 240);
  // The field fills whatever size info gives, but the bars use fixed coordinates spanning 30 by
  // 18.
  p.fillRect(img.rect(), white);
  if (finnish) {
    const QColor blue(0, 50, 160);
    // A blue vertical bar at x 8 to 12 and a horizontal bar at y 7 to 10, crossing left of centre.
    p.fillRect(QRect(8, 0, 5, 18), blue);
    p.fillRect(QRect(0, 7, 30, 4), blue);
  } else {
    // A simplified Union flag: blue field, white and red saltires and cross.
    p.fillRect(img.rect(), QColor(1, 33, 105));
    Smooth(p, true);
    // Each diagonal is stroked white 4 wide, then red 1.5 wide over it, smoothed; the upright
    // crosses after it are hard-edged, white 6 wide under red 4 wide.
    for (const QPen &pen : {QPen(white, 4), QPen(QColor(200, 16, 46), 1.5)}) {
      p.setPen(pen);
      p.drawLine(0, 0, 30, 18);
      p.drawLine(30, 0, 0, 18);
    }
    Smooth(p, false);
    p.fillRect(QRect(12, 0, 6, 18), white);
    p.fillRect(QRect(0, 6, 30, 6), white);
    p.fillRect(QRect(13, 0, 4, 18), QColor(200, 16, 46));
    p.fillRect(QRect(0, 7, 30, 4), QColor(200, 16, 46));
  }
  // A grey 1-pixel frame round either flag.
  p.setPen(QPen(QColor(90, 90, 100), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(img.rect().adjusted(0, 0, -1, -1));
  return img;
}

// --- backdrops ---

QImage Backdrop(const AssetInfo &info) {
  QImage img = BlankImage(info.width, info.height);
  // Writes each pixel directly: the backdrop colour, darker by 3 where x + y is a multiple of 6
  // and by 2 where x - y is, so where both hold, as at (3, 3), by 5. Adding 6000 keeps x - y +
  // 6000 non-negative for images up to 6000 rows tall.
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      // A faint woven texture.
      const int d = ((x + y) % 6 == 0 ? -3 : 0) + ((x - y + 6000) % 6 == 0 ? -2 : 0);
      img.setPixel(
          x, y,
          qRgb(pal::kBackdrop.red() + d, pal::kBackdrop.green() + d, pal::kBackdrop.blue() + d));
    }
  return img;
}

// The backdrop's woven texture with the town's skyline over it.
QImage Skyline(const AssetInfo &info) {
  QImage img = Backdrop(info);
  QPainter p(&img);
  Smooth(p, true);
  const QColor far(168, 176, 192), near(146, 156, 176), sea(120, 140, 172);
  // Far hills, then the town's silhouette, then waves.
  QPainterPath hills;
  // Hills run in 50-pixel quadratic steps with crests from y 60 to 84 and ends from 80 to 91,
  // taken from Hash of x; the last step starts at x 1000, then the path closes along y 130.
  hills.moveTo(0, 90);
  for (int x = 0; x <= 1000; x += 50)
    hills.quadTo(x + 25, 60 + int(Hash(x, 3) % 25), x + 50, 80 + int(Hash(x, 4) % 12));
  hills.lineTo(1000, 130);
  hills.lineTo(0, 130);
  p.setPen(Qt::NoPen);
  p.setBrush(far);
  p.drawPath(hills);
  p.setBrush(near);
  // Buildings are placed left to right until x reaches 1000; each advances x by its width, 18 to
  // 47, plus a gap of 4 to 13, so the loop always ends.
  int x = 0;
  unsigned k = 0;
  while (x < 1000) {
    const unsigned h = Hash(k, 7);
    const int w = 18 + int(h % 30), height = 20 + int(Hash(k, 8) % 40);
    const int base = 100;
    // h modulo 9 picks the kind: 0 a spire, 1 a crane, 2 a water tower; otherwise h divisible by 3
    // (remainders 3 and 6) gives a gabled house and the rest flat blocks. For h = 19 the remainder
    // is 1, a crane.
    if (h % 9 == 0) { // a spire
      p.drawRect(QRect(x, base - height - 10, 12, height + 10));
      p.drawPolygon(
          QPolygonF({QPointF(x - 2, base - height - 10), QPointF(x + 6, base - height - 40),
                     QPointF(x + 14, base - height - 10)}));
    } else if (h % 9 == 1) { // a crane
      p.drawRect(QRect(x + 4, base - 70, 4, 70));
      p.drawRect(QRect(x - 20, base - 72, 50, 3));
    } else if (h % 9 == 2) { // a water tower
      p.drawRect(QRect(x + 6, base - 56, 6, 56));
      p.drawEllipse(QRect(x - 4, base - 70, 26, 16));
    } else if (h % 3 == 0) { // a gabled house
      // A gabled house uses half the height for its wall, then a roof 12 pixels high.
      p.drawRect(QRect(x, base - height / 2, w, height / 2));
      p.drawPolygon(QPolygonF({QPointF(x - 2, base - height / 2),
                               QPointF(x + w / 2.0, base - height / 2 - 12),
                               QPointF(x + w + 2, base - height / 2)}));
    } else {
      p.drawRect(QRect(x, base - height, w, height));
    }
    x += w + 4 + int(Hash(k, 9) % 10);
    ++k;
  }
  // Every building stands on y 100, where this sea band begins.
  p.setBrush(sea);
  p.drawRect(QRect(0, 100, 1000, 30));
  p.setPen(QPen(QColor(196, 206, 222), 2));
  p.setBrush(Qt::NoBrush);
  // Two rows of wave arcs 40 apart, the second shifted 20 across; angles 20 to 160 degrees draw
  // the top of each ellipse.
  for (int row = 0; row < 2; ++row)
    for (int wx = (row ? 20 : 0); wx < 1000; wx += 40)
      p.drawArc(QRectF(wx, 106 + row * 10, 24, 8), 20 * 16, 140 * 16);
  return img;
}

// The start window's two decorative panels behind its buttons.
QImage StartPanel(const AssetInfo &info) {
  QImage img = BlankImage(info.width, info.height);
  QPainter p(&img);
  Smooth(p, false);
  p.setPen(QPen(kInk, 2));
  p.setBrush(pal::kPanel);
  p.drawRoundedRect(QRectF(1, 1, info.width - 3, info.height - 3), 10, 10);
  p.setPen(QPen(Tint(pal::kPanel, 0.8), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(5, 5, info.width - 11, info.height - 11), 7, 7);
  return img;
}

QImage MapMarker(const AssetInfo &info) {
  QImage img = BlankImage(info.width, info.height);
  QPainter p(&img);
  // A 1-pixel red outline on the image's own edges, inset by one so the right and bottom lines
  // land on the last pixel.
  p.setPen(QPen(QColor(220, 0, 0), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, info.width - 1, info.height - 1);
  return img;
}

// An exact asset name and the text of its language button; names with FI carry the Finnish text.
struct Caption2 {
  const char *name;
  const char *text;
};
// Checked before the tool icons, so these names become text buttons even though several end in
// "_kuvake".
const Caption2 kButtons[] = {
    {"aloitus_kuvake", "Start game"}, {"aloitusFI_kuvake", "Aloita peli"},
    {"asetukset_kuvake", "Options"},  {"asetuksetFI_kuvake", "Asetukset"},
    {"lataa_kuvake", "Load game"},    {"lataaFI_kuvake", "Lataa peli"},
    {"lopeta_nappi", "Quit"},         {"lopetaFI_nappi", "Lopeta"},
    {"tallenna_kuvake", "Save game"}, {"tallennaFI_kuvake", "Tallenna peli"},
    {"tietoja_kuvake", "About"},      {"tietojaFI_kuvake", "Tietoja"},
};

} // namespace

QImage DrawInterfaceArt(const AssetInfo &info) {
  // Matches the name in a fixed order: language buttons, tool icons, switches, panels, then single
  // pictures by exact name; any other name gets a null QImage.
  const QString name = info.name;
  for (const Caption2 &c : kButtons)
    if (name == c.name) return LanguageButton(info, QString::fromUtf8(c.text));
  if (name.endsWith("_kuvake") || name.endsWith("_kuvake2")) {
    // The tool is the text before the first "_kuvake", and a trailing 2 picks the pressed picture:
    // "koulu_kuvake2" gives the school pictogram pressed. An unlisted tool falls through to the
    // checks below.
    const QString tool = name.left(name.indexOf("_kuvake"));
    for (const auto &icon : kIcons)
      if (tool == icon.name) return Icon(name.endsWith('2'), icon.draw);
  }
  if (name == "grid_nappi" || name == "grid_nappi2") {
    // The 2 variant is the pressed switch and also draws its pictogram in the on state.
    const bool on = name.endsWith('2');
    return Switch(info, on, [on](QPainter &p) { GridPictogram(p, on); });
  }
  if (name == "sview_nappi" || name == "sview_nappi2") {
    const bool on = name.endsWith('2');
    return Switch(info, on, [on](QPainter &p) { SimpleViewPictogram(p, on); });
  }
  // The map switch has a single picture, always raised.
  if (name == "kartta_nappi") return Switch(info, false, MapPictogram);
  if (name.startsWith("taustaruutu")) {
    // "taustaruutu" is 11 characters, so the next one is the panel number and a "_2" ending picks
    // English: "taustaruutu4_2" gives panel 4 in English. A non-digit there converts to 0, giving
    // a plain panel.
    const int number = name.mid(11, 1).toInt();
    return PanelPicture(info, number, name.endsWith("_2"));
  }
  if (name == "tausta_harmaa") return Backdrop(info);
  if (name == "taustakuvio1000") return Skyline(info);
  if (name == "vilpo2") return Advisor(info);
  if (name == "puhekupla2") return Bubble(info);
  if (name == "ihmiset") return People(info);
  if (name == "rahat") return Money(info);
  if (name == "peukut") return Thumbs(info);
  if (name == "kartta_ruutu") return MapMarker(info);
  if (name == "jokv_tunnus") return Emblem(info);
  if (name == "tunnus_300x300x") return Logo(info);
  if (name == "tunnus_48x48") return SmallLogo(info);
  if (name == "Suomenlippu") return Flag(info, true);
  if (name == "Englippu") return Flag(info, false);
  if (name == "alotus1" || name == "alotus2") return StartPanel(info);
  return {};
}

} // namespace artgen
