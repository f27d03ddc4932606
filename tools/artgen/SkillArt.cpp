// Skill and strike sprites: the jump-gauge slash wave, the four attack strikes, the dragon's claw
// strike, the critical buff's thunder pillar and its burst, the red bolts, and the shock ring of the
// one-punch finale. All of them are light, drawn additively by the game: no dark outline (it would
// turn grey when faded and stacked) but a wide soft halo, a saturated body and a white-hot core, so
// that every one of them reads as a bright shape at phone size.
#include <cmath>
#include <string>
#include <vector>

#include "Draw.h"
#include "SpriteRegistry.h"

namespace artgen {
namespace {

SpriteDef& AddLight(SpriteRegistry& reg, const std::string& name, int w, int h, double pivotX, double pivotY,
                    DrawFn fn) {
  SpriteDef& d = reg.Add(name, "common", w, h, pivotX, pivotY, std::move(fn));
  d.additive = true;
  return d;
}

// A crescent between two arcs about (cx, cy): outer radius r, thickness t at its middle, tapering
// to points at both ends; from angle a0 to a1 (radians, cairo's clockwise-from-x).
Path Crescent(double cx, double cy, double r, double t, double a0, double a1) {
  const double mid = (a0 + a1) / 2;
  // The inner arc is a circle pushed towards the middle: it meets the outer one at both ends.
  const double off = t * 0.9;
  const double ix = cx - std::cos(mid) * off, iy = cy - std::sin(mid) * off;
  const double ir = r - t + off;
  return Path::Custom([=](cairo_t* k) {
    cairo_arc(k, cx, cy, r, a0, a1);
    const double b1 = std::atan2(cy + std::sin(a1) * r - iy, cx + std::cos(a1) * r - ix);
    const double b0 = std::atan2(cy + std::sin(a0) * r - iy, cx + std::cos(a0) * r - ix);
    cairo_arc_negative(k, ix, iy, ir, b1, b0);
    cairo_close_path(k);
  });
}

// Light in layers: halo, body, core.
void LightShape(cairo_t* cr, const Path& p, Color body, double haloWidth) {
  Stroke(cr, p, body.WithAlpha(0.16), haloWidth * 2.2);
  Stroke(cr, p, body.WithAlpha(0.3), haloWidth * 1.2);
  Fill(cr, p, body.WithAlpha(0.85));
}

// The slash wave: a wide crescent that bows upwards, the direction it flies, with a trail of
// speed streaks under it.
void SlashWave(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h * 1.05, r = h * 0.95;
  const double a0 = -M_PI + 0.55, a1 = -0.55;
  for (int i = -2; i <= 2; ++i) {
    const double x = cx + i * w * 0.12;
    Stroke(cr, Path::Line({{x, h * 0.45}, {x, h * 0.98}}), Hex(0x7ad8ff, 0.22), 22);
    Stroke(cr, Path::Line({{x, h * 0.5}, {x, h * 0.92}}), Hex(0xc8f2ff, 0.35), 8);
  }
  LightShape(cr, Crescent(cx, cy, r, h * 0.34, a0, a1), Hex(0x4ab8ff), 28);
  Fill(cr, Crescent(cx, cy, r * 0.985, h * 0.2, a0 + 0.08, a1 - 0.08), Hex(0xaee8ff));
  Fill(cr, Crescent(cx, cy, r * 0.975, h * 0.09, a0 + 0.16, a1 - 0.16), kWhite);
  Glow(cr, cx, cy - r + h * 0.08, w * 0.22, Hex(0xffffff, 0.7));
}

// An attack strike: a thick swept crescent. Frame 0 is the upward jab (bowing up), 1 the sweep from
// the left, 2 and 3 their mirrored partners. Warm white with a golden rim.
void Strike(cairo_t* cr, double s, int frame) {
  static const double kTurn[] = {-M_PI / 2, -M_PI * 0.72, -M_PI / 2 + 0.3, -M_PI * 0.28};
  const double mid = kTurn[frame], half = frame % 2 ? 1.25 : 1.05;
  const double cx = s / 2 - std::cos(mid) * s * 0.12, cy = s / 2 - std::sin(mid) * s * 0.12;
  const double r = s * 0.42;
  Glow(cr, cx + std::cos(mid) * r * 0.7, cy + std::sin(mid) * r * 0.7, s * 0.34, Hex(0xffe8a0, 0.55));
  LightShape(cr, Crescent(cx, cy, r, s * 0.17, mid - half, mid + half), Hex(0xffc84a), 18);
  Fill(cr, Crescent(cx, cy, r * 0.98, s * 0.1, mid - half + 0.1, mid + half - 0.1), Hex(0xfff0b8));
  Fill(cr, Crescent(cx, cy, r * 0.965, s * 0.045, mid - half + 0.2, mid + half - 0.2), kWhite);
}

// The dragon's claw: three curved gashes of fire torn downwards, white-hot at their hearts.
void DragonClaw(cairo_t* cr, double w, double h) {
  Glow(cr, w / 2, h / 2, w * 0.55, Hex(0xff5a1a, 0.45));
  for (int i = -1; i <= 1; ++i) {
    const double x = w / 2 + i * w * 0.24;
    const double bow = w * 0.12;
    std::vector<Pt> spine = {{x - bow, h * 0.06}, {x + bow * 0.3, h * 0.5}, {x - bow * 0.4, h * 0.94}};
    Path gash = Path::Custom([&](cairo_t* k) {
      cairo_move_to(k, spine[0].x, spine[0].y);
      cairo_curve_to(k, x + bow * 1.3, h * 0.3, x + bow * 1.1, h * 0.7, spine[2].x, spine[2].y);
      cairo_curve_to(k, x + bow * 0.2, h * 0.7, x + bow * 0.1, h * 0.3, spine[0].x, spine[0].y);
      cairo_close_path(k);
    });
    Stroke(cr, gash, Hex(0xff4a1a, 0.2), 46);
    Stroke(cr, gash, Hex(0xff7a2a, 0.4), 22);
    Fill(cr, gash, Hex(0xff9a3a));
    Stroke(cr, gash, Hex(0xffe08a), 8);
    Fill(cr, gash.Transformed(x * 0.35, h * 0.2, 0.65, 0.6), kWhite.WithAlpha(0.9));
  }
}

// A jagged bolt down the middle of a w × h canvas from top to bottom.
std::vector<Pt> BoltPoints(double w, double h, int steps, double wander, std::uint64_t seed) {
  Rng rng(seed);
  std::vector<Pt> pts;
  for (int i = 0; i <= steps; ++i) {
    const double jitter = i == 0 || i == steps ? 0 : rng.Range(-wander, wander);
    pts.push_back({w / 2 + jitter, i * h / steps});
  }
  return pts;
}

void SkillBolt(cairo_t* cr, const std::vector<Pt>& pts, Color halo, Color body, double width) {
  const Path p = Path::Line(pts);
  Stroke(cr, p, halo.WithAlpha(0.14), width * 6);
  Stroke(cr, p, halo.WithAlpha(0.3), width * 3.2);
  Stroke(cr, p, body, width * 1.6);
  Stroke(cr, p, kWhite, width * 0.7);
}

// The critical buff's thunder: a column of lightning from the top of the view onto the hero, with
// forks, landing in a bright splash at the foot of the canvas.
void ThunderPillar(cairo_t* cr, double w, double h, int frame) {
  GlowEllipse(cr, w / 2, h * 0.5, w * 0.42, h * 0.55, Hex(0x3a8aff, 0.25));
  const auto main = BoltPoints(w, h * 0.97, 16, w * 0.16, 71 + static_cast<std::uint64_t>(frame) * 17);
  Rng rng(5 + static_cast<std::uint64_t>(frame));
  for (int fork : {4, 8, 11}) {
    const Pt a = main[static_cast<std::size_t>(fork)];
    const double side = rng.Chance(0.5) ? 1 : -1;
    std::vector<Pt> f = {a};
    for (int k = 1; k <= 4; ++k) f.push_back({a.x + side * k * w * 0.08 + rng.Range(-10, 10), a.y + k * h * 0.025});
    SkillBolt(cr, f, Hex(0x5ab8ff), Hex(0x9fe4ff), 9);
  }
  SkillBolt(cr, main, Hex(0x4aa8ff), Hex(0xaeeaff), 20);
  GlowEllipse(cr, w / 2, h * 0.97, w * 0.5, h * 0.05, Hex(0xdff8ff, 0.95));
}

// Where the thunder lands: a ring of short bolts round a white flash.
void ThunderBurst(cairo_t* cr, double s) {
  const double c = s / 2;
  Glow(cr, c, c, s * 0.5, Hex(0x5ab8ff, 0.6));
  Rng rng(19);
  for (int i = 0; i < 9; ++i) {
    const double a = i * 2 * M_PI / 9 + rng.Range(-0.2, 0.2);
    std::vector<Pt> pts = {{c + std::cos(a) * s * 0.1, c + std::sin(a) * s * 0.1}};
    for (int k = 1; k <= 3; ++k) {
      const double r = s * (0.1 + k * 0.12), j = rng.Range(-0.18, 0.18);
      pts.push_back({c + std::cos(a + j) * r, c + std::sin(a + j) * r});
    }
    SkillBolt(cr, pts, Hex(0x5ab8ff), Hex(0xbff0ff), 7);
  }
  Glow(cr, c, c, s * 0.22, kWhite);
  Fill(cr, Path::Circle(c, c, s * 0.08), kWhite);
}

// A red bolt of the gigantic buff and the one-punch blows.
void RedBolt(cairo_t* cr, double w, double h, int frame) {
  const auto pts = BoltPoints(w, h, 8, w * 0.28, 301 + static_cast<std::uint64_t>(frame) * 29);
  SkillBolt(cr, pts, Hex(0xff3a2a), Hex(0xff8a6a), 10);
  Glow(cr, pts.back().x, pts.back().y - 10, w * 0.4, Hex(0xffd0b0, 0.9));
}

// The one-punch finale's shock ring: thick, bright on its outer edge, fading inwards.
void Shockwave(cairo_t* cr, double s) {
  const double c = s / 2, r = s * 0.4;
  Stroke(cr, Path::Circle(c, c, r), Hex(0xff8a3a, 0.18), 70);
  Stroke(cr, Path::Circle(c, c, r), Hex(0xffb04a, 0.4), 40);
  Stroke(cr, Path::Circle(c, c, r), Hex(0xffd890), 20);
  Stroke(cr, Path::Circle(c, c, r + 4), kWhite, 8);
}

}  // namespace

void RegisterSkillArt(SpriteRegistry& reg) {
  AddLight(reg, "fx/skill/slash_wave", 480, 300, 0.5, 0.5, [](cairo_t* cr, Rng&) { SlashWave(cr, 480, 300); });
  for (int f = 0; f < 4; ++f)
    AddLight(reg, "fx/skill/strike/" + std::to_string(f), 300, 300, 0.5, 0.5,
             [f](cairo_t* cr, Rng&) { Strike(cr, 300, f); });
  AddLight(reg, "fx/skill/dragon_claw", 360, 480, 0.5, 0.5, [](cairo_t* cr, Rng&) { DragonClaw(cr, 360, 480); });
  // The pillar's pivot is at its foot, where it strikes.
  for (int f = 0; f < 3; ++f)
    AddLight(reg, "fx/skill/thunder_pillar/" + std::to_string(f), 360, 1500, 0.5, 0.02,
             [f](cairo_t* cr, Rng&) { ThunderPillar(cr, 360, 1500, f); });
  AddLight(reg, "fx/skill/thunder_burst", 420, 420, 0.5, 0.5, [](cairo_t* cr, Rng&) { ThunderBurst(cr, 420); });
  for (int f = 0; f < 3; ++f)
    AddLight(reg, "fx/skill/red_bolt/" + std::to_string(f), 180, 520, 0.5, 0.5,
             [f](cairo_t* cr, Rng&) { RedBolt(cr, 180, 520, f); });
  AddLight(reg, "fx/skill/shockwave", 480, 480, 0.5, 0.5, [](cairo_t* cr, Rng&) { Shockwave(cr, 480); });
}

}  // namespace artgen
