// Living bosses: the forest's rose, the sky's eagle and hell's devil. Each is a column of
// large floors (pivot bottom-centre, full view width) plus the loose pieces its animations move.
#include <cmath>

#include "FloorKit.h"

namespace artgen {
namespace {

// Everything scales with s around (cx, cy), and side mirrors the second eye and brow. The flag
// attack picks the mouth alone: open with teeth, or a closed grin. Eyes and brows are the same in
// both cases, so swapping the sprites reads as the mouth opening.
void AngryFace(cairo_t* cr, double cx, double cy, double s, Color iris, bool attack) {
  for (int side = -1; side <= 1; side += 2) {
    double ex = cx + side * s * 0.42;
    DrawEye(cr, ex, cy, s * 0.2, iris, -side * 0.3, 0.2, 6);
    // Inner ends low, outer ends high: a scowl.
    Path brow = Path::Poly({{ex - side * s * 0.28, cy - s * 0.2},
                            {ex + side * s * 0.2, cy - s * 0.36},
                            {ex + side * s * 0.22, cy - s * 0.46},
                            {ex - side * s * 0.26, cy - s * 0.3}},
                           3);
    DrawShape(cr, brow, Solid(kInk, 0));
  }
  if (attack) {
    // The upper lip is the straight closing line at cy + 0.3 s. The curve below it sinks to about
    // cy + 0.675 s, less than its control points at 0.8 suggest.
    Path mouth = Path::Custom([&](cairo_t* k) {
      cairo_move_to(k, cx - s * 0.35, cy + s * 0.3);
      cairo_curve_to(k, cx - s * 0.2, cy + s * 0.8, cx + s * 0.2, cy + s * 0.8, cx + s * 0.35, cy + s * 0.3);
      cairo_close_path(k);
    });
    DrawShape(cr, mouth, Solid(Hex(0x5a0a1a), 6));
    // Five teeth hang from the upper lip, 0.12 s apart and 0.1 s wide. The outermost edge is at
    // 0.29 s, inside the lip's half width of 0.35 s, so no clip is needed. With s = 200 a tooth is
    // 24 long.
    for (int i = -2; i <= 2; ++i)
      Fill(cr,
           Path::Poly({{cx + i * s * 0.12 - s * 0.05, cy + s * 0.3},
                       {cx + i * s * 0.12 + s * 0.05, cy + s * 0.3},
                       {cx + i * s * 0.12, cy + s * 0.42}}),
           kWhite);
  } else {
    // Cairo's y axis points down, so angles from 0.2 to 0.8 pi trace the lower part of the circle.
    // The grin's corners lie near cy + 0.3 s, level with the open mouth's upper lip.
    Path grin = Path::Custom([&](cairo_t* k) { cairo_arc(k, cx, cy + s * 0.1, s * 0.34, 0.2 * M_PI, 0.8 * M_PI); });
    Stroke(cr, grin, kInk, 8);
  }
}

// --- rose ------------------------------------------------------------------------------------
void RoseBody(cairo_t* cr, double h, Rng& rng) {
  Color stem = Hex(0x3f8a2c);
  // Big leaves reaching the edges.
  for (int side = -1; side <= 1; side += 2) {
    // The leaf's root is 70 from the middle and the stem's edge 90, so the stem painted afterwards
    // hides the root. The tip stops 20 short of the view's edge.
    double x0 = kFloorW / 2 + side * 70, x1 = kFloorW / 2 + side * (kFloorW / 2 - 20), y = h * 0.5;
    Path leaf = Path::Custom([&](cairo_t* k) {
      cairo_move_to(k, x0, y + 20);
      // The difference x1 - x0 carries the sign of side, so one formula serves both leaves. The
      // control points stay between 0 and 0.95 h, which keeps the curve itself inside the floor.
      cairo_curve_to(k, x0 + (x1 - x0) * 0.3, y - h * 0.5, x1, y - h * 0.3, x1, y - 10);
      cairo_curve_to(k, x1 - (x1 - x0) * 0.2, y + h * 0.4, x0 + (x1 - x0) * 0.3, y + h * 0.45, x0, y + 20);
      cairo_close_path(k);
    });
    DrawShape(cr, leaf, Solid(Hex(0x5caa3c)));
    Stroke(cr, Path::SmoothOpen({{x0, y + 16}, {(x0 + x1) / 2, y - 14}, {x1 - side * 40, y - 8}}), Hex(0x3f8a2c), 7);
  }
  Path s = Path::RoundRect(kFloorW / 2 - 90, 4, 180, h - 8, 30);
  DrawShape(cr, s, Solid(stem));
  WithClip(cr, s, [&] { Fill(cr, Path::Rect(kFloorW / 2 - 90, 4, 40, h), Lighter(stem, 0.15)); });
  // Thorns.
  for (int i = 0; i < 6; ++i) {
    // Thorns alternate left and right, beginning on the left, and are spaced evenly from 30 to h -
    // 30. Their bases start at 86, four units inside the stem's edge, so no gap shows.
    double side = i % 2 ? 1 : -1, y = 30 + i * (h - 60) / 5;
    Path t = Path::Poly(
        {{kFloorW / 2 + side * 86, y - 16}, {kFloorW / 2 + side * 130, y - 4}, {kFloorW / 2 + side * 86, y + 12}}, 3);
    DrawShape(cr, t, Solid(Hex(0xe8dcc4), 5));
  }
  (void)rng;
}

void RoseHead(cairo_t* cr, double h, bool attack) {
  // For h = 600 the centre is at 312 and R is 276. The sepals are painted first, so the petals
  // overlap them.
  double cx = kFloorW / 2, cy = h * 0.52, R = h * 0.46;
  // Sepals along the bottom so the head sits on the stem floor.
  for (int i = -2; i <= 2; ++i)
    DrawShape(cr, Path::Ellipse(cx + i * 120, h - 40, 90, 30).Rotated(cx + i * 120, h - 40, i * 0.2),
              Solid(Hex(0x5caa3c)));
  Color petal = attack ? Hex(0xd8183a) : Hex(0xe8345a);
  // Rings go from the outside in, each painted over the one before: 7, 6 and 5 petals at 1, 0.78
  // and 0.56 of R, growing darker inwards. The extra 0.4 radians per ring keeps petals of
  // neighbouring rings from lining up.
  for (int ring = 0; ring < 3; ++ring) {
    int n = 7 - ring;
    double rr = R * (1 - ring * 0.22);
    for (int i = 0; i < n; ++i) {
      double a = i * 2 * M_PI / n + ring * 0.4;
      // The horizontal reach is 0.825 rr and the vertical one 0.5 rr, so the flower becomes a wide
      // oval. Turning each petal by its own angle a points it outwards.
      double px = cx + std::cos(a) * rr * 0.55 * 1.5, py = cy + std::sin(a) * rr * 0.5;
      DrawShape(cr, Path::Ellipse(px, py, rr * 0.55, rr * 0.42).Rotated(px, py, a), Solid(Darker(petal, ring * 0.08)));
    }
  }
  Look core = Solid(Lighter(petal, 0.15));
  core.lightSpot = true;
  DrawShape(cr, Path::Ellipse(cx, cy, R * 0.8, R * 0.6), core);
  AngryFace(cr, cx, cy - R * 0.05, R * 0.7, Hex(0xffd23a), attack);
}

// --- eagle -----------------------------------------------------------------------------------
void EagleFeathers(cairo_t* cr, const Path& s, Color c, double step) {
  // Draws the feather lines alone, so the shape has to be filled before the call or the fill would
  // cover them.
  const Box& e = s.Extents();
  WithClip(cr, s, [&] {
    // Rows are 0.8 steps apart, and starting 0.6 steps down puts the row value at 0.75, 1.75,
    // 2.75, well away from whole numbers where rounding could flip the odd and even test. With
    // step 60 the rows lie 36, 84 and 132 below the top, and the second one is shifted by 30 like
    // roof tiles. Both loops run up to a step past the extents so that the edges are filled, and
    // the clip trims the rest.
    for (double y = e.y0 + step * 0.6; y < e.y1 + step; y += step * 0.8)
      for (double x = e.x0 + (static_cast<int>((y - e.y0) / (step * 0.8)) % 2) * step * 0.5; x < e.x1 + step; x += step)
        Stroke(cr, Path::Custom([&](cairo_t* k) { cairo_arc(k, x, y, step * 0.5, 0.05 * M_PI, 0.95 * M_PI); }),
               Darker(c, 0.22), 5);
  });
}

void EagleBody(cairo_t* cr, double h) {
  Color brown = Hex(0x8a5a34), chest = Hex(0xf4e8d0);
  Path s = Path::RoundRect(40, 8, kFloorW - 80, h - 16, 60);
  DrawShape(cr, s, Solid(brown));
  EagleFeathers(cr, s, brown, 56);
  // The oval spans 0.05 h to 1.05 h, lower than the body reaches, so its fill is clipped to the
  // body.
  Path belly = Path::Ellipse(kFloorW / 2, h * 0.55, 200, h * 0.5);
  WithClip(cr, s, [&] { DrawShape(cr, belly, Solid(chest, 5)); });
  EagleFeathers(cr, belly, chest, 44);
}

void EagleHead(cairo_t* cr, double h, Rng&) {
  double cx = kFloorW / 2, b = h - 10;
  // The curve does not rise to its control points at 40: for h = 520 the crown is at 0.25 * 510 +
  // 0.75 * 40, about 158. That leaves room above the brows, which end near 239.
  Path head = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, 80, b);
    cairo_curve_to(k, 90, 40, kFloorW - 90, 40, kFloorW - 80, b);
    cairo_close_path(k);
  });
  DrawShape(cr, head, Solid(Hex(0xfafaf4)));
  EagleFeathers(cr, head, Hex(0xfafaf4), 60);
  AngryFace(cr, cx, b - 170, 220, Hex(0xffb02a), false);
  // Painted after the face so that it lies over the grin AngryFace draws when attack is false.
  Path beak = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, cx - 70, b - 110);
    cairo_curve_to(k, cx - 40, b - 160, cx + 60, b - 150, cx + 80, b - 90);
    cairo_curve_to(k, cx + 86, b - 50, cx + 40, b - 30, cx + 30, b - 60);
    cairo_curve_to(k, cx, b - 70, cx - 50, b - 70, cx - 70, b - 110);
    cairo_close_path(k);
  });
  DrawShape(cr, beak, Solid(Hex(0xffc23a)));
}

// A whole eagle on one storey: the brown body, the white head on top with its scowl and beak, and
// the tail feathers under it. The wings and talons are loose pieces (the animations move them).
void EagleBird(cairo_t* cr, double h) {
  // Order makes the overlaps: tail, body, belly, head, face, beak. The body begins at 0.26 h and
  // the head ends at 0.56 h, so the head covers the neck. Heights of the large ovals follow h,
  // while widths, face and beak are fixed sizes.
  double cx = kFloorW / 2;
  Color brown = Hex(0x8a5a34), chest = Hex(0xf4e8d0), white = Hex(0xfafaf4);
  for (int i = -2; i <= 2; ++i)
    DrawShape(cr, Path::Ellipse(cx + i * 46, h - 40, 34, 48).Rotated(cx + i * 46, h - 40, i * 0.25), Solid(brown));
  Path body = Path::Ellipse(cx, h * 0.62, 250, h * 0.36);
  DrawShape(cr, body, Solid(brown));
  EagleFeathers(cr, body, brown, 56);
  Path belly = Path::Ellipse(cx, h * 0.7, 150, h * 0.26);
  WithClip(cr, body, [&] { DrawShape(cr, belly, Solid(chest, 5)); });
  EagleFeathers(cr, belly, chest, 44);
  Path head = Path::Ellipse(cx, h * 0.3, 170, h * 0.26);
  DrawShape(cr, head, Solid(white));
  EagleFeathers(cr, head, white, 50);
  AngryFace(cr, cx, h * 0.26, 170, Hex(0xffb02a), false);
  double by = h * 0.36;
  Path beak = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, cx - 56, by);
    cairo_curve_to(k, cx - 30, by - 36, cx + 40, by - 30, cx + 56, by + 10);
    cairo_curve_to(k, cx + 60, by + 40, cx + 26, by + 56, cx + 18, by + 30);
    cairo_curve_to(k, cx, by + 22, cx - 40, by + 22, cx - 56, by);
    cairo_close_path(k);
  });
  DrawShape(cr, beak, Solid(Hex(0xffc23a)));
}

void EagleWing(cairo_t* cr, bool up) {
  // Pivot at the shoulder (bottom-left); the wing sweeps out to the right.
  std::vector<Pt> pts = up ? std::vector<Pt>{{30, 330},  {120, 120}, {300, 20},  {440, 40}, {380, 150},
                                             {420, 200}, {320, 250}, {330, 300}, {180, 340}}
                           : std::vector<Pt>{{30, 60},   {200, 70},  {380, 160}, {440, 300}, {340, 280},
                                             {360, 350}, {240, 320}, {200, 360}, {80, 240}};
  // Both outlines start at the shoulder, near the lower left when raised and near the upper left
  // when lowered. Moving that first point means moving the matching pivot in RegisterLivingBosses.
  Path wing = Path::Poly(pts, 30);
  DrawShape(cr, wing, Solid(Hex(0x8a5a34)));
  EagleFeathers(cr, wing, Hex(0x8a5a34), 60);
}

// --- devil -----------------------------------------------------------------------------------
void DevilFigure(cairo_t* cr, double h, int pose, Color skin, double alpha) {
  // pose 0 idle, 1 attack (claws raised), 2 magic (hands glowing), 3 ghost (pale, no details)
  double cx = kFloorW / 2, b = h - 10;
  // Fill and ink take the same alpha, so the outline fades along with the skin. Horns and claws
  // reuse this look.
  Look look = Solid(skin.WithAlpha(alpha));
  look.ink = kInk.WithAlpha(alpha);
  if (pose == 3) {
    look.outline = 0;
    look.shade = 0.1;
  }
  // Horns.
  for (int side = -1; side <= 1; side += 2) {
    // Horn roots lie just inside the body's outline, and the body is painted later, so it covers
    // them. Their heights are fixed numbers from the top, like the face, while shoulders and
    // emblem are measured from b; the figure therefore fits together at h = 600, the value used by
    // the callers.
    Path horn = Path::Custom([&](cairo_t* k) {
      cairo_move_to(k, cx + side * 90, 150);
      cairo_curve_to(k, cx + side * 200, 120, cx + side * 210, 40, cx + side * 160, 14);
      cairo_curve_to(k, cx + side * 170, 70, cx + side * 140, 100, cx + side * 60, 120);
      cairo_close_path(k);
    });
    Look hl = look;
    hl.fill = Hex(0x3a2a30).WithAlpha(alpha);
    DrawShape(cr, horn, hl);
  }
  // Arms.
  for (int side = -1; side <= 1; side += 2) {
    // The hand is what sets the poses apart: raised high for 1, at mid height for 2, hanging low
    // for 0 and 3. The shoulder stays the same and lies under the body.
    Pt sh{cx + side * 170, b - 170}, hand = pose == 1   ? Pt{cx + side * 330, 90}
                                            : pose == 2 ? Pt{cx + side * 250, b - 250}
                                                        : Pt{cx + side * 300, b - 40};
    Path arm = Path::SmoothOpen({sh, {(sh.x + hand.x) / 2 + side * 40, (sh.y + hand.y) / 2}, hand});
    // The outline is a wider ink stroke beneath the skin stroke: 68 against 56 leaves 6 on either
    // side. The ghost uses 56 for both, so no rim appears.
    Stroke(cr, arm, kInk.WithAlpha(alpha), pose == 3 ? 56 : 68);
    Stroke(cr, arm, skin.WithAlpha(alpha), 56);
    // Comes before the claws so that they stand out against the light.
    if (pose == 2) Glow(cr, hand.x, hand.y, 90, Hex(0xff5a2a, 0.7 * alpha));
    for (int f = -1; f <= 1; ++f)
      DrawShape(
          cr,
          Path::Poly(
              {{hand.x + f * 16 - 8, hand.y}, {hand.x + f * 16 + 8, hand.y}, {hand.x + f * 22 + side * 6, hand.y - 40}},
              3),
          look);
  }
  Path body = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, cx - 200, b);
    cairo_curve_to(k, cx - 230, b - 200, cx - 170, 110, cx, 100);
    cairo_curve_to(k, cx + 170, 110, cx + 230, b - 200, cx + 200, b);
    cairo_close_path(k);
  });
  DrawShape(cr, body, look);
  // The ghost stops here because AngryFace takes no alpha and would put a solid face on the pale
  // figure.
  if (pose == 3) return;
  AngryFace(cr, cx, 220, 200, Hex(0xffd23a), pose != 0);
  // Chest emblem.
  Fill(cr, Path::Star(cx, b - 110, 40, 18, 5, M_PI), Hex(0x5a0a1a, alpha));
}

// The devil as one storey of his tower: the figure of `pose` scaled down about the middle into a
// floor's height.
void DevilFloor(cairo_t* cr, int pose, Color skin) {
  // Unlike SphinxFloor this scales both axes, so proportions are kept and the figure gets narrower
  // as well. Cairo applies the last transform first: the middle moves to 0, is scaled there and
  // moves back. Without the two translations the figure would drift sideways. A raised hand 330
  // from the middle ends up at 330 * k.
  const double k = kFloorHeight / 600.0;
  cairo_save(cr);
  cairo_translate(cr, kFloorW / 2, 0);
  cairo_scale(cr, k, k);
  cairo_translate(cr, -kFloorW / 2, 0);
  DevilFigure(cr, 600, pose, skin, 1);
  cairo_restore(cr);
}

void DevilWing(cairo_t* cr) {
  std::vector<Pt> pts = {{20, 340},  {80, 60},   {200, 10},  {400, 40},  {340, 140},
                         {380, 220}, {280, 230}, {300, 320}, {180, 290}, {140, 350}};
  Path wing = Path::Poly(pts, 14);
  DrawShape(cr, wing, Solid(Hex(0x5c0d18)));
  // The tips repeat four corners of the outline above, so both lists have to change together.
  // Going out and back to (40, 320) gives a rib without area.
  for (Pt tip : {Pt{200, 10}, Pt{400, 40}, Pt{380, 220}, Pt{300, 320}})
    Stroke(cr, Path::Poly({{40, 320}, tip, {40, 320}}), Darker(Hex(0x5c0d18), 0.4), 8);
}

void DevilBase(cairo_t* cr, double h, Rng& rng) {
  // The devil's throne floor: black rock with lava seams and skulls.
  Path s = Path::RoundRect(10, 8, kFloorW - 20, h - 16, 26);
  DrawShape(cr, s, Solid(Hex(0x2b1d22)));
  WithClip(cr, s, [&] {
    for (int i = 0; i < 5; ++i) {
      // Takes three random numbers per crack, with the braces guaranteeing left to right order, so
      // equal random state gives equal cracks. Adding or moving a draw changes all the cracks
      // after it. The ends lie 5 outside the floor and are cut by the clip.
      double x = rng.Range(40, kFloorW - 40);
      Path crack =
          Path::Poly({{x, -5}, {x + rng.Range(-40, 40), h * 0.5}, {x + rng.Range(-30, 30), h + 5}, {x, h * 0.5}});
      // Orange at 10 and then yellow at 4 on the same path leaves a 3 wide glowing edge around a
      // hot core; the reverse order would hide the yellow.
      Stroke(cr, crack, Hex(0xff6a1a), 10);
      Stroke(cr, crack, Hex(0xffd03a), 4);
    }
  });
  for (double x : {kFloorW * 0.2, kFloorW * 0.5, kFloorW * 0.8}) {
    DrawShape(cr, Path::Circle(x, h / 2, 40), Solid(Hex(0xe8dcc4), 5));
    Fill(cr, Path::Circle(x - 14, h / 2 - 4, 10), Hex(0xff6a1a));
    Fill(cr, Path::Circle(x + 14, h / 2 - 4, 10), Hex(0xff6a1a));
  }
}

}  // namespace

void RegisterLivingBosses(SpriteRegistry& reg) {
  // Forwards to the registry and moves the callback on, as it is not used again here.
  auto add = [&](const std::string& name, const std::string& group, int w, int h, double px, double py, DrawFn fn) {
    reg.Add(name, group, w, h, px, py, std::move(fn));
  };
  add("boss/rose/body", "forest", kFloorWidth, kFloorHeight, 0.5, 0,
      [](cairo_t* cr, Rng& r) { RoseBody(cr, kFloorHeight, r); });
  add("boss/rose/head", "forest", kFloorWidth, 600, 0.5, 0, [](cairo_t* cr, Rng&) { RoseHead(cr, 600, false); });
  // Same size and pivot as the calm head, so the two can be swapped without a jump.
  add("boss/rose/head_attack", "forest", kFloorWidth, 600, 0.5, 0, [](cairo_t* cr, Rng&) { RoseHead(cr, 600, true); });
  // The pivot lies 16 from the left at half height (85), close to the leaf's root at (12, 85), so
  // it swings from its stalk.
  add("boss/rose/leaf", "forest", 320, 170, 0.05, 0.5, [](cairo_t* cr, Rng&) {
    Path leaf = Path::Custom([&](cairo_t* k) {
      cairo_move_to(k, 12, 85);
      cairo_curve_to(k, 80, 0, 260, 10, 308, 80);
      cairo_curve_to(k, 260, 160, 80, 170, 12, 85);
      cairo_close_path(k);
    });
    DrawShape(cr, leaf, Solid(Hex(0x5caa3c)));
    Stroke(cr, Path::SmoothOpen({{14, 85}, {160, 76}, {290, 82}}), Hex(0x3f8a2c), 7);
  });

  add("boss/eagle/bird", "sky", kFloorWidth, kFloorHeight, 0.5, 0,
      [](cairo_t* cr, Rng&) { EagleBird(cr, kFloorHeight); });
  add("boss/eagle/body", "sky", kFloorWidth, kFloorHeight, 0.5, 0,
      [](cairo_t* cr, Rng&) { EagleBody(cr, kFloorHeight); });
  add("boss/eagle/head", "sky", kFloorWidth, 520, 0.5, 0, [](cairo_t* cr, Rng& r) { EagleHead(cr, 520, r); });
  add("boss/eagle/wing_up", "sky", 460, 360, 0.05, 0.08, [](cairo_t* cr, Rng&) { EagleWing(cr, true); });
  // Pivot heights count from the bottom: 0.84 of 380 leaves about 61 from the top, where the
  // lowered wing has its shoulder at (30, 60). For the raised wing 0.08 of 360 gives about 331,
  // matching (30, 330). Both wings thus turn about the same joint.
  add("boss/eagle/wing_down", "sky", 460, 380, 0.05, 0.84, [](cairo_t* cr, Rng&) { EagleWing(cr, false); });
  // The pivot is 17 below the top, inside the yellow foot, so the talon hangs from it. The claws
  // start at 60, overlap the foot's lower edge at 76, and the outer two lean away from the middle.
  add("boss/eagle/talon", "sky", 300, 170, 0.5, 0.9, [](cairo_t* cr, Rng&) {
    DrawShape(cr, Path::RoundRect(110, 6, 80, 70, 20), Solid(Hex(0xffc23a)));
    for (int i = -1; i <= 1; ++i) {
      Path claw = Path::Custom([&](cairo_t* k) {
        double x = 150 + i * 70;
        cairo_move_to(k, x - 22, 60);
        cairo_curve_to(k, x - 20, 140, x + i * 20, 160, x + i * 30 + 10, 160);
        cairo_curve_to(k, x + 10, 130, x + 24, 100, x + 22, 60);
        cairo_close_path(k);
      });
      DrawShape(cr, claw, Solid(Hex(0x3a2a30)));
    }
  });

  add("boss/devil/body", "hell", kFloorWidth, 600, 0.5, 0,
      [](cairo_t* cr, Rng&) { DevilFigure(cr, 600, 0, Hex(0xb81f2c), 1); });
  add("boss/devil/attack", "hell", kFloorWidth, 600, 0.5, 0,
      [](cairo_t* cr, Rng&) { DevilFigure(cr, 600, 1, Hex(0xc8283a), 1); });
  add("boss/devil/magic", "hell", kFloorWidth, 600, 0.5, 0,
      [](cairo_t* cr, Rng&) { DevilFigure(cr, 600, 2, Hex(0xb81f2c), 1); });
  add("boss/devil/ghost", "hell", kFloorWidth, 600, 0.5, 0,
      [](cairo_t* cr, Rng&) { DevilFigure(cr, 600, 3, Hex(0xd8c8ff), 0.55); });
  // The order has to match the pose numbers of DevilFigure, as the index is passed on unchanged.
  // The ghost, pose 3, has no floor sprite.
  const char* poses[] = {"idle", "attack", "magic"};
  for (int pose = 0; pose < 3; ++pose)
    add(std::string("boss/devil/floor/") + poses[pose], "hell", kFloorWidth, kFloorHeight, 0.5, 0,
        [pose](cairo_t* cr, Rng&) { DevilFloor(cr, pose, pose == 1 ? Hex(0xc8283a) : Hex(0xb81f2c)); });
  add("boss/devil/wing", "hell", 420, 360, 0.05, 0.1, [](cairo_t* cr, Rng&) { DevilWing(cr); });
  add("boss/devil/base", "hell", kFloorWidth, kFloorHeight, 0.5, 0,
      [](cairo_t* cr, Rng& r) { DevilBase(cr, kFloorHeight, r); });
}

}  // namespace artgen
