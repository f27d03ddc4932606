// The pet egg of the hatch screen: the whole egg in three stages of cracking (the screen swaps them
// as the tap count runs down), its two shell halves and the burst of light behind a newly hatched
// pet; plus the two arrows of the legendary row that point from PEGASUS's parents to it.
#include <cmath>
#include <string>

#include "Draw.h"
#include "SpriteRegistry.h"

namespace artgen {
namespace {

constexpr double kEggW = 256, kEggH = 300;  // the egg's canvas
constexpr double kCx = 128, kCy = 156, kEggS = 250;

Look EL(Color c, double outline = 7) {
  Look l = Solid(c, outline);
  l.light = 0.55;
  return l;
}

Path EggPath() {
  return Path::Custom([](cairo_t* k) {
    cairo_move_to(k, kCx, kCy - kEggS * 0.56);
    cairo_curve_to(k, kCx + kEggS * 0.42, kCy - kEggS * 0.54, kCx + kEggS * 0.46, kCy + kEggS * 0.5, kCx,
                   kCy + kEggS * 0.52);
    cairo_curve_to(k, kCx - kEggS * 0.46, kCy + kEggS * 0.5, kCx - kEggS * 0.42, kCy - kEggS * 0.54, kCx,
                   kCy - kEggS * 0.56);
    cairo_close_path(k);
  });
}

// The zigzag line where the shell breaks, left to right across the egg's middle.
std::vector<Pt> BreakLine() {
  std::vector<Pt> pts;
  for (int i = 0; i <= 10; ++i) pts.push_back({kCx - kEggS * 0.5 + i * kEggS * 0.1, kCy - 6 + (i % 2 ? -18.0 : 14.0)});
  return pts;
}

// The egg's paint: cream shell, a blue band, pink and gold spots, a few gold stars.
void EggSurface(cairo_t* cr, const Path& clip) {
  WithClip(cr, clip, [&] {
    Fill(cr,
         Path::Line({{0, kCy + 20},
                     {60, kCy + 4},
                     {128, kCy + 30},
                     {196, kCy + 4},
                     {256, kCy + 20},
                     {256, kCy + 52},
                     {196, kCy + 36},
                     {128, kCy + 62},
                     {60, kCy + 36},
                     {0, kCy + 52}}),
         Hex(0x7ac6ff));
    Fill(cr, Path::Circle(kCx - 40, kCy - 64, 16), Hex(0xff8ab0));
    Fill(cr, Path::Circle(kCx + 46, kCy - 30, 12), Hex(0xff8ab0));
    Fill(cr, Path::Circle(kCx + 30, kCy + 98, 18), Hex(0xffd23a));
    Fill(cr, Path::Circle(kCx - 52, kCy + 86, 11), Hex(0xffd23a));
    for (Pt p : {Pt{kCx + 6, kCy - 100}, Pt{kCx - 66, kCy - 4}, Pt{kCx + 70, kCy + 60}})
      DrawShape(cr, Path::Star(p.x, p.y, 13, 5.5, 5, -M_PI / 2, 1.5), EL(Hex(0xffe05a), 3.5));
  });
}

void Egg(cairo_t* cr, int stage) {
  Glow(cr, kCx, kCy + 10, 128, Hex(0xfff2b0, 0.55));
  Look shell = EL(Hex(0xfff6e6));
  shell.lightSpot = true;
  const Path egg = EggPath();
  DrawShape(cr, egg, shell);
  EggSurface(cr, egg);
  // Cracks grow from the top with the stage.
  if (stage >= 1) {
    Stroke(cr, Path::Line({{kCx - 6, kCy - 128}, {kCx + 10, kCy - 100}, {kCx - 8, kCy - 78}, {kCx + 14, kCy - 56}}),
           kInk, 6);
    Stroke(cr, Path::Line({{kCx + 10, kCy - 100}, {kCx + 38, kCy - 92}}), kInk, 5);
  }
  if (stage >= 2)
    WithClip(cr, egg, [&] {
      Stroke(cr, Path::Line(BreakLine()), kInk, 6);
      Stroke(cr, Path::Line({{kCx - 70, kCy - 10}, {kCx - 84, kCy - 40}, {kCx - 74, kCy - 62}}), kInk, 5);
      Stroke(cr, Path::Line({{kCx + 72, kCy - 4}, {kCx + 92, kCy + 24}}), kInk, 5);
      // Light leaks through the widest crack.
      Stroke(cr, Path::Line(BreakLine()), Hex(0xfff3a0, 0.9), 2.5);
    });
}

// One shell half: the part of the egg above (top) or below the break line.
void Shell(cairo_t* cr, bool top) {
  std::vector<Pt> edge = BreakLine();
  Path half = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, edge.front().x, edge.front().y);
    for (const Pt& p : edge) cairo_line_to(k, p.x, p.y);
    if (top) {
      cairo_line_to(k, kEggW, edge.back().y);
      cairo_line_to(k, kEggW, 0);
      cairo_line_to(k, 0, 0);
    } else {
      cairo_line_to(k, kEggW, edge.back().y);
      cairo_line_to(k, kEggW, kEggH);
      cairo_line_to(k, 0, kEggH);
    }
    cairo_line_to(k, 0, edge.front().y);
    cairo_close_path(k);
  });
  const Path egg = EggPath();
  WithClip(cr, half, [&] {
    Look shell = EL(Hex(0xfff6e6));
    shell.lightSpot = true;
    DrawShape(cr, egg, shell);
    EggSurface(cr, egg);
  });
  // The broken edge gets its own ink line.
  WithClip(cr, egg, [&] { Stroke(cr, Path::Line(edge), kInk, 7); });
}

// Rays and a soft core behind a newly hatched pet.
void Burst(cairo_t* cr) {
  constexpr double c = 256;
  for (int i = 0; i < 16; ++i) {
    const double a0 = i * M_PI / 8, a1 = a0 + M_PI / 20;
    Path ray = Path::Poly(
        {{c, c}, {c + std::cos(a0) * 250, c + std::sin(a0) * 250}, {c + std::cos(a1) * 250, c + std::sin(a1) * 250}});
    FillRadial(cr, ray, {c, c}, 20, 250, {{0, Hex(0xfff6c0, 0.9)}, {1, Hex(0xffd860, 0)}});
  }
  Glow(cr, c, c, 170, Hex(0xffffff, 0.85));
  for (int i = 0; i < 10; ++i) {
    const double a = i * 0.63 + 0.3, r = 120 + (i % 3) * 40;
    Fill(cr, Path::Star(c + std::cos(a) * r, c + std::sin(a) * r, 14 - (i % 3) * 3, 4, 4), Hex(0xfffbe0));
  }
}

// A fat arrow pointing right (or left), white so the screen tints it (owned: white; else dark).
void LegendArrow(cairo_t* cr, bool right) {
  if (!right) {
    cairo_translate(cr, 128, 0);
    cairo_scale(cr, -1, 1);
  }
  Look l = EL(kWhite, 6);
  l.shadeColor = Hex(0xd0c8e0);
  DrawShape(cr, Path::Poly({{14, 40}, {70, 40}, {70, 18}, {116, 64}, {70, 110}, {70, 88}, {14, 88}}, 6), l);
}

}  // namespace

void RegisterPetEgg(SpriteRegistry& reg) {
  for (int stage = 0; stage < 3; ++stage)
    reg.Add("pet/egg/" + std::to_string(stage), "pets", static_cast<int>(kEggW), static_cast<int>(kEggH), 0.5, 0.5,
            [stage](cairo_t* cr, Rng&) { Egg(cr, stage); });
  reg.Add("pet/egg/shell_top", "pets", static_cast<int>(kEggW), static_cast<int>(kEggH), 0.5, 0.5,
          [](cairo_t* cr, Rng&) { Shell(cr, true); });
  reg.Add("pet/egg/shell_bottom", "pets", static_cast<int>(kEggW), static_cast<int>(kEggH), 0.5, 0.5,
          [](cairo_t* cr, Rng&) { Shell(cr, false); });
  reg.Add("pet/egg/burst", "pets", 512, 512, 0.5, 0.5, [](cairo_t* cr, Rng&) { Burst(cr); });
  SpriteDef& right =
      reg.Add("pet/legend_arrow_right", "pets", 128, 128, 0.5, 0.5, [](cairo_t* cr, Rng&) { LegendArrow(cr, true); });
  right.noMirror = true;
  SpriteDef& left =
      reg.Add("pet/legend_arrow_left", "pets", 128, 128, 0.5, 0.5, [](cairo_t* cr, Rng&) { LegendArrow(cr, false); });
  left.noMirror = true;
}

}  // namespace artgen
