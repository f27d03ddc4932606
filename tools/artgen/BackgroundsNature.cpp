// Backgrounds of the forest, deep-sea and sky stages: far layer (opaque), near layer
// (side framing, transparent in the middle where the buildings fall) and the ground strip.
#include <cmath>

#include "BackgroundKit.h"

namespace artgen {
namespace {

// --- forest ----------------------------------------------------------------------------------
void ForestFar(cairo_t* cr, const ThemePalette& p, Rng& rng) {
  SkyGradient(cr, p, kLayerW, kLayerH);
  Glow(cr, kLayerW * 0.72, 300, 260, Hex(0xfff6c0, 0.8));
  for (int i = 0; i < 5; ++i) {
    // The puff's circles form a single path and are filled in one go, so the translucent white
    // does not build up where they overlap.
    Fill(cr, CloudPuff(rng.Range(80, kLayerW - 80), rng.Range(120, 700), rng.Range(160, 260), rng.Range(60, 90), rng),
         Hex(0xffffff, 0.55));
  }
  Color hills[] = {Hex(0x9fcf8a), Hex(0x7fbf6a), Hex(0x5caa3c)};
  // Each hill is finished with its trees before the next, nearer one is drawn, so a nearer ridge
  // hides the feet of trees behind it. Depth falls 0.85, 0.6, 0.35, and only the farthest hill and
  // its trees go without an outline.
  for (int layer = 0; layer < 3; ++layer) {
    double y = 900 + layer * 200;
    double depth = 0.85 - layer * 0.25;
    Path band = HillBand(kLayerW, kLayerH, y, 120, 5 + layer, rng);
    DrawShape(cr, band, BgLook(hills[layer], p, depth));
    // Round trees on the ridge.
    for (int t = 0; t < 7; ++t) {
      // Trees are placed around the band's nominal height, from 60 px above y to 20 px below it,
      // not on the actual curve of the ridge.
      double x = rng.Range(0, kLayerW), ty = y - rng.Range(-20, 60);
      double r = 30 + layer * 14;
      DrawShape(cr, Path::RoundRect(x - 6, ty, 12, r * 1.2, 4), BgLook(Hex(0x7a4a26), p, depth));
      // Drawn after the trunk to cover its upper end. The crown's radius grows 30, 44, 58 from the
      // far hill to the near one.
      DrawShape(cr, Path::Circle(x, ty - r * 0.3, r), BgLook(Darker(hills[layer], 0.15), p, depth));
    }
  }
}

void ForestNear(cairo_t* cr, const ThemePalette& p, Rng& rng) {
  for (int side = 0; side < 2; ++side) {
    double x = side == 0 ? 50 : kLayerW - 50;
    double s = side == 0 ? 1 : -1;
    // The trunk's offsets do not use s, so both trees lean and widen the same way; only the
    // branch, canopy and vine are mirrored.
    Path trunk = Path::Poly({{x - 70, kLayerH + 10}, {x - 40, 300}, {x + 40, 300}, {x + 80, kLayerH + 10}}, 30);
    DrawShape(cr, trunk, BgLook(Hex(0x7a4a26), p, 0.35));
    // The bark lines start right at the trunk's edge, where half of the 6 px stroke would show
    // outside without the clip.
    WithClip(cr, trunk, [&] {
      for (int i = 0; i < 4; ++i)
        Stroke(cr, Path::SmoothOpen({{x - 40 + i * 24.0, 320}, {x - 30 + i * 22.0, 900}, {x - 40 + i * 26.0, kLayerH}}),
               Haze(Hex(0x5a3418), p.haze, 0.3), 6);
    });
    // A branch reaching inwards under a canopy in the top corner.
    DrawShape(cr, Path::Poly({{x - 20, 520}, {x + s * 210, 400}, {x + s * 220, 430}, {x + 20, 580}}, 12),
              BgLook(Hex(0x7a4a26), p, 0.35));
    for (int i = 0; i < 7; ++i) {
      // Leaf circles are centred from 40 px outside the trunk's axis to 250 px inside it, and come
      // after the branch so that they can cover it.
      double cx = x + s * rng.Range(-40, 250), cy = rng.Range(40, 430);
      DrawShape(cr, Path::Circle(cx, cy, rng.Range(90, 150)), BgLook(i % 2 ? Hex(0x4f9a34) : Hex(0x5caa3c), p, 0.3));
    }
    // Hanging vine.
    Path vine = Path::SmoothOpen({{x + s * 170, 430}, {x + s * 180, 600}, {x + s * 165, 760}});
    Stroke(cr, vine, Haze(Hex(0x3f8a2c), p.haze, 0.3), 8);
    for (int i = 0; i < 5; ++i) {
      // The sine moves each leaf up to 8 px around the vine's line, at heights 470 to 710. Offset
      // and rotation both carry s, so the leaves point inwards on either side.
      double vy = 470 + i * 60, vx = x + s * (172 + std::sin(i * 1.1) * 8);
      DrawShape(cr, Path::Ellipse(vx + s * 10, vy, 16, 9).Rotated(vx, vy, s * 0.5), BgLook(Hex(0x6cbf3f), p, 0.3));
    }
  }
  // Bushes along the bottom corners.
  for (int i = 0; i < 8; ++i) {
    // Bushes may be centred up to 40 px outside the canvas, which lets the edge cut them off
    // instead of leaving a gap in the corner.
    double x = i < 4 ? rng.Range(-40, 220) : rng.Range(kLayerW - 220, kLayerW + 40);
    DrawShape(cr, Path::Circle(x, kLayerH - rng.Range(40, 120), rng.Range(60, 100)), BgLook(Hex(0x4f9a34), p, 0.25));
  }
  for (int i = 0; i < 6; ++i) {
    double x = i < 3 ? rng.Range(30, 200) : rng.Range(kLayerW - 200, kLayerW - 30), y = kLayerH - rng.Range(60, 200);
    // Flowers come after the bushes because they sit at the same heights and would otherwise be
    // covered.
    Fill(cr, Path::Star(x, y, 12, 5, 5, rng.Unit()), Haze(Hex(0xff8fb0), p.haze, 0.2));
  }
}

void ForestGround(cairo_t* cr, const ThemePalette& p, Rng& rng) {
  double top = kGroundSurface;
  Path soil = Path::Rect(0, top, kGroundW, kGroundH - top);
  // The soil starts exactly on the walking line with a straight edge; the grass drawn at the end
  // covers that edge.
  DrawShape(cr, soil, Flat(p.ground));
  Speckle(cr, soil, 40, 6, 16, Darker(p.ground, 0.25), rng);
  for (int i = 0; i < 8; ++i) {
    Look stone = Solid(Hex(0x9a8a7a), 4);
    // Stones are centred at least 60 px under the walking line and are at most 14 px tall each
    // way, so they stay clear of the grass lip, which ends at 26 px.
    DrawShape(cr,
              Path::Ellipse(rng.Range(20, kGroundW - 20), rng.Range(top + 60, kGroundH - 20), rng.Range(14, 26),
                            rng.Range(9, 14)),
              stone);
  }
  // Grass lip with tufts above the walking line.
  Path grass = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, -10, top + 26);
    // Every 30 px the outline goes up to a tip at least 14 px above the walking line and back to 2
    // px below it, so the blades overlap the feet of whatever stands there.
    for (double x = -10; x <= kGroundW + 20; x += 30) {
      cairo_line_to(k, x + 8, top - 14 - (static_cast<int>(x) % 60 == 0 ? 10 : 0));
      cairo_line_to(k, x + 15, top + 2);
    }
    cairo_line_to(k, kGroundW + 10.0, top + 26);
    cairo_close_path(k);
  });
  // Has to follow the soil and its speckles, which fill the area right up to the walking line.
  DrawShape(cr, grass, Solid(p.groundTop, 5));
}

// --- deep sea --------------------------------------------------------------------------------
void SeaFar(cairo_t* cr, const ThemePalette& p, Rng& rng) {
  // The palette's sky colours are used upside down: skyBottom at the surface and skyTop at the
  // depth. That is why SkyGradient is not called here.
  FillLinear(cr, Path::Rect(0, 0, kLayerW, kLayerH), {0, 0}, {0, kLayerH},
             {{0, p.skyBottom}, {0.5, Mix(p.skyBottom, p.skyTop, 0.5)}, {1, p.skyTop}});
  // Light rays from the surface.
  for (int i = 0; i < 5; ++i) {
    // A ray leaves the top with half width w0 and ends three times as wide, shifted 200 px to the
    // left. For x = 450 and w0 = 50 it runs from 400..500 at the top to 100..400 at 1280.
    double x = rng.Range(50, kLayerW - 50), w0 = rng.Range(40, 90);
    Fill(cr,
         Path::Poly(
             {{x - w0, -10}, {x + w0, -10}, {x + w0 * 3 - 200, kLayerH * 0.8}, {x - w0 * 3 - 200, kLayerH * 0.8}}),
         Hex(0xffffff, 0.07));
  }
  // Schools of distant fish.
  for (int s = 0; s < 3; ++s) {
    double cx = rng.Range(150, kLayerW - 150), cy = rng.Range(200, 900);
    for (int i = 0; i < 7; ++i) {
      double x = cx + rng.Range(-90, 90), y = cy + rng.Range(-40, 40);
      Fill(cr, Path::Ellipse(x, y, 16, 7), Haze(Hex(0x1e5f84), p.haze, 0.4));
      // The tail starts 14 px from the centre, 2 px inside the body's end, so no gap shows. Tails
      // are always on the right: every fish heads left.
      Fill(cr, Path::Poly({{x + 14, y}, {x + 26, y - 8}, {x + 26, y + 8}}), Haze(Hex(0x1e5f84), p.haze, 0.4));
    }
  }
  Color rock[] = {Hex(0x3f86a0), Hex(0x2f6f8a)};
  for (int layer = 0; layer < 2; ++layer) {
    // The nearer ridge starts 180 px lower and has more bumps, six against four. Its depth of 0.5
    // keeps an outline; the far ridge, at 0.8, has none.
    Path band = HillBand(kLayerW, kLayerH, 1150 + layer * 180, 220, 4 + layer * 2, rng);
    DrawShape(cr, band, BgLook(rock[layer], p, 0.8 - layer * 0.3));
  }
}

void SeaNear(cairo_t* cr, const ThemePalette& p, Rng& rng) {
  for (int side = 0; side < 2; ++side) {
    double x0 = side == 0 ? 0 : kLayerW, s = side == 0 ? 1 : -1;
    // Kelp strands swaying up the sides.
    for (int k = 0; k < 3; ++k) {
      // Strands stand 30, 85 and 140 px in from the edge and grow taller inwards: 700, 820 and 940
      // px.
      double kx = x0 + s * (30 + k * 55);
      std::vector<Pt> pts;
      for (int i = 0; i <= 6; ++i)
        pts.push_back({kx + std::sin(i * 0.9 + k) * 22, kLayerH + 20 - i * (700 + k * 120) / 6.0});
      Path kelp = Path::SmoothOpen(pts);
      InkLine(cr, kelp, Haze(Hex(0x3fae6a), p.haze, 0.25), 24, 4);
      // Starts at 1 because the root point is off the canvas; each of the six points above it gets
      // one leaf.
      for (size_t i = 1; i < pts.size(); ++i)
        DrawShape(cr, Path::Ellipse(pts[i].x + s * 20, pts[i].y, 26, 10).Rotated(pts[i].x, pts[i].y, s * -0.6),
                  BgLook(Hex(0x4fc07a), p, 0.25));
    }
    // Coral fans at the bottom corners.
    for (int c = 0; c < 3; ++c) {
      double cx = x0 + s * rng.Range(60, 220), cy = kLayerH - rng.Range(30, 120);
      Color col = c % 2 ? Hex(0xff8a5c) : Hex(0xf27fb0);
      for (int b = -2; b <= 2; ++b) {
        // The double minus lowers the outer tips: the middle branch ends at cy - 60, the outermost
        // ones at cy - 40, which rounds the fan. All five share the same root.
        Path br = Path::SmoothOpen({{cx, cy + 60}, {cx + b * 20, cy}, {cx + b * 34, cy - 60 - std::abs(b) * -10}});
        InkLine(cr, br, Haze(col, p.haze, 0.2), 18, 4);
      }
    }
  }
  for (int i = 0; i < 14; ++i) {
    // Bubbles are split evenly between two side bands, each 200 px wide, leaving the middle free.
    double x = i < 7 ? rng.Range(20, 220) : rng.Range(kLayerW - 220, kLayerW - 20), y = rng.Range(300, kLayerH - 200),
           r = rng.Range(6, 18);
    Stroke(cr, Path::Circle(x, y, r), Hex(0xe8fbff, 0.7), 4);
    Fill(cr, Path::Circle(x - r * 0.35, y - r * 0.35, r * 0.25), Hex(0xffffff, 0.8));
  }
}

void SeaGround(cairo_t* cr, const ThemePalette& p, Rng& rng) {
  double top = kGroundSurface;
  // The sand's edge varies between 28 and 42 px from the top, on both sides of the walking line at
  // 36.
  Path body = HillBand(kGroundW, kGroundH, top + 6, 14, 8, rng);
  DrawShape(cr, body, Solid(p.groundTop, 5));
  WithClip(cr, body, [&] {
    // Recolours everything from 60 px under the walking line down; the clip keeps this, and the
    // ripples after it, inside the sand.
    Fill(cr, Path::Rect(0, top + 60, kGroundW, kGroundH), p.ground);
    for (int i = 0; i < 12; ++i) {
      double x = rng.Range(20, kGroundW - 20), y = rng.Range(top + 30, kGroundH - 20);
      // With y pointing down, angles from 1.1 to 1.9 pi trace the upper part of the circle, so
      // each ripple is an arch.
      Stroke(cr, Path::Custom([&](cairo_t* k) { cairo_arc(k, x, y, 20, 1.1 * M_PI, 1.9 * M_PI); }),
             Darker(p.ground, 0.2), 4);
    }
  });
  for (int i = 0; i < 5; ++i) {
    double x = rng.Range(40, kGroundW - 40), y = rng.Range(top + 40, kGroundH - 30);
    Look shell = Solid(i % 2 ? Hex(0xffc6dc) : Hex(0xfff0d0), 4);
    // Half a circle from pi to 2 pi is the upper half; closing the path adds the flat underside of
    // the shell.
    DrawShape(cr, Path::Custom([&](cairo_t* k) {
                cairo_arc(k, x, y, 16, M_PI, 2 * M_PI);
                cairo_close_path(k);
              }),
              shell);
  }
}

// --- sky -------------------------------------------------------------------------------------
// The sky stage's floors are white clouds: behind them the sky stays a calm, deeper blue with
// only faint, bluish clouds, so the floors stand out as the brightest shapes.
void SkyFar(cairo_t* cr, const ThemePalette& p, Rng& rng) {
  // The lower colour is a blend with skyTop, so the sky does not fade out to the plain skyBottom
  // that SkyGradient would give.
  const Color top = Mix(p.skyTop, Hex(0x4a8ed0), 0.35), bottom = Mix(p.skyBottom, p.skyTop, 0.6);
  FillLinear(cr, Path::Rect(0, 0, kLayerW, kLayerH), {0, 0}, {0, kLayerH}, {{0, top}, {1, bottom}});
  Glow(cr, 180, 260, 200, Hex(0xfff6d0, 0.6));
  Fill(cr, Path::Circle(180, 260, 60), Hex(0xfff0c0));
  // Distant floating islands.
  for (int i = 0; i < 3; ++i) {
    // Islands start from 150, 450 and 750, one per third of the width, while their height varies
    // freely between 500 and 1000.
    double x = 150 + i * 300 + rng.Range(-40, 40), y = 700 + rng.Range(-200, 300), w0 = rng.Range(120, 200);
    Path rock = Path::Poly({{x - w0, y}, {x + w0, y}, {x + w0 * 0.3, y + w0 * 0.8}, {x - w0 * 0.2, y + w0 * 0.9}}, 20);
    DrawShape(cr, rock, BgLook(Hex(0xa89aa0), p, 0.85));
    // The green cap comes after the rock and overlaps it by 10 px, hiding its straight upper edge;
    // it also juts out 6 px on each side.
    DrawShape(cr, Path::RoundRect(x - w0 - 6, y - 20, w0 * 2 + 12, 30, 14), BgLook(Hex(0x8ab8a0), p, 0.85));
  }
  for (int i = 0; i < 7; ++i) {
    // Kept in a variable because it also sets the opacity: a cloud at 100 gets about 0.17, one at
    // 1500 about 0.29, so lower clouds are denser.
    double y = rng.Range(100, kLayerH - 100);
    Fill(cr, CloudPuff(rng.Range(0, kLayerW), y, rng.Range(200, 320), rng.Range(60, 100), rng),
         Mix(Hex(0xffffff), p.skyTop, 0.35).WithAlpha(0.16 + 0.14 * y / kLayerH));
  }
}

void SkyNear(cairo_t* cr, const ThemePalette& p, Rng& rng) {
  for (int side = 0; side < 2; ++side) {
    double x0 = side == 0 ? 0 : kLayerW;
    double s = side == 0 ? 1 : -1;
    for (int i = 0; i < 4; ++i) {
      double y = 300 + i * 360 + rng.Range(-60, 60);
      // Side clouds a shade darker than the white floors and kept to the edges.
      Look c = BgLook(Hex(0xbcd8f0), p, 0.45);
      // Has to come after BgLook, which returns a whole new look; the blue replaces whatever shade
      // colour that look carries.
      c.shadeColor = Hex(0xa8c8e6);
      // Clouds are centred at most 10 px outside and 40 px inside the edge, so roughly half of
      // each is cut off by the canvas.
      DrawShape(cr, CloudPuff(x0 + s * rng.Range(-10, 40), y, rng.Range(150, 210), rng.Range(70, 100), rng), c);
    }
    // A balloon drifting by.
    double bx = x0 + s * 150, by = 600 + side * 500;
    // The string is drawn first and starts 60 px under the balloon's centre, just below its lower
    // end at 58.
    Stroke(cr, Path::SmoothOpen({{bx, by + 60}, {bx + 10, by + 120}, {bx - 6, by + 170}}), Haze(kInk, p.haze, 0.4), 3);
    Look balloon = BgLook(side ? Hex(0xff7f6e) : Hex(0xffd05a), p, 0.2);
    balloon.lightSpot = true;
    DrawShape(cr, Path::Ellipse(bx, by, 46, 58), balloon);
  }
  // Birds.
  for (int i = 0; i < 5; ++i) {
    // Unlike the clouds and balloons, the birds range over almost the full width, the middle
    // included, as thin strokes.
    double x = rng.Range(60, kLayerW - 60), y = rng.Range(150, 900);
    Stroke(cr, Path::SmoothOpen({{x - 22, y - 6}, {x - 10, y - 12}, {x, y}, {x + 10, y - 12}, {x + 22, y - 6}}),
           Haze(Hex(0xff7f6e), p.haze, 0.3), 5);
  }
}

void SkyGround(cairo_t* cr, const ThemePalette& p, Rng& rng) {
  double top = kGroundSurface;
  Path body = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, -10, kGroundH + 10.0);
    cairo_line_to(k, -10, top + 10);
    for (double x = -10; x < kGroundW + 20; x += 90)
      cairo_curve_to(k, x + 10, top - 26, x + 80, top - 26, x + 90, top + 6);
    cairo_line_to(k, kGroundW + 10.0, kGroundH + 10.0);
    cairo_close_path(k);
  });
  Look l = Solid(p.groundTop, 5);
  l.shadeColor = Hex(0xd0e2f4);
  DrawShape(cr, body, l);
  WithClip(cr, body, [&] {
    // Starts 80 px under the walking line, well below the dips between puffs, so the cloud's top
    // keeps the groundTop colour.
    Fill(cr, Path::Rect(0, top + 80, kGroundW, kGroundH), p.ground);
    for (int i = 0; i < 8; ++i)
      Stroke(cr, Path::Custom([&](cairo_t* k) {
               // The centre is drawn from rng inside the callback, so every run of it takes two
               // values and gives a different arc.
               cairo_arc(k, rng.Range(0, kGroundW), rng.Range(top + 50, kGroundH), 30, 1.1 * M_PI, 1.9 * M_PI);
             }),
             Hex(0xd0e2f4), 5);
  });
}

}  // namespace

// Called first by RegisterBackgrounds, so these three stages enter the registry ahead of desert,
// factory and hell.
void RegisterNatureBackgrounds(SpriteRegistry& reg) {
  RegisterStageBackground(reg, "forest", ForestFar, ForestNear, ForestGround);
  RegisterStageBackground(reg, "deepsea", SeaFar, SeaNear, SeaGround);
  RegisterStageBackground(reg, "sky", SkyFar, SkyNear, SkyGround);
}

}  // namespace artgen
