// Pictures of the play screen's end screens: the hero as the end screen shows him after a run
// (worn out, a plaster on his cheek) and after the game is cleared (cheering with a star).
#include <cmath>

#include "Draw.h"
#include "SpriteRegistry.h"

namespace artgen {
namespace {

constexpr Color kSkin = Hex(0xf6c9a0);
constexpr Color kHair = Hex(0x5a3a2a);
constexpr Color kTunic = Hex(0x3f7fd8);
constexpr Color kBelt = Hex(0x7a4a2a);

Look Shaped(Color c) { return Solid(c, 7); }

// The bust shared by both pictures, 360 × 360: shoulders, head, hair; the face is drawn by `face`.
void Bust(cairo_t* cr, bool cheering) {
  Glow(cr, 180, 190, 170, cheering ? Hex(0xfff0a0, 0.8) : Hex(0xc8d0ff, 0.45));
  // Shoulders and tunic.
  DrawShape(cr, Path::RoundRect(70, 250, 220, 140, 60), Shaped(kTunic));
  DrawShape(cr, Path::RoundRect(80, 320, 200, 26, 10), Shaped(kBelt));
  // Arms: down and tired, or one raised with a star.
  if (cheering) {
    DrawShape(cr, Path::RoundRect(262, 120, 44, 150, 22).Rotated(284, 195, 0.35), Shaped(kTunic));
    DrawShape(cr, Path::Circle(312, 112, 26), Shaped(kSkin));
    DrawShape(cr, Path::Star(318, 62, 52, 22, 5, -M_PI / 2, 4), Shaped(Hex(0xffd23a)));
  } else {
    DrawShape(cr, Path::RoundRect(268, 262, 40, 110, 20), Shaped(kTunic));
  }
  DrawShape(cr, Path::RoundRect(52, 262, 40, 110, 20), Shaped(kTunic));
  // Head and hair.
  DrawShape(cr, Path::Circle(180, 160, 96), Shaped(kSkin));
  DrawShape(cr,
            Path::Smooth({{88, 150}, {100, 80}, {170, 52}, {250, 70}, {276, 140}, {240, 110}, {180, 100}, {120, 120}}),
            Shaped(kHair));
}

void TiredHero(cairo_t* cr) {
  Bust(cr, false);
  // Half-closed eyes and a wobbly mouth.
  for (double x : {145.0, 215.0}) {
    Fill(cr, Path::Ellipse(x, 170, 18, 12), kWhite);
    Stroke(cr, Path::Line({{x - 20, 164}, {x + 20, 164}}), kInk, 7);
    Fill(cr, Path::Circle(x, 174, 6), kInk);
  }
  Stroke(cr, Path::SmoothOpen({{155, 222}, {170, 214}, {190, 222}, {205, 214}}), kInk, 6);
  // A plaster on the cheek and a drop of sweat.
  DrawShape(cr, Path::RoundRect(218, 192, 46, 20, 8).Rotated(241, 202, -0.5), Solid(Hex(0xf0d8b0), 4));
  DrawShape(cr, Path::Smooth({{96, 96}, {108, 122}, {96, 134}, {84, 122}}), Solid(Hex(0x9fe0ff), 4));
}

void CheeringHero(cairo_t* cr) {
  Bust(cr, true);
  // Closed happy eyes and a wide open smile.
  for (double x : {145.0, 215.0}) Stroke(cr, Path::SmoothOpen({{x - 18, 176}, {x, 160}, {x + 18, 176}}), kInk, 7);
  DrawShape(cr, Path::Custom([](cairo_t* k) {
              cairo_move_to(k, 145, 206);
              cairo_curve_to(k, 150, 250, 210, 250, 215, 206);
              cairo_close_path(k);
            }),
            Solid(Hex(0xc2403a), 6));
  for (const Pt& s : {Pt{60, 70}, Pt{40, 210}, Pt{300, 230}})
    DrawShape(cr, Path::Star(s.x, s.y, 18, 7, 4, 0, 2), Solid(Hex(0xfff4a0), 3));
}

}  // namespace

void RegisterPlayScreenArt(SpriteRegistry& reg) {
  reg.Add("ui/end/hero", "ui", 360, 400, 0.5, 0.5, [](cairo_t* cr, Rng&) { TiredHero(cr); });
  reg.Add("ui/end/hero_clear", "ui", 360, 400, 0.5, 0.5, [](cairo_t* cr, Rng&) { CheeringHero(cr); });
}

}  // namespace artgen
