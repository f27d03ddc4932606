// Floors that belong to no stage (the bonus box, the tutorial building) and the lane cues
// of a falling building: the lane marker and the shadow it throws on the ground.
#include <cmath>

#include "FloorKit.h"

namespace artgen {
namespace {

void BonusBox(cairo_t* cr, double w, double h, int look) {
  Color wood = look == 0 ? Hex(0xb07a44) : Hex(0x7a4ab8), band = Hex(0xf2c23a);
  Path s = Path::RoundRect(12, 8, w - 24, h - 16, 18);
  Glow(cr, w / 2, h / 2, h * 0.9, Hex(0xfff0a0, 0.5));
  DrawShape(cr, s, Solid(wood));
  WithClip(cr, s, [&] {
    for (double y = 8 + (h - 16) / 3; y < h - 10; y += (h - 16) / 3)
      Stroke(cr, Path::Rect(-10, y, w + 20, 0.1), Darker(wood, 0.3), 6);
    for (double x : {w * 0.12, w * 0.88}) DrawShape(cr, Path::Rect(x - 26, -10, 52, h + 20), Solid(band, 5));
    // A ribbon across the middle.
    DrawShape(cr, Path::Rect(w / 2 - 40, -10, 80, h + 20), Solid(Hex(0xe8453c), 5));
  });
  for (double x : {w * 0.12, w * 0.88})
    for (double y : {26.0, h - 26}) DrawRivet(cr, x, y, 7, Hex(0xfff0a0));
  // Bow and the diamond plate.
  for (int side = -1; side <= 1; side += 2)
    DrawShape(cr, Path::Ellipse(w / 2 + side * 64, 30, 54, 24).Rotated(w / 2 + side * 64, 30, side * 0.35),
              Solid(Hex(0xe8453c), 5));
  ItemOverlay(cr, s, w / 2, h / 2 + 6, std::min(h * 0.6, 96.0));
  Text(cr, "?", w * 0.3, h / 2 + 22, 64, Hex(0xfff6c0), kInk, 6);
  Text(cr, "?", w * 0.7, h / 2 + 22, 64, Hex(0xfff6c0), kInk, 6);
}

void TutorialFloor(cairo_t* cr, double w, double h, int look) {
  Color straw = Hex(0xe8c878), wood = Hex(0xa8703e);
  Path s = Path::RoundRect(12, 8, w - 24, h - 16, 20);
  DrawShape(cr, s, Solid(look == 0 ? straw : wood));
  WithClip(cr, s, [&] {
    for (double x = 30; x < w; x += 26)
      Stroke(cr, Path::Rect(x, -10, 0.1, h + 20), Darker(look == 0 ? straw : wood, 0.2), 4);
    Fill(cr, Path::Rect(-10, h / 2 - 14, w + 20, 28), Hex(0x8a5a34));
  });
  // Practice targets.
  for (double x : {w * 0.25, w * 0.75}) {
    double r = h * 0.36;
    DrawShape(cr, Path::Circle(x, h / 2, r), Solid(Hex(0xffffff), 5));
    Fill(cr, Path::Circle(x, h / 2, r * 0.72), Hex(0xe8453c));
    Fill(cr, Path::Circle(x, h / 2, r * 0.46), Hex(0xffffff));
    Fill(cr, Path::Circle(x, h / 2, r * 0.22), Hex(0xe8453c));
  }
  if (look == 1) {
    Rng rng(7);
    DrawCrack(cr, w * 0.5, h * 0.4, 60, rng, Hex(0x6a4424));
  } else {
    Text(cr, "HIT!", w / 2, h / 2 + 16, 44, Hex(0xffffff), kInk, 6);
  }
}

}  // namespace

void RegisterCommonFloors(SpriteRegistry& reg) {
  // Storeys like every other floor, drawn in design units (see FloorCtx).
  const double w = kFloorWidth / kFloorDetail, h = kFloorHeight / kFloorDetail;
  for (int n = 0; n < 2; ++n) {
    // The question marks and the "HIT!" sign must never be mirrored.
    reg.Add("floor/bonus_box/" + std::to_string(n), "common", kFloorWidth, kFloorHeight, 0.5, 0,
            [n, w, h](cairo_t* cr, Rng&) { DrawMagnified(cr, kFloorDetail, [&] { BonusBox(cr, w, h, n); }); })
        .noMirror = true;
    reg.Add("floor/tutorial/" + std::to_string(n), "common", kFloorWidth, kFloorHeight, 0.5, 0,
            [n, w, h](cairo_t* cr, Rng&) { DrawMagnified(cr, kFloorDetail, [&] { TutorialFloor(cr, w, h, n); }); })
        .noMirror = n == 0;
  }
  // A pulsing chevron over the lane where an aimed building will land.
  reg.Add("ui/lane_marker", "common", 160, 180, 0.5, 0, [](cairo_t* cr, Rng&) {
    Glow(cr, 80, 120, 80, Hex(0xff5a3a, 0.45));
    for (int i = 0; i < 2; ++i) {
      double y = 30 + i * 58;
      Path chev = Path::Poly({{22, y}, {80, y + 48}, {138, y}, {138, y + 28}, {80, y + 76}, {22, y + 28}}, 6);
      DrawShape(cr, chev, Solid(i == 0 ? Hex(0xffd23a) : Hex(0xff6a3a), 6));
    }
  });
  // The soft shadow a falling building throws on its lane; scale it with the height.
  reg.Add("fx/ground_shadow", "common", 320, 80, 0.5, 0.5, [](cairo_t* cr, Rng&) {
    cairo_save(cr);
    cairo_translate(cr, 160, 40);
    cairo_scale(cr, 150, 34);
    cairo_pattern_t* pat = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(pat, 0, 0.1, 0.05, 0.12, 0.6);
    cairo_pattern_add_color_stop_rgba(pat, 0.6, 0.1, 0.05, 0.12, 0.4);
    cairo_pattern_add_color_stop_rgba(pat, 1, 0.1, 0.05, 0.12, 0);
    cairo_set_source(cr, pat);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
    cairo_restore(cr);
  });
}

}  // namespace artgen
