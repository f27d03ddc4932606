// Built bosses: the deep sea's submarine, the desert's sphinx (three look layers on every floor:
// stone, the ghost of its ghost phase and the white glow of its dives) and the
// factory's train. Floors are full view width, pivot bottom-centre; loose pieces are animated.
#include <cmath>

#include "FloorKit.h"

namespace artgen {
namespace {

// All sizes derive from s, so one number scales the pair of eyes about the midpoint (cx, cy). The
// factor side mirrors the second eye and brow. The brow's inner end sits 0.2 to 0.3 s above the
// eye line and its outer end 0.38 to 0.48 s, and that slope makes the scowl. With s = 160 the eyes
// lie 72 to either side of cx with a size of 35.2, and the brows reach about 0.71 s from cx.
void MeanEyes(cairo_t* cr, double cx, double cy, double s, Color iris) {
  for (int side = -1; side <= 1; side += 2) {
    double ex = cx + side * s * 0.45;
    DrawEye(cr, ex, cy, s * 0.22, iris, -side * 0.3, 0.2, 6);
    DrawShape(cr,
              Path::Poly({{ex - side * s * 0.3, cy - s * 0.2},
                          {ex + side * s * 0.24, cy - s * 0.38},
                          {ex + side * s * 0.26, cy - s * 0.48},
                          {ex - side * s * 0.28, cy - s * 0.3}},
                         3),
              Solid(kInk, 0));
  }
}

// --- submarine -------------------------------------------------------------------------------
constexpr Color kHull = Hex(0xf2c23a), kHullDark = Hex(0x5a6470);

// The corner radius is half the hull's height, which turns both ends into half circles. The belly
// shade, seams and rivets overrun that outline, so they are painted inside the clip. The windows
// follow outside it and therefore lie over the seams.
void SubBody(cairo_t* cr, double h) {
  Path s = Path::RoundRect(12, 10, kFloorW - 24, h - 20, (h - 20) / 2);
  DrawShape(cr, s, Solid(kHull));
  WithClip(cr, s, [&] {
    Fill(cr, Path::Rect(0, h * 0.62, kFloorW, h), Darker(kHull, 0.2));
    // A rectangle 0.1 wide with a stroke of 5 reads as a single vertical seam. It runs from -10 to
    // h + 10, so both ends fall outside the clip and no line end shows.
    for (double x = 120; x < kFloorW - 60; x += 130) Stroke(cr, Path::Rect(x, -10, 0.1, h + 20), Darker(kHull, 0.3), 5);
    for (double x = 60; x < kFloorW; x += 44) {
      DrawRivet(cr, x, 30, 5, Lighter(kHull, 0.4));
      DrawRivet(cr, x, h - 30, 5, Lighter(kHull, 0.4));
    }
  });
  for (double x : {kFloorW * 0.25, kFloorW * 0.5, kFloorW * 0.75})
    DrawWindow(cr, x - 44, h / 2 - 44, 88, 88, kHullDark, Hex(0x9ff0ff), true);
}

void SubTower(cairo_t* cr, double h) {
  // Painted from back to front. With h = 540, b is 530: the mast's foot is at 330 and the tower's
  // top at 280, so the tower hides the lowest 50 units of the mast.
  double cx = kFloorW / 2, b = h - 10;
  // Periscope.
  InkLine(cr, Path::Poly({{cx + 120, b - 200}, {cx + 120, 40}, {cx + 190, 40}, {cx + 120, 40}}), kHullDark, 26, 6);
  DrawShape(cr, Path::RoundRect(cx + 160, 22, 60, 40, 10), Solid(kHullDark));
  Path tower = Path::Poly({{cx - 240, b}, {cx - 200, b - 250}, {cx + 200, b - 250}, {cx + 240, b}}, 40);
  DrawShape(cr, tower, Solid(kHull));
  // Has the same left edge and width as the hull in SubBody, so the tower's deck lines up with a
  // body floor, and it covers the tower's foot.
  DrawShape(cr, Path::RoundRect(12, b - 90, kFloorW - 24, 90, 45), Solid(kHull));
  MeanEyes(cr, cx, b - 160, 260, Hex(0xe8283a));
  DrawShape(cr, Path::RoundRect(cx - 90, b - 70, 180, 30, 12), Solid(kHullDark, 5));
}

// Blades are 120 degrees apart and a frame turns them by 60, halfway to the next blade. Frame 2
// would look like frame 0, so two frames make a full loop. A blade's centre is 36 from the hub
// with a half length of 40, so it ends at 76 of the 80 available, and its inner end is hidden by
// the hub painted last.
void Propeller(cairo_t* cr, int frame) {
  double c = 80;
  for (int i = 0; i < 3; ++i) {
    double a = i * 2 * M_PI / 3 + frame * M_PI / 3;
    Path blade = Path::Ellipse(c + std::cos(a) * 36, c + std::sin(a) * 36, 40, 18)
                     .Rotated(c + std::cos(a) * 36, c + std::sin(a) * 36, a);
    DrawShape(cr, blade, Solid(Hex(0xc8963e)));
  }
  DrawShape(cr, Path::Circle(c, c, 18), Solid(kHullDark));
}

// --- sphinx ----------------------------------------------------------------------------------
// The sphinx's three look layers share one silhouette: stone, the ghost, and the white glow.
Path SphinxShape(double h) {
  // The right half repeats the left one mirrored about cx, in reverse order, so a point changed on
  // one side needs its partner changed too. For h = 600 the base line is at 590, the shoulders are
  // at 390 and the headdress peaks at 20.
  double cx = kFloorW / 2, b = h - 10;
  return Path::Custom([&](cairo_t* k) {
    // Lying body with paws forward and the nemes headdress rising in the middle.
    cairo_move_to(k, 20, b);
    cairo_line_to(k, 30, b - 120);
    cairo_curve_to(k, 60, b - 190, 160, b - 200, 250, b - 190);
    cairo_line_to(k, cx - 150, b - 200);
    cairo_curve_to(k, cx - 200, b - 260, cx - 160, 30, cx, 20);
    cairo_curve_to(k, cx + 160, 30, cx + 200, b - 260, cx + 150, b - 200);
    cairo_line_to(k, kFloorW - 250, b - 190);
    cairo_curve_to(k, kFloorW - 160, b - 200, kFloorW - 60, b - 190, kFloorW - 30, b - 120);
    cairo_line_to(k, kFloorW - 20, b);
    cairo_close_path(k);
  });
}

// The ghost of the ghost phase: a pale turquoise wisp of the silhouette with hollow eyes (the game
// shows it half transparent).
void GhostLook(cairo_t* cr, const Path& s) {
  // The fill is opaque and the outline is a second step on top of it. Details are left to the
  // callers: SphinxLayer adds eyes, SphinxBase adds bands.
  Look ghost = Flat(Hex(0xbff4ee));
  DrawShape(cr, s, ghost);
  DrawOutline(cr, s, Hex(0x5ad8c8), 10);
}

// Pure white glow: tweened in over the others before a dive.
void GlowLook(cairo_t* cr, const Path& s) {
  DrawShape(cr, s, Flat(Hex(0xffffff)));
  DrawOutline(cr, s, Hex(0xfff6d0, 0.8), 14);
}

// Layer 1 is the ghost, layer 2 the glow, and other values fall through to stone. The shape is
// built once before the choice, so the layers coincide when one is shown over another.
void SphinxLayer(cairo_t* cr, double h, int layer) {
  Path s = SphinxShape(h);
  double cx = kFloorW / 2, b = h - 10;
  if (layer == 2) return GlowLook(cr, s);
  if (layer == 1) {
    GhostLook(cr, s);
    // The hollow eyes sit 70 from the middle at height 170, almost where the stone face has its
    // own (0.45 * 160 = 72, also at 170), so the gaze stays put when the looks change.
    for (int side = -1; side <= 1; side += 2) Fill(cr, Path::Ellipse(cx + side * 70, 170, 30, 38), Hex(0x1a4a5a));
    return;
  }
  Color stone = Hex(0xd8b078), stripe = Hex(0x4a6aa8);
  DrawShape(cr, s, Solid(stone));
  // For h = 600 the stripes run from 20 down to 390, the shoulder line. The block rows start at
  // 420, 476, 532 and 588; whole division by 56 gives 7, 8, 9 and 10, so odd rows shift by 60 and
  // the joints are staggered. Stripes and blocks both overrun the silhouette and need this clip.
  WithClip(cr, s, [&] {
    // Headdress stripes.
    for (int i = -4; i <= 4; ++i) Fill(cr, Path::Rect(cx + i * 40 - 10, 20, 20, b - 220), stripe.WithAlpha(0.85));
    // Face.
    Look face = Solid(Lighter(stone, 0.1), 6);
    // Covers the five middle stripes over its height, from 90 to 380 for h = 600, and leaves the
    // two outer ones on either side as the headdress.
    DrawShape(cr, Path::RoundRect(cx - 100, 90, 200, b - 300, 60), face);
    // Stone blocks on the body.
    for (double y = b - 170; y < b; y += 56)
      for (double x = 20 + (static_cast<int>(y) / 56 % 2) * 60.0; x < kFloorW; x += 120)
        Stroke(cr, Path::RoundRect(x, y, 120, 56, 6), Darker(stone, 0.25), 4);
  });
  MeanEyes(cr, cx, 170, 160, Hex(0x3fa0c8));
  DrawShape(cr, Path::RoundRect(cx - 20, b - 250, 40, 70, 12), Solid(stripe, 5));  // beard
  // The paws come last so that they stand in front of the block pattern. They are 60 high and rest
  // on the base line b.
  for (double x : {150.0, kFloorW - 150.0})
    DrawShape(cr, Path::RoundRect(x - 90, b - 60, 180, 60, 24), Solid(Lighter(stone, 0.08)));
}

// The sphinx as one storey of its tower: look layer `layer` of the lying figure scaled down about
// the middle into a floor's height.
void SphinxFloor(cairo_t* cr, int layer) {
  // 600 is the height SphinxLayer is drawn at, so k maps it onto one floor. The width factor is 1:
  // the figure is squeezed in height alone and still fills the view, and the two translations
  // cancel out. The save and restore keep the scale from leaking into later drawing.
  const double k = kFloorHeight / 600.0;
  cairo_save(cr);
  cairo_translate(cr, kFloorW / 2, 0);
  cairo_scale(cr, 1, k);
  cairo_translate(cr, -kFloorW / 2, 0);
  SphinxLayer(cr, 600, layer);
  cairo_restore(cr);
}

// Takes the same layer numbers as SphinxLayer, so the base can change its look together with the
// figure above it.
void SphinxBase(cairo_t* cr, double h, int layer) {
  Path s = Path::RoundRect(10, 8, kFloorW - 20, h - 16, 14);
  if (layer == 2) return GlowLook(cr, s);
  if (layer == 1) {
    GhostLook(cr, s);
    for (double y = 60; y < h - 40; y += 90)
      Stroke(cr, Path::RoundRect(60, y, kFloorW - 120, 40, 20), Hex(0x8ae8dc), 6);
    return;
  }
  Color stone = Hex(0xc89a60);
  DrawShape(cr, s, Solid(stone));
  WithClip(cr, s, [&] {
    // Rows start at 8, 56, 104 and so on; divided by 48 these give 0, 1, 2, so every second row
    // shifts by 75, half a block. Blocks of 144 by 42 in cells of 150 by 48 leave joints of 6.
    for (double y = 8; y < h; y += 48)
      for (double x = (static_cast<int>(y) / 48 % 2) * 75.0; x < kFloorW; x += 150)
        Stroke(cr, Path::RoundRect(x + 3, y + 3, 144, 42, 6), Darker(stone, 0.25), 5);
  });
  // Hieroglyph band.
  DrawShape(cr, Path::RoundRect(kFloorW * 0.2, h / 2 - 34, kFloorW * 0.6, 68, 10), Solid(Hex(0x4a6aa8), 5));
  // The six signs stand at 0.25 to 0.75 of the width, inside the band that spans 0.2 to 0.8. The
  // remainder by 3 repeats ring, triangle and cross twice.
  for (int i = 0; i < 6; ++i) {
    double x = kFloorW * 0.25 + i * kFloorW * 0.1;
    if (i % 3 == 0)
      Stroke(cr, Path::Circle(x, h / 2, 16), Hex(0xf2c23a), 6);
    else if (i % 3 == 1)
      Fill(cr, Path::Poly({{x - 16, h / 2 + 18}, {x, h / 2 - 18}, {x + 16, h / 2 + 18}}), Hex(0xf2c23a));
    else
      Stroke(cr,
             Path::Poly(
                 {{x - 14, h / 2 - 14}, {x + 14, h / 2 + 14}, {x, h / 2}, {x + 14, h / 2 - 14}, {x - 14, h / 2 + 14}}),
             Hex(0xf2c23a), 6);
  }
}

// --- train -----------------------------------------------------------------------------------
constexpr Color kLoco = Hex(0x3a4a5a), kBrassT = Hex(0xc8963e), kRed = Hex(0xc8382a);

// The parts are proportional to r: the dark disc reaches 0.78 r and leaves a red rim, and the
// spokes stop at 0.75 r, short of that rim. For r = 48 that is 37.4 and 36. The hub rivet comes
// last and covers the point where the spokes meet.
void TrainWheel(cairo_t* cr, double cx, double cy, double r) {
  DrawShape(cr, Path::Circle(cx, cy, r), Solid(kRed));
  Fill(cr, Path::Circle(cx, cy, r * 0.78), Darker(kRed, 0.2));
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    Stroke(cr, Path::Poly({{cx, cy}, {cx + std::cos(a) * r * 0.75, cy + std::sin(a) * r * 0.75}, {cx, cy}}), kBrassT,
           7);
  }
  DrawRivet(cr, cx, cy, r * 0.2, kBrassT);
}

void TrainBody(cairo_t* cr, double h) {
  // Wheels go first so that the body covers their tops: they span h - 108 to h - 12 and the body
  // ends at h - 70, which leaves the hubs visible.
  for (double x : {kFloorW * 0.18, kFloorW * 0.4, kFloorW * 0.6, kFloorW * 0.82}) TrainWheel(cr, x, h - 60, 48);
  Path s = Path::RoundRect(20, 10, kFloorW - 40, h - 80, 20);
  DrawShape(cr, s, Solid(kLoco));
  WithClip(cr, s, [&] {
    Fill(cr, Path::Rect(0, 10, kFloorW, 26), kBrassT);
    Fill(cr, Path::Rect(0, h - 100, kFloorW, 20), kRed);
  });
  for (double x : {kFloorW * 0.2, kFloorW * 0.4, kFloorW * 0.6, kFloorW * 0.8})
    DrawWindow(cr, x - 46, 50, 92, 70, kBrassT, Hex(0xffcf6a));
}

void TrainHead(cairo_t* cr, double h) {
  // With h = 540, b is 530. The funnel's foot is at 280 and the boiler's top at 270, so the
  // boiler, painted later, hides the join.
  double cx = kFloorW / 2, b = h - 10;
  // Funnel with smoke puff.
  DrawShape(cr, Path::Poly({{cx - 60, b - 250}, {cx - 80, 60}, {cx + 80, 60}, {cx + 60, b - 250}}, 10),
            Solid(Hex(0x2a2430)));
  DrawShape(cr, Path::RoundRect(cx - 96, 40, 192, 40, 12), Solid(kBrassT));
  // The centre b - 50 equals h - 60, the same height as in TrainBody, which keeps the wheels of
  // head and body on one line.
  for (double x : {kFloorW * 0.2, kFloorW * 0.8}) TrainWheel(cr, x, b - 50, 48);
  Path boiler = Path::RoundRect(20, b - 260, kFloorW - 40, 200, 90);
  DrawShape(cr, boiler, Solid(kLoco));
  WithClip(cr, boiler, [&] {
    for (double x = 160; x < kFloorW; x += 180) Fill(cr, Path::Rect(x, 0, 18, h), kBrassT);
  });
  // The round smokebox face.
  Look face = Solid(Hex(0x4a5a6a));
  face.lightSpot = true;
  DrawShape(cr, Path::Circle(cx, b - 160, 130), face);
  MeanEyes(cr, cx, b - 180, 200, Hex(0xffd23a));
  DrawShape(cr, Path::RoundRect(cx - 70, b - 110, 140, 34, 14), Solid(kRed, 5));
  // Cow catcher.
  Path catcher = Path::Poly({{cx - 200, b - 60}, {cx + 200, b - 60}, {cx + 240, b}, {cx - 240, b}}, 8);
  // Painted after the face because the round face reaches down to b - 30, past the catcher's top
  // edge at b - 60.
  DrawShape(cr, catcher, Solid(kRed));
  WithClip(cr, catcher, [&] {
    for (double x = cx - 220; x < cx + 240; x += 40)
      Stroke(cr, Path::Poly({{x, b - 60}, {x + 10, b}, {x, b}}), Darker(kRed, 0.4), 6);
  });
}

void TrainSmoke(cairo_t* cr) {
  // Puffs grow and rise to the right, from radius 36 at (50, 110) to 54 at (158, 68), and later
  // ones overlap earlier ones. The last one ends at x = 212 and y = 14, inside the 220 by 160
  // sprite.
  for (int i = 0; i < 4; ++i) {
    double x = 50 + i * 36, y = 110 - i * 14, r = 36 + i * 6;
    Look l = Solid(Hex(0xe8e4e0), 5);
    l.shadeColor = Hex(0xc8c0bc);
    DrawShape(cr, Path::Circle(x, y, r), l);
  }
}

}  // namespace

void RegisterBuiltBosses(SpriteRegistry& reg) {
  // The height given to the registry and the one given to the drawing function have to agree,
  // since the drawing places its parts from h. Floors use pivot (0.5, 0), while the propeller,
  // wheel and smoke use their centre.
  reg.Add("boss/submarine/body", "deepsea", kFloorWidth, kFloorHeight, 0.5, 0,
          [](cairo_t* cr, Rng&) { SubBody(cr, kFloorHeight); });
  reg.Add("boss/submarine/tower", "deepsea", kFloorWidth, 540, 0.5, 0, [](cairo_t* cr, Rng&) { SubTower(cr, 540); });
  // The frame number is captured by value, so each callback keeps its own after the loop has moved
  // on.
  for (int f = 0; f < 2; ++f)
    reg.Add("boss/submarine/propeller/" + std::to_string(f), "deepsea", 160, 160, 0.5, 0.5,
            [f](cairo_t* cr, Rng&) { Propeller(cr, f); });
  reg.Add("boss/submarine/hatch", "deepsea", 200, 110, 0.5, 0, [](cairo_t* cr, Rng&) {
    DrawShape(cr, Path::RoundRect(20, 50, 160, 54, 20), Solid(kHullDark));
    DrawShape(cr, Path::Ellipse(100, 50, 70, 18), Solid(Hex(0x1a2430)));
    DrawShape(cr, Path::RoundRect(30, 6, 140, 26, 12).Rotated(40, 30, -0.5), Solid(kHull));
  });

  // The three looks share size and pivot within each set, so they can be stacked without an
  // offset.
  for (int layer = 0; layer < 3; ++layer) {
    reg.Add("boss/sphinx/layer" + std::to_string(layer), "desert", kFloorWidth, 600, 0.5, 0,
            [layer](cairo_t* cr, Rng&) { SphinxLayer(cr, 600, layer); });
    reg.Add("boss/sphinx/floor/layer" + std::to_string(layer), "desert", kFloorWidth, kFloorHeight, 0.5, 0,
            [layer](cairo_t* cr, Rng&) { SphinxFloor(cr, layer); });
  }
  reg.Add("boss/sphinx/base", "desert", kFloorWidth, kFloorHeight, 0.5, 0,
          [](cairo_t* cr, Rng&) { SphinxBase(cr, kFloorHeight, 0); });
  // Starts at 1 because the stone look is registered above under the plain name, without a layer
  // suffix.
  for (int layer = 1; layer < 3; ++layer)
    reg.Add("boss/sphinx/base_layer" + std::to_string(layer), "desert", kFloorWidth, kFloorHeight, 0.5, 0,
            [layer](cairo_t* cr, Rng&) { SphinxBase(cr, kFloorHeight, layer); });

  reg.Add("boss/train/body", "factory", kFloorWidth, kFloorHeight, 0.5, 0,
          [](cairo_t* cr, Rng&) { TrainBody(cr, kFloorHeight); });
  reg.Add("boss/train/head", "factory", kFloorWidth, 540, 0.5, 0, [](cairo_t* cr, Rng&) { TrainHead(cr, 540); });
  // The wheel's centre (80, 80) is the middle of the sprite and matches its pivot, so it spins
  // about its hub.
  reg.Add("boss/train/wheel", "factory", 160, 160, 0.5, 0.5, [](cairo_t* cr, Rng&) { TrainWheel(cr, 80, 80, 64); });
  reg.Add("boss/train/smoke", "factory", 220, 160, 0.5, 0.5, [](cairo_t* cr, Rng&) { TrainSmoke(cr); });
}

}  // namespace artgen
