// The store's and the weapon page's own pictures: the page backdrop, the item card, price, video,
// cool-down and sold-out pills, the copies bar, the lock veil, the new and free badges, the ring of
// the equipped slot and of the tutorial's box, box stacks for the ten-boxes, a diamond chest, the
// restore and sandbox badges, the reveal's light rays and sparkle, and the centred message's plate.
#include <array>
#include <cmath>
#include <string>

#include "Draw.h"
#include "Palette.h"
#include "SpriteRegistry.h"
#include "UiKit.h"

namespace artgen {
namespace {

Look SL(Color c, double outline = 6) {
  Look l = Solid(c, outline);
  l.light = 0.5;
  return l;
}

// A pill with the house outline: a flat face of `c` with a light line along its top.
void Pill(cairo_t* cr, double w, double h, Color c) {
  Fill(cr, Path::RoundRect(8, 14, w - 16, h - 20, (h - 20) / 2), kInk.WithAlpha(0.3));
  Look l = SL(c, 6);
  l.shadeSize = 10;
  DrawShape(cr, Path::RoundRect(8, 8, w - 16, h - 20, (h - 20) / 2), l);
  Stroke(cr, Path::Line({{h / 2, 20}, {w - h / 2, 20}}), Lighter(c, 0.45), 5);
}

// A chest seen from the front (the same build as the store's box icons).
void Chest(cairo_t* cr, double cx, double cy, double s, Color wood, Color band) {
  Path body = Path::RoundRect(cx - s * 0.42, cy - s * 0.12, s * 0.84, s * 0.48, s * 0.06);
  Path lid = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, cx - s * 0.44, cy - s * 0.1);
    cairo_line_to(k, cx - s * 0.44, cy - s * 0.22);
    cairo_curve_to(k, cx - s * 0.4, cy - s * 0.46, cx + s * 0.4, cy - s * 0.46, cx + s * 0.44, cy - s * 0.22);
    cairo_line_to(k, cx + s * 0.44, cy - s * 0.1);
    cairo_close_path(k);
  });
  DrawShape(cr, body, SL(wood));
  DrawShape(cr, lid, SL(Lighter(wood, 0.1)));
  for (double x : {cx - s * 0.28, cx + s * 0.28}) {
    WithClip(cr, body, [&] { Fill(cr, Path::Rect(x - s * 0.05, cy - s, s * 0.1, 2 * s), band); });
    WithClip(cr, lid, [&] { Fill(cr, Path::Rect(x - s * 0.05, cy - s, s * 0.1, 2 * s), band); });
  }
  DrawShape(cr, Path::RoundRect(cx - s * 0.09, cy - s * 0.16, s * 0.18, s * 0.16, s * 0.03), SL(band, 4));
  Fill(cr, Path::Circle(cx, cy - s * 0.08, s * 0.025), kInk);
}

// Three chests in a heap with a "+1" star: the ten-boxes that give eleven.
void ChestStack(cairo_t* cr, Color wood, Color band, Color glow) {
  Glow(cr, 100, 112, 96, glow.WithAlpha(0.5));
  Chest(cr, 62, 136, 92, Darker(wood, 0.08), band);
  Chest(cr, 138, 136, 92, Darker(wood, 0.08), band);
  Chest(cr, 100, 92, 110, wood, band);
  DrawShape(cr, Path::Star(162, 40, 32, 15, 5, 0, 3), SL(Hex(0xffd23a), 5));
  Text(cr, "+1", 162, 52, 30, kWhite, kInk, 5);
}

void Clock(cairo_t* cr) {
  DrawShape(cr, Path::Circle(64, 64, 52), SL(Hex(0xfff6e4)));
  Stroke(cr, Path::Line({{64, 64}, {64, 32}}), kInk, 9);
  Stroke(cr, Path::Line({{64, 64}, {88, 74}}), kInk, 9);
  Fill(cr, Path::Circle(64, 64, 8), Hex(0xe8453c));
}

}  // namespace

void RegisterStoreArt(SpriteRegistry& reg) {
  auto add = [&](const std::string& name, int w, int h, DrawFn fn) {
    reg.Add(name, "ui", w, h, 0.5, 0.5, std::move(fn));
  };

  // The page backdrop: a soft vertical gradient with faint diagonal stripes, tinted by the page.
  AddSliced(reg, "ui/store/page_bg", 256, 256, {8, 8, 8, 8}, [](cairo_t* cr, Rng&) {
    Path all = Path::Rect(0, 0, 256, 256);
    FillLinear(cr, all, {0, 0}, {0, 256}, {{0, Hex(0xffffff)}, {1, Hex(0xd8d0e8)}});
    WithClip(cr, all, [&] {
      for (int i = -4; i < 8; ++i)
        Fill(cr, Path::Poly({{i * 48.0, 0}, {i * 48.0 + 20, 0}, {i * 48.0 + 276, 256}, {i * 48.0 + 256, 256}}),
             Hex(0xffffff, 0.18));
    });
  });
  // An item card: cream face on a warm rim, with a deeper band where its price sits.
  AddSliced(reg, "ui/store/card", 200, 240, {60, 80, 60, 60}, [](cairo_t* cr, Rng&) {
    Path outer = Path::RoundRect(8, 8, 184, 224, 34);
    Fill(cr, Path::RoundRect(8, 16, 184, 224, 34), kInk.WithAlpha(0.3));
    DrawShape(cr, outer, SL(Hex(0xd8a46a), 6));
    Look face = SL(Hex(0xfff8ec), 0);
    face.light = 0;
    face.shade = 0.06;
    DrawShape(cr, Path::RoundRect(20, 20, 160, 200, 24), face);
    WithClip(cr, Path::RoundRect(20, 20, 160, 200, 24), [&] { Fill(cr, Path::Rect(20, 160, 160, 60), Hex(0xf3e2c4)); });
  });
  AddSliced(reg, "ui/store/price_pill", 180, 100, {50, 40, 50, 40},
            [](cairo_t* cr, Rng&) { Pill(cr, 180, 100, Hex(0x3fae5a)); });
  AddSliced(reg, "ui/store/video_pill", 180, 100, {50, 40, 50, 40},
            [](cairo_t* cr, Rng&) { Pill(cr, 180, 100, Hex(0xe8453c)); });
  AddSliced(reg, "ui/store/cool_pill", 180, 100, {50, 40, 50, 40},
            [](cairo_t* cr, Rng&) { Pill(cr, 180, 100, Hex(0x6a6e7a)); });
  AddSliced(reg, "ui/store/soldout", 180, 100, {50, 40, 50, 40},
            [](cairo_t* cr, Rng&) { Pill(cr, 180, 100, Hex(0x8a3a4a)); });
  AddSliced(reg, "ui/store/toast", 200, 140, {60, 50, 60, 50}, [](cairo_t* cr, Rng&) {
    Fill(cr, Path::RoundRect(8, 14, 184, 120, 40), kInk.WithAlpha(0.35));
    DrawShape(cr, Path::RoundRect(8, 8, 184, 120, 40), SL(Hex(0x3a2a50), 6));
  });
  // The copies bar: green towards the next upgrade.
  AddSliced(reg, "ui/store/bar_copies", 100, 32, {16, 12, 16, 12}, [](cairo_t* cr, Rng&) {
    Path p = Path::RoundRect(2, 2, 96, 28, 14);
    FillLinear(cr, p, {0, 2}, {0, 30}, {{0, Hex(0x9af07a)}, {0.5, Hex(0x3fae5a)}, {1, Hex(0x2a8a44)}});
    WithClip(cr, p, [&] { Fill(cr, Path::RoundRect(10, 5, 80, 7, 3), Hex(0xffffff, 0.45)); });
  });
  // A locked slot: a dark veil with the frame's rounded corners.
  AddSliced(reg, "ui/store/lock_veil", 180, 180, {44, 44, 44, 44},
            [](cairo_t* cr, Rng&) { Fill(cr, Path::RoundRect(8, 8, 164, 164, 22), Hex(0x1a1222, 0.62)); });
  // The ring around the equipped slot, and the tutorial's pulsing ring around the box it points at.
  AddSliced(reg, "ui/store/equipped_ring", 200, 200, {56, 56, 56, 56}, [](cairo_t* cr, Rng&) {
    Stroke(cr, Path::RoundRect(10, 10, 180, 180, 30), kInk, 18);
    Stroke(cr, Path::RoundRect(10, 10, 180, 180, 30), Hex(0x7ff05a), 10);
  });
  AddSliced(reg, "ui/store/tuto_ring", 200, 200, {60, 60, 60, 60}, [](cairo_t* cr, Rng&) {
    Stroke(cr, Path::RoundRect(12, 12, 176, 176, 36), Hex(0xffe04a, 0.4), 22);
    Stroke(cr, Path::RoundRect(12, 12, 176, 176, 36), kInk, 14);
    Stroke(cr, Path::RoundRect(12, 12, 176, 176, 36), Hex(0xffe04a), 8);
  });
  add("ui/store/new_badge", 200, 108, [](cairo_t* cr, Rng&) {
    DrawShape(cr, Path::RoundRect(8, 8, 184, 88, 44), SL(Hex(0xe8453c)));
    Text(cr, "NEW", 100, 72, 56, kWhite, kInk, 7);
  });
  add("ui/store/free_badge", 160, 160, [](cairo_t* cr, Rng&) {
    DrawShape(cr, Path::Star(80, 80, 72, 56, 14, 0, 4), SL(Hex(0xf2c23a)));
    DrawShape(cr, Path::Circle(80, 80, 40), SL(Hex(0xe8453c), 5));
    Fill(cr, Path::Poly({{68, 60}, {100, 80}, {68, 100}}, 3), kWhite);
  });
  add("ui/store/clock", 128, 128, [](cairo_t* cr, Rng&) { Clock(cr); });
  add("ui/store/box_wood_stack", 200, 200,
      [](cairo_t* cr, Rng&) { ChestStack(cr, Hex(0xa8703a), Hex(0x6a6e7a), Hex(0xffd28a)); });
  add("ui/store/box_silver_stack", 200, 200,
      [](cairo_t* cr, Rng&) { ChestStack(cr, Hex(0xb8c4d4), Hex(0x3f5fb8), Hex(0xaad4ff)); });
  add("ui/store/box_gold_stack", 200, 200,
      [](cairo_t* cr, Rng&) { ChestStack(cr, Hex(0xf2c23a), Hex(0xe8453c), Hex(0xffe08a)); });
  add("ui/store/diamond_chest", 200, 200, [](cairo_t* cr, Rng&) {
    Glow(cr, 100, 100, 96, Hex(0x9ff0ff, 0.6));
    Chest(cr, 100, 128, 150, Hex(0x3f7fd8), Hex(0xf2c23a));
    for (int i = 0; i < 3; ++i) DrawGem(cr, 64 + i * 36, 62 - (i == 1 ? 16 : 0), 54, kDiamond, 5);
  });
  add("ui/store/restore", 160, 160, [](cairo_t* cr, Rng&) {
    DrawShape(cr, Path::Circle(80, 80, 68), SL(Hex(0x3f7fd8)));
    Path arc = Path::Custom([](cairo_t* k) { cairo_arc(k, 80, 80, 38, -M_PI * 0.2, M_PI * 1.35); });
    Stroke(cr, arc, kInk, 22);
    Stroke(cr, arc, kWhite, 12);
    const double a = -M_PI * 0.2, x = 80 + std::cos(a) * 38, y = 80 + std::sin(a) * 38;
    DrawShape(cr, Path::Poly({{x - 20, y - 8}, {x + 20, y - 8}, {x, y + 18}}, 3), SL(kWhite, 5));
  });
  // The sandbox store's badge: a shopping bag with a "no charge" check.
  add("ui/store/sandbox_badge", 200, 200, [](cairo_t* cr, Rng&) {
    Stroke(cr, Path::Custom([](cairo_t* k) { cairo_arc(k, 100, 70, 34, M_PI, 2 * M_PI); }), kInk, 18);
    Stroke(cr, Path::Custom([](cairo_t* k) { cairo_arc(k, 100, 70, 34, M_PI, 2 * M_PI); }), Hex(0xd8a46a), 8);
    DrawShape(cr, Path::RoundRect(38, 66, 124, 112, 18), SL(Hex(0xf2c23a)));
    DrawShape(cr, Path::Circle(140, 150, 36), SL(Hex(0x3fae5a), 5));
    Stroke(cr, Path::Line({{124, 150}, {136, 162}, {158, 138}}), kWhite, 9);
  });
  // The reveal's light: soft rays around a bright middle (drawn behind the box and the weapon).
  add("ui/store/rays", 512, 512, [](cairo_t* cr, Rng&) {
    for (int i = 0; i < 16; ++i) {
      const double a0 = i * M_PI / 8, a1 = a0 + M_PI / 16;
      Fill(cr,
           Path::Poly({{256, 256},
                       {256 + std::cos(a0) * 256, 256 + std::sin(a0) * 256},
                       {256 + std::cos(a1) * 256, 256 + std::sin(a1) * 256}}),
           Hex(0xffffff, 0.35));
    }
    Glow(cr, 256, 256, 200, Hex(0xffffff, 0.8));
  });
  add("ui/store/sparkle", 256, 256, [](cairo_t* cr, Rng& rng) {
    for (int i = 0; i < 10; ++i) {
      const double a = i * 2 * M_PI / 10 + rng.Range(-0.2, 0.2), r = rng.Range(70, 118);
      const double x = 128 + std::cos(a) * r, y = 128 + std::sin(a) * r, s = rng.Range(10, 20);
      Fill(cr, Path::Star(x, y, s, s * 0.3, 4), Hex(0xfff2a0, 0.95));
    }
  });
}

}  // namespace artgen
