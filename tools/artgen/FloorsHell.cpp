// Hell buildings: three bone-brick skull towers, the stone block, the eyeball and the spider.
#include <cmath>

#include "FloorKit.h"

namespace artgen {
namespace {

// The four colours are shared across the painters below: bone for skulls, crossed bones and fangs,
// rock for the stone block, and the ember and lava pair for anything that glows, with ember as the
// wide outer tone and lava as its hot core.
constexpr Color kBone = Hex(0xe8dcc4), kRock = Hex(0x4a3a40), kEmber = Hex(0xff8a2a), kLava = Hex(0xffc23a);

// All measures scale with s, so the skull runs from cy - 0.6 s at the crown to cy + 0.45 s at the
// jaw and is s wide. With s 120 that is 72 up and 54 down. The glowing flag changes only the eye
// sockets.
void Skull(cairo_t* cr, double cx, double cy, double s, bool glowing) {
  Path head = Path::Custom([&](cairo_t* k) {
    // Cairo's y axis points down, so this 1.3 pi sweep goes over the top of the head and leaves
    // the gap below, where the two lines and the close form the jaw.
    cairo_arc(k, cx, cy - s * 0.1, s * 0.5, M_PI * 0.85, M_PI * 2.15);
    cairo_line_to(k, cx + s * 0.28, cy + s * 0.45);
    cairo_line_to(k, cx - s * 0.28, cy + s * 0.45);
    cairo_close_path(k);
  });
  DrawShape(cr, head, Solid(kBone, 5));
  Color socket = glowing ? kEmber : kInk;
  Fill(cr, Path::Ellipse(cx - s * 0.2, cy - s * 0.05, s * 0.14, s * 0.16), socket);
  Fill(cr, Path::Ellipse(cx + s * 0.2, cy - s * 0.05, s * 0.14, s * 0.16), socket);
  if (glowing) {
    Fill(cr, Path::Circle(cx - s * 0.2, cy - s * 0.05, s * 0.06), kLava);
    Fill(cr, Path::Circle(cx + s * 0.2, cy - s * 0.05, s * 0.06), kLava);
  }
  Fill(cr, Path::Poly({{cx, cy + s * 0.08}, {cx - s * 0.07, cy + s * 0.22}, {cx + s * 0.07, cy + s * 0.22}}), kInk);
  // The rectangles are only 0.1 wide, so the visible width of the three teeth comes from the
  // stroke. They end at 0.45 s, right on the jaw line.
  for (int i = -1; i <= 1; ++i) Stroke(cr, Path::Rect(cx + i * s * 0.12, cy + s * 0.3, 0.1, s * 0.15), kInk, 4);
}

// Paints one floor, with level choosing the stone colour and, together with the variant, the
// skulls. The band must use the same 10 and 16 as the outline lambda in RegisterHellFloors, or the
// painted floor and its registered shape drift apart.
void SkullTower(cairo_t* cr, const FloorCtx& c, Rng& rng, int level) {
  Color stone = level == 0 ? Hex(0x5a4a50) : level == 1 ? Hex(0x6a3038) : Hex(0x3a2f36);
  Path s = BandShape(c, 10, 16);
  DrawShape(cr, s, Solid(stone));
  WithClip(cr, s, [&] {
    // Rows start at y 8, 54, 100 and so on. The row number y / 46 is 0, 1, 2, and odd rows shift
    // by 55, half the 110 pitch, to give a running bond. A 104 by 40 brick leaves a margin of 3 on
    // each side of its cell.
    for (double y = 8; y < c.h; y += 46)
      for (double x = (static_cast<int>(y / 46) % 2) * 55.0; x < c.w; x += 110)
        Stroke(cr, Path::RoundRect(x + 3, y + 3, 104, 40, 8), Darker(stone, 0.35), 5);
    // Lava glow seeping from the bottom seam.
    FillLinear(cr, Path::Rect(0, c.h - 40, c.w, 40), {0, c.h - 40}, {0, c.h},
               {{0, kEmber.WithAlpha(0)}, {1, kEmber.WithAlpha(0.6)}});
  });
  int v = c.variant;
  double cy = c.h / 2.0, s0 = c.h * 0.55;
  // The count cycles through 1 to 3 and is offset by level, so the towers differ for the same
  // variant: variant 1 gives two skulls at level 0 but three at level 1.
  int count = 1 + (v + level) % 3;
  for (int i = 0; i < count; ++i) {
    // Dividing by count + 1 spaces the skulls evenly with equal end gaps; two skulls sit at one
    // and two thirds of the width.
    double x = c.w * (i + 1) / (count + 1.0);
    Skull(cr, x, cy, s0, (i + v) % 2 == 0);
  }
  if (v == 2) {
    DrawCrack(cr, c.w * 0.12, cy, 80, rng, kInk);
    DrawCrack(cr, c.w * 0.9, cy - 10, 70, rng, kInk);
  }
  // Bones crossed at the ends of the band.
  for (double x : {60.0, c.w - 60.0}) {
    // The third point is the middle of the other two, so the polygon folds flat into a line. The
    // 16 wide ink goes first and leaves 4 units of outline on each side of the 8 wide bone.
    Stroke(cr, Path::Poly({{x - 26, cy - 26}, {x + 26, cy + 26}, {x, cy}}), kInk, 16);
    Stroke(cr, Path::Poly({{x - 26, cy - 26}, {x + 26, cy + 26}, {x, cy}}), kBone, 8);
  }
}

// The horns come first because their bases end at b - 60, inside the slab that starts at b - 80
// and hides them. The skull goes last, on top of the slab.
void SkullTop(cairo_t* cr, const FloorCtx& c, Rng&, int level) {
  double b = c.h - 8;
  // Battlements with horns.
  for (int i = 0; i < 6; ++i) {
    // Six horns spread from x 30 to c.w - 30, and their tips alternate between y 18 and 48.
    double x = 30 + i * (c.w - 60) / 5.0;
    DrawShape(cr, Path::Poly({{x - 40, b - 60}, {x, 18 + (i % 2) * 30.0}, {x + 40, b - 60}}, 10), Solid(Hex(0xd8ccb0)));
  }
  Color stone = level == 1 ? Hex(0x6a3038) : Hex(0x5a4a50);
  DrawShape(cr, Path::RoundRect(10, b - 80, c.w - 20, 80, 14), Solid(stone));
  Skull(cr, c.w / 2.0, b - 60, 120, true);
}

// The points are fixed and use no random numbers, so floors of equal size share one silhouette.
// Stone paints with the same function that is registered as the outline.
Path StoneShape(const FloorCtx& c) {
  return Path::Poly({{20, 14},
                     {c.w * 0.3, 8},
                     {c.w * 0.7, 12},
                     {c.w - 16.0, 8},
                     {c.w - 10.0, c.h - 12},
                     {c.w * 0.6, c.h - 8},
                     {c.w * 0.25, c.h - 12},
                     {12, c.h - 8}},
                    18);
}

void Stone(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  Path s = StoneShape(c);
  DrawShape(cr, s, Solid(kRock));
  WithClip(cr, s, [&] {
    for (int i = 0; i < 5; ++i) {
      Look chip = Solid(Lighter(kRock, 0.12), 0);
      chip.shade = 0;
      DrawShape(cr,
                Path::Ellipse(rng.Range(60, c.w - 60), rng.Range(30, c.h - 30), rng.Range(40, 80), rng.Range(16, 26)),
                chip);
    }
    // Lava veins.
    for (int i = 0; i < 2 + c.variant; ++i) {
      // Each vein starts above the floor and ends below it, so the clip cuts it at the stone's
      // edge and no stroke end shows. The braced list is evaluated left to right, which fixes the
      // order of the random draws.
      Path vein =
          Path::SmoothOpen({{rng.Range(0, c.w), -5}, {rng.Range(0, c.w), c.h * 0.5}, {rng.Range(0, c.w), c.h + 5}});
      Stroke(cr, vein, kEmber, 10);
      Stroke(cr, vein, kLava, 4);
    }
  });
}

Path EyeShape(const FloorCtx& c) { return Path::Ellipse(c.w / 2.0, c.h / 2.0, c.w / 2.0 - 14, c.h / 2.0 - 10); }

// The veins are clipped to the ball, then the iris is stacked over them from the largest disc to
// the smallest, so the order of the fills matters.
void EyeBall(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  Path s = EyeShape(c);
  Look look = Solid(Hex(0xf4ece4));
  look.shadeColor = Hex(0xe0b8b8);
  DrawShape(cr, s, look);
  WithClip(cr, s, [&] {
    for (int i = 0; i < 10; ++i) {
      // Even veins start at the left edge and odd ones at the right, five each. Subtracting side
      // times a distance always leads inward, and the ranges 60 to 120 and 140 to 220 don't
      // overlap, so a vein never doubles back.
      double side = i % 2 ? 1 : -1;
      double x0 = c.w / 2.0 + side * (c.w / 2.0 - 20), y0 = rng.Range(20, c.h - 20);
      Path vein = Path::SmoothOpen({{x0, y0},
                                    {x0 - side * rng.Range(60, 120), y0 + rng.Range(-20, 20)},
                                    {x0 - side * rng.Range(140, 220), y0 + rng.Range(-30, 30)}});
      Stroke(cr, vein, Hex(0xd23a3a, 0.8), 4);
    }
  });
  // The variant turns the gaze: 0 moves the iris 72 units left, 1 keeps it centred and 2 moves it
  // 72 right.
  double look_x = (c.variant - 1) * 0.6;
  double cx = c.w / 2.0 + look_x * 120, cy = c.h / 2.0, r = c.h * 0.36;
  // This disc is 5 larger than the iris and shows as its outline.
  Fill(cr, Path::Circle(cx, cy, r + 5), kInk);
  Fill(cr, Path::Circle(cx, cy, r), Hex(0xd23a2a));
  Fill(cr, Path::Circle(cx, cy, r * 0.7), Hex(0xff8a2a));
  Fill(cr, Path::Ellipse(cx, cy, r * 0.22, r * 0.55), kInk);
  Fill(cr, Path::Circle(cx - r * 0.35, cy - r * 0.35, r * 0.16), Hex(0xffffff));
}

void EyeTop(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  // A big eye on a fleshy stalk with an eyelid.
  double b = c.h - 8, cx = c.w / 2.0;
  DrawShape(cr, Path::RoundRect(cx - 150, b - 90, 300, 90, 30), Solid(Hex(0x8a2a3a)));
  // The copy keeps the variant, so the top eye looks the same way as a floor eye of that variant.
  FloorCtx eye = c;
  // The shift applies to the eyeball alone. The lid is drawn after the restore, which is why its
  // own coordinates carry the - 40.
  cairo_save(cr);
  cairo_translate(cr, 0, -40);
  EyeBall(cr, eye, rng);
  cairo_restore(cr);
  // Both curves share their end points at the ball's shifted middle. The second returns with lower
  // control points than the first, which leaves a crescent between them.
  Path lid = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, 20, c.h * 0.5 - 40);
    cairo_curve_to(k, 100, -30, c.w - 100.0, -30, c.w - 20.0, c.h * 0.5 - 40);
    cairo_curve_to(k, c.w * 0.7, c.h * 0.15 - 40, c.w * 0.3, c.h * 0.15 - 40, 20, c.h * 0.5 - 40);
    cairo_close_path(k);
  });
  DrawShape(cr, lid, Solid(Hex(0xb83a4a)));
}

// The outline covers the body only, from 0.22 to 0.78 of the width; the legs stick out of it.
Path SpiderShape(const FloorCtx& c) { return Path::Ellipse(c.w / 2.0, c.h / 2.0, c.w * 0.28, c.h / 2.0 - 10); }

void Spider(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  Color body = Hex(0x3a2a3a);
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < 2; ++i) {
      // Legs start at 0.22 of the width from the centre, inside the body's 0.28, so the body
      // painted later hides their roots. The outer end adds 0.28 c.w - 20, which stops 20 units
      // short of the canvas edge.
      double x0 = c.w / 2.0 + side * c.w * 0.22, y0 = c.h * (0.35 + i * 0.3);
      Path leg =
          Path::SmoothOpen({{x0, y0}, {x0 + side * 120, y0 - 40 + i * 20}, {x0 + side * (c.w * 0.28 - 20), y0 + 30}});
      InkLine(cr, leg, Hex(0x5a3a4a), 18);
    }
  Path s = SpiderShape(c);
  DrawShape(cr, s, Solid(body));
  WithClip(cr, s, [&] {
    // The red hourglass and hair tufts.
    double cx = c.w / 2.0, cy = c.h / 2.0;
    // The centre is visited twice, so the outline pinches there into two triangles that meet at a
    // point.
    Fill(cr,
         Path::Poly(
             {{cx - 40, cy - 36}, {cx + 40, cy - 36}, {cx, cy}, {cx + 40, cy + 36}, {cx - 40, cy + 36}, {cx, cy}}, 6),
         Hex(0xe8283a));
    for (int i = 0; i < 10; ++i) {
      double x = rng.Range(c.w * 0.25, c.w * 0.75), y = rng.Range(16, c.h - 16);
      Stroke(cr, Path::Poly({{x, y}, {x + 8, y - 12}, {x + 16, y}}), Lighter(body, 0.2), 4);
    }
  });
  // A radius of 0.6 of the height is more than half, so this ring passes beyond the floor's top
  // and bottom.
  if (c.variant == 1)
    Stroke(cr, Path::Custom([&](cairo_t* k) { cairo_arc(k, c.w / 2, c.h / 2, c.h * 0.6, 0, 2 * M_PI); }),
           Hex(0xe8e0f0, 0.6), 4);
  if (c.variant == 2)
    for (double x : {0.33, 0.67}) DrawEye(cr, c.w * x, c.h / 2, 14, Hex(0xe8283a));
}

void SpiderTop(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  double b = c.h - 8, cx = c.w / 2.0;
  // Fangs and a head with many eyes on top of the body.
  FloorCtx body = c;
  Spider(cr, body, rng);
  Path head = Path::Ellipse(cx, c.h * 0.3, 120, 60);
  DrawShape(cr, head, Solid(Hex(0x4a3a4a)));
  // The outer two eyes have i 0 and 3, so they get radius 11 while the inner two keep 14.
  for (int i = 0; i < 4; ++i) DrawEye(cr, cx - 66 + i * 44, c.h * 0.28, 14 - (i % 3 == 0 ? 3 : 0), Hex(0xe8283a));
  for (int side = -1; side <= 1; side += 2)
    DrawShape(cr,
              Path::Poly({{cx + side * 20, c.h * 0.4}, {cx + side * 40, c.h * 0.4}, {cx + side * 26, c.h * 0.58}}, 4),
              Solid(kBone, 4));
  (void)b;
}

}  // namespace

void RegisterHellFloors(SpriteRegistry& reg) {
  for (int level = 0; level < 3; ++level) {
    std::string name = "skull" + std::to_string(level + 1);
    // Each lambda copies level, so each tower keeps its own number after the loop moves on.
    RegisterBuilding(reg, {"hell", name, 3, 230, false, [](const FloorCtx& c) { return BandShape(c, 10, 16); },
                           [level](cairo_t* cr, const FloorCtx& c, Rng& r) { SkullTower(cr, c, r, level); },
                           [level](cairo_t* cr, const FloorCtx& c, Rng& r) { SkullTop(cr, c, r, level); }});
  }
  // The stone passes nullptr where the other buildings pass a painter for their top.
  RegisterBuilding(reg, {"hell", "stone", 3, 0, true, StoneShape, Stone, nullptr});
  RegisterBuilding(reg, {"hell", "eye", 3, 240, false, EyeShape, EyeBall, EyeTop});
  RegisterBuilding(reg, {"hell", "spider", 3, 170, false, SpiderShape, Spider, SpiderTop});
}

}  // namespace artgen
