/*
 * Builds vector paths on one hidden scratch context and paints them on a caller's cairo context in
 * a common style. The path factories end in Custom, which runs a build function, measures the
 * result and copies it out, so a Path is plain data that can be appended to another context later.
 * The painters start a new path, append the stored one under the current matrix and then fill,
 * stroke or clip. DrawShape and DrawGroup layer outline, fill, shade and light in that order, and
 * the gems, coins, windows and eyes further down are built from the same pieces. The scratch
 * context and the line scale are unsynchronised globals, so drawing must stay on one thread at a
 * time.
 */
#include "Draw.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

double gLineScale = 1.0;  // see LineScale

// A 1x1 context on which paths are built before they are copied out.
cairo_t*& ScratchSlot() {
  // Returned by reference so that Scratch can fill the slot on first use and ReleaseDrawing can
  // empty it again.
  static cairo_t* cr = nullptr;
  return cr;
}

// Resets the matrix and drops the old path on each call. A build function must therefore not
// create another Path while its own is under construction: the nested call would wipe the
// half-built one.
cairo_t* Scratch() {
  cairo_t*& cr = ScratchSlot();
  if (!cr) {
    // One pixel is enough because nothing is painted here; path geometry is not limited by the
    // size of the surface.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cr = cairo_create(surface);
    // The context holds its own reference to the surface, so this one can go at once.
    cairo_surface_destroy(surface);
  }
  cairo_identity_matrix(cr);
  cairo_new_path(cr);
  return cr;
}

// Copies of a Path share this block, and the last one frees it with cairo's own function, as
// memory from cairo_copy_path requires.
std::shared_ptr<cairo_path_t> Own(cairo_path_t* p) {
  return std::shared_ptr<cairo_path_t>(p, [](cairo_path_t* q) { cairo_path_destroy(q); });
}

// Measures the geometry alone, without line width or clip. An empty path gives a box of zeros.
Box FillExtents(cairo_t* cr) {
  Box b;
  cairo_path_extents(cr, &b.x0, &b.y0, &b.x1, &b.y1);
  return b;
}

// The shape's crescent: the part of `p` not covered by `p` moved by (dx, dy). Built in a group
// so that shapes made of several overlapping sub-paths shade as one.
void FillCrescent(cairo_t* cr, const Path& p, double dx, double dy, Color c) {
  // An offset of (-5, -9) uncovers a strip along the lower right edge, a positive one along the
  // upper left. The clip is set before the translate below, so it stays on the original shape
  // while the second copy moves.
  cairo_save(cr);
  cairo_new_path(cr);
  p.Append(cr);
  cairo_clip(cr);
  // The erasing below must act on a layer of its own; done directly on the target it would cut a
  // hole in the sprite.
  cairo_push_group(cr);
  SetColor(cr, c);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_new_path(cr);
  cairo_translate(cr, dx, dy);
  p.Append(cr);
  // DEST_OUT looks at the source's alpha alone, so opaque black removes the covered part entirely.
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_fill(cr);
  // Popping also brings back the operator and matrix from before the push, so the paint that
  // follows blends normally and without the offset.
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Expects the fill to be on the canvas already. Automatic sizes follow the shorter side: a 100 x
// 60 shape at line scale 1 gets a shade offset of 60 * 0.14 = 8.4 and a light offset of 4.2. An
// explicit shadeSize or lightSize is used as given, without limits or line scale.
void ShadeAndLight(cairo_t* cr, const Path& p, const Look& look) {
  const Box& e = p.Extents();
  double m = std::min(e.W(), e.H());
  if (look.shade > 0) {
    double d = look.shadeSize >= 0 ? look.shadeSize : std::clamp(m * 0.14, 2.0 * gLineScale, 22.0 * gLineScale);
    Color c = look.shadeColor.r >= 0 ? look.shadeColor : Darker(look.fill, look.shade);
    FillCrescent(cr, p, -d * 0.55, -d, c);
  }
  if (look.light > 0) {
    Color c = Lighter(look.fill, look.light);
    if (look.lightSpot) {
      cairo_save(cr);
      cairo_new_path(cr);
      p.Append(cr);
      cairo_clip(cr);
      // A unit circle stretched into a small tilted ellipse, 30% across and 27% down the box. The
      // lower limits on the radii keep the glint visible on tiny shapes and the scale above zero.
      cairo_translate(cr, e.x0 + e.W() * 0.3, e.y0 + e.H() * 0.27);
      cairo_rotate(cr, -0.6);
      cairo_scale(cr, std::max(e.W() * 0.13, 1.5), std::max(e.H() * 0.07, 1.0));
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      SetColor(cr, c);
      cairo_fill(cr);
      cairo_restore(cr);
    } else {
      double d = look.lightSize >= 0 ? look.lightSize : std::clamp(m * 0.07, 1.5 * gLineScale, 9.0 * gLineScale);
      FillCrescent(cr, p, d * 0.7, d, c);
    }
  }
}

}  // namespace

Path Path::RoundRect(double x, double y, double w, double h, double r) {
  // A radius over half the shorter side would make the arcs overlap: 100 x 40 with r = 50 becomes
  // r = 20, a pill. Width and height must not be negative, since clamp needs an upper bound of at
  // least 0.
  r = std::clamp(r, 0.0, std::min(w, h) / 2);
  return Custom([&](cairo_t* cr) {
    if (r <= 0) {
      cairo_rectangle(cr, x, y, w, h);
      return;
    }
    // The four corner arcs run clockwise from the top right; cairo_arc adds the straight sides by
    // joining each arc to the point before it.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
  });
}

Path Path::Ellipse(double cx, double cy, double rx, double ry) {
  return Custom([&](cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A zero scale would put the shared scratch context into a lasting error state, so flat
    // ellipses keep a sliver of radius. The points are transformed as they are added, so the
    // restore below does not undo the stretch.
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
  });
}

Path Path::Poly(const std::vector<Pt>& pts, double radius) {
  return Custom([&](cairo_t* cr) {
    size_t n = pts.size();
    // Fewer than three points leave the path without segments, yet Empty() is still false because
    // a data block exists.
    if (n < 3) return;
    if (radius <= 0) {
      cairo_move_to(cr, pts[0].x, pts[0].y);
      for (size_t i = 1; i < n; ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
      cairo_close_path(cr);
      return;
    }
    // Each corner becomes a quadratic-like curve between points cut back from the corner.
    auto cut = [&](Pt a, Pt b, double d) {
      // Going at most halfway along an edge keeps two neighbouring corners from crossing: a 10 px
      // edge with radius 8 is cut at 5. Coincident points give t = 0 instead of a division by
      // zero.
      double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
      double t = l > 0 ? std::min(d, l / 2) / l : 0;
      return Pt{a.x + dx * t, a.y + dy * t};
    };
    for (size_t i = 0; i < n; ++i) {
      // Adding n before subtracting keeps the unsigned index from wrapping at i = 0.
      Pt prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
      Pt a = cut(cur, prev, radius), b = cut(cur, next, radius);
      if (i == 0)
        cairo_move_to(cr, a.x, a.y);
      else
        cairo_line_to(cr, a.x, a.y);
      // This is the exact cubic form of a quadratic curve whose control point is the corner. With
      // a = (0, 10), corner (0, 0) and b = (10, 0) the controls are (0, 3.33) and (3.33, 0).
      cairo_curve_to(cr, (a.x + 2 * cur.x) / 3, (a.y + 2 * cur.y) / 3, (b.x + 2 * cur.x) / 3, (b.y + 2 * cur.y) / 3,
                     b.x, b.y);
    }
    cairo_close_path(cr);
  });
}

Path Path::Smooth(const std::vector<Pt>& pts, double tension) {
  return Custom([&](cairo_t* cr) {
    size_t n = pts.size();
    if (n < 3) return;
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 0; i < n; ++i) {
      Pt p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
      // At tension 1 this is the usual Catmull-Rom sixth; at 0 the control points fall on the ends
      // and the sides become straight.
      double k = tension / 6.0;
      cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                     p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
    }
    cairo_close_path(cr);
  });
}

Path Path::Line(const std::vector<Pt>& pts) {
  return Custom([&](cairo_t* cr) {
    for (size_t i = 0; i < pts.size(); ++i) {
      if (i == 0)
        cairo_move_to(cr, pts[i].x, pts[i].y);
      else
        cairo_line_to(cr, pts[i].x, pts[i].y);
    }
  });
}

Path Path::SmoothOpen(const std::vector<Pt>& pts) {
  return Custom([&](cairo_t* cr) {
    size_t n = pts.size();
    if (n < 2) return;
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 0; i + 1 < n; ++i) {
      // The ends have no outer neighbour, so the end point stands in for it. With two points the
      // controls lie on the segment and the curve is a straight line.
      Pt p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1], p3 = pts[std::min(i + 2, n - 1)];
      cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                     p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
  });
}

Path Path::Star(double cx, double cy, double rOuter, double rInner, int n, double rotation, double radius) {
  std::vector<Pt> pts;
  for (int i = 0; i < 2 * n; ++i) {
    // Starts at the top and steps half a point's angle, 36 degrees for n = 5, alternating outer
    // and inner radius.
    double a = rotation - M_PI / 2 + i * M_PI / n;
    double r = (i % 2 == 0) ? rOuter : rInner;
    pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
  }
  return Poly(pts, radius);
}

Path Path::Custom(const std::function<void(cairo_t*)>& build) {
  cairo_t* cr = Scratch();
  build(cr);
  Path p;
  // Extents and copy are both read in the user space that `build` leaves behind, so a build
  // function has to put the matrix back before it returns.
  p.ext_ = FillExtents(cr);
  p.data_ = Own(cairo_copy_path(cr));
  cairo_new_path(cr);
  return p;
}

Path Path::Transformed(double dx, double dy, double sx, double sy) const {
  return Custom([&](cairo_t* cr) {
    // Scaling acts on the points first, then the move: x = 5 with sx = 2 and dx = 10 lands on 20.
    // The scales must not be zero.
    cairo_translate(cr, dx, dy);
    cairo_scale(cr, sx, sy);
    Append(cr);
    // Without this reset cairo_copy_path would convert the points back through the matrix and
    // cancel the transformation.
    cairo_identity_matrix(cr);
  });
}

Path Path::Rotated(double cx, double cy, double radians) const {
  return Custom([&](cairo_t* cr) {
    // Read from the bottom up: the centre moves to the origin, the points turn, and the centre
    // moves back. Positive angles turn clockwise on screen because y points down.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, radians);
    cairo_translate(cr, -cx, -cy);
    Append(cr);
    cairo_identity_matrix(cr);
  });
}

void Path::Append(cairo_t* cr) const {
  // Adds to whatever path the context already holds, which is why the painters call cairo_new_path
  // first. A default-constructed Path adds nothing.
  if (data_) cairo_append_path(cr, data_.get());
}

Look Solid(Color fill, double outline) {
  Look l;
  l.fill = fill;
  l.outline = outline;
  return l;
}

Look Flat(Color fill) {
  Look l;
  l.fill = fill;
  l.outline = 0;
  l.shade = 0;
  l.light = 0;
  return l;
}

// The order matters: cairo's static data may be reset only when no contexts, surfaces or patterns
// are alive, and its fonts use fontconfig, which therefore closes last.
void ReleaseDrawing() {
  cairo_t*& cr = ScratchSlot();
  if (cr) cairo_destroy(cr);
  cr = nullptr;
  cairo_debug_reset_static_data();
  FcFini();
}

void SetColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The destructor puts back the saved value, so scales have to end in reverse order of creation, as
// locals do. Two nested scales of 0.5 give 0.25, then 0.5, then 1.
LineScale::LineScale(double factor) : saved_(gLineScale) { gLineScale *= factor; }
LineScale::~LineScale() { gLineScale = saved_; }

void DrawOutline(cairo_t* cr, const Path& p, Color ink, double width) {
  if (width <= 0) return;
  cairo_new_path(cr);
  p.Append(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The stroke is centred on the edge and the later fill hides its inner half, so a visible 6 px
  // needs a 12 px line.
  cairo_set_line_width(cr, width * 2 * gLineScale);
  SetColor(cr, ink);
  cairo_stroke(cr);
}

void DrawShape(cairo_t* cr, const Path& p, const Look& look) { DrawGroup(cr, {p}, look); }

void DrawGroup(cairo_t* cr, const std::vector<Path>& paths, const Look& look) {
  // Separate passes let the shapes merge: in a single loop the second shape's outline would cut
  // across the first one's fill.
  for (const Path& p : paths) DrawOutline(cr, p, look.ink, look.outline);
  for (const Path& p : paths) Fill(cr, p, look.fill);
  for (const Path& p : paths) ShadeAndLight(cr, p, look);
}

void Fill(cairo_t* cr, const Path& p, Color c) {
  cairo_new_path(cr);
  p.Append(cr);
  SetColor(cr, c);
  // With this rule, overlapping sub-paths of the same direction stay solid instead of punching
  // holes. The setting remains on the context afterwards.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
}

void Stroke(cairo_t* cr, const Path& p, Color c, double width, bool round) {
  cairo_new_path(cr);
  p.Append(cr);
  cairo_set_line_join(cr, round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
  cairo_set_line_cap(cr, round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_width(cr, width * gLineScale);
  SetColor(cr, c);
  cairo_stroke(cr);
}

void InkLine(cairo_t* cr, const Path& p, Color c, double width, double outline) {
  // Width 10 with outline 6 gives a 22 px ink line under it. The ink takes over the colour's alpha
  // so both fade together.
  Stroke(cr, p, kInk.WithAlpha(c.a), width + outline * 2);
  Stroke(cr, p, c, width);
}

static cairo_pattern_t* AddStops(cairo_pattern_t* pat, const std::vector<Stop>& stops) {
  for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(pat, s.at, s.c.r, s.c.g, s.c.b, s.c.a);
  return pat;
}

void FillLinear(cairo_t* cr, const Path& p, Pt from, Pt to, const std::vector<Stop>& stops) {
  cairo_pattern_t* pat = AddStops(cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops);
  cairo_new_path(cr);
  p.Append(cr);
  cairo_set_source(cr, pat);
  cairo_fill(cr);
  // Drops the creator's reference; the context keeps its own for as long as the pattern is its
  // source.
  cairo_pattern_destroy(pat);
}

void FillRadial(cairo_t* cr, const Path& p, Pt c, double r0, double r1, const std::vector<Stop>& stops) {
  cairo_pattern_t* pat = AddStops(cairo_pattern_create_radial(c.x, c.y, r0, c.x, c.y, r1), stops);
  cairo_new_path(cr);
  p.Append(cr);
  cairo_set_source(cr, pat);
  cairo_fill(cr);
  cairo_pattern_destroy(pat);
}

void GlowEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Color c) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The unit glow and its gradient stretch together under this scale, so neither radius may be
  // zero.
  cairo_scale(cr, rx, ry);
  Glow(cr, 0, 0, 1, c);
  cairo_restore(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Color c) {
  // The middle stop makes the glow fall off faster than a straight fade: alpha 0.6 is down to 0.27
  // at 45% of the radius and 0 at the rim.
  FillRadial(cr, Path::Circle(cx, cy, r), {cx, cy}, 0, r,
             {{0, c}, {0.45, c.WithAlpha(c.a * 0.45)}, {1, c.WithAlpha(0)}});
}

void WithClip(cairo_t* cr, const Path& p, const std::function<void()>& body) {
  cairo_save(cr);
  cairo_new_path(cr);
  p.Append(cr);
  cairo_clip(cr);
  // The new clip is intersected with any existing one, and the restore also undoes colours, widths
  // and matrix changes made by the body.
  body();
  cairo_restore(cr);
}

static void SelectFont(cairo_t* cr, double size, bool bold) {
  // Where this family is not installed, font matching picks a substitute and text widths change
  // with it.
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

double TextWidth(cairo_t* cr, const std::string& s, double size, bool bold) {
  SelectFont(cr, size, bold);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  // The advance, not the inked width, so it agrees with the centring in Text for the same size and
  // weight.
  return ext.x_advance;
}

double Text(cairo_t* cr, const std::string& s, double cx, double y, double size, Color fill, Color ink, double outline,
            bool bold) {
  SelectFont(cr, size, bold);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  cairo_new_path(cr);
  // An advance of 80 centred on 100 starts at 60.
  cairo_move_to(cr, cx - ext.x_advance / 2, y);
  cairo_text_path(cr, s.c_str());
  if (outline > 0) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, outline * 2 * gLineScale);
    SetColor(cr, ink);
    // Keeps the glyph path for the fill, which then covers the inner half of the outline.
    cairo_stroke_preserve(cr);
  }
  SetColor(cr, fill);
  cairo_fill(cr);
  return ext.x_advance;
}

void DrawGem(cairo_t* cr, double cx, double cy, double s, Color base, double outline) {
  double h = s * 0.5;
  std::vector<Pt> outer = {{cx - h, cy - s * 0.16},
                           {cx - h * 0.5, cy - s * 0.44},
                           {cx + h * 0.5, cy - s * 0.44},
                           {cx + h, cy - s * 0.16},
                           {cx, cy + s * 0.5}};
  Path gem = Path::Poly(outer, s * 0.04);
  DrawOutline(cr, gem, kInk, outline);
  Fill(cr, gem, base);
  WithClip(cr, gem, [&] {
    // This band reaches well above the gem; the clip trims it and the other facets to the rounded
    // silhouette.
    Fill(cr, Path::Poly({{cx - h, cy - s * 0.16}, {cx + h, cy - s * 0.16}, {cx + h, cy - s}, {cx - h, cy - s}}),
         Lighter(base, 0.45));
    Fill(cr, Path::Poly({{cx - h * 0.3, cy - s * 0.16}, {cx + h * 0.3, cy - s * 0.16}, {cx, cy + s * 0.5}}),
         Lighter(base, 0.2));
    Fill(cr, Path::Poly({{cx + h * 0.3, cy - s * 0.16}, {cx + h, cy - s * 0.16}, {cx, cy + s * 0.5}}),
         Darker(base, 0.25));
    Fill(cr,
         Path::Poly({{cx - h * 0.5, cy - s * 0.44},
                     {cx - h * 0.15, cy - s * 0.44},
                     {cx - h * 0.3, cy - s * 0.16},
                     {cx - h * 0.8, cy - s * 0.16}}),
         Lighter(base, 0.75));
  });
  // The last point is doubled because Poly ignores fewer than three; the result is a plain line
  // across the widest part.
  Stroke(cr, Path::Poly({{cx - h, cy - s * 0.16}, {cx + h, cy - s * 0.16}, {cx + h, cy - s * 0.16}}),
         Darker(base, 0.45), std::max(1.0, s * 0.025));
}

void DrawCoin(cairo_t* cr, double cx, double cy, double r, double outline) {
  Color gold = Hex(0xf7c531);
  Look look = Solid(gold, outline);
  look.lightSpot = true;
  DrawShape(cr, Path::Circle(cx, cy, r), look);
  Stroke(cr, Path::Circle(cx, cy, r * 0.7), Darker(gold, 0.3), std::max(1.5, r * 0.09));
  Look mark = Solid(Hex(0xffe37a), 0);
  mark.shade = 0.25;
  mark.light = 0;
  DrawShape(cr, Path::RoundRect(cx - r * 0.16, cy - r * 0.42, r * 0.32, r * 0.84, r * 0.16), mark);
}

Path HeartPath(double cx, double cy, double s) {
  return Path::Custom([&](cairo_t* cr) {
    double w = s * 0.5;
    // From the bottom tip up the left side to the notch, then down the right. The last two curves
    // mirror the first two, so a change on one side needs its twin.
    cairo_move_to(cr, cx, cy + s * 0.42);
    cairo_curve_to(cr, cx - w * 0.4, cy + s * 0.2, cx - w * 1.05, cy + s * 0.02, cx - w, cy - s * 0.18);
    cairo_curve_to(cr, cx - w * 0.95, cy - s * 0.45, cx - w * 0.25, cy - s * 0.55, cx, cy - s * 0.28);
    cairo_curve_to(cr, cx + w * 0.25, cy - s * 0.55, cx + w * 0.95, cy - s * 0.45, cx + w, cy - s * 0.18);
    cairo_curve_to(cr, cx + w * 1.05, cy + s * 0.02, cx + w * 0.4, cy + s * 0.2, cx, cy + s * 0.42);
    cairo_close_path(cr);
  });
}

void DrawWindow(cairo_t* cr, double x, double y, double w, double h, Color frame, Color glass, bool round) {
  Path p =
      round ? Path::Ellipse(x + w / 2, y + h / 2, w / 2, h / 2) : Path::RoundRect(x, y, w, h, std::min(w, h) * 0.2);
  Look fl = Solid(frame, 5);
  fl.light = 0;
  DrawShape(cr, p, fl);
  // The 6 px inset leaves the frame showing all round. A rectangular window must be at least 12 px
  // in both directions, or RoundRect gets a negative size.
  Path inner = round ? Path::Ellipse(x + w / 2, y + h / 2, w / 2 - 6, h / 2 - 6)
                     : Path::RoundRect(x + 6, y + 6, w - 12, h - 12, std::min(w, h) * 0.14);
  Look gl = Flat(glass);
  // Flat switched the shade off; it comes back here with a fixed size of a quarter of the shorter
  // side, past the automatic limit.
  gl.shade = 0.3;
  gl.shadeSize = std::min(w, h) * 0.25;
  DrawShape(cr, inner, gl);
  WithClip(cr, inner, [&] {
    Fill(cr, Path::Poly({{x + w * 0.2, y + h}, {x + w * 0.45, y + h}, {x + w * 0.85, y}, {x + w * 0.6, y}}),
         Lighter(glass, 0.6).WithAlpha(0.7));
  });
}

void DrawEye(cairo_t* cr, double cx, double cy, double r, Color iris, double lookX, double lookY, double outline) {
  Look white = Solid(Hex(0xffffff), outline);
  white.shade = 0.12;
  white.light = 0;
  DrawShape(cr, Path::Circle(cx, cy, r), white);
  // Looking fully along one axis shifts the iris by 0.35 r; with its radius of 0.58 r it reaches
  // 0.93 r and stays inside the white.
  double ix = cx + lookX * r * 0.35, iy = cy + lookY * r * 0.35;
  Fill(cr, Path::Circle(ix, iy, r * 0.58), iris);
  Fill(cr, Path::Circle(ix, iy, r * 0.32), kInk);
  Fill(cr, Path::Circle(ix - r * 0.2, iy - r * 0.22, r * 0.16), Hex(0xffffff));
}

void DrawMouth(cairo_t* cr, double cx, double cy, double w, bool angry, double outline) {
  Path p = Path::Custom([&](cairo_t* c) {
    // Angles grow clockwise on screen, so the range above pi is the top of a circle, a frown, and
    // the one below pi is the bottom, a smile.
    if (angry)
      cairo_arc(c, cx, cy + w * 0.45, w * 0.5, 1.15 * M_PI, 1.85 * M_PI);
    else
      cairo_arc(c, cx, cy - w * 0.2, w * 0.5, 0.15 * M_PI, 0.85 * M_PI);
  });
  Stroke(cr, p, kInk, outline);
}

void DrawCrack(cairo_t* cr, double x, double y, double len, Rng& rng, Color c) {
  std::vector<Pt> pts = {{x, y}};
  double a = rng.Range(0, 2 * M_PI);
  for (int i = 0; i < 4; ++i) {
    // The heading drifts by at most 0.8 rad per step, so the four pieces of len / 4 wander without
    // folding straight back.
    a += rng.Range(-0.8, 0.8);
    x += std::cos(a) * len / 4;
    y += std::sin(a) * len / 4;
    pts.push_back({x, y});
  }
  Path p = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(k, pts[i].x, pts[i].y);
  });
  Stroke(cr, p, c, 5, true);
}

void Speckle(cairo_t* cr, const Path& clip, int count, double rMin, double rMax, Color c, Rng& rng) {
  const Box& e = clip.Extents();
  WithClip(cr, clip, [&] {
    for (int i = 0; i < count; ++i) {
      // Spots are scattered over the bounding box and clipped, so fewer than `count` may show. The
      // number and order of random draws decide what later users of the same rng get.
      double x = e.x0 + rng.Unit() * e.W(), y = e.y0 + rng.Unit() * e.H();
      double r = rng.Range(rMin, rMax);
      Fill(cr, Path::Ellipse(x, y, r, r * rng.Range(0.7, 1.0)), c);
    }
  });
}

void DrawRivet(cairo_t* cr, double x, double y, double r, Color c) {
  // The ink ring follows the line scale while the radius does not, so the ring keeps its thickness
  // under magnification.
  Fill(cr, Path::Circle(x, y, r + 2.5 * gLineScale), kInk);
  Fill(cr, Path::Circle(x, y, r), c);
  Fill(cr, Path::Circle(x - r * 0.3, y - r * 0.3, r * 0.35), Lighter(c, 0.7));
}

}  // namespace artgen
