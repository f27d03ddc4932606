// Screen UI: the thumb buttons of play (with pressed looks), 9-slice panels, popups, buttons,
// tabs and bars, tier frames, the lobby page icons, the logo, stage cards and overlays.
#include <array>
#include <cmath>
#include <string>

#include "Draw.h"
#include "Palette.h"
#include "SpriteRegistry.h"
#include "UiKit.h"

namespace artgen {
namespace {

// A round thumb button: coloured disc with a symbol; pressed ones sit lower and darker.
void ThumbButton(cairo_t* cr, double size, Color c, bool pressed,
                 const std::function<void(double, double, double)>& symbol) {
  // The disc is 10 px smaller than half the picture, which leaves room around it. Raised, it sits
  // 2 px above the middle; pressed, 4 px below, while the shadow stays at +6, so the visible drop
  // shrinks from 8 px to 2. The symbol callback gets the shifted centre and sinks with the disc.
  // For size 260, r is 120 and cy is 128 or 134.
  double cx = size / 2, r = size / 2 - 10, cy = size / 2 + (pressed ? 4 : -2);
  Fill(cr, Path::Circle(cx, size / 2 + 6, r), kInk.WithAlpha(0.35));
  Look l = UL(pressed ? Darker(c, 0.25) : c, 7);
  l.shade = pressed ? 0.1 : 0.3;
  DrawShape(cr, Path::Circle(cx, cy, r), l);
  Stroke(cr, Path::Circle(cx, cy, r * 0.82), Lighter(c, pressed ? 0.1 : 0.35).WithAlpha(0.8), 5);
  symbol(cx, cy, r);
}

// The sword is built upright around the origin with its tip at -0.72r, then turned 45 degrees.
// Since y runs down, that turn is clockwise and the tip ends up at the upper right. The guard
// covers the foot of the blade and the grip covers part of the guard, so the drawing order
// matters.
void SwordIcon(double cx, double cy, double r, cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, M_PI / 4);
  Look blade = UL(Hex(0xf4f8ff), 6);
  DrawShape(
      cr,
      Path::Poly(
          {{-r * 0.12, r * 0.2}, {r * 0.12, r * 0.2}, {r * 0.12, -r * 0.55}, {0, -r * 0.72}, {-r * 0.12, -r * 0.55}},
          3),
      blade);
  DrawShape(cr, Path::RoundRect(-r * 0.36, r * 0.18, r * 0.72, r * 0.14, r * 0.06), UL(Hex(0xffd23a), 5));
  DrawShape(cr, Path::RoundRect(-r * 0.08, r * 0.3, r * 0.16, r * 0.34, r * 0.06), UL(Hex(0x8a5a34), 5));
  cairo_restore(cr);
}

// Angle 0 points up. With y running down a positive angle turns clockwise, so M_PI / 2 gives right
// and -M_PI / 2 gives left.
void Arrow(cairo_t* cr, double cx, double cy, double r, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  DrawShape(cr,
            Path::Poly({{0, -r * 0.55},
                        {r * 0.5, r * 0.05},
                        {r * 0.2, r * 0.05},
                        {r * 0.2, r * 0.5},
                        {-r * 0.2, r * 0.5},
                        {-r * 0.2, r * 0.05},
                        {-r * 0.5, r * 0.05}},
                       6),
            UL(Hex(0xffffff), 6));
  cairo_restore(cr);
}

// Works in absolute coordinates around cx, cy, so unlike the sword and the arrow it needs no save
// and restore. The outline is mirrored about cx.
void ShieldSym(cairo_t* cr, double cx, double cy, double r) {
  Path p = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, cx - r * 0.45, cy - r * 0.45);
    cairo_curve_to(k, cx - r * 0.15, cy - r * 0.55, cx + r * 0.15, cy - r * 0.55, cx + r * 0.45, cy - r * 0.45);
    cairo_curve_to(k, cx + r * 0.48, cy + r * 0.1, cx + r * 0.2, cy + r * 0.45, cx, cy + r * 0.6);
    cairo_curve_to(k, cx - r * 0.2, cy + r * 0.45, cx - r * 0.48, cy + r * 0.1, cx - r * 0.45, cy - r * 0.45);
    cairo_close_path(k);
  });
  DrawShape(cr, p, UL(Hex(0xffffff), 6));
  Fill(cr, Path::Star(cx, cy, r * 0.2, r * 0.09, 5), Hex(0x3f7fd8));
}

// Two nested boxes leave a rim 14 px wide (22 - 8). A sliced caller needs a border that holds both
// rounded corners: at r 34 they end at 8 + 34 = 42 and 22 + 23.8 = 45.8, inside the 48 px border
// of ui/panel. A larger r needs a larger border.
void Panel(cairo_t* cr, double w, double h, Color c, Color rim, double r) {
  Path outer = Path::RoundRect(8, 8, w - 16, h - 16, r);
  DrawShape(cr, outer, UL(rim, 6));
  Look inner = UL(c, 0);
  inner.light = 0;
  inner.shade = 0.08;
  DrawShape(cr, Path::RoundRect(22, 22, w - 44, h - 44, r * 0.7), inner);
}

// Tier runs from 0 to 4 and the decorations add up: studs from 1, a star from 2, a glow from 3 and
// the gem at 4. The glow goes down first so the frame covers its middle. The largest studs reach
// 22 + 13 = 35 px from the edge, within the 44 px corners that RegisterUi keeps unstretched.
void TierFrame(cairo_t* cr, int tier, double s) {
  Color c = TierColor(tier), bright = TierBright(tier);
  Path outer = Path::RoundRect(8, 8, s - 16, s - 16, 22);
  if (tier >= 3) Glow(cr, s / 2, s / 2, s * 0.5, bright.WithAlpha(0.45));
  DrawShape(cr, outer, UL(c, 6));
  Path inner = Path::RoundRect(22, 22, s - 44, s - 44, 14);
  FillLinear(cr, inner, {0, 22}, {0, s - 22}, {{0, Lighter(c, 0.45)}, {1, Lighter(c, 0.1)}});
  Stroke(cr, inner, Darker(c, 0.3), 4);
  // Corner studs grow with the tier.
  if (tier >= 1)
    for (Pt p : {Pt{22, 22}, Pt{s - 22, 22}, Pt{22, s - 22}, Pt{s - 22, s - 22}})
      DrawShape(cr, Path::Circle(p.x, p.y, 5 + tier * 2), UL(bright, 4));
  if (tier >= 2) DrawShape(cr, Path::Star(s / 2, 12, 10 + tier * 2, 5 + tier, 5), UL(bright, 4));
  if (tier == 4) DrawGem(cr, s / 2, s - 12, 26, Hex(0xc98cff), 4);
}

// Shapes are placed as offsets from c, the centre of the 160 px picture. The case numbers follow
// the order of the pages array in RegisterUi, and a number outside 0 to 3 draws the bag.
void PageIcon(cairo_t* cr, int page) {
  double c = 80;
  switch (page) {
    case 0:  // inventory: a sword
      // An r of 92 is more than half the picture, but the tip lies 0.72 * 92 = 66 px from the
      // centre along the diagonal, so it still fits.
      SwordIcon(c, c, 92, cr);
      break;
    case 1: {  // dressing: a shirt
      Path shirt = Path::Poly({{c - 24, c - 44},
                               {c - 56, c - 30},
                               {c - 66, c},
                               {c - 40, c + 6},
                               {c - 36, c + 50},
                               {c + 36, c + 50},
                               {c + 40, c + 6},
                               {c + 66, c},
                               {c + 56, c - 30},
                               {c + 24, c - 44},
                               {c, c - 30}},
                              8);
      DrawShape(cr, shirt, UL(Hex(0x3f8fe0)));
      break;
    }
    case 2: {  // home: a house
      DrawShape(cr, Path::RoundRect(c - 44, c - 10, 88, 64, 8), UL(Hex(0xf4e6c8)));
      // Drawn after the walls so that the roof's base at c - 4 hides their top 6 px.
      DrawShape(cr, Path::Poly({{c - 62, c - 4}, {c, c - 60}, {c + 62, c - 4}}, 8), UL(Hex(0xe8453c)));
      DrawShape(cr, Path::RoundRect(c - 14, c + 14, 28, 40, 6), UL(Hex(0x8a5a34), 5));
      break;
    }
    case 3: {  // pet: a paw
      DrawShape(cr, Path::Ellipse(c, c + 18, 32, 26), UL(Hex(0xf2a03a)));
      // The toes sit at x 41, 67, 93 and 119. The test i % 3 == 0 picks the two outer ones, which
      // stay at y 58, while the inner two rise to 46.
      for (int i = 0; i < 4; ++i)
        DrawShape(cr, Path::Ellipse(c - 39 + i * 26.0, c - 22 - (i % 3 == 0 ? 0 : 12), 13, 16), UL(Hex(0xf2a03a), 5));
      break;
    }
    default: {  // store: a shop bag
      // The same half circle is stroked twice, ink at 14 px and yellow at 6, which leaves a 4 px
      // dark edge on both sides. The bag comes afterwards because its top at y 58 hides the
      // handle's ends at y 60.
      Stroke(cr, Path::Custom([&](cairo_t* k) { cairo_arc(k, c, c - 20, 22, M_PI, 2 * M_PI); }), kInk, 14);
      Stroke(cr, Path::Custom([&](cairo_t* k) { cairo_arc(k, c, c - 20, 22, M_PI, 2 * M_PI); }), Hex(0xffd23a), 6);
      DrawShape(cr, Path::RoundRect(c - 50, c - 22, 100, 80, 12), UL(Hex(0x3fae5a)));
      DrawGem(cr, c, c + 16, 40, kDiamond, 4);
    }
  }
}

void StageCard(cairo_t* cr, const ThemePalette& p, int index) {
  double w = 400, h = 240;
  Path card = Path::RoundRect(8, 8, w - 16, h - 16, 28);
  // The outline goes down before the clipped scene, and the clip cuts hills that run past the
  // rounded corners. The white edge and the number follow outside the clip, on top of the scene.
  DrawOutline(cr, card, kInk, 6);
  WithClip(cr, card, [&] {
    FillLinear(cr, Path::Rect(0, 0, w, h), {0, 0}, {0, h}, {{0, p.skyTop}, {1, p.skyBottom}});
    // The generator is seeded from the stage's index, not taken from the draw function's own Rng
    // argument, so the hills are tied to the stage and neighbouring stages start from different
    // seeds.
    Rng rng(static_cast<std::uint64_t>(index) + 99);
    for (int i = 0; i < 4; ++i)
      Fill(cr, Path::Circle(rng.Range(0, w), h - rng.Range(0, 60), rng.Range(60, 110)), Haze(p.second, p.haze, 0.4));
    // The ground hides the hills' feet from y 190 down, so it must follow them. The building then
    // stands on that line: 42 px floors in steps of 46 have their tops at 144, 98 and 52 with 4 px
    // gaps between them.
    Fill(cr, Path::Rect(0, h - 50, w, 50), p.groundTop);
    // A mini building of the stage.
    for (int f = 0; f < 3; ++f)
      DrawShape(cr, Path::RoundRect(w / 2 - 70, h - 50 - (f + 1) * 46.0, 140, 42, 10),
                UL(f % 2 ? p.main : Lighter(p.main, 0.15), 5));
  });
  Stroke(cr, card, Hex(0xffffff, 0.6), 4);
  // The index counts from 0 and the printed stage number from 1.
  Text(cr, std::to_string(index + 1), 50, 64, 44, kWhite, kInk, 6);
}

}  // namespace

void RegisterUi(SpriteRegistry& reg) {
  // Shorthand for unsliced sprites, with the pivot in the centre. Stretchable ones go through
  // AddSliced instead, because they also need a border.
  auto add = [&](const std::string& name, int w, int h, DrawFn fn) {
    reg.Add(name, "ui", w, h, 0.5, 0.5, std::move(fn));
  };
  // Thumb buttons; attack is the largest.
  struct Btn {
    const char* name;
    int size;
    Color c;
  };
  // The name is used twice: in the sprite's name and to choose the symbol in the draw function
  // below. A new button without a branch there would get the pause bars.
  const Btn buttons[] = {{"attack", 260, Hex(0xe8453c)}, {"jump", 210, Hex(0x3fae5a)},  {"shield", 210, Hex(0x3f7fd8)},
                         {"left", 190, Hex(0xf2a03a)},   {"right", 190, Hex(0xf2a03a)}, {"pause", 180, Hex(0x8a8e9a)}};
  for (const Btn& b : buttons)
    for (int pressed = 0; pressed < 2; ++pressed) {
      std::string name = std::string("ui/btn/") + b.name + (pressed ? "_pressed" : "");
      // Kept as a std::string so that == compares the text; two const char pointers would be
      // compared by address.
      std::string kind = b.name;
      // The captures are copies because the function is handed to the registry and must not refer
      // to loop variables. The inner lambda can capture by reference, since ThumbButton calls it
      // before returning.
      add(name, b.size, b.size, [b, kind, pressed](cairo_t* cr, Rng&) {
        ThumbButton(cr, b.size, b.c, pressed, [&](double cx, double cy, double r) {
          if (kind == "attack")
            SwordIcon(cx, cy, r, cr);
          else if (kind == "jump")
            Arrow(cr, cx, cy, r, 0);
          else if (kind == "shield")
            ShieldSym(cr, cx, cy, r);
          else if (kind == "left")
            Arrow(cr, cx, cy, r, -M_PI / 2);
          else if (kind == "right")
            Arrow(cr, cx, cy, r, M_PI / 2);
          else {
            // The bars mirror each other about cx, from 0.1r to 0.34r on either side. At size 180,
            // r is 80, so they are about 19 px wide with a 16 px gap.
            DrawShape(cr, Path::RoundRect(cx - r * 0.34, cy - r * 0.42, r * 0.24, r * 0.84, r * 0.08), UL(kWhite, 5));
            DrawShape(cr, Path::RoundRect(cx + r * 0.1, cy - r * 0.42, r * 0.24, r * 0.84, r * 0.08), UL(kWhite, 5));
          }
        });
      });
    }
  // The ring around the attack button that its skill gauge fills.
  add("ui/skillgauge_frame", 300, 300, [](cairo_t* cr, Rng&) {
    // The ink ring is 10 px wider than the track, which leaves 5 px of dark edge inside and
    // outside it.
    Stroke(cr, Path::Circle(150, 150, 136), kInk, 22);
    Stroke(cr, Path::Circle(150, 150, 136), Hex(0x4a3a5a), 12);
    for (int i = 0; i < 12; ++i) {
      double a = i * M_PI / 6;
      Fill(cr, Path::Circle(150 + std::cos(a) * 136, 150 + std::sin(a) * 136, 4), Hex(0xffd23a));
    }
  });
  // Same canvas, radius and 12 px width as the track in the frame, so the two pictures line up
  // when stacked. Change one and the other must follow.
  add("ui/skillgauge_fill", 300, 300,
      [](cairo_t* cr, Rng&) { Stroke(cr, Path::Circle(150, 150, 136), Hex(0xffd23a), 12); });

  AddSliced(reg, "ui/panel", 160, 160, {48, 48, 48, 48},
            [](cairo_t* cr, Rng&) { Panel(cr, 160, 160, Hex(0xfff6e4), Hex(0xd8a46a), 34); });
  AddSliced(reg, "ui/popup", 200, 200, {64, 64, 64, 64},
            [](cairo_t* cr, Rng&) { Panel(cr, 200, 200, Hex(0xfff8ec), Hex(0x6a4aa8), 44); });
  AddSliced(reg, "ui/ribbon", 420, 120, {120, 30, 120, 30}, [](cairo_t* cr, Rng&) {
    // s is -1 for the left tail and 1 for the right. Multiplying by s points the offsets inwards:
    // the left tail runs from x 8 to 98 with its notch at 38, the right one from 412 to 322 with
    // its notch at 382. The band drawn next covers their inner ends, and the 120 px side borders
    // hold both tails.
    for (int s = -1; s <= 1; s += 2) {
      double x = s < 0 ? 8 : 412;
      DrawShape(cr, Path::Poly({{x, 34}, {x + s * -90, 34}, {x + s * -90, 104}, {x, 104}, {x + s * -30, 69}}, 4),
                UL(Hex(0xb8283a)));
    }
    DrawShape(cr, Path::RoundRect(60, 14, 300, 80, 14), UL(Hex(0xe8453c)));
    Stroke(cr, Path::Line({{74, 26}, {346, 26}}), Hex(0xff8a8a), 5);
  });
  // The position in this array is the tier number given to TierFrame, so the order must run from
  // lowest to highest.
  static const char* tierNames[] = {"C", "B", "A", "S", "NOBLE"};
  for (int t = 0; t < 5; ++t)
    AddSliced(reg, std::string("ui/frame/") + tierNames[t], 180, 180, {44, 44, 44, 44},
              [t](cairo_t* cr, Rng&) { TierFrame(cr, t, 180); });
  struct Col {
    const char* name;
    Color c;
  };
  const Col cols[] = {{"green", Hex(0x3fae5a)},
                      {"blue", Hex(0x3f7fd8)},
                      {"red", Hex(0xe8453c)},
                      {"yellow", Hex(0xf2c23a)},
                      {"grey", Hex(0x9aa0ac)}};
  for (const Col& c : cols)
    AddSliced(reg, std::string("ui/button/") + c.name, 180, 110, {50, 42, 50, 42}, [c](cairo_t* cr, Rng&) {
      // The shadow has the shape of the face but lies 8 px lower, so a strip of it shows under the
      // button.
      Fill(cr, Path::RoundRect(10, 16, 160, 86, 32), kInk.WithAlpha(0.35));
      Look l = UL(c.c, 6);
      l.shadeSize = 14;
      DrawShape(cr, Path::RoundRect(10, 8, 160, 86, 32), l);
      Stroke(cr, Path::Line({{36, 24}, {144, 24}}), Lighter(c.c, 0.5), 6);
    });
  // The corner radius is half the height, which makes round ends. They finish at 8 + 20 = 28 px,
  // exactly the side border, so widening the bar leaves them undistorted; ui/bar/fill does the
  // same with 2 + 14 = 16.
  AddSliced(reg, "ui/bar/back", 120, 56, {28, 20, 28, 20},
            [](cairo_t* cr, Rng&) { DrawShape(cr, Path::RoundRect(8, 8, 104, 40, 20), UL(Hex(0x3a2a40), 6)); });
  AddSliced(reg, "ui/bar/fill", 100, 32, {16, 12, 16, 12}, [](cairo_t* cr, Rng&) {
    Path p = Path::RoundRect(2, 2, 96, 28, 14);
    FillLinear(cr, p, {0, 2}, {0, 30}, {{0, Hex(0xff8a6a)}, {0.5, Hex(0xe8453c)}, {1, Hex(0xb8283a)}});
    WithClip(cr, p, [&] { Fill(cr, Path::RoundRect(10, 5, 80, 7, 3), Hex(0xffffff, 0.45)); });
  });
  // Painted right to the edges with no transparent margin, so it can be stretched into a solid
  // block.
  add("ui/white", 8, 8, [](cairo_t* cr, Rng&) {
    SetColor(cr, kWhite);
    cairo_paint(cr);
  });
  add("ui/circle", 128, 128, [](cairo_t* cr, Rng&) { Fill(cr, Path::Circle(64, 64, 62), kWhite); });
  add("ui/glow", 256, 256, [](cairo_t* cr, Rng&) { Glow(cr, 128, 128, 126, Hex(0xffffff, 0.9)); });
  // The outer radius of 182 just passes the corners, which lie about 181 px from the centre. The
  // corners thus come out almost solid, while the middles of the sides, 128 px away, stay near a
  // third.
  add("ui/vignette", 256, 256, [](cairo_t* cr, Rng&) {
    // White edges fading to a clear middle; tinted red for the hit flash.
    FillRadial(cr, Path::Rect(0, 0, 256, 256), {128, 128}, 60, 182,
               {{0, Hex(0xffffff, 0)}, {0.6, Hex(0xffffff, 0.35)}, {1, Hex(0xffffff, 1)}});
  });
  for (int t = 0; t < 2; ++t)
    AddSliced(reg, "ui/tab/" + std::to_string(t), 180, 120, {44, 30, 44, 44}, [t](cairo_t* cr, Rng&) {
      Color c = t == 0 ? Hex(0xfff6e4) : Hex(0xb8a890);
      // cairo_arc joins its start to the current point with a line, which supplies the top edge
      // between the two corners. The corners end 40 px in, inside the 44 px left, right and top
      // borders, and the foot stays square.
      Path tab = Path::Custom([&](cairo_t* k) {
        cairo_move_to(k, 8, 118);
        cairo_line_to(k, 8, 40);
        cairo_arc(k, 40, 40, 32, M_PI, 1.5 * M_PI);
        cairo_arc(k, 140, 40, 32, 1.5 * M_PI, 2 * M_PI);
        cairo_line_to(k, 172, 118);
        cairo_close_path(k);
      });
      DrawShape(cr, tab, UL(c, 6));
    });
  // The order must match the cases of PageIcon, with the store last as its default.
  static const char* pages[] = {"inventory", "dressing", "home", "pet", "store"};
  for (int i = 0; i < 5; ++i)
    add(std::string("ui/page/") + pages[i], 160, 160, [i](cairo_t* cr, Rng&) { PageIcon(cr, i); });
  add("ui/slot", 180, 180, [](cairo_t* cr, Rng&) {
    DrawShape(cr, Path::RoundRect(8, 8, 164, 164, 26), UL(Hex(0xe8dcc8), 6));
    Fill(cr, Path::RoundRect(24, 24, 132, 132, 18), Hex(0xd8c8b0));
  });
  add("ui/wave_arrow", 64, 80, [](cairo_t* cr, Rng&) {
    DrawShape(cr, Path::Poly({{8, 10}, {56, 10}, {32, 70}}, 6), UL(Hex(0xffd23a), 6));
  });
  add("ui/logo", 1000, 360, [](cairo_t* cr, Rng&) {
    Glow(cr, 500, 180, 300, Hex(0x9ff0ff, 0.5));
    // Lightning behind the name.
    DrawShape(cr, Path::Poly({{560, 10}, {420, 190}, {500, 190}, {440, 350}, {620, 150}, {530, 150}, {600, 10}}, 6),
              UL(Hex(0xffe04a), 8));
    // The name in three stacked passes: ink outline, a blue drop, and the white face.
    Text(cr, "STORMFANG", 500, 230, 118, Hex(0xfafcff), kInk, 12);
    // Each pass is set higher than the one before, 6 px and then 7, so a strip of the lower pass
    // stays visible under the letters. Outline 0 keeps these two from inking over the first.
    Text(cr, "STORMFANG", 500, 224, 118, Hex(0x7fd0ff), kInk, 0);
    Text(cr, "STORMFANG", 500, 217, 118, Hex(0xfafcff), kInk, 0);
  });
  const auto& themes = Themes();
  for (size_t i = 0; i < themes.size(); ++i) {
    // The draw function keeps this pointer, so the theme list must stay in place for as long as
    // the sprite may be drawn. The position in the list sets the card's number and hill seed, so
    // inserting a theme changes the cards after it.
    const ThemePalette* p = &themes[i];
    int index = static_cast<int>(i);
    add("ui/stage/" + p->theme, 400, 240, [p, index](cairo_t* cr, Rng&) { StageCard(cr, *p, index); });
  }
}

}  // namespace artgen
