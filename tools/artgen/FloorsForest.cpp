// Forest buildings: log cabins, plank towers, tree trunks, mushrooms, slimes and flowers.
#include <cmath>

#include "FloorKit.h"

namespace artgen {
namespace {

// Paints the forest buildings as a body per floor and, for all but the small slimes, a separate
// top piece. A floor painter picks its windows, faces or ornaments from c.variant and takes random
// placement from the Rng it is given, so adding or removing a draw shifts the values that later
// draws receive. Surface detail is mostly drawn inside WithClip, which lets it run past the
// outline and be trimmed. Some painters serve two buildings, with a flag that RegisterForestFloors
// fixes in a lambda.
constexpr Color kWood = Hex(0xa8703e), kWoodDark = Hex(0x7a4a26), kBirch = Hex(0xe8d2a6), kBark = Hex(0x8a5a34);
constexpr Color kLeaf = Hex(0x5caa3c), kLeafDark = Hex(0x3f8a2c), kMoss = Hex(0x7cc24a);
constexpr Color kGlass = Hex(0x8fd8f0), kLitGlass = Hex(0xffe27a);

// Scatters n patches across the full width of the clip shape, with centres only in its top
// quarter, so the growth seems to hang from the upper edge.
void Moss(cairo_t* cr, const Path& clip, Rng& rng, int n) {
  const Box& e = clip.Extents();
  WithClip(cr, clip, [&] {
    for (int i = 0; i < n; ++i) {
      double x = e.x0 + rng.Unit() * e.W(), y = e.y0 + rng.Range(0.0, 0.25) * e.H();
      Look m = Solid(kMoss, 0);
      m.shade = 0.25;
      DrawShape(cr, Path::Ellipse(x, y, rng.Range(30, 60), rng.Range(12, 20)), m);
    }
  });
}

// Shuttered cabin window; lit ones glow warm.
void CabinWindow(cairo_t* cr, double cx, double cy, double s, bool lit) {
  DrawWindow(cr, cx - s / 2, cy - s / 2, s, s, kWoodDark, lit ? kLitGlass : kGlass);
  Stroke(cr, Path::Poly({{cx, cy - s / 2 + 6}, {cx, cy + s / 2 - 6}, {cx, cy}}), kWoodDark, 6);
  // Each shutter is 22 wide with a gap of 4 to the frame, so a window of size s takes up s + 52 in
  // all. Allow for that when placing windows side by side.
  Look sh = Solid(Hex(0x4f8a3a), 5);
  DrawShape(cr, Path::RoundRect(cx - s / 2 - 26, cy - s / 2, 22, s, 5), sh);
  DrawShape(cr, Path::RoundRect(cx + s / 2 + 4, cy - s / 2, 22, s, 5), sh);
}

void FlowerBox(cairo_t* cr, double cx, double y, double w, Rng& rng) {
  for (int i = 0; i < 4; ++i) {
    // Spreads four flowers evenly between margins of 14. For w = 110 they sit at -41, -13.7, 13.7
    // and 41 from the centre.
    double fx = cx - w / 2 + 14 + i * (w - 28) / 3.0;
    Color petal = rng.Chance(0.5) ? Hex(0xff6f91) : Hex(0xffd94a);
    // The larger dark star goes underneath so that it shows as an edge around the petals.
    Fill(cr, Path::Star(fx, y - 8, 13, 7, 5, rng.Unit(), 4), kInk);
    Fill(cr, Path::Star(fx, y - 8, 10, 5, 5, rng.Unit(), 3), petal);
  }
  // Drawn last so that the front of the box covers the lower part of the flowers.
  DrawShape(cr, Path::RoundRect(cx - w / 2, y - 4, w, 22, 6), Solid(Hex(0xc0603a), 5));
}

// --- wood1: log cabin ---------------------------------------------------------------------
void Wood1(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  Path s = BandShape(c);
  Look look = Solid(kWood);
  DrawShape(cr, s, look);
  WithClip(cr, s, [&] {
    // Logs: three rows, each with a dark seam and round ends at both sides.
    for (int i = 1; i < 3; ++i) Stroke(cr, Path::Rect(-10, 8 + i * (c.h - 16) / 3.0, c.w + 20, 0.1), kWoodDark, 6);
    for (int i = 0; i < 3; ++i) {
      // Each row is a third of the height between margins of 8, and the log end fills half a row
      // less 3, half the width of a seam. With c.h = 136 the rows are 40 high, the centres fall at
      // 28, 68 and 108, and r is 17. Below c.h = 34 the radius would turn negative.
      double y = 8 + (i + 0.5) * (c.h - 16) / 3.0, r = (c.h - 16) / 6.0 - 3;
      for (double x : {22.0, c.w - 22.0}) {
        DrawShape(cr, Path::Circle(x, y, r), Solid(kBirch, 5));
        Stroke(cr, Path::Circle(x, y, r * 0.45), Darker(kBirch, 0.25), 4);
      }
    }
  });
  int v = c.variant;
  // Window size follows the floor height up to a cap of 70, reached at a height of about 146; a
  // floor of 120 gives 57.6.
  double cy = c.h / 2.0, ws = std::min(70.0, c.h * 0.48);
  if (v == 0) {
    CabinWindow(cr, c.w * 0.3, cy, ws, false);
    CabinWindow(cr, c.w * 0.7, cy, ws, true);
  } else if (v == 1) {
    CabinWindow(cr, c.w * 0.5, cy, ws, true);
    // The box top ends up 2 below the window, since FlowerBox starts its box 4 above the y it is
    // given.
    FlowerBox(cr, c.w * 0.5, cy + ws / 2 + 6, ws + 40, rng);
    Moss(cr, s, rng, 4);
  } else if (v == 2) {
    for (double x : {0.22, 0.5, 0.78}) CabinWindow(cr, c.w * x, cy, ws * 0.85, rng.Chance(0.5));
  } else {
    CabinWindow(cr, c.w * 0.35, cy, ws, false);
    DrawCrack(cr, c.w * 0.66, cy - 20, 90, rng, kWoodDark);
    DrawCrack(cr, c.w * 0.72, cy + 10, 70, rng, kWoodDark);
    // The moss comes after the cracks so that it can grow over them.
    Moss(cr, s, rng, 6);
  }
}

void Wood1Top(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  double base = c.h - 8;
  // Chimney behind the roof.
  DrawShape(cr, Path::Rect(c.w * 0.68, 30, 60, 110), Solid(Hex(0xb0584a)));
  // Covers the lower part of the chimney, which therefore has to be drawn before it.
  Path roof = Path::Poly({{12, base}, {c.w * 0.5, 24}, {c.w - 12.0, base}}, 26);
  Look rl = Solid(Hex(0xc8583c));
  DrawShape(cr, roof, rl);
  WithClip(cr, roof, [&] {
    // Rows at y = 60, 96, 132 divide to 1, 2, 3, so the offset alternates between 30 and 0. Each
    // arc is the lower half of a circle of radius 30, and a step of 60 makes neighbours meet end
    // to end. The row step and the divisor 36 have to change together.
    for (double y = 60; y < base; y += 36)
      for (double x = (static_cast<int>(y) / 36 % 2) * 30.0; x < c.w; x += 60)
        Stroke(cr, Path::Custom([&](cairo_t* k) { cairo_arc(k, x, y, 30, 0, M_PI); }), Darker(Hex(0xc8583c), 0.3), 5);
  });
  DrawWindow(cr, c.w * 0.5 - 32, base - 120, 64, 64, kWoodDark, kLitGlass, true);
  (void)rng;
}

// --- wood2: birch plank tower --------------------------------------------------------------
void Wood2(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  // The registration of wood2 repeats the arguments 10 and 14, so change both places together.
  Path s = BandShape(c, 10, 14);
  DrawShape(cr, s, Solid(kBirch));
  WithClip(cr, s, [&] {
    for (double x = 80; x < c.w; x += 82) Stroke(cr, Path::Rect(x, -10, 0.1, c.h + 20), Darker(kBirch, 0.28), 5);
    for (int i = 0; i < 14; ++i)
      Fill(cr, Path::Ellipse(rng.Range(20, c.w - 20), rng.Range(20, c.h - 20), rng.Range(10, 22), 4),
           Darker(kBirch, 0.45));
    // A dark beam under the top edge.
    DrawShape(cr, Path::Rect(-10, 4, c.w + 20, 22), Solid(kWoodDark, 5));
  });
  int v = c.variant;
  // Set 8 below the middle to make room for the beam across the top.
  double cy = c.h / 2.0 + 8;
  if (v == 0) {
    DrawWindow(cr, c.w * 0.5 - 36, cy - 36, 72, 72, kWoodDark, kGlass, true);
  } else if (v == 1) {
    DrawWindow(cr, c.w * 0.25 - 30, cy - 34, 60, 68, kWoodDark, kLitGlass);
    DrawWindow(cr, c.w * 0.75 - 30, cy - 34, 60, 68, kWoodDark, kGlass);
    // A lantern between them.
    Stroke(cr, Path::Rect(c.w * 0.5, 26, 0.1, 24), kInk, 5);
    // Starts at y = 50, exactly where the cord ends; the cord itself starts at 26, the lower edge
    // of the beam.
    DrawShape(cr, Path::RoundRect(c.w * 0.5 - 16, 50, 32, 42, 8), Solid(Hex(0xffd05a), 5));
  } else {
    DrawWindow(cr, c.w * 0.5 - 36, cy - 36, 72, 72, kWoodDark, kGlass, true);
    // Ivy up one side.
    for (int i = 0; i < 7; ++i) {
      // Leaves climb 17 at a time from c.h - 20 to c.h - 122, while the sine sways them up to 20
      // to either side. No random draws are used, so the ivy keeps the same pattern.
      double x = c.w * 0.12 + std::sin(i * 1.3) * 20, y = c.h - 20 - i * 17;
      Look lf = Solid(kLeaf, 4);
      DrawShape(cr, Path::Ellipse(x, y, 18, 11).Rotated(x, y, i * 0.7), lf);
    }
  }
}

void Wood2Top(cairo_t* cr, const FloorCtx& c, Rng&) {
  double base = c.h - 8;
  Stroke(cr, Path::Rect(c.w * 0.5, 16, 0.1, 80), kInk, 8);
  DrawShape(cr, Path::Poly({{c.w * 0.5 + 2, 18}, {c.w * 0.5 + 70, 34}, {c.w * 0.5 + 2, 52}}, 4),
            Solid(Hex(0xff6f61), 5));
  // The peak at y = 70 covers the foot of the flagpole, which reaches down to 96.
  Path roof = Path::Poly({{40, base}, {c.w * 0.5, 70}, {c.w - 40.0, base}}, 18);
  DrawShape(cr, roof, Solid(Hex(0x4f8a9a)));
  DrawShape(cr, Path::RoundRect(20, base - 24, c.w - 40, 24, 10), Solid(kWoodDark));
}

// --- wood3: tree trunk ---------------------------------------------------------------------
Path TrunkShape(const FloorCtx& c) {
  double h = c.h;
  // The sides bulge: 30 in from the edge at top and bottom, but only 12 in at half height.
  return Path::Poly({{30, 8}, {c.w - 30.0, 8}, {c.w - 12.0, h * 0.5}, {c.w - 30.0, h - 8}, {30, h - 8}, {12, h * 0.5}},
                    30);
}

void Wood3(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  Path s = TrunkShape(c);
  DrawShape(cr, s, Solid(kBark));
  WithClip(cr, s, [&] {
    for (int i = 0; i < 9; ++i) {
      // Nine grooves at a fixed spacing of 98 run from 60 to 844 before the jitter. They do not
      // adapt to c.w, so a much wider trunk would need more of them.
      double x = 60 + i * 98 + rng.Range(-10, 10);
      Path groove = Path::SmoothOpen({{x, -5},
                                      {x + rng.Range(-12, 12), c.h * 0.35},
                                      {x + rng.Range(-12, 12), c.h * 0.7},
                                      {x + rng.Range(-8, 8), c.h + 5}});
      Stroke(cr, groove, Darker(kBark, 0.3), 6);
    }
  });
  int v = c.variant;
  double cy = c.h / 2.0;
  auto arched = [&](double x, bool lit) {
    Path w = Path::Custom([&](cairo_t* k) {
      cairo_move_to(k, x - 30, cy + 34);
      cairo_line_to(k, x - 30, cy - 6);
      // From pi to 2 pi the arc passes over the top, because y grows downward. It starts where the
      // left side ends and finishes above the right side, so the outline has no gap.
      cairo_arc(k, x, cy - 6, 30, M_PI, 2 * M_PI);
      cairo_line_to(k, x + 30, cy + 34);
      cairo_close_path(k);
    });
    DrawShape(cr, w, Solid(lit ? kLitGlass : Hex(0x3a2418), 6));
  };
  if (v == 0) {
    arched(c.w * 0.3, true);
    arched(c.w * 0.7, false);
  } else if (v == 1) {
    // A knot hole with an owl's eyes.
    DrawShape(cr, Path::Ellipse(c.w * 0.55, cy, 54, 44), Solid(Hex(0x3a2418)));
    DrawEye(cr, c.w * 0.55 - 18, cy, 13, Hex(0xffc21a));
    DrawEye(cr, c.w * 0.55 + 18, cy, 13, Hex(0xffc21a));
    arched(c.w * 0.2, true);
  } else {
    arched(c.w * 0.5, true);
    // Shelf mushrooms on the bark.
    for (double x : {0.18, 0.8}) {
      // The closed upper half circle gives a dome with a flat underside at cy + 10.
      Path m = Path::Custom([&](cairo_t* k) {
        cairo_arc(k, c.w * x, cy + 10, 36, M_PI, 2 * M_PI);
        cairo_close_path(k);
      });
      DrawShape(cr, m, Solid(Hex(0xf0b04a), 5));
    }
  }
}

void Wood3Top(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  std::vector<Pt> pts;
  double cx = c.w / 2.0, cy = c.h * 0.52;
  for (int i = 0; i < 16; ++i) {
    // Odd points are pulled in to 90 percent, which gives the smoothed crown eight soft lobes.
    // Point 4 is the lowest: with c.h = 280 it lies at 145.6 + 124 = 269.6, still inside the
    // floor.
    double a = i * 2 * M_PI / 16, r = (i % 2 ? 0.9 : 1.0);
    pts.push_back({cx + std::cos(a) * (c.w / 2.0 - 30) * r, cy + std::sin(a) * (c.h / 2.0 - 16) * r});
  }
  Path crown = Path::Smooth(pts);
  DrawShape(cr, crown, Solid(kLeaf));
  WithClip(cr, crown, [&] {
    for (int i = 0; i < 10; ++i) {
      Look blob = Solid(rng.Chance(0.5) ? kLeafDark : Lighter(kLeaf, 0.15), 0);
      blob.shade = 0;
      DrawShape(cr, Path::Circle(rng.Range(60, c.w - 60), rng.Range(40, c.h - 40), rng.Range(36, 70)), blob);
    }
  });
  // Drawn outside the clip, so a fruit near the edge of the crown stays whole.
  for (int i = 0; i < 6; ++i)
    DrawShape(cr, Path::Circle(rng.Range(120, c.w - 120), rng.Range(50, c.h - 60), 14), Solid(Hex(0xe8453c), 5));
}

// --- mushroom and iron mushroom ------------------------------------------------------------
Path StalkShape(const FloorCtx& c) { return Path::RoundRect(90, 8, c.w - 180, c.h - 16, 26); }

// Shared by both mushroom buildings. The iron flag changes the colours and swaps random speckles
// for evenly spaced rivets, so only the plain stalk draws from rng; the window and door layouts
// are the same for both.
void Stalk(cairo_t* cr, const FloorCtx& c, Rng& rng, bool iron) {
  Path s = StalkShape(c);
  Color base = iron ? Hex(0x8c96a4) : Hex(0xf4e6c8);
  DrawShape(cr, s, Solid(base));
  WithClip(cr, s, [&] {
    Stroke(cr, Path::Rect(0, c.h * 0.5, c.w, 0.1), Darker(base, 0.2), 8);
    if (iron)
      for (double x = 130; x < c.w - 100; x += 80) {
        DrawRivet(cr, x, 30, 7, Hex(0xc8d0da));
        DrawRivet(cr, x, c.h - 30, 7, Hex(0xc8d0da));
      }
    else
      Speckle(cr, s, 10, 6, 12, Darker(base, 0.15), rng);
  });
  int v = c.variant;
  if (v == 1) {
    DrawWindow(cr, c.w * 0.5 - 32, c.h * 0.5 - 32, 64, 64, iron ? Hex(0x4a5260) : Hex(0xb07a4a), kLitGlass, true);
  } else if (v == 2) {
    DrawWindow(cr, c.w * 0.3 - 28, c.h * 0.5 - 28, 56, 56, iron ? Hex(0x4a5260) : Hex(0xb07a4a), kGlass, true);
    DrawWindow(cr, c.w * 0.7 - 28, c.h * 0.5 - 28, 56, 56, iron ? Hex(0x4a5260) : Hex(0xb07a4a), kGlass, true);
  } else {
    // A little door.
    Path door = Path::Custom([&](cairo_t* k) {
      // The door foot stops 2 above the bottom of the stalk. The sides rise to 0.45 of the height,
      // where an arch as wide as the door closes the top.
      cairo_move_to(k, c.w * 0.5 - 34, c.h - 10.0);
      cairo_line_to(k, c.w * 0.5 - 34, c.h * 0.45);
      cairo_arc(k, c.w * 0.5, c.h * 0.45, 34, M_PI, 2 * M_PI);
      cairo_line_to(k, c.w * 0.5 + 34, c.h - 10.0);
      cairo_close_path(k);
    });
    DrawShape(cr, door, Solid(iron ? Hex(0x4a5260) : Hex(0xb07a4a), 6));
    Fill(cr, Path::Circle(c.w * 0.5 + 18, c.h * 0.65, 6), Hex(0xffd05a));
  }
}

void Cap(cairo_t* cr, const FloorCtx& c, Rng& rng, bool iron) {
  double base = c.h - 20;
  Path cap = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, 14, base);
    // The control points at y = 10 only pull the curve upward. Its peak is a quarter of base plus
    // 7.5, so c.h = 240 gives base 220 and a peak at 62.5.
    cairo_curve_to(k, 20, 10, c.w - 20.0, 10, c.w - 14.0, base);
    // Returns along a rim that sags by three quarters of 18, or 13.5, which still leaves 6.5 free
    // below it.
    cairo_curve_to(k, c.w * 0.7, base + 18, c.w * 0.3, base + 18, 14, base);
    cairo_close_path(k);
  });
  Color base_c = iron ? Hex(0x6c7684) : Hex(0xe8453c);
  DrawShape(cr, cap, Solid(base_c));
  WithClip(cr, cap, [&] {
    if (iron) {
      Stroke(cr, Path::Rect(0, base - 40, c.w, 0.1), Darker(base_c, 0.3), 8);
      for (double x = 90; x < c.w - 60; x += 90) DrawRivet(cr, x, base - 40, 8, Hex(0xc8d0da));
    } else {
      for (int i = 0; i < 7; ++i) {
        // Spots start at fixed steps of 115 with a jitter of up to 20. The outer ones can cross
        // the sloping edge of the cap, and the clip cuts them there.
        double x = 110 + i * 115 + rng.Range(-20, 20), y = rng.Range(c.h * 0.25, base - 40);
        DrawShape(cr, Path::Ellipse(x, y, rng.Range(24, 40), rng.Range(18, 28)), Solid(Hex(0xfff4e4), 0));
      }
    }
  });
}

// --- slimes --------------------------------------------------------------------------------
Path SlimeBigShape(const FloorCtx& c) {
  std::vector<Pt> pts;
  int n = 14;
  // The points must follow the outline in order, or it would cross itself: the wavy top from left
  // to right, the right bulge, the bottom from right to left, then the left bulge. Since n is
  // even, both ends of each wave lie on its outer line, without the inward dip.
  for (int i = 0; i <= n; ++i) pts.push_back({20 + i * (c.w - 40.0) / n, 14 + (i % 2 ? 6.0 : 0.0)});
  pts.push_back({c.w - 10.0, c.h * 0.5});
  for (int i = n; i >= 0; --i) pts.push_back({20 + i * (c.w - 40.0) / n, c.h - 12 - (i % 2 ? 5.0 : 0.0)});
  pts.push_back({10, c.h * 0.5});
  return Path::Smooth(pts);
}

// All measures scale with s. The sign of mood drives both the eye argument and the mouth flag, so
// the calls with 1 and -1 give two different expressions.
void SlimeFace(cairo_t* cr, double cx, double cy, double s, int mood) {
  DrawEye(cr, cx - s * 0.55, cy, s * 0.3, Hex(0x2a6a2a), 0.2 * mood, 0.3);
  DrawEye(cr, cx + s * 0.55, cy, s * 0.3, Hex(0x2a6a2a), 0.2 * mood, 0.3);
  DrawMouth(cr, cx, cy + s * 0.45, s * 0.5, mood < 0);
}

// Gives every slime the same body: the filled outline with a light spot, then eight bubble rings
// centred between 30 and 85 percent of its height. The clip trims rings that cross the edge.
void Jelly(cairo_t* cr, const Path& s, Color base, Rng& rng) {
  Look look = Solid(base);
  look.lightSpot = true;
  DrawShape(cr, s, look);
  const Box& e = s.Extents();
  WithClip(cr, s, [&] {
    for (int i = 0; i < 8; ++i) {
      double r = rng.Range(6, 16);
      Path b = Path::Circle(e.x0 + rng.Unit() * e.W(), e.y0 + rng.Range(0.3, 0.85) * e.H(), r);
      Stroke(cr, b, Lighter(base, 0.45), 4);
    }
  });
}

void SlimeBig(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  Path s = SlimeBigShape(c);
  Jelly(cr, s, Hex(0x6fd14a), rng);
  int v = c.variant;
  if (v == 0) SlimeFace(cr, c.w * 0.5, c.h * 0.48, 60, 1);
  if (v == 1) {
    SlimeFace(cr, c.w * 0.28, c.h * 0.5, 44, -1);
    SlimeFace(cr, c.w * 0.72, c.h * 0.5, 44, 1);
  }
  if (v == 2) {
    // Swallowed junk floating inside.
    DrawShape(cr, Path::RoundRect(c.w * 0.3, c.h * 0.4, 60, 40, 8).Rotated(c.w * 0.3 + 30, c.h * 0.4 + 20, 0.4),
              Solid(Hex(0xa8703e), 5));
    DrawShape(cr, Path::Circle(c.w * 0.66, c.h * 0.55, 24), Solid(Hex(0xc8c8d0), 5));
  }
}

void SlimeBigTop(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  Path s = Path::Custom([&](cairo_t* k) {
    double b = c.h - 10;
    cairo_move_to(k, 12, b);
    // The dome peaks at a quarter of b plus 15, well below the control points: c.h = 230 gives b =
    // 220 and a peak at 70.
    cairo_curve_to(k, 12, 20, c.w - 12.0, 20, c.w - 12.0, b);
    cairo_close_path(k);
  });
  // Uses the same green as SlimeBig, written out in both places; change both or the top will not
  // match its floors.
  Jelly(cr, s, Hex(0x6fd14a), rng);
  SlimeFace(cr, c.w * 0.5, c.h * 0.58, 70, 1);
}

Path SlimeSmallShape(const FloorCtx& c) {
  return Path::Custom([&](cairo_t* k) {
    double b = c.h - 10, t = 22;
    int n = 4;
    double seg = (c.w - 24.0) / n;
    cairo_move_to(k, 12, b);
    for (int i = 0; i < n; ++i) {
      double x0 = 12 + i * seg;
      // Each curve ends at 60 percent of b and the next begins there, which forms the dips between
      // the four slimes. The first starts at the floor line, and the closing line drops from the
      // last dip to the floor.
      cairo_curve_to(k, x0, t, x0 + seg, t, x0 + seg, b * 0.6);
    }
    cairo_line_to(k, c.w - 12.0, b);
    cairo_close_path(k);
  });
}

void SlimeSmall(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  Path s = SlimeSmallShape(c);
  static const Color cols[] = {Hex(0x6fd14a), Hex(0x5ac8e8), Hex(0xf27fb0), Hex(0xf2c84a)};
  Jelly(cr, s, cols[c.variant % 4], rng);
  // Must match the segment width and count in SlimeSmallShape, because the faces are centred on
  // its humps.
  double seg = (c.w - 24.0) / 4;
  // With variant 0 the first and last slimes get the other mood; with variant 1 only the third
  // does, and with variant 2 only the second.
  for (int i = 0; i < 4; ++i) SlimeFace(cr, 12 + seg * (i + 0.5), c.h * 0.55, 30, (i + c.variant) % 3 == 0 ? -1 : 1);
}

// --- flowers -------------------------------------------------------------------------------
void Stem(cairo_t* cr, const FloorCtx& c, Rng& rng, double half, bool big) {
  Path stem = Path::RoundRect(c.w / 2.0 - half, 4, half * 2, c.h - 8, 14);
  DrawShape(cr, stem, Solid(kLeafDark));
  // Leaves reaching to both sides (they carry the floor's full width).
  for (int side = -1; side <= 1; side += 2) {
    double y = c.h * (c.variant % 2 ? 0.6 : 0.45);
    // The leaf runs from the stem's edge to 16 short of the floor's side. On the left x1 - x0 is
    // negative, so the same curve formulas mirror the leaf without a second case.
    double x0 = c.w / 2.0 + side * half, x1 = c.w / 2.0 + side * (c.w / 2.0 - 16);
    Path leaf = Path::Custom([&](cairo_t* k) {
      cairo_move_to(k, x0, y + 10);
      cairo_curve_to(k, x0 + (x1 - x0) * 0.3, y - c.h * 0.55, x1 - (x1 - x0) * 0.1, y - c.h * 0.3, x1, y);
      cairo_curve_to(k, x1 - (x1 - x0) * 0.2, y + c.h * 0.35, x0 + (x1 - x0) * 0.3, y + c.h * 0.35, x0, y + 10);
      cairo_close_path(k);
    });
    DrawShape(cr, leaf, Solid(big ? kLeaf : Lighter(kLeaf, 0.1)));
    Stroke(cr, Path::SmoothOpen({{x0, y + 8}, {(x0 + x1) / 2, y - 10}, {x1 - side * 30, y - 2}}), kLeafDark, 6);
  }
  // Only this variant draws from rng; the blossoms may land on the leaves, on the stem or beside
  // them.
  if (c.variant == 2) {
    for (int i = 0; i < 3; ++i) {
      double x = rng.Range(c.w * 0.15, c.w * 0.85), y = rng.Range(30, c.h - 30);
      DrawShape(cr, Path::Circle(x, y, 16), Solid(Hex(0xff8fb0), 5));
    }
  }
  if (c.variant == 1) {
    // A ladybird on the stem.
    DrawShape(cr, Path::Circle(c.w / 2.0, c.h * 0.4, 20), Solid(Hex(0xe8453c), 5));
    Fill(cr, Path::Circle(c.w / 2.0 - 7, c.h * 0.38, 5), kInk);
    Fill(cr, Path::Circle(c.w / 2.0 + 8, c.h * 0.44, 5), kInk);
  }
}

// Spans the full reach of the leaves, 16 in from each side, and not the much narrower stalk that
// Stem draws in the middle.
Path StemShape(const FloorCtx& c) { return Path::RoundRect(16, 4, c.w - 32, c.h - 8, 20); }

void FlowerHead(cairo_t* cr, const FloorCtx& c, bool big) {
  // R follows the height up to 300, a cap that applies above a height of about 652.
  double cx = c.w / 2.0, cy = c.h * 0.5, R = std::min(c.h * 0.46, 300.0);
  Color petal = big ? Hex(0xffc83a) : Hex(0xff7fa8);
  int n = big ? 16 : 6;
  for (int i = 0; i < n; ++i) {
    double a = i * 2 * M_PI / n;
    double px = cx + std::cos(a) * R * 0.6, py = cy + std::sin(a) * R * 0.6;
    // Turning each ellipse by its own angle points the long axis outward. Petals reach from 0.18 R
    // to 1.02 R on the big flower and from 0.1 R to 1.1 R on the small one, so the centre disc
    // drawn later hides their inner ends.
    Path p = Path::Ellipse(px, py, R * (big ? 0.42 : 0.5), R * (big ? 0.16 : 0.32)).Rotated(px, py, a);
    DrawShape(cr, p, Solid(petal));
  }
  Look mid = Solid(big ? Hex(0x8a5a2a) : Hex(0xffe04a));
  mid.lightSpot = true;
  DrawShape(cr, Path::Circle(cx, cy, R * (big ? 0.45 : 0.32)), mid);
  DrawEye(cr, cx - R * 0.14, cy - R * 0.04, R * 0.08, Hex(0x3a6a2a));
  DrawEye(cr, cx + R * 0.14, cy - R * 0.04, R * 0.08, Hex(0x3a6a2a));
  DrawMouth(cr, cx, cy + R * 0.14, R * 0.14, false);
  // Leaf collar spanning the width, so the head rests on the stack.
  Look leaf = Solid(kLeaf);
  DrawShape(cr, Path::Ellipse(c.w * 0.2, c.h - 30, c.w * 0.18, 22), leaf);
  DrawShape(cr, Path::Ellipse(c.w * 0.8, c.h - 30, c.w * 0.18, 22), leaf);
}

}  // namespace

void RegisterForestFloors(SpriteRegistry& reg) {
  // BandShape also accepts extra arguments, so this wrapper gives it the one-argument form of the
  // other outline functions.
  auto band = [](const FloorCtx& c) { return BandShape(c); };
  RegisterBuilding(reg, {"forest", "wood1", 4, 230, false, band, Wood1, Wood1Top});
  RegisterBuilding(
      reg, {"forest", "wood2", 3, 200, false, [](const FloorCtx& c) { return BandShape(c, 10, 14); }, Wood2, Wood2Top});
  RegisterBuilding(reg, {"forest", "wood3", 3, 280, false, TrunkShape, Wood3, Wood3Top});
  RegisterBuilding(reg, {"forest", "mushroom", 3, 240, false, StalkShape,
                         [](cairo_t* cr, const FloorCtx& c, Rng& r) { Stalk(cr, c, r, false); },
                         [](cairo_t* cr, const FloorCtx& c, Rng& r) { Cap(cr, c, r, false); }});
  RegisterBuilding(reg, {"forest", "ironmushroom", 3, 240, true, StalkShape,
                         [](cairo_t* cr, const FloorCtx& c, Rng& r) { Stalk(cr, c, r, true); },
                         [](cairo_t* cr, const FloorCtx& c, Rng& r) { Cap(cr, c, r, true); }});
  RegisterBuilding(reg, {"forest", "slime_big", 3, 230, false, SlimeBigShape, SlimeBig, SlimeBigTop});
  // The only entry without a top painter: it passes 0 and nullptr where the others give a number
  // and a function.
  RegisterBuilding(reg, {"forest", "slime_small", 4, 0, false, SlimeSmallShape, SlimeSmall, nullptr});
  // Both flowers share Stem and FlowerHead. The stem's half width is 40 here and 60 for the big
  // one, and the flag must agree between the two lambdas of one entry so that leaves and head
  // belong together.
  RegisterBuilding(reg, {"forest", "flower", 3, 300, false, StemShape,
                         [](cairo_t* cr, const FloorCtx& c, Rng& r) { Stem(cr, c, r, 40, false); },
                         [](cairo_t* cr, const FloorCtx& c, Rng&) { FlowerHead(cr, c, false); }});
  RegisterBuilding(reg, {"forest", "flower_big", 3, 360, false, StemShape,
                         [](cairo_t* cr, const FloorCtx& c, Rng& r) { Stem(cr, c, r, 60, true); },
                         [](cairo_t* cr, const FloorCtx& c, Rng&) { FlowerHead(cr, c, true); }});
}

}  // namespace artgen
