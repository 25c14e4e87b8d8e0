#pragma once
// The house style of the game's art: one palette, one light (from the upper
// left), dark outlines, and the isometric primitives that every tile and
// building picture is drawn with.
//
// Pictures whose white is transparent are drawn without anti-aliasing, so that
// no edge blends into the white and leaves a light fringe once white is keyed
// out. Text is the one exception and is only drawn on opaque fills.
#include "Artgen.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <functional>
#include <vector>

namespace artgen {

// --- palette ---
namespace pal {
inline const QColor kGrass(104, 168, 72), kGrassDark(78, 138, 58), kGrassLight(132, 190, 88);
inline const QColor kWater(52, 112, 190), kWaterDeep(44, 98, 172), kWaterLight(96, 156, 222);
inline const QColor kSand(222, 200, 138), kSandWet(196, 172, 116);
inline const QColor kAsphalt(86, 88, 94), kAsphaltEdge(120, 120, 122), kLine(232, 214, 96);
inline const QColor kPaving(168, 166, 158), kPavingDark(142, 140, 134);
inline const QColor kEarth(146, 112, 76), kEarthDark(116, 86, 58);
inline const QColor kGlass(70, 96, 128), kGlassLit(150, 186, 214), kGlassDark(44, 58, 78);
inline const QColor kTrim(236, 234, 226); // "white" trim, never pure white
inline const QColor kOutline(38, 34, 40); // darkest line
inline const QColor kRoofRed(168, 58, 44), kRoofBrown(112, 74, 52), kRoofGrey(104, 108, 116);
inline const QColor kRoofBlack(66, 66, 74), kRoofGreen(70, 118, 92);
inline const QColor kFaluRed(160, 48, 38), kOchre(214, 168, 72), kPaleYellow(232, 212, 140);
inline const QColor kConcrete(196, 192, 184), kConcreteDark(150, 146, 140), kBrick(164, 84, 60);
inline const QColor kSteel(126, 136, 148), kWood(150, 104, 62), kWoodDark(104, 70, 42);
inline const QColor kSpruce(40, 96, 58), kPine(58, 118, 64), kLeaf(86, 148, 62), kTrunk(96, 66, 42);
inline const QColor kBirchBark(226, 222, 210);
inline const QColor kYellow(255, 205, 0), kYellowPressed(235, 150, 0), kInk(0, 0, 155);
inline const QColor kPanel(220, 226, 238), kBackdrop(190, 194, 202);
} // namespace pal

// Scales the colour's brightness by f (1 keeps it), never reaching pure white.
QColor Tint(QColor c, double f);
// Mixes a and b, w = share of b.
QColor Mix(QColor a, QColor b, double w);
// Per-pixel texture noise: base shifted by up to +-amount.
QColor Speckle(QColor base, int x, int y, unsigned seed, int amount);

// A point in the building's own space: s along the map columns (east), t along
// the rows (south), both in tiles, z up in pixels.
struct V3 {
  double s, t, z;
};

// Projection of a footprint's space into a picture and the shaded faces drawn
// in it. The footprint's top vertex (s = t = 0, z = 0) lies at (ox, oy).
class Iso {
public:
  Iso(QImage &img, double ox, double oy);
  // The iso for a standing picture: footprint rhombus of columns x rows at the
  // bottom of the picture.
  static Iso ForBuilding(QImage &img, int columns, int rows);

  QPainter &painter() { return p_; }
  QPointF P(double s, double t, double z = 0) const;
  QPointF P(const V3 &v) const { return P(v.s, v.t, v.z); }

  // A flat polygon in space, filled with base shaded by the light for the
  // face's normal (turned to agree with 'outward'). Outline: 0 none, 1 a line
  // darker than the face.
  void Face(const std::vector<V3> &pts, QColor base, V3 outward, bool outline = true);
  // A face drawn in its own colour, no light.
  void Flat(const std::vector<V3> &pts, QColor colour, QColor line = QColor());

  // A box: its top, south (lower-left) and east (lower-right) faces.
  void Box(double s0, double t0, double s1, double t1, double z0, double z1, QColor wall,
           QColor top);
  // Gable roofs over a box's top at z: ridge along s (alongS) or along t,
  // ridge 'rise' pixels above z, eaves overhanging by 'over' tiles.
  void Gable(double s0, double t0, double s1, double t1, double z, double rise, bool alongS,
             QColor roof, QColor gableWall, double over = 0.06);
  // A hipped roof (pyramid when the box is square).
  void Hip(double s0, double t0, double s1, double t1, double z, double rise, QColor roof,
           double over = 0.05);
  // A vertical cylinder (n facets) with a top colour.
  void Cylinder(double cs, double ct, double radius, double z0, double z1, QColor wall, QColor top,
                int n = 16);
  // A surface of revolution round the vertical through (cs, ct): profile
  // points (radius in tiles, height in pixels) from the bottom up.
  void Lathe(double cs, double ct, const std::vector<std::pair<double, double>> &profile,
             QColor colour, int n = 20);
  // A cone or dome cap on a cylinder: apex 'rise' above z.
  void Cone(double cs, double ct, double radius, double z, double rise, QColor colour, int n = 16);

  // Windows on the south face (t fixed, running along s) or the east face (s
  // fixed, running along t): 'count' windows per floor across [a0, a1],
  // 'floors' floors starting at z0 with floor height fh, window w x h (tiles x px).
  void WindowsSouth(double t, double a0, double a1, int count, double z0, int floors, double fh,
                    double w, double h, QColor glass = pal::kGlass, QColor frame = QColor());
  void WindowsEast(double s, double a0, double a1, int count, double z0, int floors, double fh,
                   double w, double h, QColor glass = pal::kGlass, QColor frame = QColor());
  // A door on the south or east face.
  void DoorSouth(double t, double a, double w, double h, QColor colour);
  void DoorEast(double s, double a, double w, double h, QColor colour);

  // Small things standing on the ground.
  void Spruce(double s, double t, double height, double width, QColor c = pal::kSpruce);
  void Deciduous(double s, double t, double height, double radius, QColor c = pal::kLeaf);
  void Birch(double s, double t, double height, double radius);
  void Car(double s, double t, bool alongS, QColor colour);
  void Person(double s, double t, QColor shirt);

private:
  QImage &img_;
  QPainter p_;
  double ox_, oy_;
};

// Paints every pixel of the footprint rhombus of columns x rows, top vertex at
// (dx, dy), with the colour that shade gives for its footprint coordinates.
using GroundShader = std::function<QColor(double s, double t, int x, int y)>;
void PaintGround(QImage &img, int columns, int rows, int dx, int dy, const GroundShader &shade);
// The same for a standing picture's footprint at its bottom.
void PaintFootprint(QImage &img, int columns, int rows, const GroundShader &shade);
// Grass with a little texture.
QColor GrassAt(int x, int y, unsigned seed = 1);

// A standing picture of the contracted size, all white.
QImage StandingCanvas(const AssetInfo &info);

// Bold sans text (DejaVu Sans Bold) at a pixel size.
QFont BoldFont(int pixelSize);

// Families of pictures, one file each; each gives a null image for the
// pictures that are not its own.
QImage DrawGroundArt(const AssetInfo &info);    // art_ground.cpp: flat tiles, frames, effects
QImage DrawHomeArt(const AssetInfo &info);      // art_homes.cpp: homes, sites, abandoned
QImage DrawCivicArt(const AssetInfo &info);     // art_civic.cpp: services, industry, landmarks
QImage DrawNatureArt(const AssetInfo &info);    // art_civic.cpp: forests, park, recreation
QImage DrawInterfaceArt(const AssetInfo &info); // art_ui.cpp: icons, buttons, panels

} // namespace artgen
