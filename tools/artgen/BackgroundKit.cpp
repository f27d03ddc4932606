/*
 * Supplies the drawing pieces shared by stage backgrounds and hands a stage's three layers to the
 * sprite registry. Each layer function is wrapped in a callback bound to its theme's palette, so
 * the registry sees only a cairo context and an Rng. The shape helpers only build paths; the layer
 * functions fill, outline or clip with them.
 */
#include "BackgroundKit.h"

#include <cmath>

namespace artgen {

void RegisterStageBackground(SpriteRegistry& reg, const std::string& theme, const BgFn& far, const BgFn& near,
                             const BgFn& ground) {
  // The callbacks copy this pointer, not the palette, so the object returned by Theme must outlive
  // them.
  const ThemePalette* pal = &Theme(theme);
  std::string base = "bg/" + theme + "/";
  reg.Add(base + "far", theme, kBgW, kBgH, 0.5, 0.5, [far, pal](cairo_t* cr, Rng& rng) { far(cr, *pal, rng); });
  reg.Add(base + "near", theme, kBgW, kBgH, 0.5, 0.5, [near, pal](cairo_t* cr, Rng& rng) { near(cr, *pal, rng); });
  // The vertical pivot is measured from the bottom: 1 - 36 / 200 = 0.82 puts it on the walking
  // line.
  reg.Add(base + "ground", theme, kGroundW, kGroundH, 0.5, 1.0 - kGroundSurface / kGroundH,
          [ground, pal](cairo_t* cr, Rng& rng) { ground(cr, *pal, rng); });
}

Look BgLook(Color fill, const ThemePalette& pal, double depth) {
  Look l;
  l.fill = Haze(fill, pal.haze, depth * 0.75);
  l.ink = Haze(kInk, pal.haze, 0.35 + depth * 0.45);
  // The test is strict: depth 0.7 still gets a 4 px outline, 0.75 gets none.
  l.outline = depth > 0.7 ? 0 : 4;
  l.shade = 0.18 * (1 - depth * 0.6);
  l.light = 0.25 * (1 - depth * 0.5);
  return l;
}

void SkyGradient(cairo_t* cr, const ThemePalette& pal, double w, double h) {
  FillLinear(cr, Path::Rect(0, 0, w, h), {0, 0}, {0, h}, {{0, pal.skyTop}, {1, pal.skyBottom}});
}

Path HillBand(double w, double h, double y, double amp, int bumps, Rng& rng) {
  std::vector<Pt> pts;
  pts.push_back({-40, h + 40});
  // Ridge heights lie between y - amp and y, so bumps only rise above y. bumps must be at least 1,
  // because it divides the width.
  for (int i = 0; i <= bumps; ++i) pts.push_back({-40 + i * (w + 80) / bumps, y - rng.Range(0, amp)});
  pts.push_back({w + 40, h + 40});
  return Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, pts[0].x, pts[0].y);
    cairo_line_to(k, pts[1].x, pts[1].y);
    // Both control points sit at the middle x, level with their own end point, so the curve is
    // flat at each ridge point and neighbouring pieces join without a kink. The bottom corners are
    // left to straight lines.
    for (size_t i = 1; i + 2 < pts.size(); ++i) {
      Pt a = pts[i], b = pts[i + 1];
      double mx = (a.x + b.x) / 2;
      cairo_curve_to(k, mx, a.y, mx, b.y, b.x, b.y);
    }
    cairo_line_to(k, pts.back().x, pts.back().y);
    cairo_close_path(k);
  });
}

Path CloudPuff(double cx, double cy, double w, double h, Rng& rng) {
  return Path::Custom([&](cairo_t* k) {
    int n = 5;
    for (int i = 0; i < n; ++i) {
      double t = (i + 0.5) / n;
      // Radii are drawn inside the callback, so each run takes five values from rng. The centre is
      // raised by r, which rests all circles on the same base line, cy + h / 2.
      double x = cx - w / 2 + t * w, r = h * (0.45 + 0.35 * std::sin(t * M_PI)) * rng.Range(0.85, 1.1);
      cairo_new_sub_path(k);
      cairo_arc(k, x, cy + h / 2 - r, r, 0, 2 * M_PI);
    }
    cairo_new_sub_path(k);
    cairo_rectangle(k, cx - w / 2 + h * 0.3, cy, w - h * 0.6, h / 2);
  });
}

}  // namespace artgen
