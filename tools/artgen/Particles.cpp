// Particle sprites: the shared ones (spark, dust, star, glow, circle) and the debris of each
// stage's break effects, fx/particle/<theme>/<kind>/<n>. Small, bold and readable when flying.
#include <cmath>
#include <string>

#include "Draw.h"
#include "Palette.h"
#include "SpriteRegistry.h"

namespace artgen {
namespace {

constexpr int kS = 64;  // particle canvas (px)
// The centre is 32 on both axes. A shape must stay within 32 px of it, outline included, or the
// canvas edge cuts it.
constexpr double C = kS / 2.0;

Look ParticleLook(Color c) {
  Look l = Solid(c, 4);
  l.light = 0.45;
  return l;
}

// Particle shapes, each centred in the canvas; `n` varies the shape a little.
void Chip(cairo_t* cr, Color c, int n) {
  // The generator is seeded from n alone, so variant n has the same outline in whichever stage
  // uses it and only the colour differs. Even n gives 5 corners and odd n gives 6. Corner
  // distances of 14 to 24 px make the outline uneven, and the 0.8 factor flattens it vertically.
  std::vector<Pt> pts;
  Rng rng(static_cast<std::uint64_t>(n) * 7 + 3);
  int k = 5 + n % 2;
  for (int i = 0; i < k; ++i) {
    double a = i * 2 * M_PI / k, r = rng.Range(14, 24);
    pts.push_back({C + std::cos(a) * r, C + std::sin(a) * r * 0.8});
  }
  DrawShape(cr, Path::Poly(pts, 3), ParticleLook(c));
}
void Splinter(cairo_t* cr, Color c, int n) {
  cairo_save(cr);
  cairo_translate(cr, C, C);
  cairo_rotate(cr, 0.4 + n * 0.7);
  DrawShape(cr, Path::Poly({{-24, -5}, {20, -7}, {26, 0}, {18, 7}, {-22, 5}}, 2), ParticleLook(c));
  cairo_restore(cr);
}
void Leaf(cairo_t* cr, Color c, int n) {
  cairo_save(cr);
  cairo_translate(cr, C, C);
  cairo_rotate(cr, n * 0.9);
  // Two mirrored curves run from the left tip to the right tip and back, which closes the leaf
  // without a seam. The vein is stroked after the body so that it lies on top.
  Path leaf = Path::Custom([](cairo_t* k) {
    cairo_move_to(k, -22, 0);
    cairo_curve_to(k, -10, -16, 12, -16, 22, 0);
    cairo_curve_to(k, 12, 16, -10, 16, -22, 0);
    cairo_close_path(k);
  });
  DrawShape(cr, leaf, ParticleLook(c));
  Stroke(cr, Path::Line({{-20, 0}, {18, 0}}), Darker(c, 0.35), 3);
  cairo_restore(cr);
}
// Size falls with n: variant 0 measures 20 by 16 and variant 1 measures 17 by 14. A much larger n
// would take these values to zero or below.
void Blob(cairo_t* cr, Color c, int n) {
  Look l = ParticleLook(c);
  l.lightSpot = true;
  DrawShape(cr, Path::Ellipse(C, C + 2, 20 - n * 3, 16 - n * 2), l);
}
void Bubble(cairo_t* cr, int n) {
  // The radius is 20 for variant 0 and 15 for variant 1, and reaches zero at n = 4, which limits
  // how many variants the formula supports.
  double r = 20 - n * 5;
  // The ink ring is 7 px wide and goes down first; the 3 px pale ring drawn later on the same
  // circle leaves about 2 px of ink showing on either side.
  Stroke(cr, Path::Circle(C, C, r), kInk.WithAlpha(0.7), 7);
  Fill(cr, Path::Circle(C, C, r), Hex(0xb8f6ff, 0.35));
  Stroke(cr, Path::Circle(C, C, r), Hex(0xe8fbff), 3);
  Fill(cr, Path::Circle(C - r * 0.4, C - r * 0.4, r * 0.25), kWhite);
}
void Petal(cairo_t* cr, Color c, int n) {
  cairo_save(cr);
  cairo_translate(cr, C, C);
  cairo_rotate(cr, n * 1.3);
  DrawShape(cr, Path::Ellipse(0, 0, 18, 11), ParticleLook(c));
  cairo_restore(cr);
}
void Feather(cairo_t* cr, Color c, int n) {
  cairo_save(cr);
  cairo_translate(cr, C, C);
  cairo_rotate(cr, -0.6 + n * 0.9);
  DrawShape(cr, Path::Ellipse(0, 0, 24, 9), ParticleLook(c));
  Stroke(cr, Path::Line({{-26, 0}, {22, 0}}), Darker(c, 0.3), 3);
  cairo_restore(cr);
}
void GearBit(cairo_t* cr, Color c, int n) {
  std::vector<Pt> pts;
  int teeth = 6 + n;
  // Four points make one tooth: the first two lie at radius 22 and the next two at 17. With n = 0
  // there are 6 teeth, so 24 points stand 15 degrees apart. The step angle and the point count
  // both depend on teeth and must change together for the outline to close.
  for (int i = 0; i < teeth * 4; ++i) {
    double a = i * M_PI / (teeth * 2), r = i % 4 < 2 ? 22 : 17;
    pts.push_back({C + std::cos(a) * r, C + std::sin(a) * r});
  }
  DrawShape(cr, Path::Poly(pts, 1), ParticleLook(c));
  Fill(cr, Path::Circle(C, C, 7), Darker(c, 0.4));
}
void Bolt(cairo_t* cr, Color c, int n) {
  cairo_save(cr);
  cairo_translate(cr, C, C);
  cairo_rotate(cr, n * 1.1);
  DrawShape(cr, Path::RoundRect(-5, -20, 10, 34, 3), ParticleLook(c));
  // The head is drawn after the shank and covers its upper end, from y = -20 to -16, so the two
  // pieces read as one bolt.
  DrawShape(cr, Path::Poly({{-12, -26}, {12, -26}, {12, -16}, {-12, -16}}, 2), ParticleLook(c));
  cairo_restore(cr);
}
void Puff(cairo_t* cr, Color c, int n) {
  Look l = ParticleLook(c);
  l.shadeColor = Darker(c, 0.12);
  DrawShape(cr, Path::Custom([&](cairo_t* k) {
              for (int i = 0; i < 3; ++i) {
                // Starting a new sub-path stops cairo_arc from joining this circle to the end of
                // the previous one with a straight line.
                cairo_new_sub_path(k);
                // The circles sit at x = 22, 32 and 42. The middle one is 6 px above the centre
                // with radius 16, the outer two 2 px below it with radius 12, and n takes a pixel
                // off each radius.
                cairo_arc(k, C - 10 + i * 10, C + (i == 1 ? -6 : 2), 12 + (i == 1 ? 4 : 0) - n, 0, 2 * M_PI);
              }
            }),
            l);
}
void Bone(cairo_t* cr, int n) {
  cairo_save(cr);
  cairo_translate(cr, C, C);
  cairo_rotate(cr, 0.3 + n * 0.8);
  Look l = ParticleLook(Hex(0xe8dcc4));
  // The knobs are centred 2 px beyond the ends of the shaft and 6 px to either side of its axis,
  // which gives the forked ends of a bone. The parts go to DrawGroup together because they share
  // one look.
  DrawGroup(cr,
            {Path::RoundRect(-18, -5, 36, 10, 5), Path::Circle(-20, -6, 7), Path::Circle(-20, 6, 7),
             Path::Circle(20, -6, 7), Path::Circle(20, 6, 7)},
            l);
  cairo_restore(cr);
}
void Ember(cairo_t* cr, int n) {
  Glow(cr, C, C, 30, Hex(0xff8a2a, 0.8));
  // Just the core shrinks with the variant, from 10 to 7, while the glow keeps its size. The core
  // radius would fall to 1 at n = 3.
  Fill(cr, Path::Circle(C, C, 10 - n * 3), Hex(0xffe05a));
}
void Spine(cairo_t* cr, int n) {
  cairo_save(cr);
  cairo_translate(cr, C, C);
  cairo_rotate(cr, n * 1.2);
  DrawShape(cr, Path::Poly({{-24, 0}, {20, -4}, {26, 0}, {20, 4}}, 1), ParticleLook(Hex(0xfff4d0)));
  cairo_restore(cr);
}

using PFn = void (*)(cairo_t*, Color, int);

// One debris type of a stage. The name becomes part of the sprite path, so it must be unique
// within its stage but may recur in another, as "debris" does. The draw function receives variant
// numbers from 0 to count - 1.
struct Kind {
  const char* name;
  int count;
  std::function<void(cairo_t*, int)> draw;
};

}  // namespace

void RegisterParticles(SpriteRegistry& reg) {
  // This helper discards what reg.Add returns. A sprite that has to set a flag on its definition,
  // such as additive for the spark, must call reg.Add directly.
  auto add = [&](const std::string& name, const std::string& group, DrawFn fn) {
    reg.Add(name, group, kS, kS, 0.5, 0.5, std::move(fn));
  };
  // Light, drawn additively: a halo and a white star, no outline.
  reg.Add("fx/particle/spark", "common", kS, kS, 0.5, 0.5,
          [](cairo_t* cr, Rng&) {
            // A radius of 31 keeps the halo just inside the 32 px half canvas. The small second
            // glow comes after the star to brighten its middle.
            Glow(cr, C, C, 31, Hex(0xfff0a0, 0.9));
            Fill(cr, Path::Star(C, C, 28, 5, 4), kWhite);
            Glow(cr, C, C, 10, kWhite);
          })
      .additive = true;
  add("fx/particle/dust", "common", [](cairo_t* cr, Rng&) { Puff(cr, Hex(0xe8e0d4), 0); });
  add("fx/particle/star", "common",
      [](cairo_t* cr, Rng&) { DrawShape(cr, Path::Star(C, C + 2, 26, 11, 5, 0, 3), ParticleLook(Hex(0xffd23a))); });
  add("fx/particle/glow", "common", [](cairo_t* cr, Rng&) { Glow(cr, C, C, 31, Hex(0xffffff, 1)); });
  add("fx/particle/circle", "common", [](cairo_t* cr, Rng&) { Fill(cr, Path::Circle(C, C, 30), kWhite); });
  add("fx/particle/coin", "common", [](cairo_t* cr, Rng&) { DrawCoin(cr, C, C, 24, 4); });
  add("fx/particle/diamond", "common", [](cairo_t* cr, Rng&) { DrawGem(cr, C, C + 2, 50, kDiamond, 4); });
  add("fx/particle/heart", "common",
      [](cairo_t* cr, Rng&) { DrawShape(cr, HeartPath(C, C + 2, 52), ParticleLook(kHeart)); });

  // Adapts a shape function that takes a colour to the (cr, n) form Kind stores. Both f and col
  // are captured by value because the returned lambda outlives this call's parameters.
  auto c = [](PFn f, Color col) { return [f, col](cairo_t* cr, int n) { f(cr, col, n); }; };
  const std::vector<std::pair<std::string, std::vector<Kind>>> themes = {
      {"forest",
       {{"wood", 3, c(Splinter, Hex(0xa8703e))},
        {"wood2", 2, c(Splinter, Hex(0xe8d2a6))},
        {"bark", 2, c(Chip, Hex(0x8a5a34))},
        {"leaf", 3, c(Leaf, Hex(0x6cbf3f))},
        {"petal", 2, c(Petal, Hex(0xff7fa8))},
        {"petal_big", 2, c(Petal, Hex(0xffc83a))},
        {"slime", 2, c(Blob, Hex(0x6fd14a))},
        {"spore", 2, c(Blob, Hex(0xfff4e4))},
        {"iron", 2, c(Chip, Hex(0x8c96a4))}}},
      {"deepsea",
       {{"bubble", 2, [](cairo_t* cr, int n) { Bubble(cr, n); }},
        {"scale", 3, c(Petal, Hex(0x4a8ff0))},
        {"scale2", 2, c(Petal, Hex(0xffb23a))},
        {"scale3", 2, c(Petal, Hex(0x3fbfa0))},
        {"spike", 2, [](cairo_t* cr, int n) { Spine(cr, n); }},
        {"ink", 2, c(Blob, Hex(0x3a2a5a))},
        {"debris", 2, c(Chip, Hex(0x3f6fb0))},
        {"metal", 2, c(Chip, Hex(0xf2c23a))}}},
      {"sky",
       {{"cloud", 3, c(Puff, Hex(0xfafcff))},
        {"storm", 2, c(Puff, Hex(0x8a94b0))},
        {"feather", 2, c(Feather, Hex(0xff8a74))},
        {"wing", 2, c(Feather, Hex(0xffffff))},
        {"slime", 2, c(Blob, Hex(0x66b7f2))},
        {"debris", 2, c(Chip, Hex(0xf4f6fa))},
        {"star", 2,
         [](cairo_t* cr, int n) {
           // Variant 1 has an outer size of 18 instead of 22 with the inner size still 9, so its
           // points are blunter.
           DrawShape(cr, Path::Star(C, C, 22 - n * 4, 9, 5, n * 0.4, 2), ParticleLook(Hex(0xffd05a)));
         }}}},
      {"desert",
       {{"cactus", 3, c(Chip, Hex(0x6aa24a))},
        {"spine", 2, [](cairo_t* cr, int n) { Spine(cr, n); }},
        {"sand", 2, c(Blob, Hex(0xe2b46a))},
        {"shell", 2, c(Chip, Hex(0xe8c08a))},
        {"scale", 2, c(Petal, Hex(0x9a7a3a))},
        {"debris", 3, c(Chip, Hex(0xb8512f))},
        {"gold", 2, c(Chip, Hex(0xf2c23a))}}},
      {"factory",
       {{"gear", 3, c(GearBit, Hex(0xc8963e))},
        {"bolt", 2, c(Bolt, Hex(0x9aa2ae))},
        {"steam", 2, c(Puff, Hex(0xe8e2dc))},
        {"debris", 3, c(Chip, Hex(0xb8673a))},
        {"glass", 2, c(Chip, Hex(0xbfe8f0))},
        {"wood", 2, c(Splinter, Hex(0x8a5a34))}}},
      {"hell",
       {{"bone", 3, [](cairo_t* cr, int n) { Bone(cr, n); }},
        {"ember", 2, [](cairo_t* cr, int n) { Ember(cr, n); }},
        {"debris", 3, c(Chip, Hex(0x4a3a40))},
        {"goo", 2, c(Blob, Hex(0xd23a3a))},
        {"leg", 2, c(Splinter, Hex(0x5a3a4a))}}},
  };
  for (const auto& [theme, kinds] : themes)
    for (const Kind& k : kinds)
      for (int n = 0; n < k.count; ++n) {
        // The function object is copied so that the sprite's lambda owns it. The table is a local
        // of this function, and a reference into it would dangle if the sprite were drawn after
        // registration ends.
        auto draw = k.draw;
        // The stage name serves as both path segment and group. For example, forest "wood" with
        // count 3 yields fx/particle/forest/wood/0 to fx/particle/forest/wood/2.
        add("fx/particle/" + theme + "/" + k.name + "/" + std::to_string(n), theme,
            [draw, n](cairo_t* cr, Rng&) { draw(cr, n); });
      }
}

}  // namespace artgen
