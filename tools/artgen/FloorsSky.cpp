// Sky buildings: three cloud kinds, the bird, the winged slime and the rocket.
#include <cmath>

#include "FloorKit.h"

namespace artgen {
namespace {

// A cloud band with bumps along the top and bottom edges; `seed` fixes the bumps so every
// floor of one building shares the silhouette.
Path CloudShape(const FloorCtx& c, int seed) {
  // A private generator keeps the outline independent of the painter's rng, so the registered
  // shape and the painted one agree. Widening before the multiply keeps the sum in 64 bits; seeds
  // 0, 1 and 2 give 17, 7936 and 15855.
  Rng rng(static_cast<std::uint64_t>(seed) * 7919u + 17u);
  std::vector<Pt> pts;
  int n = 9;
  // Ten points run from x 30 to c.w - 30, and each bump dips up to 14 units inward from the 12
  // unit margin, so the top edge stays between y 12 and 26 before smoothing.
  for (int i = 0; i <= n; ++i) pts.push_back({30 + i * (c.w - 60.0) / n, 12 + rng.Range(0, 14)});
  pts.push_back({c.w - 12.0, c.h * 0.5});
  // The bottom edge runs right to left so that the points go once round the cloud. In the other
  // direction the outline would cross itself.
  for (int i = n; i >= 0; --i) pts.push_back({30 + i * (c.w - 60.0) / n, c.h - 12 - rng.Range(0, 14)});
  pts.push_back({12, c.h * 0.5});
  return Path::Smooth(pts, 1.3);
}

// Kind fixes the silhouette and the palette, while the variant picks the decoration. The random
// numbers only place the puff lines and, in one variant, the stars.
void Cloud(cairo_t* cr, const FloorCtx& c, Rng& rng, int kind) {
  Path s = CloudShape(c, kind);
  Color body = kind == 2 ? Hex(0x8a94b0) : kind == 1 ? Hex(0xfff0f4) : Hex(0xfafcff);
  Look look = Solid(body);
  look.shadeColor = kind == 2 ? Hex(0x6a7290) : Hex(0xc8dcf0);
  DrawShape(cr, s, look);
  WithClip(cr, s, [&] {
    for (int i = 0; i < 7; ++i) {
      double x = rng.Range(60, c.w - 60), y = rng.Range(c.h * 0.3, c.h * 0.7);
      // From 1.1 to 1.9 pi the arc covers the upper part of a circle, since y points down, so each
      // mark reads as the top of a puff.
      Stroke(cr, Path::Custom([&](cairo_t* k) { cairo_arc(k, x, y, 36, 1.1 * M_PI, 1.9 * M_PI); }),
             kind == 2 ? Hex(0x6a7290) : Hex(0xd8e8f8), 6);
    }
  });
  int v = c.variant;
  // Variant 2 is left out because it gets the stars below instead.
  if (kind == 1 && v != 2) {
    // A rainbow ribbon through the cloud.
    static const Color bow[] = {Hex(0xff7f6e), Hex(0xffd05a), Hex(0x7fd88a), Hex(0x66b7f2)};
    WithClip(cr, s, [&] {
      // Four stripes of 10 units stack down from 0.56 of the height without gaps, and the clip
      // gives their ends the cloud's edge.
      for (int i = 0; i < 4; ++i) Fill(cr, Path::Rect(0, c.h * 0.56 + i * 10, c.w, 10), bow[i].WithAlpha(0.8));
    });
  }
  // This test comes before the variant tests, so a storm cloud never gets a face or stars; its
  // variant only moves the bolt, to 0.3 of the width when even and 0.7 when odd.
  if (kind == 2) {
    // Storm cloud: a lightning bolt and raindrops.
    double x = c.w * (0.3 + 0.4 * (v % 2));
    Path bolt = Path::Poly({{x, 24},
                            {x + 40, 24},
                            {x + 18, c.h * 0.5},
                            {x + 46, c.h * 0.5},
                            {x - 6, c.h - 22},
                            {x + 8, c.h * 0.6},
                            {x - 20, c.h * 0.6}},
                           3);
    DrawShape(cr, bolt, Solid(Hex(0xffe04a), 5));
  } else if (v == 1) {
    // The face is painted after the ribbon, so on a kind 1 cloud the mouth and cheeks at 0.6 of
    // the height stay visible over the stripes.
    DrawEye(cr, c.w * 0.45, c.h * 0.45, 16, Hex(0x4a7ab0), 0, 0.2);
    DrawEye(cr, c.w * 0.55, c.h * 0.45, 16, Hex(0x4a7ab0), 0, 0.2);
    DrawMouth(cr, c.w * 0.5, c.h * 0.6, 24, false);
    for (double x : {c.w * 0.4, c.w * 0.6}) Fill(cr, Path::Ellipse(x, c.h * 0.6, 18, 10), Hex(0xffa0b0, 0.7));
  } else if (v == 2) {
    for (int i = 0; i < 3; ++i)
      Fill(cr, Path::Star(rng.Range(100, c.w - 100), rng.Range(30, c.h - 30), 14, 6, 4), Hex(0xffd05a));
  }
}

// The corner radius is half the capsule's height, which makes the ends round. This outline is
// wider than the torso that Bird paints, which starts at x 140, because the wings take up much of
// the room beside it.
Path BirdShape(const FloorCtx& c) { return Path::RoundRect(40, 8, c.w - 80, c.h - 16, (c.h - 16) / 2); }

void Feathers(cairo_t* cr, const FloorCtx& c, const Path& s, Color body) {
  WithClip(cr, s, [&] {
    // Rows at y 24, 58 and 92 have row numbers 0, 1 and 2, and odd rows move by 35, half the
    // pitch, so the scales interlock.
    for (double y = 24; y < c.h + 20; y += 34)
      for (double x = 40 + (static_cast<int>(y / 34) % 2) * 35; x < c.w; x += 70) {
        // With y pointing down, this range is the lower half of the circle, a hanging scale. It is
        // just under 68 wide in a 70 pitch, so neighbours almost touch.
        Path f = Path::Custom([&](cairo_t* k) { cairo_arc(k, x, y, 34, 0.05 * M_PI, 0.95 * M_PI); });
        Stroke(cr, f, Darker(body, 0.2), 5);
      }
  });
}

// The wings go first so that the torso covers their inner edges. The variant then adds a window
// for 1 or speckles for 2.
void Bird(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  Color body = Hex(0xff8a74), wing = Hex(0xffb25a);
  // Wings spread to both sides.
  for (int side = -1; side <= 1; side += 2) {
    // For the left wing x works out to 100, so its inner corners lie at 160, 20 units under the
    // torso that begins at 140, and its outermost corner lies at 14. The right wing is the mirror
    // image.
    double x = c.w / 2.0 + side * (c.w / 2.0 - 100);
    std::vector<Pt> w = {{x - side * 60, c.h * 0.3},
                         {x + side * 86, c.h * 0.12},
                         {x + side * 80, c.h * 0.5},
                         {x + side * 60, c.h * 0.88},
                         {x - side * 60, c.h * 0.7}};
    DrawShape(cr, Path::Poly(w, 22), Solid(wing));
  }
  Path s = Path::RoundRect(140, 8, c.w - 280, c.h - 16, (c.h - 16) / 2);
  DrawShape(cr, s, Solid(body));
  Feathers(cr, c, s, body);
  if (c.variant == 1) DrawWindow(cr, c.w / 2 - 30, c.h / 2 - 30, 60, 60, Hex(0xa8603a), Hex(0xffe7a8), true);
  if (c.variant == 2) Speckle(cr, s, 12, 6, 10, Hex(0xffe0c8), rng);
}

// The three crest feathers turn by -0.4, 0 and 0.4 radians about points 20 below their centres, so
// they fan out. They are painted before the head, which covers whatever it overlaps.
void BirdTop(cairo_t* cr, const FloorCtx& c, Rng&) {
  Color body = Hex(0xff8a74);
  double b = c.h - 8;
  // Crest feathers.
  for (int i = -1; i <= 1; ++i)
    DrawShape(cr, Path::Ellipse(c.w / 2 + i * 30, 50, 16, 44).Rotated(c.w / 2 + i * 30, 70, i * 0.4),
              Solid(Hex(0xffd05a), 5));
  // The base runs from 140 to c.w - 140, the width of the torso in Bird, so the head sits flush on
  // it. The curve doesn't reach its control points: the crown is at b / 4 + 45, or y 95 when b is
  // 200.
  Path head = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, 140, b);
    cairo_curve_to(k, 150, 60, c.w - 150.0, 60, c.w - 140.0, b);
    cairo_close_path(k);
  });
  DrawShape(cr, head, Solid(body));
  DrawEye(cr, c.w / 2 - 70, b - 70, 26, Hex(0x2a2a4a), 0, 0.2);
  DrawEye(cr, c.w / 2 + 70, b - 70, 26, Hex(0x2a2a4a), 0, 0.2);
  DrawShape(cr, Path::Poly({{c.w / 2 - 34, b - 42}, {c.w / 2 + 34, b - 42}, {c.w / 2, b - 4}}, 8),
            Solid(Hex(0xffc83a), 5));
}

// Only the slime's body counts as the outline; the wings lie mostly outside it.
Path WingSlimeShape(const FloorCtx& c) { return Path::RoundRect(150, 10, c.w - 300, c.h - 20, 40); }

// The root is at x, y and side is -1 or 1, which mirrors the whole wing. All offsets scale with s,
// so a wing of 150 has its farthest point 172.5 from the root.
void Wing(cairo_t* cr, double x, double y, double side, double s) {
  std::vector<Pt> pts = {{x, y},
                         {x + side * s, y - s * 0.6},
                         {x + side * s * 1.15, y - s * 0.1},
                         {x + side * s * 0.9, y + s * 0.25},
                         {x + side * s * 0.5, y + s * 0.35}};
  Look w = Solid(Hex(0xffffff));
  w.shadeColor = Hex(0xcfe0f4);
  DrawShape(cr, Path::Smooth(pts, 0.8), w);
  // Two feather lines share a start at 0.2 s and end at 0.65 s and 0.85 s, the longer one dropping
  // a little further.
  for (int i = 1; i <= 2; ++i)
    Stroke(cr, Path::SmoothOpen({{x + side * s * 0.2, y}, {x + side * s * (0.45 + 0.2 * i), y + s * 0.05 * i}}),
           Hex(0xcfe0f4), 5);
}

void WingSlime(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  // The roots at 170 from each side lie 20 inside the body, which starts at 150 and is painted
  // next, so the joints stay hidden.
  Wing(cr, 170, c.h * 0.45, -1, 150);
  Wing(cr, c.w - 170.0, c.h * 0.45, 1, 150);
  Path s = WingSlimeShape(c);
  Look look = Solid(Hex(0x66b7f2));
  look.lightSpot = true;
  DrawShape(cr, s, look);
  double cx = c.w / 2.0, cy = c.h * 0.5;
  // Variants 0 and 2 share the eyes and differ only in the mouth's last argument; variant 1 has a
  // window in place of the face.
  if (c.variant == 0 || c.variant == 2) {
    DrawEye(cr, cx - 60, cy, 22, Hex(0x2a4a8a), 0, 0.2);
    DrawEye(cr, cx + 60, cy, 22, Hex(0x2a4a8a), 0, 0.2);
    DrawMouth(cr, cx, cy + 34, 30, c.variant == 2);
  } else {
    DrawWindow(cr, cx - 34, cy - 34, 68, 68, Hex(0x3a7ac0), Hex(0xffe7a8), true);
  }
  // The clip trims speckles that straddle the edge, so none spill onto the wings.
  WithClip(cr, s, [&] { Speckle(cr, s, 6, 6, 12, Lighter(Hex(0x66b7f2), 0.5), rng); });
}

// Halo, wings, dome and face are painted from back to front. The dome spans 150 to c.w - 150, the
// same as WingSlimeShape, so it lines up with the floor beneath.
void WingSlimeTop(cairo_t* cr, const FloorCtx& c, Rng&) {
  double b = c.h - 10, cx = c.w / 2.0;
  // Halo.
  Look halo = Solid(Hex(0xffe04a), 5);
  DrawShape(cr, Path::Ellipse(cx, 34, 90, 18), halo);
  // The halo's middle is a paler fill and not a hole, so nothing behind it shows through.
  Fill(cr, Path::Ellipse(cx, 34, 60, 8), Hex(0xfff6c0));
  Wing(cr, cx - 150, b - 60, -1, 170);
  Wing(cr, cx + 150, b - 60, 1, 170);
  Path dome = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, 150, b);
    cairo_curve_to(k, 150, 50, c.w - 150.0, 50, c.w - 150.0, b);
    cairo_close_path(k);
  });
  Look look = Solid(Hex(0x66b7f2));
  look.lightSpot = true;
  DrawShape(cr, dome, look);
  DrawEye(cr, cx - 60, b - 60, 24, Hex(0x2a4a8a), 0, 0.2);
  DrawEye(cr, cx + 60, b - 60, 24, Hex(0x2a4a8a), 0, 0.2);
  DrawMouth(cr, cx, b - 26, 30, false);
}

// The hull alone is the outline. Rocket and RocketTop rely on its 170 side inset, so a change here
// must be made in both.
Path RocketShape(const FloorCtx& c) { return Path::RoundRect(170, 6, c.w - 340, c.h - 12, 18); }

void Rocket(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  // Fins at both sides reach the full width.
  for (int side = -1; side <= 1; side += 2) {
    // This lands on the hull's side, x 170 on the left, and the fin reaches 150 further out, to 20
    // units from the edge.
    double x = c.w / 2.0 + side * (c.w / 2.0 - 170);
    Path fin = Path::Poly({{x, 10}, {x + side * 150, c.h * 0.55}, {x + side * 150, c.h - 12}, {x, c.h - 12}}, 14);
    DrawShape(cr, fin, Solid(Hex(0xff7f6e)));
  }
  Path s = RocketShape(c);
  DrawShape(cr, s, Solid(Hex(0xf4f6fa)));
  WithClip(cr, s, [&] {
    // The bands fill y 6 to 24 and c.h - 24 to c.h - 6, flush with the hull's ends. Rivets at 15
    // and c.h - 15 therefore sit on their middle lines.
    Fill(cr, Path::Rect(0, 6, c.w, 18), Hex(0xff7f6e));
    Fill(cr, Path::Rect(0, c.h - 24, c.w, 18), Hex(0xff7f6e));
    for (double x = 190; x < c.w - 170; x += 60) {
      DrawRivet(cr, x, 15, 4, Hex(0xffd0c8));
      DrawRivet(cr, x, c.h - 15, 4, Hex(0xffd0c8));
    }
  });
  int v = c.variant;
  double cy = c.h / 2.0;
  // Variant 0 gets one window and 1 gets two; any other value gets the star, whose tilt is the
  // only random part of the rocket.
  if (v == 0) {
    DrawWindow(cr, c.w / 2 - 36, cy - 36, 72, 72, Hex(0x8a96a8), Hex(0x7fd0ff), true);
  } else if (v == 1) {
    for (double x : {0.36, 0.64}) DrawWindow(cr, c.w * x - 28, cy - 28, 56, 56, Hex(0x8a96a8), Hex(0xffe7a8), true);
  } else {
    // A star sticker.
    DrawShape(cr, Path::Star(c.w / 2, cy, 38, 16, 5, rng.Range(-0.2, 0.2), 4), Solid(Hex(0xffd05a), 5));
  }
}

void RocketTop(cairo_t* cr, const FloorCtx& c, Rng&) {
  double b = c.h - 6;
  // The two curves meet at the top centre with their nearest control points at the same height, so
  // the outline is level there and the nose is round. The base matches the hull's 170 inset.
  Path cone = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, 170, b);
    cairo_curve_to(k, 200, c.h * 0.4, c.w * 0.4, 14, c.w * 0.5, 14);
    cairo_curve_to(k, c.w * 0.6, 14, c.w - 200.0, c.h * 0.4, c.w - 170.0, b);
    cairo_close_path(k);
  });
  DrawShape(cr, cone, Solid(Hex(0xff7f6e)));
  DrawWindow(cr, c.w / 2 - 40, b - 110, 80, 80, Hex(0x8a96a8), Hex(0x7fd0ff), true);
}

}  // namespace

void RegisterSkyFloors(SpriteRegistry& reg) {
  for (int kind = 0; kind < 3; ++kind) {
    std::string name = "cloud" + std::to_string(kind + 1);
    // The same kind must reach both lambdas: it seeds CloudShape for the outline and again inside
    // Cloud, and two different seeds would give two different edges.
    RegisterBuilding(reg, {"sky", name, 3, 0, kind == 2, [kind](const FloorCtx& c) { return CloudShape(c, kind); },
                           [kind](cairo_t* cr, const FloorCtx& c, Rng& r) { Cloud(cr, c, r, kind); }, nullptr});
  }
  RegisterBuilding(reg, {"sky", "bird", 3, 230, false, BirdShape, Bird, BirdTop});
  RegisterBuilding(reg, {"sky", "wingslime", 3, 240, false, WingSlimeShape, WingSlime, WingSlimeTop});
  RegisterBuilding(reg, {"sky", "rocket", 3, 260, true, RocketShape, Rocket, RocketTop});
}

}  // namespace artgen
