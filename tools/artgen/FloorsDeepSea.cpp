// Deep-sea buildings: three kinds of fish, the puffer, the squid and the whale.
#include <cmath>

#include "FloorKit.h"

namespace artgen {
namespace {

// A fish spanning the floor: head to the left, tail fin to the right.
Path FishShape(const FloorCtx& c) {
  // The tail root sits 150 units from the right edge: at the standard width of 453 it is x = 303,
  // and the fin flares from there to x = 439.
  double h = c.h, tail = c.w - 150;
  return Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, 24, h * 0.5);
    cairo_curve_to(k, 40, 10, tail - 120, 8, tail, h * 0.38);
    cairo_line_to(k, c.w - 14.0, 10);
    cairo_curve_to(k, c.w - 40.0, h * 0.4, c.w - 40.0, h * 0.6, c.w - 14.0, h - 10);
    cairo_line_to(k, tail, h * 0.62);
    cairo_curve_to(k, tail - 120, h - 8, 40, h - 10, 24, h * 0.5);
    cairo_close_path(k);
  });
}

// One value is bound to each fish building. The three fish share FishShape and Fish and differ
// through these values, their number of looks and the unbreakable floor.
struct FishLook {
  Color body, stripe, fin;
  int pattern;  // 0 stripes, 1 dots, 2 scales
};

// Paints from back to front: the silhouette, then pattern and belly clipped to it, then eye, mouth
// and gill, and last the extras of the variant. The belly is translucent, so the pattern still
// shows through it.
void Fish(cairo_t* cr, const FloorCtx& c, Rng& rng, const FishLook& f) {
  Path s = FishShape(c);
  DrawShape(cr, s, Solid(f.body));
  WithClip(cr, s, [&] {
    if (f.pattern == 0) {
      for (double x : {200.0, 420.0, 640.0}) {
        Look st = Solid(f.stripe, 5);
        st.light = 0;
        DrawShape(cr, Path::RoundRect(x - 24, -10, 48, c.h + 20, 20), st);
      }
    } else if (f.pattern == 1) {
      Speckle(cr, s, 26, 7, 15, f.stripe, rng);
    } else {
      // Any pattern other than 0 or 1 ends up here. Rows at y = 20, 50, 80 give 0, 1, 2 after the
      // division by 30, so every second row shifts by 22, half the 44-unit spacing. The x limits
      // keep scales off the head and the tail.
      for (double y = 20; y < c.h; y += 30)
        for (double x = 170 + (static_cast<int>(y / 30) % 2) * 22; x < c.w - 170; x += 44)
          Stroke(cr, Path::Custom([&](cairo_t* k) { cairo_arc(k, x, y, 20, 0.1 * M_PI, 0.9 * M_PI); }),
                 Darker(f.body, 0.22), 4);
    }
    // Lighter belly.
    Fill(cr, Path::Ellipse(c.w * 0.42, c.h + 10, c.w * 0.4, c.h * 0.35), Lighter(f.body, 0.35).WithAlpha(0.7));
  });
  // Top and bottom fins, part of the floor's look but inside the canvas.
  DrawEye(cr, 92, c.h * 0.42, std::min(26.0, c.h * 0.18), Hex(0x2a3a6a), -0.4, 0);
  DrawMouth(cr, 46, c.h * 0.64, 26, c.variant == 2);
  // Gill arc.
  Stroke(cr, Path::Custom([&](cairo_t* k) { cairo_arc(k, 120, c.h * 0.5, c.h * 0.32, -0.45 * M_PI, 0.45 * M_PI); }),
         Darker(f.body, 0.35), 6);
  // Variant 0 gets no extras and is also the base of the bonus floor. Variant 3 needs a fourth
  // normal look, which only fish1 registers.
  int v = c.variant;
  if (v == 1) {
    // Porthole windows: the fish is a submarine house too.
    for (double x : {330.0, 560.0}) DrawWindow(cr, x - 30, c.h / 2 - 30, 60, 60, Hex(0x8a96a8), Hex(0xb8f6ff), true);
  } else if (v == 2) {
    for (int i = 0; i < 5; ++i) {
      double x = rng.Range(220, 700), y = rng.Range(24, c.h - 24);
      Stroke(cr, Path::Circle(x, y, rng.Range(8, 14)), Hex(0xe8fbff, 0.9), 4);
    }
  } else if (v == 3) {
    // Barnacles.
    for (int i = 0; i < 6; ++i)
      DrawShape(cr, Path::Ellipse(rng.Range(200, 720), rng.Range(20, 46), 16, 11), Solid(Hex(0xd8d0c0), 4));
  }
}

Path PufferShape(const FloorCtx& c) { return Path::Ellipse(c.w / 2.0, c.h / 2.0, c.w / 2.0 - 24, c.h / 2.0 - 14); }

void Puffer(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  Color body = Hex(0xf2d35a);
  // Repeats the centre and radii of PufferShape. Change both together, or the spikes no longer
  // start on the rim of the body.
  double cx = c.w / 2.0, cy = c.h / 2.0, rx = c.w / 2.0 - 24, ry = c.h / 2.0 - 14;
  // Spikes around the rim, drawn first so the body covers their roots.
  for (int i = 0; i < 28; ++i) {
    double a = i * 2 * M_PI / 28;
    double x = cx + std::cos(a) * rx, y = cy + std::sin(a) * ry;
    double nx = std::cos(a) * 18, ny = std::sin(a) * 12;
    // Two root points lie across the rim and the tip points outward. For i = 0 on a standard floor
    // the roots are at x = 429, 5.4 above and below cy, and the tip is at x = 447. The 24 and 14
    // unit margins of the ellipse exist for these tips, which reach out 18 sideways and 12
    // vertically.
    Path sp = Path::Poly({{x - ny * 0.6, y + nx * 0.3}, {x + nx, y + ny}, {x + ny * 0.6, y - nx * 0.3}}, 2);
    DrawShape(cr, sp, Solid(Hex(0xfff4c4), 4));
  }
  Path s = PufferShape(c);
  Look look = Solid(body);
  look.lightSpot = true;
  DrawShape(cr, s, look);
  WithClip(cr, s, [&] {
    Fill(cr, Path::Ellipse(cx, c.h, rx * 0.8, ry * 0.6), Hex(0xfff8e0, 0.8));
    Speckle(cr, Path::Ellipse(cx, cy * 0.7, rx * 0.8, ry * 0.5), 20, 6, 11, Hex(0xc88a2a), rng);
  });
  bool angry = c.variant == 1;
  DrawEye(cr, cx - 110, cy - 6, 24, Hex(0x3a3a8a), 0.3, 0);
  DrawEye(cr, cx + 110, cy - 6, 24, Hex(0x3a3a8a), -0.3, 0);
  DrawShape(cr, Path::Ellipse(cx, cy + 28, 26, angry ? 10 : 18), Solid(Hex(0xff8a7a), 5));
  if (c.variant == 2)
    for (double x : {cx - 260, cx + 260}) Fill(cr, Path::Ellipse(x, cy + 10, 30, 16), Hex(0xff9a9a, 0.7));
}

// The side margins of 40 leave room for the tentacles, which Squid draws outside this silhouette.
Path SquidShape(const FloorCtx& c) { return Path::RoundRect(40, 8, c.w - 80, c.h - 16, 40); }

void Squid(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  Color body = Hex(0xe07aa8);
  // Tentacle tips curling out to both sides.
  for (int side = -1; side <= 1; side += 2) {
    // Starts 20 units inside the body, at x = 60 and 393 on a standard floor, so that the body
    // drawn later covers the roots. The curl reaches x = 20 and 433.
    double x0 = c.w / 2.0 + side * (c.w / 2.0 - 60);
    Path t = Path::SmoothOpen(
        {{x0, c.h * 0.3}, {x0 + side * 30, c.h * 0.55}, {x0 + side * 40, c.h * 0.8}, {x0 + side * 20, c.h * 0.9}});
    InkLine(cr, t, body, 26);
  }
  Path s = SquidShape(c);
  DrawShape(cr, s, Solid(body));
  WithClip(cr, s, [&] {
    for (double x = 100; x < c.w - 60; x += 90) {
      Look sucker = Solid(Hex(0xffc6dc), 4);
      sucker.shade = 0.2;
      DrawShape(cr, Path::Circle(x, c.h * 0.7, 14), sucker);
      Fill(cr, Path::Circle(x, c.h * 0.7, 6), Darker(body, 0.2));
    }
    // Stays in the upper 45% to keep clear of the sucker row at 70%. The amount passed grows with
    // the look: 14, 20, 26.
    Speckle(cr, Path::Rect(0, 0, c.w, c.h * 0.45), 14 + c.variant * 6, 5, 10, Darker(body, 0.25), rng);
  });
  if (c.variant == 2) DrawWindow(cr, c.w / 2 - 34, 18, 68, 56, Hex(0x8a96a8), Hex(0xb8f6ff), true);
}

void SquidTop(cairo_t* cr, const FloorCtx& c, Rng&) {
  Color body = Hex(0xe07aa8);
  double b = c.h - 10;
  Path mantle = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, 60, b);
    // Both curves meet at the peak with control points at the same y of 10, which makes the tip
    // round instead of pointed.
    cairo_curve_to(k, 80, c.h * 0.3, c.w * 0.4, 10, c.w * 0.5, 10);
    cairo_curve_to(k, c.w * 0.6, 10, c.w - 80.0, c.h * 0.3, c.w - 60.0, b);
    cairo_close_path(k);
  });
  // Side fins.
  DrawShape(cr, Path::Ellipse(120, c.h * 0.55, 100, 40).Rotated(120, c.h * 0.55, 0.5), Solid(Darker(body, 0.1)));
  // Mirrors the left fin by negating the angle. Both fins come before the mantle, so it covers
  // their inner parts.
  DrawShape(cr, Path::Ellipse(c.w - 120.0, c.h * 0.55, 100, 40).Rotated(c.w - 120.0, c.h * 0.55, -0.5),
            Solid(Darker(body, 0.1)));
  DrawShape(cr, mantle, Solid(body));
  DrawEye(cr, c.w / 2 - 80, b - 50, 34, Hex(0x3a2a6a), 0, 0.3);
  DrawEye(cr, c.w / 2 + 80, b - 50, 34, Hex(0x3a2a6a), 0, 0.3);
}

Path WhaleShape(const FloorCtx& c) { return Path::RoundRect(14, 8, c.w - 28, c.h - 16, 50); }

void Whale(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  Color body = Hex(0x3f6fb0), belly = Hex(0xcfe4f0);
  Path s = WhaleShape(c);
  DrawShape(cr, s, Solid(body));
  WithClip(cr, s, [&] {
    // The rectangle is a full floor high and runs past the bottom; the clip trims it. The grooves
    // overshoot in the same way, and each is a 0.1-wide rectangle whose stroke reads as a single
    // line.
    Fill(cr, Path::Rect(0, c.h * 0.55, c.w, c.h), belly);
    for (double x = 40; x < c.w; x += 56) Stroke(cr, Path::Rect(x, c.h * 0.6, 0.1, c.h), Darker(belly, 0.25), 5);
    Stroke(cr, Path::Rect(-10, c.h * 0.55, c.w + 20, 0.1), Darker(body, 0.3), 6);
    if (c.variant != 0) Speckle(cr, Path::Rect(0, 0, c.w, c.h * 0.5), 10, 8, 16, Lighter(body, 0.25), rng);
  });
  if (c.variant == 2)
    for (double x : {250.0, 650.0}) DrawWindow(cr, x - 28, 22, 56, 48, Hex(0x8a96a8), Hex(0xffe27a), true);
}

void WhaleTop(cairo_t* cr, const FloorCtx& c, Rng&) {
  Color body = Hex(0x3f6fb0);
  double b = c.h - 10;
  // Water spout.
  for (int i = -1; i <= 1; ++i) {
    // Subtracting a negative lowers the outer drops: the middle one is centred at y = 50, the
    // other two at 60.
    Path drop = Path::Ellipse(c.w / 2 + i * 50, 50 - std::abs(i) * -10, 30, 40);
    DrawShape(cr, drop, Solid(Hex(0x9fe6ff), 5));
  }
  Path head = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, 14, b);
    // The curve does not reach its control points. With a 220-unit roof b is 210, and the crown
    // peaks at 0.25 * 210 + 0.75 * 90 = 120.
    cairo_curve_to(k, 20, 90, c.w - 20.0, 90, c.w - 14.0, b);
    cairo_close_path(k);
  });
  DrawShape(cr, head, Solid(body));
  DrawShape(cr, Path::RoundRect(c.w / 2 - 26, 84, 52, 22, 10), Solid(Darker(body, 0.35), 4));
  DrawEye(cr, 150, b - 40, 24, Hex(0x2a3a6a), -0.3, 0);
  DrawEye(cr, c.w - 150.0, b - 40, 24, Hex(0x2a3a6a), 0.3, 0);
}

}  // namespace

void RegisterDeepSeaFloors(SpriteRegistry& reg) {
  // Binds a copy of the look and adapts Fish, which takes it as an extra last argument, to the
  // signature of BuildingArt::body.
  auto fish = [](FishLook f) { return [f](cairo_t* cr, const FloorCtx& c, Rng& r) { Fish(cr, c, r, f); }; };
  RegisterBuilding(reg, {"deepsea", "fish1", 4, 0, false, FishShape,
                         fish({Hex(0x4a8ff0), Hex(0x2a4fa8), Hex(0xffd94a), 0}), nullptr});
  RegisterBuilding(reg, {"deepsea", "fish2", 3, 0, false, FishShape,
                         fish({Hex(0xffb23a), Hex(0xffffff), Hex(0xff7a2a), 0}), nullptr});
  RegisterBuilding(reg, {"deepsea", "fish3", 3, 0, true, FishShape,
                         fish({Hex(0x3fbfa0), Hex(0x1f8a78), Hex(0x7fe0c8), 2}), nullptr});
  RegisterBuilding(reg, {"deepsea", "fugu", 3, 0, false, PufferShape, Puffer, nullptr});
  // Roof heights are in design units, so 240 here and 220 for the whale become sprites 480 and 440
  // px high.
  RegisterBuilding(reg, {"deepsea", "squid", 3, 240, false, SquidShape, Squid, SquidTop});
  RegisterBuilding(reg, {"deepsea", "whale", 3, 220, false, WhaleShape, Whale, WhaleTop});
}

}  // namespace artgen
