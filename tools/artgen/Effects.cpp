// Effect sprites: magic circles and the spell bomb, smoke, sparks, thunder, attack slashes,
// explosions, the dragon head, the striking avatars, shield flashes, skill bursts and fireworks.
// Numbered frames play in order.
#include <cmath>
#include <string>

#include "Draw.h"
#include "HeroParts.h"
#include "Palette.h"
#include "SpriteRegistry.h"
#include "Weapons.h"

namespace artgen {
namespace {

// Puts the settings shared by these effects in one place and passes on the registry's reference,
// through which RegisterEffects marks the light sprites as additive.
SpriteDef& Add(SpriteRegistry& reg, const std::string& name, int w, int h, DrawFn fn) {
  return reg.Add(name, "common", w, h, 0.5, 0.5, std::move(fn));
}

// Strokes thick enough to survive the circle being shown at a third of its size on a phone, each
// over a soft glow of its colour.
void GlowStroke(cairo_t* cr, const Path& p, Color c, double width) {
  // Painted from widest and faintest to narrowest and brightest, since each stroke covers the
  // middle of the one before. A width of 24 gives bands of 62.4, 40.8, 24 and 9.6 px.
  Stroke(cr, p, c.WithAlpha(0.22), width * 2.6);
  Stroke(cr, p, c.WithAlpha(0.4), width * 1.7);
  Stroke(cr, p, c, width);
  Stroke(cr, p, Lighter(c, 0.6), width * 0.4);
}

void MagicCircle(cairo_t* cr, double s, Color c, int kind) {
  // The sprite is square, so cx serves for both axes. At 512 px R is 230, and the 26 px margin
  // holds the outer half of the 24 px rim. Kind 1 draws just the inner ring and returns; other
  // values draw the outer circle.
  double cx = s / 2, R = s / 2 - 26;
  Glow(cr, cx, cx, R, c.WithAlpha(0.35));
  if (kind == 1) {
    // The inner ring: a hexagram that turns against the outer circle.
    GlowStroke(cr, Path::Circle(cx, cx, R * 0.62), c, 18);
    for (int t = 0; t < 2; ++t) {
      std::vector<Pt> tri;
      for (int i = 0; i < 3; ++i) {
        // The second triangle is turned by half a turn, so one points up and the other down and
        // together they form the six-pointed star.
        double a = -M_PI / 2 + t * M_PI + i * 2 * M_PI / 3;
        tri.push_back({cx + std::cos(a) * R * 0.6, cx + std::sin(a) * R * 0.6});
      }
      GlowStroke(cr, Path::Poly(tri), c, 14);
    }
    return;
  }
  GlowStroke(cr, Path::Circle(cx, cx, R), c, 24);
  GlowStroke(cr, Path::Circle(cx, cx, R * 0.8), c, 12);
  // Rune marks between the two rims.
  for (int i = 0; i < 12; ++i) {
    // Twelve marks 30 degrees apart at 0.9 R, midway between the rims at R and 0.8 R.
    double a = i * M_PI / 6, r = R * 0.9;
    double x = cx + std::cos(a) * r, y = cx + std::sin(a) * r;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Turns the local y axis towards the centre, so the tip of each chevron at (0, 8) points
    // inwards. Chevrons and dots alternate.
    cairo_rotate(cr, a + M_PI / 2);
    if (i % 2)
      GlowStroke(cr, Path::Line({{-12, -8}, {0, 8}, {12, -8}}), c, 9);
    else
      Fill(cr, Path::Circle(0, 0, 11), Lighter(c, 0.3));
    cairo_restore(cr);
  }
  std::vector<Pt> star;
  for (int i = 0; i < 5; ++i) {
    // Steps of 144 degrees visit every second corner of a pentagon, which makes the stroked
    // outline cross itself as a five-pointed star.
    double a = -M_PI / 2 + i * 4 * M_PI / 5;
    star.push_back({cx + std::cos(a) * R * 0.78, cx + std::sin(a) * R * 0.78});
  }
  GlowStroke(cr, Path::Poly(star), c, 14);
}

void MagicBomb(cairo_t* cr, double s, int frame) {
  // Over frames 0 to 2 the radius grows through 0.22, 0.28 and 0.34 of the sprite. The spikes
  // reach 1.15 r, or 0.39 of the size in the last frame, and so stay inside the half-width.
  double cx = s / 2, r = s * (0.22 + frame * 0.06);
  Glow(cr, cx, cx, r * 2, Hex(0xff6a1a, 0.6));
  Look core = Solid(Hex(0xff8a2a), 6);
  core.lightSpot = true;
  // Close outer and inner radii make a knobbly ball rather than a star, and each frame turns it by
  // another 0.2 rad.
  DrawShape(cr, Path::Star(cx, cx, r * 1.15, r * 0.85, 12, frame * 0.2, r * 0.1), core);
  Fill(cr, Path::Circle(cx, cx, r * 0.7), Hex(0xffd23a));
  Fill(cr, Path::Circle(cx, cx, r * 0.4), Hex(0xfff6d0));
}

void Smoke(cairo_t* cr, double s, int frame) {
  // The fixed seed gives every frame the same arrangement of puffs, so they spread and fade
  // instead of jumping about.
  Rng rng(11);
  // Frames 0 to 3 grow through 0.55, 0.7, 0.85 and 1.0 while alpha falls through 1, 0.8, 0.6 and
  // 0.4.
  double grow = 0.55 + frame * 0.15, alpha = 1 - frame * 0.2;
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 3 + rng.Range(0, 0.5), d = s * 0.18 * grow;
    Look puff = Solid(Hex(0xe8e2ee, alpha), 5);
    // Ink and shade carry their own alpha, so they have to be faded along with the fill; the
    // default ink would stay at full strength.
    puff.ink = kInk.WithAlpha(alpha * 0.8);
    puff.shadeColor = Hex(0xb8b0c8, alpha);
    DrawShape(cr, Path::Circle(s / 2 + std::cos(a) * d, s / 2 + std::sin(a) * d, s * 0.2 * grow), puff);
  }
}

// Light, drawn additively by the game (no dark outline: it would turn grey when faded and
// stacked): a soft halo of the spark's colour, four long and four short rays, a white-hot core.
void Spark(cairo_t* cr, double s, int frame, Color c) {
  // t runs from 0 to 1 over four frames; the 3.0 keeps the division from being an integer one. The
  // rays lengthen from 0.34 to 0.44 of the size while the white core shrinks, and each frame turns
  // by 0.3 rad.
  double cx = s / 2, t = frame / 3.0, r = s * (0.34 + t * 0.1), turn = frame * 0.3;
  Glow(cr, cx, cx, s * 0.48, c.WithAlpha(0.6 * (1 - t * 0.5)));
  Fill(cr, Path::Star(cx, cx, r, r * 0.2, 4, turn), Lighter(c, 0.45).WithAlpha(1 - t * 0.35));
  Fill(cr, Path::Star(cx, cx, r * 0.9, r * 0.08, 4, turn), kWhite.WithAlpha(0.9 - t * 0.4));
  // Turned by an eighth of a circle, so the short rays fall between the long ones.
  Fill(cr, Path::Star(cx, cx, r * 0.6, r * 0.14, 4, turn + M_PI / 4), Lighter(c, 0.6).WithAlpha(0.9 - t * 0.4));
  Glow(cr, cx, cx, s * 0.24 * (1 - t * 0.4), kWhite.WithAlpha(1 - t * 0.5));
  Fill(cr, Path::Circle(cx, cx, s * 0.07 * (1 - t * 0.6)), kWhite);
}

// Light, drawn additively: a wide soft halo along the bolt, a cyan body, a white core and two forks.
void Thunder(cairo_t* cr, double w, double h, int frame) {
  // A seed for each frame makes the bolt jump from frame to frame yet come out the same on every
  // run.
  Rng rng(static_cast<std::uint64_t>(frame) * 13 + 5);
  std::vector<Pt> pts;
  double x = w / 2;
  for (int i = 0; i <= 9; ++i) {
    // The bolt starts at the middle of the top edge, because x is first shifted after this point
    // is stored. Ten points run down to h - 40, leaving room for the strike glow below the last
    // one.
    pts.push_back({x, i * (h - 40) / 9});
    x = w / 2 + rng.Range(-w * 0.22, w * 0.22);
  }
  auto bolt = [&](const Path& p, double width) {
    // Widest and faintest first: the main bolt's width of 18 gives bands of 81, 46.8, 25.2 and
    // 10.8 px.
    Stroke(cr, p, Hex(0x4aa8ff, 0.16), width * 4.5);
    Stroke(cr, p, Hex(0x6ac8ff, 0.32), width * 2.6);
    Stroke(cr, p, Hex(0x9fe8ff), width * 1.4);
    Stroke(cr, p, kWhite, width * 0.6);
  };
  // Forks leave the bolt at its fourth and seventh points and are drawn before it, so the thicker
  // main bolt covers their roots. They share its random sequence, so a change to the loop above
  // alters them too.
  for (int fork : {3, 6}) {
    Pt a = pts[static_cast<size_t>(fork)];
    double side = rng.Chance(0.5) ? 1 : -1;
    std::vector<Pt> f = {a};
    // Each step goes 0.09 w sideways and 0.05 h down, about 22 and 40 px at 240 x 800, with up to
    // 8 px of sideways jitter.
    for (int k = 1; k <= 3; ++k) f.push_back({a.x + side * k * w * 0.09 + rng.Range(-8, 8), a.y + k * h * 0.05});
    bolt(Path::Line(f), 8);
  }
  bolt(Path::Line(pts), 18);
  // Where it strikes.
  Glow(cr, pts.back().x, pts.back().y, w * 0.45, Hex(0xbff4ff, 0.8));
}

void Slash(cairo_t* cr, double s, int frame) {
  // Four thick arcs for the four attack swings, swept from different sides, over a soft glow.
  double cx = s / 2, cy = s / 2;
  // Each frame turns the sweep by a quarter circle. Frame 0 runs from -162 to 0 degrees, with its
  // middle at -81.
  double a0 = frame * M_PI / 2 - M_PI * 0.9, a1 = a0 + M_PI * 0.9, mid = (a0 + a1) / 2;
  Path arc = Path::Custom([&](cairo_t* k) {
    cairo_arc(k, cx, cy, s * 0.44, a0, a1);
    // The return arc has to run backwards from a1 to a0: cairo_arc would raise the end angle by a
    // full turn and go the long way round. Its centre is shifted towards the middle of the sweep.
    cairo_arc_negative(k, cx + std::cos(mid) * s * 0.16, cy + std::sin(mid) * s * 0.16, s * 0.3, a1, a0);
    cairo_close_path(k);
  });
  Glow(cr, cx + std::cos(mid) * s * 0.25, cy + std::sin(mid) * s * 0.25, s * 0.4, Hex(0xbff4ff, 0.5));
  Look l = Solid(Hex(0xf4fdff), 6);
  l.ink = Hex(0x2a6aa8);
  l.shadeColor = Hex(0x8fd0ff);
  // A fixed offset, 15 px at size 300, in place of one derived from the bounding box, which
  // changes with the direction of the sweep.
  l.shadeSize = s * 0.05;
  DrawShape(cr, arc, l);
}

// Frames 0-2 are the fireball, 3-5 the smoke it leaves: soft grey puffs that grow and thin out.
void Explosion(cairo_t* cr, double s, int frame) {
  double cx = s / 2;
  if (frame < 3) {
    // In the fireball t takes the values 0, 0.33 and 0.67, so at size 300 the radius grows through
    // 60, 80 and 100 px while the colour moves towards the darker red.
    double t = frame / 3.0, r = s * (0.2 + t * 0.2);
    Glow(cr, cx, cx, r * 1.6, Hex(0xffb03a, 0.75 * (1 - t * 0.5)));
    Look l = Solid(Mix(Hex(0xff6a1a), Hex(0xe0502a), t), 6);
    DrawShape(cr, Path::Star(cx, cx, r, r * 0.78, 9, frame * 0.3, r * 0.2), l);
    Fill(cr, Path::Circle(cx, cx, r * 0.6), Hex(0xffe05a));
    // The white-hot centre is gone in the last fireball frame, which leads over to the smoke.
    if (frame < 2) Fill(cr, Path::Circle(cx, cx, r * 0.32), Hex(0xfff6d0));
    return;
  }
  const double t = (frame - 3) / 2.0;  // 0 .. 1 over the smoke frames
  // From first to last smoke frame at size 300, alpha falls from 0.92 to 0.42, the ring widens
  // from 48 to 72 px and the puffs swell from 42 to 57 px.
  const double alpha = 0.92 - t * 0.5, spread = s * (0.16 + t * 0.08), puffR = s * (0.14 + t * 0.05);
  // Seeded alike for the three smoke frames, so each puff keeps its place in the cloud as it
  // grows.
  Rng rng(23);
  for (int i = 0; i < 7; ++i) {
    // The seventh puff sits at the centre and fills the middle of the ring. It skips one random
    // draw, but does so in each frame, so the sequences stay in step.
    double a = i * 2 * M_PI / 7 + rng.Range(-0.3, 0.3), d = i == 6 ? 0 : spread * rng.Range(0.8, 1.1);
    // The cloud also drifts upwards, by 18 px in the last frame at size 300.
    double px = cx + std::cos(a) * d, py = cx + std::sin(a) * d - t * s * 0.06, r = puffR * rng.Range(0.85, 1.15);
    Look puff = Solid(Mix(Hex(0x8a7a84), Hex(0xc8c0cc), t).WithAlpha(alpha), 4);
    puff.ink = Hex(0x4a3e48, alpha * 0.6);
    puff.shadeColor = Hex(0x6a5a66, alpha);
    puff.light = 0.3;
    DrawShape(cr, Path::Circle(px, py, r), puff);
  }
}

void DragonHead(cairo_t* cr, double w, double h) {
  double cx = w / 2;
  Color scale = Hex(0x3fae5a), belly = Hex(0xf0e0a0);
  Glow(cr, cx, h * 0.5, w * 0.5, Hex(0xffb03a, 0.45));
  // s is -1 and then 1, which mirrors the coordinates about the centre line. These side pieces
  // come before the head so that it covers their roots.
  for (int s = -1; s <= 1; s += 2) {
    DrawShape(cr, Path::Poly({{cx + s * 90, 150}, {cx + s * 250, 20}, {cx + s * 170, 190}}, 8), Solid(Hex(0xf4ecd8)));
    DrawShape(cr, Path::Poly({{cx + s * 170, 230}, {cx + s * 290, 210}, {cx + s * 200, 290}}, 8),
              Solid(Darker(scale, 0.15)));
  }
  // A closed curve through seven points. The heights here and in the other features are fixed
  // pixels for a 480 px tall sprite; h itself affects just the glow.
  Path head = Path::Smooth(
      {{cx - 200, 260}, {cx - 150, 130}, {cx, 100}, {cx + 150, 130}, {cx + 200, 260}, {cx + 120, 420}, {cx - 120, 420}},
      1);
  DrawShape(cr, head, Solid(scale));
  DrawShape(cr, Path::Ellipse(cx, 390, 120, 60), Solid(belly));
  for (int s = -1; s <= 1; s += 2) {
    DrawShape(cr, Path::Ellipse(cx + s * 80, 250, 40, 28), Solid(Hex(0xffe04a)));
    Fill(cr, Path::Ellipse(cx + s * 80, 250, 10, 24), kInk);
    Fill(cr, Path::Circle(cx + s * 40, 370, 10), kInk);
    // Outline 0 because the brow is itself ink-coloured; drawn after the eye, it lies over the
    // upper lid.
    DrawShape(cr, Path::Poly({{cx + s * 110, 200}, {cx + s * 40, 208}, {cx + s * 46, 196}, {cx + s * 112, 186}}, 3),
              Solid(kInk, 0));
  }
  // Seven teeth 28 px apart, from 84 px left of the centre to 84 px right, painted last so they
  // lie over the chin.
  for (int i = -3; i <= 3; ++i)
    Fill(cr, Path::Poly({{cx + i * 28.0 - 10, 430}, {cx + i * 28.0 + 10, 430}, {cx + i * 28.0, 460}}), kWhite);
}

// A striking avatar of the one-punch combo: the hero in a glowing tint swinging a great axe,
// pose `n` of 4 (the figure leans and swings from a different side each time).
void Avatar(cairo_t* cr, double s, int n) {
  static const Color tints[] = {Hex(0xff5a4a), Hex(0xffb02a), Hex(0x5ab8ff), Hex(0xc07aff)};
  // The table has four entries and the index is not checked, so n must be 0 to 3.
  Color c = tints[n];
  double cx = s / 2, cy = s / 2;
  Glow(cr, cx, cy, s * 0.5, c.WithAlpha(0.55));
  // Speed arc of the swing behind the figure.
  double a0 = -M_PI * 0.9 + n * M_PI / 2;
  // A band between two concentric arcs. The inner one runs backwards so that the contour closes on
  // itself.
  Path arc = Path::Custom([&](cairo_t* k) {
    cairo_arc(k, cx, cy, s * 0.44, a0, a0 + M_PI * 0.8);
    cairo_arc_negative(k, cx, cy, s * 0.34, a0 + M_PI * 0.8, a0);
    cairo_close_path(k);
  });
  Fill(cr, arc, Lighter(c, 0.6).WithAlpha(0.6));
  // The figure gets a layer of its own, so the tint further down reaches neither the glow nor the
  // speed arc.
  cairo_push_group(cr);
  cairo_translate(cr, cx, cy + s * 0.3);
  // Even poses lean one way and odd ones the other, by 0.12, 0.18, 0.24 and 0.30 rad. The negative
  // x scale on odd poses also mirrors the figure.
  cairo_rotate(cr, (n % 2 ? 1 : -1) * (0.12 + 0.06 * n));
  cairo_scale(cr, n % 2 ? -1.05 : 1.05, 1.05);
  // Back to front: later parts cover earlier ones. The right hand follows the weapon so that it
  // closes over the grip, and the head comes last.
  static const char* order[] = {"left_leg1", "left_leg2",   "left_foot", "right_leg1", "right_leg2", "right_foot",
                                "butt",      "body",        "neck",      "left_arm",   "left_elbow", "left_hand",
                                "right_arm", "right_elbow", "weapon",    "right_hand", "head"};
  for (const char* part : order) {
    std::string name = part;
    AtRest(cr, name, 0, 0, 1, [&](cairo_t* k) {
      // The name picks the drawing function: head and weapon by exact match, then the butt and
      // names containing leg or foot as pants, and what remains as clothes. A part added to the
      // list without a matching test ends up in the clothes branch.
      if (name == "head")
        DrawHeadPart(k, 11);
      else if (name == "weapon") {
        // Turns the weapon a little further in each pose, from 0.25 to 0.55 rad.
        cairo_rotate(k, 0.25 + 0.1 * n);
        DrawWeaponPart(k, 13);
      } else if (name == "butt" || name.find("leg") != std::string::npos || name.find("foot") != std::string::npos)
        DrawPantsPart(k, 11, name);
      else
        DrawClothesPart(k, 11, name);
    });
  }
  // Tint the whole figure with the avatar's colour, keeping its outline dark.
  cairo_identity_matrix(cr);
  // ATOP colours pixels in proportion to what is already there, so the transparent surroundings of
  // the figure stay empty. At 55% the dark outline still reads as dark.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  SetColor(cr, c.WithAlpha(0.55));
  cairo_paint(cr);
  // Ends the layer and returns to the operator and matrix from before the push, so the finished
  // figure is laid normally over the glow and arc.
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

void ShieldFlash(cairo_t* cr, double s, int frame) {
  // Two frames: the ring grows from 0.25 to 0.43 of the size while its stroke thins from 14 to 9
  // px and fades from 1 to 0.6. More than two frames would soon drive the width to zero or below.
  double cx = s / 2, r = s * (0.25 + frame * 0.18);
  Glow(cr, cx, cx, r, Hex(0x9ff0ff, 0.6 - frame * 0.25));
  Stroke(cr, Path::Circle(cx, cx, r * 0.9), Hex(0xffffff, 1 - frame * 0.4), 14 - frame * 5);
}

void SkillBurst(cairo_t* cr, double s, Color c) {
  double cx = s / 2;
  Glow(cr, cx, cx, s * 0.5, c.WithAlpha(0.7));
  for (int i = 0; i < 12; ++i) {
    double a = i * M_PI / 6;
    // Each ray is a thin triangle from 0.12 s out to 0.48 s. Its base lies under the white disc of
    // 0.14 s drawn afterwards, so the rays seem to grow out of the centre.
    Fill(cr,
         Path::Poly({{cx + std::cos(a - 0.08) * s * 0.12, cx + std::sin(a - 0.08) * s * 0.12},
                     {cx + std::cos(a) * s * 0.48, cx + std::sin(a) * s * 0.48},
                     {cx + std::cos(a + 0.08) * s * 0.12, cx + std::sin(a + 0.08) * s * 0.12}}),
         Lighter(c, 0.5).WithAlpha(0.9));
  }
  Fill(cr, Path::Circle(cx, cx, s * 0.14), kWhite);
}

void Firework(cairo_t* cr, double s, int n) {
  static const Color cols[] = {Hex(0xff5a6a), Hex(0xffd23a), Hex(0x5ad0ff), Hex(0x9aff5a)};
  // One colour for each variant; n must be 0 to 3.
  Color c = cols[n];
  double cx = s / 2;
  Glow(cr, cx, cx, s * 0.45, c.WithAlpha(0.4));
  for (int i = 0; i < 14; ++i) {
    // Fourteen evenly spaced rays, with each variant turned by another 0.2 rad so they do not look
    // like mere recolourings.
    double a = i * 2 * M_PI / 14 + n * 0.2;
    Pt a0{cx + std::cos(a) * s * 0.12, cx + std::sin(a) * s * 0.12},
        a1{cx + std::cos(a) * s * 0.4, cx + std::sin(a) * s * 0.4};
    // The ray comes first so that the small star covers its rounded outer end.
    Stroke(cr, Path::Line({a0, a1}), c, 8);
    Fill(cr, Path::Star(a1.x, a1.y, 10, 4, 4), Lighter(c, 0.6));
  }
}

}  // namespace

// Sizes appear twice in most entries, once for the registry and once for the drawing function, and
// have to be changed together. The lambdas ignore the Rng they are handed; effects that need
// randomness seed their own.
void RegisterEffects(SpriteRegistry& reg) {
  Add(reg, "fx/magic_circle/0", 512, 512, [](cairo_t* cr, Rng&) { MagicCircle(cr, 512, Hex(0xffb03a), 0); });
  Add(reg, "fx/magic_circle/1", 512, 512, [](cairo_t* cr, Rng&) { MagicCircle(cr, 512, Hex(0xffe07a), 1); });
  Add(reg, "fx/magic_circle/2", 512, 512,
      [](cairo_t* cr, Rng&) { MagicCircle(cr, 512, Hex(0xff3a4a), 0); });  // the devil's
  for (int f = 0; f < 3; ++f)
    Add(reg, "fx/magic_bomb/" + std::to_string(f), 256, 256, [f](cairo_t* cr, Rng&) { MagicBomb(cr, 256, f); });
  // Four frames is also the limit set by the colour tables in Avatar and Firework. f is captured
  // by value so that each stored function keeps its own frame number after the loop moves on.
  for (int f = 0; f < 4; ++f) {
    std::string n = std::to_string(f);
    Add(reg, "fx/smoke/" + n, 200, 200, [f](cairo_t* cr, Rng&) { Smoke(cr, 200, f); });
    // Sparks and lightning are light: added to what lies under them.
    Add(reg, "fx/spark/" + n, 160, 160, [f](cairo_t* cr, Rng&) { Spark(cr, 160, f, Hex(0xffd23a)); }).additive = true;
    Add(reg, "fx/spark_red/" + n, 160, 160, [f](cairo_t* cr, Rng&) { Spark(cr, 160, f, Hex(0xff5a2a)); }).additive =
        true;
    Add(reg, "fx/thunder/" + n, 240, 800, [f](cairo_t* cr, Rng&) { Thunder(cr, 240, 800, f); }).additive = true;
    Add(reg, "fx/slash/" + n, 300, 300, [f](cairo_t* cr, Rng&) { Slash(cr, 300, f); });
    Add(reg, "fx/avatar/" + n, 360, 360, [f](cairo_t* cr, Rng&) { Avatar(cr, 360, f); });
    Add(reg, "fx/firework/" + n, 300, 300, [f](cairo_t* cr, Rng&) { Firework(cr, 300, f); });
  }
  // Six frames match the split inside Explosion: three of fire, then three of smoke.
  for (int f = 0; f < 6; ++f)
    Add(reg, "fx/explosion/" + std::to_string(f), 300, 300, [f](cairo_t* cr, Rng&) { Explosion(cr, 300, f); });
  for (int f = 0; f < 2; ++f)
    Add(reg, "fx/shield_flash/" + std::to_string(f), 240, 240, [f](cairo_t* cr, Rng&) { ShieldFlash(cr, 240, f); });
  Add(reg, "fx/skill_burst/blue", 400, 400, [](cairo_t* cr, Rng&) { SkillBurst(cr, 400, Hex(0x5ab0ff)); });
  Add(reg, "fx/skill_burst/red", 400, 400, [](cairo_t* cr, Rng&) { SkillBurst(cr, 400, Hex(0xff4a4a)); });
  // The size must stay 640 x 480 unless the fixed coordinates in DragonHead change with it.
  Add(reg, "fx/dragon_head", 640, 480, [](cairo_t* cr, Rng&) { DragonHead(cr, 640, 480); });
}

}  // namespace artgen
