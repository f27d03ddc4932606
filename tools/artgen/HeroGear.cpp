// Hats (ECostumeHat) and shield looks (ECostumeShield), with their dressing-room icons.
// A hat is drawn about its brim (pivot), which sits on the upper head; shields about their centre.
#include <cmath>

#include "HeroParts.h"

namespace artgen {
namespace {

// The number picks a case and its pieces are painted back to front, so a later shape hides what it
// overlaps. Negative y goes up, so a hat rises from its brim at y 0. Nothing checks the range: a
// number without its own case, such as 9, draws the straw hat.
void DrawHat(cairo_t* cr, int k) {
  switch (k) {
    case 0:  // NONE: nothing
      break;
    case 1: {  // ADVENTURER fedora
      Color felt = Hex(0x8a5a34);
      DrawShape(cr, Path::Ellipse(0, 0, 44, 9), HL(felt));
      Path crown = Path::Custom([&](cairo_t* c) {
        cairo_move_to(c, -24, 0);
        cairo_curve_to(c, -26, -30, -10, -34, 0, -28);
        cairo_curve_to(c, 10, -34, 26, -30, 24, 0);
        cairo_close_path(c);
      });
      DrawShape(cr, crown, HL(felt));
      Fill(cr, Path::Rect(-23, -9, 46, 7), Hex(0x3a2418));
      break;
    }
    case 2:  // BLACK top hat
      DrawShape(cr, Path::Ellipse(0, 0, 40, 8), HL(Hex(0x2a2430)));
      // The crown stops at y 0, the middle of the brim ellipse, and is painted after it. It hides
      // the far side of the brim, while the near side, y 0 to 8, stays in view.
      DrawShape(cr, Path::RoundRect(-24, -52, 48, 52, 6), HL(Hex(0x2a2430)));
      Fill(cr, Path::Rect(-24, -14, 48, 9), Hex(0xe8283a));
      break;
    case 3: {  // MAGICIAN pointy hat
      DrawShape(cr, Path::Ellipse(0, 0, 44, 9), HL(Hex(0x4a2aa0)));
      Path cone = Path::Custom([&](cairo_t* c) {
        cairo_move_to(c, -28, 0);
        cairo_curve_to(c, -18, -30, -2, -50, 20, -64);
        cairo_curve_to(c, 8, -44, 20, -20, 28, 0);
        cairo_close_path(c);
      });
      DrawShape(cr, cone, HL(Hex(0x5a3ab0)));
      Fill(cr, Path::Star(-4, -24, 7, 3, 5), Hex(0xffd23a));
      Fill(cr, Path::Star(10, -8, 5, 2, 5), Hex(0xffd23a));
      DrawShape(cr, Path::Star(20, -64, 7, 3, 5), HL(Hex(0xffd23a)));
      break;
    }
    case 4: {  // PETERPAN feathered cap
      Path cap = Path::Custom([&](cairo_t* c) {
        cairo_move_to(c, -30, 2);
        cairo_curve_to(c, -26, -26, 10, -30, 36, -6);
        cairo_line_to(c, 30, 2);
        cairo_close_path(c);
      });
      // The feather goes on before the cap, so the cap covers its lower end and it looks tucked
      // in.
      DrawShape(cr, Path::Ellipse(-8, -30, 6, 22).Rotated(-8, -14, -0.6), HL(Hex(0xe8283a)));
      DrawShape(cr, cap, HL(Hex(0x3a8a2a)));
      break;
    }
    case 5:  // PILOT peaked cap
      DrawShape(cr, Path::RoundRect(-30, -22, 60, 22, 10), HL(Hex(0x2a3a6a)));
      DrawShape(cr, Path::Ellipse(6, 0, 30, 6), HL(Hex(0x1a1a22)));
      Fill(cr, Path::Rect(-29, -8, 58, 5), Hex(0xffd23a));
      DrawShape(cr, Path::Star(0, -14, 6, 2.6, 5), HL(Hex(0xffd23a)));
      break;
    case 6:  // RIBBON bow
      for (int s = -1; s <= 1; s += 2)
        DrawShape(cr, Path::Poly({{0, -10}, {s * 30.0, -28}, {s * 34.0, -2}, {0, -8}}, 8), HL(Hex(0xff5a8a)));
      DrawShape(cr, Path::Circle(0, -9, 8), HL(Hex(0xe83a6a)));
      break;
    case 7: {  // SANTA
      Path cap = Path::Custom([&](cairo_t* c) {
        cairo_move_to(c, -28, 0);
        cairo_curve_to(c, -24, -40, 10, -50, 36, -30);
        cairo_line_to(c, 28, 0);
        cairo_close_path(c);
      });
      DrawShape(cr, cap, HL(Hex(0xd8283a)));
      DrawShape(cr, Path::Circle(36, -28, 9), HL(Hex(0xfafafa)));
      // This band is wider than the cap, 64 against 56, and runs from y -8 to 6, so painted last
      // it hides the cap's straight lower edge at y 0.
      DrawShape(cr, Path::RoundRect(-32, -8, 64, 14, 7), HL(Hex(0xfafafa)));
      break;
    }
    default: {  // STRAW
      Color straw = Hex(0xf2d07a);
      DrawShape(cr, Path::Ellipse(0, 0, 46, 10), HL(straw));
      Path crown = Path::Custom([&](cairo_t* c) {
        cairo_move_to(c, -24, 0);
        cairo_curve_to(c, -24, -28, 24, -28, 24, 0);
        cairo_close_path(c);
      });
      DrawShape(cr, crown, HL(straw));
      Fill(cr, Path::Rect(-24, -9, 48, 7), Hex(0xe8283a));
      WithClip(cr, Path::Ellipse(0, 0, 46, 10), [&] {
        for (double x = -40; x <= 40; x += 10)
          Stroke(cr, Path::Poly({{x, -10}, {x + 4, 10}, {x, 0}}), Darker(straw, 0.2), 2);
      });
    }
  }
}

void HatIcon(cairo_t* cr, int k) {
  if (k == 0) {
    // "No hat": a faint hat crossed out.
    cairo_save(cr);
    cairo_translate(cr, 64, 80);
    cairo_scale(cr, 1.3, 1.3);
    Look ghost = Solid(Hex(0xb8b8c4), 4);
    DrawShape(cr, Path::Ellipse(0, 0, 36, 8), ghost);
    DrawShape(cr, Path::RoundRect(-20, -36, 40, 36, 6), ghost);
    // The ring and bar below are given in canvas pixels, so the ghost hat's shift and scale must
    // be undone first.
    cairo_restore(cr);
    // Ring and bar are each stroked twice, 16 wide in ink and then 8 wide in red, which leaves a 4
    // px ink edge on both sides.
    Stroke(cr, Path::Circle(64, 64, 44), kInk, 16);
    Stroke(cr, Path::Circle(64, 64, 44), Hex(0xe8453c), 8);
    // The third point is the midpoint of the first two, so the path folds flat into one straight
    // bar. Its ends lie about 43.8 from the centre, on the ring of radius 44.
    Stroke(cr, Path::Poly({{33, 95}, {95, 33}, {64, 64}}), kInk, 16);
    Stroke(cr, Path::Poly({{33, 95}, {95, 33}, {64, 64}}), Hex(0xe8453c), 8);
    return;
  }
  // The brim lands at y 64 + 39 - 4 = 99, low on the canvas because hats grow upward. The tallest
  // reaches y -71 with its star, which lands at about 99 - 92 = 7. The context is still shifted
  // and scaled on return.
  cairo_translate(cr, 64, 64 + 30 * 1.3 - 4);
  cairo_scale(cr, 1.3, 1.3);
  DrawHat(cr, k);
}

void DrawShield(cairo_t* cr, int k) {
  // Builds the shield outline at scale s about the origin. At 1 its upper corners are (-30, -34)
  // and (30, -34) and its point is (0, 38). A smaller s nests the same outline inside, which gives
  // some cases below their inner border.
  auto kite = [](double s) {
    return Path::Custom([&](cairo_t* c) {
      cairo_move_to(c, -30 * s, -34 * s);
      cairo_curve_to(c, -10 * s, -40 * s, 10 * s, -40 * s, 30 * s, -34 * s);
      cairo_curve_to(c, 32 * s, 0, 20 * s, 26 * s, 0, 38 * s);
      cairo_curve_to(c, -20 * s, 26 * s, -32 * s, 0, -30 * s, -34 * s);
      cairo_close_path(c);
    });
  };
  switch (k) {
    case 0: {  // DEFAULT: blue kite with a white cross
      Path p = kite(1);
      DrawShape(cr, p, HL(Hex(0x3f7fd8)));
      WithClip(cr, p, [&] {
        Fill(cr, Path::Rect(-6, -40, 12, 80), Hex(0xf4f4f8));
        Fill(cr, Path::Rect(-34, -14, 68, 12), Hex(0xf4f4f8));
      });
      break;
    }
    case 1: {  // WOOD round plank
      Path p = Path::Circle(0, 0, 32);
      DrawShape(cr, p, HL(Hex(0xb07a44)));
      WithClip(cr, p, [&] {
        for (double x = -22; x <= 22; x += 15) Stroke(cr, Path::Poly({{x, -40}, {x, 40}, {x, 0}}), Hex(0x7a4a26), 3);
      });
      DrawShape(cr, Path::Circle(0, 0, 9), HL(Hex(0x9aa2ae)));
      break;
    }
    case 2: {  // BIGWOOD tall plank board
      Path p = Path::RoundRect(-32, -40, 64, 80, 10);
      DrawShape(cr, p, HL(Hex(0xa8703e)));
      WithClip(cr, p, [&] {
        // Seams at -16, 0 and 16 split the 64 wide board into four equal planks. They overrun the
        // board at both ends and the clip trims them.
        for (double x = -16; x <= 16; x += 16) Stroke(cr, Path::Poly({{x, -44}, {x, 44}, {x, 0}}), Hex(0x6b4424), 3);
        for (double y : {-24.0, 24.0}) Fill(cr, Path::Rect(-40, y - 5, 80, 10), Hex(0x7a8290));
      });
      break;
    }
    case 3: {  // PURPLE kite with gem
      Path p = kite(1);
      DrawShape(cr, p, HL(Hex(0x8a5ad8)));
      Stroke(cr, kite(0.78), Hex(0xffd23a), 4);
      DrawGem(cr, 0, -4, 26, Hex(0xff5a8a), 3);
      break;
    }
    case 4: {  // GOLD ornate
      Path p = kite(1.05);
      DrawShape(cr, p, HL(Hex(0xf2c23a)));
      Stroke(cr, kite(0.8), Hex(0xc8902a), 4);
      DrawShape(cr, Path::Star(0, -4, 16, 7, 5), HL(Hex(0xfff0a0)));
      break;
    }
    case 5: {  // BASEBALL glove-ball
      Path p = Path::Circle(0, 0, 32);
      DrawShape(cr, p, HL(Hex(0xf8f8f4)));
      for (int s = -1; s <= 1; s += 2) {
        // Each seam is a short arc of a circle centred outside the ball. For s = 1 the centre is x
        // 44 and the radius 30, so the arc bulges inward to x 14 and ends near (19, -17) and (19,
        // 17). That is well inside the radius of 32, so no clip is needed.
        Path seam = Path::Custom(
            [&](cairo_t* c) { cairo_arc(c, s * 44.0, 0, 30, s < 0 ? -0.6 : M_PI - 0.6, s < 0 ? 0.6 : M_PI + 0.6); });
        Stroke(cr, seam, Hex(0xe8283a), 3.5);
      }
      break;
    }
    case 6: {  // MUSCLE dumbbell plate
      DrawShape(cr, Path::Circle(0, 0, 34), HL(Hex(0x3a3a44)));
      Stroke(cr, Path::Circle(0, 0, 24), Hex(0x5a5a66), 4);
      DrawShape(cr, Path::Circle(0, 0, 9), HL(Hex(0xc8c8d0)));
      Text(cr, "20", 0, -14, 11, Hex(0xd8d8e0), kInk, 0);
      break;
    }
    case 7: {  // MONK gong
      DrawShape(cr, Path::Circle(0, 0, 33), HL(Hex(0xd89a3a)));
      Stroke(cr, Path::Circle(0, 0, 22), Hex(0xa86a2a), 3);
      DrawShape(cr, Path::Circle(0, 0, 10), HL(Hex(0xf2c23a)));
      break;
    }
    case 8: {  // SANTA gift box
      Path p = Path::RoundRect(-30, -26, 60, 60, 6);
      DrawShape(cr, p, HL(Hex(0x3fbf6a)));
      WithClip(cr, p, [&] {
        Fill(cr, Path::Rect(-6, -30, 12, 70), Hex(0xe8283a));
        Fill(cr, Path::Rect(-34, 0, 68, 10), Hex(0xe8283a));
      });
      // s flips both the x position and the angle, so the two bow loops mirror each other.
      for (int s = -1; s <= 1; s += 2)
        DrawShape(cr, Path::Ellipse(s * 12.0, -32, 12, 7).Rotated(s * 12.0, -32, s * -0.4), HL(Hex(0xe8283a)));
      break;
    }
    case 9: {  // BAG school bag
      // Angles grow clockwise on screen, so pi to 2 pi passes over the top and gives a handle.
      // Brown 4 over ink 9 leaves an ink edge of 2.5. The bag, whose top is at y -26, is painted
      // later and covers the ends at y -24.
      Stroke(cr, Path::Custom([&](cairo_t* c) { cairo_arc(c, 0, -24, 14, M_PI, 2 * M_PI); }), kInk, 9);
      Stroke(cr, Path::Custom([&](cairo_t* c) { cairo_arc(c, 0, -24, 14, M_PI, 2 * M_PI); }), Hex(0x8a5a34), 4);
      Path p = Path::RoundRect(-28, -26, 56, 62, 12);
      DrawShape(cr, p, HL(Hex(0xe8453c)));
      DrawShape(cr, Path::RoundRect(-22, -20, 44, 22, 8), HL(Hex(0xc8352c)));
      Fill(cr, Path::RoundRect(-5, -2, 10, 8, 2), Hex(0xffd23a));
      break;
    }
    case 10: {  // BALLOON heart balloon
      Stroke(cr, Path::SmoothOpen({{0, 26}, {6, 34}, {-4, 42}}), kInk, 3);
      DrawShape(cr, HeartPath(0, -4, 64), HL(Hex(0xff5a8a)));
      Fill(cr, Path::Ellipse(-12, -16, 6, 4), Hex(0xffffff, 0.7));
      break;
    }
    case 11: {  // LIGHT energy shield
      Glow(cr, 0, 0, 38, Hex(0x9ff0ff, 0.8));
      Path p = kite(0.95);
      Look l = HL(Hex(0x7fe8ff, 0.85));
      DrawShape(cr, p, l);
      Stroke(cr, kite(0.7), Hex(0xffffff, 0.9), 3);
      DrawShape(cr, Path::Poly({{-4, -22}, {8, -22}, {2, -4}, {10, -4}, {-6, 20}, {-2, 2}, {-10, 2}}, 2),
                HL(Hex(0xfff6a0)));
      break;
    }
    default: {  // ANGEL winged shield with halo
      // The wings start at x 8 and 10, inside the small kite painted after them, so their roots
      // are hidden and only the outer parts show.
      for (int s = -1; s <= 1; s += 2) {
        Path wing =
            Path::Smooth({{s * 8.0, -10}, {s * 36.0, -34}, {s * 38.0, -8}, {s * 30.0, 10}, {s * 10.0, 14}}, 0.8);
        DrawShape(cr, wing, HL(Hex(0xfafcff)));
      }
      Path p = kite(0.72);
      DrawShape(cr, p, HL(Hex(0xf4f0ff)));
      Stroke(cr, Path::Ellipse(0, -36, 14, 4), Hex(0xffd23a), 4);
      DrawShape(cr, Path::Star(0, -2, 10, 4.5, 5), HL(Hex(0xffd23a)));
    }
  }
}

}  // namespace

void DrawHatPart(cairo_t* cr, int hat) { DrawHat(cr, hat); }
void DrawShieldPart(cairo_t* cr, int shield) { DrawShield(cr, shield); }

// A key's position in HatKeys() is the number DrawHat switches on, so the two orders must agree.
// Moving a key pairs its name with another hat's picture, and a key past the last case gets the
// straw hat.
void RegisterHats(SpriteRegistry& reg) {
  const auto& keys = HatKeys();
  for (size_t i = 0; i < keys.size(); ++i) {
    int k = static_cast<int>(i);
    std::string base = "costume/hat/" + keys[i] + "/";
    // Number 0 still registers a sprite under the same path pattern as the others, so a key has
    // both a "hat" and an "icon" entry.
    if (k == 0)
      reg.Add(base + "hat", "hero", 4, 4, 0.5, 0.5, [](cairo_t*, Rng&) {});  // no hat: fully transparent
    else
      AddPart(reg, base + "hat", "hat", [k](cairo_t* cr) { DrawHat(cr, k); });
    reg.Add(base + "icon", "hero", 128, 128, 0.5, 0.5, [k](cairo_t* cr, Rng&) { HatIcon(cr, k); });
  }
}

void RegisterShields(SpriteRegistry& reg) {
  const auto& keys = ShieldKeys();
  for (size_t i = 0; i < keys.size(); ++i) {
    int k = static_cast<int>(i);
    std::string base = "costume/shield/" + keys[i] + "/";
    AddPart(reg, base + "shield", "shield", [k](cairo_t* cr) { DrawShield(cr, k); });
    reg.Add(base + "icon", "hero", 128, 128, 0.5, 0.5, [k](cairo_t* cr, Rng&) {
      // Shields are drawn about their centre, so the canvas centre serves as origin without the
      // offset HatIcon needs. The tall board, 40 units each way, reaches 52 px from it and stays
      // inside the 128 px canvas.
      cairo_translate(cr, 64, 64);
      cairo_scale(cr, 1.3, 1.3);
      DrawShield(cr, k);
    });
  }
}

}  // namespace artgen
