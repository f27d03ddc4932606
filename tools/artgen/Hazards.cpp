// Hazards the bosses throw: the submarine's poison bomb, the devil's fireball, the rose's
// vine (growth frames) and the warning sign shown where a vine will burst out.
#include <cmath>

#include "Draw.h"
#include "SpriteRegistry.h"

namespace artgen {
namespace {

// Everything is centred on x 70, y 76. The spikes are painted before the body, which covers their
// bases.
void PoisonBomb(cairo_t* cr) {
  double c = 70;
  Glow(cr, c, c + 6, 66, Hex(0x9aff5a, 0.35));
  // Fuse cap and spikes, then the round body.
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4 + 0.2;
    // The base corners lie at radius 40, inside the body's 44, and the tip lies at 58, so 14 units
    // show. The 0.18 radians to each side make the base about 14 wide.
    Path sp = Path::Poly({{c + std::cos(a - 0.18) * 40, c + 6 + std::sin(a - 0.18) * 40},
                          {c + std::cos(a) * 58, c + 6 + std::sin(a) * 58},
                          {c + std::cos(a + 0.18) * 40, c + 6 + std::sin(a + 0.18) * 40}},
                         3);
    DrawShape(cr, sp, Solid(Hex(0x5a3a7a), 5));
  }
  Look body = Solid(Hex(0x7a3ab0));
  body.lightSpot = true;
  DrawShape(cr, Path::Circle(c, c + 6, 44), body);
  // The pool needs no clip: at its middle, 24 below the body's centre, the body is still about 37
  // wide to each side against the pool's 30.
  Fill(cr, Path::Ellipse(c, c + 30, 30, 10), Hex(0x9aff5a, 0.8));
  for (int i = 0; i < 3; ++i) Fill(cr, Path::Circle(c - 18 + i * 16, c + 26 - (i % 2) * 4, 5), Hex(0xd8ff9a));
  // Skull mark.
  Fill(cr, Path::Circle(c, c - 2, 16), Hex(0xf4ecd8));
  // The jaw begins at c + 8, above the cranium's lowest point at c + 14, so the two fills merge
  // into one shape.
  Fill(cr, Path::RoundRect(c - 9, c + 8, 18, 10, 3), Hex(0xf4ecd8));
  Fill(cr, Path::Circle(c - 6, c - 2, 4.5), kInk);
  Fill(cr, Path::Circle(c + 6, c - 2, 4.5), kInk);
}

// The tongues are laid down first, then discs of radius 36, 22 and 9 that get paler towards the
// middle.
void FireBall(cairo_t* cr) {
  double c = 70;
  Glow(cr, c, c, 70, Hex(0xff8a2a, 0.55));
  // Flame tongues all round (it spins fast, so it reads the same at any angle).
  for (int i = 0; i < 10; ++i) {
    double a = i * M_PI / 5;
    // Each ellipse turns about its own centre by its angle on the ring, so its long axis points
    // outward. It reaches from 6 to 54 units from the middle, and the core of radius 36 hides the
    // inner part.
    Path f = Path::Ellipse(c + std::cos(a) * 30, c + std::sin(a) * 30, 24, 13)
                 .Rotated(c + std::cos(a) * 30, c + std::sin(a) * 30, a);
    DrawShape(cr, f, Solid(Hex(0xff6a1a), 5));
  }
  Look core = Solid(Hex(0xffb02a), 5);
  core.lightSpot = true;
  DrawShape(cr, Path::Circle(c, c, 36), core);
  Fill(cr, Path::Circle(c, c, 22), Hex(0xffe05a));
  Fill(cr, Path::Circle(c - 6, c - 6, 9), Hex(0xfff8d0));
}

// Vine frame `n` of 4: sprout, half grown, fully grown, thorns out.
void Vine(cairo_t* cr, int n) {
  double w = 180, h = 460, base = h - 8;
  // Frames 2 and 3 share a height, so the stem holds still while the thorns come out and the
  // petals change colour.
  double height = n == 0 ? 90 : n == 1 ? 230 : 380;
  Color stem = Hex(0x3f8a2c), leaf = Hex(0x6cbf3f);
  // Dirt burst at the root.
  DrawShape(cr, Path::Ellipse(w / 2, base - 8, 60, 14), Solid(Hex(0x7a5030), 5));
  std::vector<Pt> pts;
  // The sway is scaled by i / 6, so the root stays centred and the tip swings most. Sideways
  // positions don't depend on the height, so the stem keeps its place as it grows; the tip is near
  // x 116 in each frame.
  for (int i = 0; i <= 6; ++i) pts.push_back({w / 2 + std::sin(i * 1.3) * 26 * (i / 6.0), base - 10 - i * height / 6});
  Path vine = Path::SmoothOpen(pts);
  double width = n == 0 ? 18 : 30;
  InkLine(cr, vine, stem, width, 6);
  Stroke(cr, vine, Lighter(stem, 0.25), width * 0.35);
  if (n >= 1)
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
      // Points 1 to 5 carry leaves, odd ones on the right and even ones on the left. The root and
      // the tip are skipped because the dirt and the bud or flower sit there.
      double side = i % 2 ? 1 : -1;
      Pt p = pts[i];
      DrawShape(cr, Path::Ellipse(p.x + side * 28, p.y, 28, 14).Rotated(p.x + side * 28, p.y, side * -0.5),
                Solid(leaf, 5));
      // Subtracting side puts each thorn opposite its leaf.
      if (n == 3)
        DrawShape(cr,
                  Path::Poly({{p.x - side * 8, p.y - 6}, {p.x - side * 34, p.y - 16}, {p.x - side * 10, p.y + 8}}, 2),
                  Solid(Hex(0xf4ecd8), 4));
    }
  // Bud or open flower at the tip.
  Pt tip = pts.back();
  // The tip point sets where the bud or the flower sits, so both follow the stem's height.
  if (n < 2) {
    DrawShape(cr, Path::Ellipse(tip.x, tip.y - 10, 14, 20), Solid(leaf, 5));
  } else {
    for (int i = 0; i < 6; ++i) {
      double a = i * M_PI / 3;
      DrawShape(cr,
                Path::Ellipse(tip.x + std::cos(a) * 22, tip.y - 10 + std::sin(a) * 22, 20, 13)
                    .Rotated(tip.x + std::cos(a) * 22, tip.y - 10 + std::sin(a) * 22, a),
                Solid(n == 3 ? Hex(0xd8283a) : Hex(0xe8556b), 5));
    }
    DrawShape(cr, Path::Circle(tip.x, tip.y - 10, 14), Solid(Hex(0xffd23a), 5));
  }
}

// The bar ends at y 100 and the dot starts at 106, which leaves a gap of 6 between them.
void Warning(cairo_t* cr) {
  Glow(cr, 80, 78, 80, Hex(0xff3a2a, 0.4));
  Path tri = Path::Poly({{80, 14}, {148, 134}, {12, 134}}, 18);
  DrawShape(cr, tri, Solid(Hex(0xffd23a), 7));
  Fill(cr, Path::RoundRect(71, 50, 18, 50, 8), kInk);
  Fill(cr, Path::Circle(80, 116, 10), kInk);
}

}  // namespace

void RegisterHazards(SpriteRegistry& reg) {
  // The sizes passed here go with the fixed coordinates in the painters, so a change to one needs
  // the other. The bomb's 146 allows for its centre being 6 lower than the fireball's.
  reg.Add("hazard/poison_bomb", "common", 140, 146, 0.5, 0.5, [](cairo_t* cr, Rng&) { PoisonBomb(cr); });
  reg.Add("hazard/fireball", "common", 140, 140, 0.5, 0.5, [](cairo_t* cr, Rng&) { FireBall(cr); });
  // The frame number is both the name's suffix and the copied argument to Vine, so the names run
  // from 0 to 3 in order of growth.
  for (int n = 0; n < 4; ++n)
    reg.Add("hazard/vine/" + std::to_string(n), "common", 180, 460, 0.5, 0, [n](cairo_t* cr, Rng&) { Vine(cr, n); });
  reg.Add("fx/warning", "common", 160, 148, 0.5, 0.5, [](cairo_t* cr, Rng&) { Warning(cr); });
}

}  // namespace artgen
