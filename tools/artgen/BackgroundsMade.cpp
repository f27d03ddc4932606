// Backgrounds of the desert, factory and hell stages: far layer (opaque), near layer (side
// framing, transparent in the middle where the buildings fall) and the ground strip.
#include <cmath>

#include "BackgroundKit.h"

namespace artgen {

// Declared here instead of in a header; the definition sits with the forest, deep-sea and sky
// layers. A change of signature has to be made in both places or linking fails.
void RegisterNatureBackgrounds(SpriteRegistry& reg);

namespace {

// --- desert ----------------------------------------------------------------------------------
void DesertFar(cairo_t* cr, const ThemePalette& p, Rng& rng) {
  SkyGradient(cr, p, kLayerW, kLayerH);
  Glow(cr, kLayerW * 0.5, 520, 300, Hex(0xfff0b0, 0.9));
  Fill(cr, Path::Circle(kLayerW * 0.5, 520, 110), Hex(0xfff4cc));
  // Pyramids on the horizon.
  for (int i = 0; i < 3; ++i) {
    // The half width alternates 120, 180, 120, because i % 2 is taken before the multiplication.
    // Centres start from 160, 460 and 760, each moved by up to 30 px.
    double x = 160 + i * 300 + rng.Range(-30, 30), base = 1050, hw = 120 + i % 2 * 60;
    Path pyr = Path::Poly({{x - hw, base}, {x, base - hw * 1.1}, {x + hw, base}}, 6);
    DrawShape(cr, pyr, BgLook(Hex(0xe0a860), p, 0.7));
    WithClip(cr, pyr, [&] {
      Fill(cr, Path::Poly({{x, base - hw * 1.2}, {x + hw, base}, {x + hw, base - hw * 1.2}}),
           Haze(Hex(0xb8804a), p.haze, 0.6));
    });
  }
  Color dunes[] = {Hex(0xf0c888), Hex(0xe8b46a), Hex(0xe2a857)};
  // Drawn back to front: the ridges start from 1080, 1250 and 1420 and the depths are 0.8, 0.55
  // and 0.3. Only the farthest dune passes BgLook's 0.7 limit and so loses its outline.
  for (int layer = 0; layer < 3; ++layer)
    DrawShape(cr, HillBand(kLayerW, kLayerH, 1080 + layer * 170, 90, 3 + layer, rng),
              BgLook(dunes[layer], p, 0.8 - layer * 0.25));
}

// A flat-topped rock growing inwards from a side edge. x is that edge and s the inward direction,
// 1 from the left and -1 from the right, so one set of offsets serves both sides. With x = 0, w =
// 150 and s = 1 the foot spans -60 to 165, which keeps the outer side and the bottom off the
// canvas.
void Mesa(cairo_t* cr, const ThemePalette& p, double x, double top, double w, double s) {
  Path m = Path::Poly({{x - s * w * 0.1, top},
                       {x + s * w, top + 30},
                       {x + s * w * 1.1, kLayerH + 10},
                       {x - s * 60, kLayerH + 10},
                       {x - s * 60, top}},
                      18);
  DrawShape(cr, m, BgLook(Hex(0xc9613f), p, 0.3));
  // The strata are drawn as stripes across the whole layer; the clip is what confines them to the
  // rock and keeps the middle transparent.
  WithClip(cr, m, [&] {
    for (double y = top + 80; y < kLayerH; y += 110)
      Fill(cr, Path::Rect(-100, y, kLayerW + 200, 22), Haze(Hex(0xa84a2f), p.haze, 0.25));
  });
}

void DesertNear(cairo_t* cr, const ThemePalette& p, Rng& rng) {
  Mesa(cr, p, 0, 700, 150, 1);
  Mesa(cr, p, kLayerW, 900, 170, -1);
  // Cacti and a skull in front of the rocks.
  for (int side = 0; side < 2; ++side) {
    // The cacti stand at 200 and 690, in front of the mesas because they are drawn later. The arms
    // are not mirrored: both plants use the same offsets.
    double x = side == 0 ? 200 : kLayerW - 210, y = kLayerH - 60;
    Look c = BgLook(Hex(0x6aa24a), p, 0.2);
    DrawGroup(cr,
              {Path::RoundRect(x - 22, y - 260, 44, 270, 22), Path::RoundRect(x - 80, y - 180, 60, 30, 15),
               Path::RoundRect(x - 80, y - 240, 30, 90, 15), Path::RoundRect(x + 20, y - 140, 60, 28, 14),
               Path::RoundRect(x + 50, y - 200, 30, 86, 15)},
              c);
  }
  for (int i = 0; i < 4; ++i) {
    double x = rng.Range(40, kLayerW - 40);
    // Rocks that would land between 260 and 640 are dropped, not moved, to keep the middle clear.
    // The layer therefore shows four at most and may show none.
    if (x > 260 && x < kLayerW - 260) continue;
    DrawShape(cr, Path::Ellipse(x, kLayerH - 20, 40, 16), BgLook(Hex(0xd79a52), p, 0.2));
  }
}

void DesertGround(cairo_t* cr, const ThemePalette& p, Rng& rng) {
  double top = kGroundSurface;
  // The ridge varies between 30 and 40 px from the top, which keeps the sand's edge close to the
  // walking line at 36.
  Path body = HillBand(kGroundW, kGroundH, top + 4, 10, 5, rng);
  DrawShape(cr, body, Solid(p.groundTop, 5));
  // The ripples run past both sides of the strip and follow fixed heights, so they are clipped to
  // the uneven sand body.
  WithClip(cr, body, [&] {
    for (double y = top + 30; y < kGroundH; y += 28)
      Stroke(cr,
             Path::SmoothOpen({{-10, y}, {kGroundW * 0.3, y + 8}, {kGroundW * 0.6, y - 6}, {kGroundW + 10.0, y + 4}}),
             Darker(p.groundTop, 0.15), 5);
    Speckle(cr, body, 20, 4, 9, Darker(p.ground, 0.1), rng);
  });
}

// --- factory ---------------------------------------------------------------------------------
void FactoryFar(cairo_t* cr, const ThemePalette& p, Rng& rng) {
  SkyGradient(cr, p, kLayerW, kLayerH);
  // Smog bands.
  for (int i = 0; i < 6; ++i)
    Fill(cr, CloudPuff(rng.Range(0, kLayerW), rng.Range(100, 800), rng.Range(300, 500), rng.Range(80, 120), rng),
         Hex(0x3a2e28, 0.18));
  // Chimneys and big gear silhouettes.
  for (int i = 0; i < 5; ++i) {
    // Chimney centres start 190 px apart, from 80 to 840. The shaft is a full layer height tall,
    // so its lower end always falls below the canvas whatever top is drawn.
    double x = 80 + i * 190 + rng.Range(-30, 30), top = rng.Range(500, 800);
    DrawShape(cr, Path::Rect(x - 30, top, 60, kLayerH), BgLook(Hex(0x5a4438), p, 0.75));
    DrawShape(cr, Path::Rect(x - 40, top - 20, 80, 30), BgLook(Hex(0x4a3830), p, 0.75));
    // Each puff sits 70 px higher and 30 px further right than the last. The radius grows 40, 56,
    // 72 while the alpha falls 0.3, 0.23, 0.16, so the smoke spreads and thins as it rises.
    for (int k = 0; k < 3; ++k)
      Fill(cr, Path::Circle(x + k * 30 - 10, top - 60 - k * 70, 40 + k * 16), Hex(0x6a5a50, 0.3 - k * 0.07));
  }
  for (int i = 0; i < 3; ++i) {
    double cx = rng.Range(100, kLayerW - 100), cy = rng.Range(900, 1300), r = rng.Range(120, 200);
    std::vector<Pt> pts;
    int teeth = 12;
    for (int t = 0; t < teeth * 4; ++t) {
      // Four points make one tooth: two on the outer radius, then two at 0.84 of it. With 12 teeth
      // that is 48 points, 7.5 degrees apart, which closes exactly one turn.
      double a = t * M_PI / (teeth * 2), rr = t % 4 < 2 ? r : r * 0.84;
      pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    DrawShape(cr, Path::Poly(pts), BgLook(Hex(0x8a6a4a), p, 0.7));
    Fill(cr, Path::Circle(cx, cy, r * 0.35), Haze(Hex(0x4a3830), p.haze, 0.6));
  }
  // Drawn last so that the slag ridge, between 1360 and 1400, covers the feet of the chimneys and
  // any gear that reaches that low.
  DrawShape(cr, HillBand(kLayerW, kLayerH, 1400, 40, 6, rng), BgLook(Hex(0x6a5446), p, 0.6));
}

void FactoryNear(cairo_t* cr, const ThemePalette& p, Rng& rng) {
  for (int side = 0; side < 2; ++side) {
    // x is the pipe's centre line and s points inwards, so offsets multiplied by s mirror the
    // fittings on the right side.
    double x = side == 0 ? 60 : kLayerW - 60, s = side == 0 ? 1 : -1;
    // A big vertical pipe with flanges and a valve wheel.
    Look pipe = BgLook(Hex(0xb8673a), p, 0.3);
    // The pipe overshoots the canvas by 20 px at both ends, which hides the outline of its end
    // caps.
    DrawShape(cr, Path::Rect(x - 44, -20, 88, kLayerH + 40), pipe);
    for (double y = 150; y < kLayerH; y += 330)
      DrawShape(cr, Path::RoundRect(x - 56, y, 112, 34, 8), BgLook(Hex(0xc8963e), p, 0.3));
    // The wheel hangs at 700 on the left and 1000 on the right, so the two sides do not look like
    // plain mirror images.
    double vy = 700 + side * 300;
    // The three points run out 120 px and straight back, so the polygon collapses to a line and
    // inks as a straight stub. The wheel comes after it and covers its end.
    InkLine(cr, Path::Poly({{x, vy}, {x + s * 120, vy}, {x, vy}}), Haze(Hex(0xc8963e), p.haze, 0.3), 30, 4);
    DrawShape(cr, Path::Circle(x + s * 130, vy, 50), BgLook(Hex(0xd04a3a), p, 0.3));
    Fill(cr, Path::Circle(x + s * 130, vy, 24), Haze(Hex(0x4a3830), p.haze, 0.3));
    // A hanging chain.
    for (int i = 0; i < 9; ++i)
      Stroke(cr, Path::Ellipse(x + s * 200, 40 + i * 34, 9, 17), Haze(Hex(0x4a4448), p.haze, 0.3), 6);
    DrawShape(cr, Path::Poly({{x + s * 180, 350}, {x + s * 220, 350}, {x + s * 210, 390}, {x + s * 190, 390}}, 4),
              BgLook(Hex(0x6a6a72), p, 0.3));
  }
  for (int i = 0; i < 6; ++i) {
    // The first three puffs fall in the left band, 120 to 260, and the other three in the matching
    // right band, 640 to 780.
    double x = i < 3 ? rng.Range(120, 260) : rng.Range(kLayerW - 260, kLayerW - 120), y = rng.Range(200, kLayerH - 200);
    Fill(cr, Path::Circle(x, y, rng.Range(16, 30)), Hex(0xe8e0d8, 0.35));
  }
}

void FactoryGround(cairo_t* cr, const ThemePalette& p, Rng&) {
  double top = kGroundSurface;
  // The slab is wider than the strip and reaches below it, so only the outline along its top edge
  // is visible. This layer takes nothing random; the unnamed Rng is there to fit BgFn.
  Path body = Path::Rect(-10, top, kGroundW + 20, kGroundH);
  DrawShape(cr, body, Solid(p.groundTop, 5));
  WithClip(cr, body, [&] {
    // Plates start every 150 px from 0 to 900. The seventh shows only its first 6 px, since the
    // strip is 906 wide.
    for (double x = 0; x < kGroundW; x += 150) {
      Stroke(cr, Path::Rect(x, top, 150, kGroundH), Darker(p.groundTop, 0.3), 5);
      // The .0 matters: both values in the braces must be double for the loop's list type to be
      // deduced.
      for (double y : {top + 20, kGroundH - 20.0})
        for (double rx : {x + 18, x + 132}) Fill(cr, Path::Circle(rx, y, 5), Lighter(p.groundTop, 0.3));
    }
    // Hazard stripes along the edge.
    for (double x = -20; x < kGroundW + 20; x += 40)
      Fill(cr, Path::Poly({{x, top}, {x + 20, top}, {x + 4, top + 16}, {x - 16, top + 16}}), Hex(0xf2c23a));
    // Drawn after the stripes to give their slanted lower ends a clean edge, from 16 to 21 px
    // under the walking line.
    Fill(cr, Path::Rect(0, top + 16, kGroundW, 5), kInk);
  });
}

// --- hell ------------------------------------------------------------------------------------
void HellFar(cairo_t* cr, const ThemePalette& p, Rng& rng) {
  SkyGradient(cr, p, kLayerW, kLayerH);
  Glow(cr, kLayerW * 0.5, kLayerH, 700, Hex(0xff6a2a, 0.5));
  // Jagged mountains and a volcano.
  for (int layer = 0; layer < 2; ++layer) {
    std::vector<Pt> pts = {{-20, kLayerH + 20}};
    double base = 1000 + layer * 220;
    // Odd points become peaks, 150 to 300 px above base, and even points valleys, at most 60 px
    // above it, so the ridge zigzags whatever the random values are. Nine points 117.5 px apart
    // span the layer plus 20 px on each side.
    for (int i = 0; i <= 8; ++i)
      pts.push_back({-20 + i * (kLayerW + 40) / 8, base - (i % 2 ? rng.Range(150, 300) : rng.Range(0, 60))});
    pts.push_back({kLayerW + 20, kLayerH + 20});
    DrawShape(cr, Path::Poly(pts, 12), BgLook(layer ? Hex(0x2a1014) : Hex(0x4a1a1e), p, 0.7 - layer * 0.3));
  }
  double vx = kLayerW * 0.62, vy = 760;
  DrawShape(cr, Path::Poly({{vx - 260, 1150}, {vx - 60, vy}, {vx + 60, vy}, {vx + 260, 1150}}, 16),
            BgLook(Hex(0x3a1418), p, 0.55));
  // The lava's half width of 60 matches the crater rim, which runs from vx - 60 to vx + 60.
  Fill(cr, Path::Ellipse(vx, vy, 60, 14), Hex(0xffa03a));
  for (int i = 0; i < 3; ++i)
    Fill(cr, Path::Circle(vx + rng.Range(-40, 40), vy - 80 - i * 110, 60 + i * 30), Hex(0x2a1014, 0.35));
  for (int i = 0; i < 30; ++i)
    Fill(cr, Path::Circle(rng.Range(0, kLayerW), rng.Range(0, kLayerH), rng.Range(2, 5)),
         Hex(0xffb03a, rng.Range(0.3, 0.8)));
}

void HellNear(cairo_t* cr, const ThemePalette& p, Rng& rng) {
  for (int side = 0; side < 2; ++side) {
    double x0 = side == 0 ? 0 : kLayerW, s = side == 0 ? 1 : -1;
    for (int i = 0; i < 3; ++i) {
      // Spires step inwards at 20, 90 and 160 px from the edge while their tops drop by 260 px and
      // they get narrower, so the rock falls away towards the open middle.
      double x = x0 + s * (20 + i * 70), top = 500 + i * 260 + rng.Range(-80, 80), w0 = 70 - i * 10;
      Path spire = Path::Poly({{x - w0, kLayerH + 10},
                               {x - w0 * 0.3, top + 100},
                               {x, top},
                               {x + w0 * 0.4, top + 140},
                               {x + w0, kLayerH + 10}},
                              10);
      DrawShape(cr, spire, BgLook(Hex(0x1e1418), p, 0.15));
      // The glowing vein follows fixed offsets from x, so the clip keeps it from spilling past the
      // tapering spire.
      WithClip(cr, spire, [&] {
        Stroke(cr, Path::SmoothOpen({{x - 10, top + 200}, {x + 10, top + 400}, {x - 6, kLayerH}}), Hex(0xff8a2a, 0.7),
               5);
      });
    }
    // A chain with a skull on a hook.
    for (int i = 0; i < 10; ++i)
      Stroke(cr, Path::Ellipse(x0 + s * 240, 30 + i * 32, 8, 16), Haze(Hex(0x5a5058), p.haze, 0.2), 6);
    DrawShape(cr, Path::Circle(x0 + s * 240, 380, 26), BgLook(Hex(0xe8dcc4), p, 0.2));
    // The eyes sit 8 px to the outer and 10 px to the inner side of the skull's centre at 240, a
    // slight turn towards the middle on both sides.
    Fill(cr, Path::Circle(x0 + s * 232, 376, 6), kInk);
    Fill(cr, Path::Circle(x0 + s * 250, 376, 6), kInk);
  }
}

void HellGround(cairo_t* cr, const ThemePalette& p, Rng& rng) {
  double top = kGroundSurface;
  Path body = HillBand(kGroundW, kGroundH, top + 4, 12, 9, rng);
  DrawShape(cr, body, Solid(p.groundTop, 5));
  WithClip(cr, body, [&] {
    for (int i = 0; i < 7; ++i) {
      double x = rng.Range(0, kGroundW);
      Path crack = Path::Poly({{x, top + 10},
                               {x + rng.Range(-40, 40), top + 60},
                               {x + rng.Range(-40, 40), kGroundH + 10.0},
                               {x, top + 60}});
      // The order matters: the 4 px yellow core goes over the 10 px orange stroke, leaving 3 px of
      // orange on either side.
      Stroke(cr, crack, Hex(0xff6a1a), 10);
      Stroke(cr, crack, Hex(0xffd03a), 4);
    }
    // Both stops share one colour and differ only in alpha, so the heat fades in from nothing at
    // 130 to half strength at the bottom without a change of hue.
    FillLinear(cr, Path::Rect(0, kGroundH - 70, kGroundW, 70), {0, kGroundH - 70.0}, {0, kGroundH * 1.0},
               {{0, Hex(0xff6a1a, 0)}, {1, Hex(0xff6a1a, 0.5)}});
  });
}

}  // namespace

// Entry point for the backgrounds of all six stages. Each name serves both as the palette key and
// in the sprite names, so "desert" yields bg/desert/far, bg/desert/near and bg/desert/ground.
void RegisterBackgrounds(SpriteRegistry& reg) {
  RegisterNatureBackgrounds(reg);
  RegisterStageBackground(reg, "desert", DesertFar, DesertNear, DesertGround);
  RegisterStageBackground(reg, "factory", FactoryFar, FactoryNear, FactoryGround);
  RegisterStageBackground(reg, "hell", HellFar, HellNear, HellGround);
}

}  // namespace artgen
