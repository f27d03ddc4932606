#pragma once
// Shared drawing tools: reusable paths and the house look of every shape
// (a dark outline, one flat shade crescent, one highlight), plus gradients and outlined text.
// All coordinates are sprite pixels, origin top-left, y down.
#include <cairo.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Color.h"
#include "Rng.h"

namespace artgen {

struct Pt {
  double x = 0, y = 0;
};

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  double W() const { return x1 - x0; }
  double H() const { return y1 - y0; }
};

// A closed (or open) path built once and appended wherever it is needed, in the user space
// current at the time of appending (so it follows translate/scale/rotate).
class Path {
 public:
  Path() = default;

  static Path RoundRect(double x, double y, double w, double h, double r);
  static Path Rect(double x, double y, double w, double h) { return RoundRect(x, y, w, h, 0); }
  static Path Ellipse(double cx, double cy, double rx, double ry);
  static Path Circle(double cx, double cy, double r) { return Ellipse(cx, cy, r, r); }
  // Polygon; corners rounded by `radius` (clamped to half of each edge).
  static Path Poly(const std::vector<Pt>& pts, double radius = 0);
  // Closed smooth curve through the points (Catmull-Rom turned into Bezier segments).
  static Path Smooth(const std::vector<Pt>& pts, double tension = 1.0);
  // Open straight segments through the points (for strokes).
  static Path Line(const std::vector<Pt>& pts);
  // Open smooth curve through the points (for strokes).
  static Path SmoothOpen(const std::vector<Pt>& pts);
  // Regular star with n points.
  static Path Star(double cx, double cy, double rOuter, double rInner, int n, double rotation = 0, double radius = 0);
  // Any path drawn by a function on a scratch context.
  static Path Custom(const std::function<void(cairo_t*)>& build);

  // The path moved, scaled about the origin, or rotated about a point.
  Path Transformed(double dx, double dy, double sx = 1, double sy = 1) const;
  Path Rotated(double cx, double cy, double radians) const;

  void Append(cairo_t* cr) const;
  const Box& Extents() const { return ext_; }
  bool Empty() const { return !data_; }

 private:
  std::shared_ptr<cairo_path_t> data_;
  Box ext_;
};

// How a shape is painted.
struct Look {
  Color fill;
  Color ink = kInk;
  double outline = 6;     // visible outline width in px (0: none)
  double shade = 0.28;    // strength of the lower-right shade crescent (0: none)
  double light = 0.45;    // strength of the upper-left highlight (0: none)
  double shadeSize = -1;  // crescent offset in px (<0: from the shape's size)
  double lightSize = -1;
  bool lightSpot = false;            // a glint spot instead of a rim highlight
  Color shadeColor = {-1, 0, 0, 0};  // custom shade colour (r < 0: darker fill)
};

Look Solid(Color fill, double outline = 6);
Look Flat(Color fill);  // no outline, no shade, no highlight

void SetColor(cairo_t* cr, Color c);

// While one lives, outline and stroke widths given to the tools below are multiplied by `factor`
// (and so are the shade and highlight crescents' size limits). A sprite drawn under a user-space
// magnification (floors drawn in design units) keeps its 6 px outlines by living inside a
// LineScale of 1 / magnification. Scales nest.
class LineScale {
 public:
  explicit LineScale(double factor);
  ~LineScale();
  LineScale(const LineScale&) = delete;
  LineScale& operator=(const LineScale&) = delete;

 private:
  double saved_;
};

// Frees the scratch context and the font caches at exit, so leak checkers see a clean end.
void ReleaseDrawing();

// Outline, fill, shade and highlight of one shape.
void DrawShape(cairo_t* cr, const Path& p, const Look& look);
// Several shapes under one outline (outlines first, then fills, then each shade and light).
void DrawGroup(cairo_t* cr, const std::vector<Path>& paths, const Look& look);
// Only the outline underlay of a shape (for drawing merged silhouettes).
void DrawOutline(cairo_t* cr, const Path& p, Color ink, double width);

void Fill(cairo_t* cr, const Path& p, Color c);
void Stroke(cairo_t* cr, const Path& p, Color c, double width, bool round = true);
// A stroke with an ink border: a thick ink line under a thinner coloured one.
void InkLine(cairo_t* cr, const Path& p, Color c, double width, double outline = 6);

struct Stop {
  double at;
  Color c;
};
void FillLinear(cairo_t* cr, const Path& p, Pt from, Pt to, const std::vector<Stop>& stops);
void FillRadial(cairo_t* cr, const Path& p, Pt centre, double r0, double r1, const std::vector<Stop>& stops);
// A soft round glow (radial fade to transparent).
void Glow(cairo_t* cr, double cx, double cy, double r, Color c);
// An elliptical soft glow.
void GlowEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Color c);

// Clipping: run `body` with the clip set to the path.
void WithClip(cairo_t* cr, const Path& p, const std::function<void()>& body);

// Outlined bold text centred at (cx, baseline y). Returns its width.
double Text(cairo_t* cr, const std::string& s, double cx, double y, double size, Color fill, Color ink = kInk,
            double outline = 0, bool bold = true);
double TextWidth(cairo_t* cr, const std::string& s, double size, bool bold = true);

// The diamond mark (bonus floors, diamond icon): a faceted gem centred at (cx, cy).
void DrawGem(cairo_t* cr, double cx, double cy, double size, Color base, double outline = 6);
// A gold coin centred at (cx, cy).
void DrawCoin(cairo_t* cr, double cx, double cy, double r, double outline = 6);
// A heart centred at (cx, cy).
Path HeartPath(double cx, double cy, double size);

// Common details of buildings, creatures and scenery.
// A window with frame, glass and a glint; `lit` gives a warm glow.
void DrawWindow(cairo_t* cr, double x, double y, double w, double h, Color frame, Color glass, bool round = false);
// A cartoon eye (white, iris, pupil, glint) looking along (lookX, lookY) in -1..1.
void DrawEye(cairo_t* cr, double cx, double cy, double r, Color iris, double lookX = 0, double lookY = 0,
             double outline = 5);
// A simple smiling or frowning mouth.
void DrawMouth(cairo_t* cr, double cx, double cy, double w, bool angry, double outline = 5);
// Crack lines from a point.
void DrawCrack(cairo_t* cr, double x, double y, double len, Rng& rng, Color c);
// Random speckles (spots, moss dots) clipped to a path.
void Speckle(cairo_t* cr, const Path& clip, int count, double rMin, double rMax, Color c, Rng& rng);
// Rivet dot with highlight.
void DrawRivet(cairo_t* cr, double x, double y, double r, Color c);

}  // namespace artgen
