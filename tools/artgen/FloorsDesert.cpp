// Desert buildings: three cacti, the ammonite, the cobra and the scorpion.
#include <cmath>

#include "FloorKit.h"

namespace artgen {
namespace {

constexpr Color kCactus = Hex(0x6aa24a), kCactusDark = Hex(0x4a8038), kSand = Hex(0xe2b46a);

// A cactus trunk floor with arms bending up at both sides (kind 0), arms down (1) or a
// barrel cactus in a clay pot band (2).
Path CactusShape(const FloorCtx& c, int kind) {
  if (kind == 2) return Path::RoundRect(60, 8, c.w - 120, c.h - 16, 30);
  // Covers the trunk only. The arms lie outside it, so the bonus glow and rim, which are clipped
  // to this shape, leave them untouched.
  return Path::RoundRect(c.w / 2 - 120, 4, 240, c.h - 8, 30);
}

// Fills the silhouette with rows of small V marks, every second row shifted by half of spacingX.
// With spacingY = 36 the trunk's rows at y = 20, 56, 92 divide to 0, 1, 2. Both spacings must be
// above zero or the loops never end.
void Spines(cairo_t* cr, const Path& s, double spacingX, double spacingY) {
  const Box& e = s.Extents();
  WithClip(cr, s, [&] {
    for (double y = e.y0 + 16; y < e.y1; y += spacingY)
      for (double x = e.x0 + 20 + (static_cast<int>(y / spacingY) % 2) * spacingX / 2; x < e.x1; x += spacingX) {
        // Going back through (x, y) makes the closing edge retrace the V instead of adding a line
        // across its top.
        Stroke(cr, Path::Poly({{x - 6, y - 6}, {x, y}, {x + 6, y - 6}, {x, y}}), Hex(0xfff4d0), 4);
      }
  });
}

void CactusFlower(cairo_t* cr, double x, double y, double r) {
  DrawShape(cr, Path::Star(x, y, r, r * 0.55, 6, 0, r * 0.3), Solid(Hex(0xff6f91), 5));
  Fill(cr, Path::Circle(x, y, r * 0.35), Hex(0xffe04a));
}

void Cactus(cairo_t* cr, const FloorCtx& c, Rng& rng, int kind) {
  int v = c.variant;
  if (kind < 2) {
    // Arms reaching to both edges.
    for (int side = -1; side <= 1; side += 2) {
      // The arm starts 20 units inside the 240-wide trunk, which is drawn later and hides the
      // joint. On the left side x1 is smaller than x0, hence the min and fabs below.
      double x0 = c.w / 2.0 + side * 100, x1 = c.w / 2.0 + side * (c.w / 2.0 - 50);
      double y = kind == 0 ? c.h * 0.62 : c.h * 0.38;
      Path arm = Path::RoundRect(std::min(x0, x1), y - 24, std::fabs(x1 - x0), 48, 24);
      double upY = kind == 0 ? 12 : y;
      // For kind 0 the upright runs from y = 12 down to y + 24, level with the underside of the
      // arm. For kind 1 it starts on the arm's centre line and ends 12 above the floor's bottom
      // edge.
      double upH = kind == 0 ? y - 12 + 24 : c.h - 12 - y;
      Path up = Path::RoundRect(x1 - 30, upY, 60, upH, 30);
      DrawGroup(cr, {arm, up}, Solid(kCactus));
      if (v == 1 && kind == 0) CactusFlower(cr, x1, 22, 22);
    }
    Path s = CactusShape(c, kind);
    DrawShape(cr, s, Solid(kCactus));
    WithClip(cr, s, [&] {
      // The bound is inclusive, giving three ribs: at the centre and 60 units to either side.
      for (double x = c.w / 2 - 60; x <= c.w / 2 + 60; x += 60)
        Stroke(cr, Path::Rect(x, -10, 0.1, c.h + 20), kCactusDark, 6);
    });
    Spines(cr, s, 60, 36);
    if (v == 2) {
      DrawEye(cr, c.w / 2 - 38, c.h * 0.45, 18, Hex(0x3a5a2a));
      DrawEye(cr, c.w / 2 + 38, c.h * 0.45, 18, Hex(0x3a5a2a));
      DrawMouth(cr, c.w / 2, c.h * 0.64, 26, false);
    }
  } else {
    // Clay pot band with barrel cacti on it.
    Path s = CactusShape(c, kind);
    DrawShape(cr, s, Solid(Hex(0xc9613f)));
    WithClip(cr, s, [&] {
      Fill(cr, Path::Rect(0, 8, c.w, 26), Hex(0xe07a52));
      for (double x = 120; x < c.w - 100; x += 110)
        DrawShape(cr, Path::Poly({{x, c.h * 0.55}, {x + 30, c.h * 0.4}, {x + 60, c.h * 0.55}, {x + 30, c.h * 0.7}}, 4),
                  Solid(Hex(0xf2c84a), 4));
    });
    // Looks 1 and 2 run the same code and differ only in what rng yields. The lower y limit of 50
    // less the radius of 16 is 34, just where the rim band ends, so flowers stay below it.
    if (v != 0)
      for (int i = 0; i < 3; ++i) CactusFlower(cr, rng.Range(120, c.w - 120), rng.Range(50, c.h - 30), 16);
  }
}

// A corner radius of half the height turns both ends into half circles.
Path AmmoShape(const FloorCtx& c) { return Path::RoundRect(20, 8, c.w - 40, c.h - 16, (c.h - 16) / 2); }

void Spiral(cairo_t* cr, double cx, double cy, double r, Color shell) {
  DrawShape(cr, Path::Circle(cx, cy, r), Solid(shell));
  Path sp = Path::Custom([&](cairo_t* k) {
    for (int i = 0; i <= 60; ++i) {
      // Sixty steps of 0.3 radians make nearly three turns. Dividing by 64 rather than 60 leaves
      // 1/16 of the radius at the last step, so the line stops short of the centre.
      double a = i * 0.3, rr = r * (1 - i / 64.0);
      double x = cx + std::cos(a) * rr * 0.85, y = cy + std::sin(a) * rr * 0.85;
      if (i == 0)
        cairo_move_to(k, x, y);
      else
        cairo_line_to(k, x, y);
    }
  });
  Stroke(cr, sp, Darker(shell, 0.35), 6);
}

void Ammonite(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  Color shell = Hex(0xe8c08a);
  Path s = AmmoShape(c);
  DrawShape(cr, s, Solid(Hex(0xd79a52)));
  WithClip(cr, s, [&] {
    for (double x = 40; x < c.w; x += 44) Stroke(cr, Path::Rect(x, -10, 0.1, c.h + 20), Darker(Hex(0xd79a52), 0.2), 6);
  });
  // On a standard floor r is 79.75 and the centres are about 136 apart, so neighbouring shells
  // overlap and the one further right lies on top.
  double r = (c.h - 30) / 2.0;
  int v = c.variant;
  double xs[] = {c.w * 0.2, c.w * 0.5, c.w * 0.8};
  for (int i = 0; i < 3; ++i) {
    if (v == 1 && i == 1) {
      // The window takes the place of the middle shell. Its side of 1.4 r just fits the gap: it
      // spans about 170.7 to 282.3, between shells that end at 170.35 and begin at 282.65. The
      // unbreakable floor also uses look 1, so its lock plate lands on this window.
      DrawWindow(cr, xs[i] - r * 0.7, c.h / 2 - r * 0.7, r * 1.4, r * 1.4, Hex(0xa8643a), Hex(0xffe7a8), true);
      continue;
    }
    Spiral(cr, xs[i], c.h / 2.0, r, i == 1 && v == 2 ? Hex(0x49b8c8) : shell);
  }
  if (v == 2) Speckle(cr, s, 8, 5, 9, Hex(0xfff0cf), rng);
}

Path CobraShape(const FloorCtx& c) {
  // Top and bottom edges wave in step: at each pair of control points, as at the ends, they are h
  // - 28 apart. Shift one edge and the other has to follow, or the body changes thickness.
  return Path::Custom([&](cairo_t* k) {
    double h = c.h;
    cairo_move_to(k, 30, 14);
    cairo_curve_to(k, c.w * 0.35, 4, c.w * 0.65, 24, c.w - 30.0, 14);
    cairo_curve_to(k, c.w - 6.0, h * 0.5, c.w - 6.0, h * 0.5, c.w - 30.0, h - 14);
    cairo_curve_to(k, c.w * 0.65, h - 4, c.w * 0.35, h - 24, 30, h - 14);
    cairo_curve_to(k, 6, h * 0.5, 6, h * 0.5, 30, 14);
    cairo_close_path(k);
  });
}

void Cobra(cairo_t* cr, const FloorCtx& c, Rng&) {
  Color body = Hex(0x9a7a3a), band = Hex(0xe8c86a);
  Path s = CobraShape(c);
  DrawShape(cr, s, Solid(body));
  WithClip(cr, s, [&] {
    // The look only slides the bands: they start at x = 70, 90 or 110 and repeat every 140. Scales
    // and the pale belly are painted over them.
    for (double x = 70 + c.variant * 20; x < c.w; x += 140) {
      Look b = Solid(band, 5);
      b.light = 0;
      DrawShape(cr, Path::RoundRect(x, -10, 44, c.h + 20, 10), b);
    }
    // Scale pattern.
    for (double y = 30; y < c.h; y += 34)
      for (double x = 20 + (static_cast<int>(y / 34) % 2) * 20; x < c.w; x += 40)
        Stroke(cr, Path::Custom([&](cairo_t* k) { cairo_arc(k, x, y, 16, 0.1 * M_PI, 0.9 * M_PI); }),
               Darker(body, 0.25).WithAlpha(0.7), 4);
    Fill(cr, Path::Rect(0, c.h * 0.72, c.w, c.h), Hex(0xf2dca0, 0.55));
  });
}

// Eyes and tongue are placed from the top edge, the hood's base and the coil below it from the
// bottom. Changing the registered height of 300 therefore moves them apart and needs these numbers
// adjusted too.
void CobraTop(cairo_t* cr, const FloorCtx& c, Rng&) {
  Color body = Hex(0x9a7a3a);
  double b = c.h - 8, cx = c.w / 2.0;
  Path hood = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, cx - 110, b);
    cairo_curve_to(k, cx - 330, b - 120, cx - 200, 30, cx, 24);
    cairo_curve_to(k, cx + 200, 30, cx + 330, b - 120, cx + 110, b);
    cairo_close_path(k);
  });
  DrawShape(cr, Path::RoundRect(30, b - 70, c.w - 60, 70, 30), Solid(body));
  DrawShape(cr, hood, Solid(body));
  Fill(cr, Path::Ellipse(cx, b - 90, 90, 110), Hex(0xf2dca0));
  for (int side = -1; side <= 1; side += 2) {
    DrawShape(cr, Path::Ellipse(cx + side * 150, b - 120, 40, 30), Solid(Hex(0x3a2a1a), 4));
    DrawEye(cr, cx + side * 50, 90, 20, Hex(0xff5a2a), 0, 0.3);
  }
  // Tongue.
  Stroke(cr, Path::Poly({{cx, 140}, {cx, 180}, {cx - 12, 196}, {cx, 180}, {cx + 12, 196}, {cx, 180}}), Hex(0xe8453c),
         6);
}

// The 110-unit side margins are for the legs, which Scorpion draws outside this silhouette.
Path ScorpionShape(const FloorCtx& c) { return Path::RoundRect(110, 10, c.w - 220, c.h - 20, 34); }

void Scorpion(cairo_t* cr, const FloorCtx& c, Rng&) {
  Color shell = Hex(0xb8512f);
  // Legs out to both sides.
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < 3; ++i) {
      // Legs are rooted 40 units inside the shell, which is drawn afterwards and covers the
      // joints. Their heights spread evenly, at 30, 94.75 and 159.5 on a standard floor.
      double x0 = c.w / 2.0 + side * (c.w / 2.0 - 150), y0 = 30 + i * (c.h - 60) / 2.0;
      Path leg = Path::SmoothOpen({{x0, y0}, {x0 + side * 70, y0 - 18}, {x0 + side * 120, y0 + 14}});
      InkLine(cr, leg, Darker(shell, 0.15), 16);
    }
  Path s = ScorpionShape(c);
  DrawShape(cr, s, Solid(shell));
  WithClip(cr, s, [&] {
    for (double x = 200; x < c.w - 110; x += 120) Stroke(cr, Path::Rect(x, -10, 0.1, c.h + 20), Darker(shell, 0.35), 7);
    Fill(cr, Path::Rect(0, 10, c.w, 20), Lighter(shell, 0.25));
  });
  if (c.variant == 1) DrawWindow(cr, c.w / 2 - 34, c.h / 2 - 30, 68, 60, Hex(0x7a3a22), Hex(0xffe7a8));
  if (c.variant == 2)
    for (double x : {0.35, 0.65}) DrawRivet(cr, c.w * x, c.h / 2, 12, Hex(0xf2c84a));
}

void ScorpionTop(cairo_t* cr, const FloorCtx& c, Rng&) {
  Color shell = Hex(0xb8512f);
  double b = c.h - 10, cx = c.w / 2.0;
  // The tail curls up and over; the stinger hangs above the floor.
  Path tail =
      Path::SmoothOpen({{cx - 200, b - 30}, {cx - 280, b - 160}, {cx - 160, 60}, {cx + 40, 48}, {cx + 120, 90}});
  InkLine(cr, tail, shell, 56);
  for (int i = 0; i < 5; ++i) {
    double t = i / 4.0;
    // These marks follow a formula of their own and not the tail path, so reshaping the tail means
    // adjusting both. At t = 1 the b terms cancel and y is 60 for any roof height.
    double x = cx - 200 - 60 * std::sin(t * M_PI) + t * 240, y = b - 40 - t * (b - 100);
    Stroke(cr, Path::Circle(x, y, 6), Darker(shell, 0.3), 4);
  }
  DrawShape(cr, Path::Poly({{cx + 100, 70}, {cx + 170, 96}, {cx + 116, 140}}, 6), Solid(Hex(0xf2c84a), 5));
  // Uses the same side margins and corner radius as ScorpionShape, so the roof's body lines up
  // with the floors.
  Path body = Path::RoundRect(110, b - 80, c.w - 220, 80, 34);
  DrawShape(cr, body, Solid(shell));
  // Pincers.
  for (int side = -1; side <= 1; side += 2) {
    double x = cx + side * 300;
    DrawShape(cr, Path::Ellipse(x, b - 110, 60, 40), Solid(Lighter(shell, 0.1)));
    Fill(cr, Path::Poly({{x + side * 10, b - 120}, {x + side * 70, b - 140}, {x + side * 60, b - 100}}), Hex(0, 0));
  }
  DrawEye(cr, cx - 40, b - 50, 16, Hex(0x2a1a1a));
  DrawEye(cr, cx + 40, b - 50, 16, Hex(0x2a1a1a));
}

}  // namespace

void RegisterDesertFloors(SpriteRegistry& reg) {
  for (int kind = 0; kind < 3; ++kind) {
    // Names count from 1 while kind counts from 0: kind 2, the pot, is registered as cactus3. The
    // name becomes part of the sprite path. Both lambdas capture kind by value because the loop
    // variable changes.
    std::string name = "cactus" + std::to_string(kind + 1);
    RegisterBuilding(reg, {"desert", name, 3, 0, false, [kind](const FloorCtx& c) { return CactusShape(c, kind); },
                           [kind](cairo_t* cr, const FloorCtx& c, Rng& r) { Cactus(cr, c, r, kind); }, nullptr});
  }
  RegisterBuilding(reg, {"desert", "ammonite", 3, 0, true, AmmoShape, Ammonite, nullptr});
  RegisterBuilding(reg, {"desert", "cobra", 3, 300, false, CobraShape, Cobra, CobraTop});
  RegisterBuilding(reg, {"desert", "scorpion", 3, 260, false, ScorpionShape, Scorpion, ScorpionTop});
  (void)kSand;
}

}  // namespace artgen
