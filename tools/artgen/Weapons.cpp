/*
 * Draws the hero's weapons as vector shapes and registers one sprite for each. RegisterWeapons
 * moves the origin to the grip's pivot and calls DrawWeaponPart, which turns an index into a
 * family and a rank, or into one of two special weapons. The shapes share one coordinate system:
 * the hand is near 0, 0, the weapon's axis is x = 0 and the tip lies at negative y. Rank supplies
 * the colours, while the family functions derive lengths and extra ornaments from the rank number.
 * Parts are painted from back to front, so the order of calls decides what hides what.
 */
#include "Weapons.h"

#include <cmath>
#include <string>

#include "Draw.h"
#include "HeroRig.h"
#include "Palette.h"
#include "SpriteRegistry.h"

namespace artgen {
namespace {

constexpr double kWeaponOutline = 5;

// Gives weapon shapes a common outline and highlight. The result is a plain value that a caller
// may adjust before drawing, as Stick does for its orb.
Look WL(Color c) {
  Look l = Solid(c, kWeaponOutline);
  l.light = 0.5;
  return l;
}

// Rank looks: metal, trim and gem grow richer with the rank.
struct RankLook {
  // The order matters, because Rank, Stormfang and DragonWeapon fill these by position. The gem
  // colour also tints the glows and the orb of a stick, and from rank 2 the grip colour is used
  // for the shafts of axes and spears.
  Color metal, trim, gem, grip;
};
// Ranks count from 0, so rank 0 belongs to the names ending in _01. Values outside 0 to 2 get the
// richest set.
RankLook Rank(int r) {
  switch (r) {
    case 0:
      return {Hex(0xc8ccd4), Hex(0x8a6a4a), Hex(0x9aa2ae), Hex(0x7a4a26)};
    case 1:
      return {Hex(0xd8e4ee), Hex(0x4f9a5a), Hex(0x6fe07a), Hex(0x3a5a8a)};
    case 2:
      return {Hex(0xeef2f8), Hex(0xe8b83a), Hex(0x3fc0ff), Hex(0x6a2a8a)};
    default:
      return {Hex(0xfff0f0), Hex(0xd8283a), Hex(0xff4a6a), Hex(0x2a1a2a)};
  }
}

// The wrapping is a row of slanted strokes 7 px apart. They run from -w to w, twice the width of
// the grip, so the clip is needed to trim them. For the sword's grip from -10 to 14 they start at
// y -5, 2 and 9. Of the colours, just rl.grip is used.
void Grip(cairo_t* cr, const RankLook& rl, double top, double bottom, double w) {
  Path grip = Path::RoundRect(-w / 2, top, w, bottom - top, w / 2);
  DrawShape(cr, grip, WL(rl.grip));
  WithClip(cr, grip, [&] {
    for (double y = top + 5; y < bottom; y += 7)
      Stroke(cr, Path::Poly({{-w, y}, {w, y + 4}, {0, y}}), Darker(rl.grip, 0.4), 2.5);
  });
}

// Callers draw this after the grip so that it covers the lower end. The gem appears from rank 2
// and, at 1.2 times the radius, leaves a rim of trim around it.
void Pommel(cairo_t* cr, const RankLook& rl, double y, double r, int rank) {
  DrawShape(cr, Path::Circle(0, y, r), WL(rl.trim));
  if (rank >= 2) DrawGem(cr, 0, y, r * 1.2, rl.gem, 3);
}

void Sword(cairo_t* cr, int rank) {
  RankLook rl = Rank(rank);
  // Length grows from 112 to 145 px and width from 14 to 23. With the blade's foot at -18, the tip
  // of a rank 3 sword lies at -163.
  double len = 112 + rank * 11, w = 14 + rank * 3;
  double base = -18;
  if (rank == 3) GlowEllipse(cr, 0, base - len * 0.5, 56, len * 0.6, rl.gem.WithAlpha(0.35));
  Path blade = Path::Poly(
      {{-w / 2, base}, {w / 2, base}, {w / 2, base - len + w}, {0, base - len}, {-w / 2, base - len + w}}, 2);
  DrawShape(cr, blade, WL(rl.metal));
  // The shaded rectangle is w wide although half the blade is w / 2; the clip cuts it to the right
  // half. The groove's three points share x = 0, so the path runs up and back as a single line.
  // From rank 2, three diamonds 16 px tall follow at steps of 26.
  WithClip(cr, blade, [&] {
    Fill(cr, Path::Rect(0, base - len, w, len), Darker(rl.metal, 0.12));
    Stroke(cr, Path::Poly({{0, base - 6}, {0, base - len + w + 6}, {0, base}}), Darker(rl.metal, 0.3), 2.5);
    if (rank >= 2)
      for (int i = 0; i < 3; ++i)
        Fill(cr,
             Path::Poly({{0, base - 20 - i * 26.0},
                         {4, base - 28 - i * 26.0},
                         {0, base - 36 - i * 26.0},
                         {-4, base - 28 - i * 26.0}}),
             rl.trim);
  });
  // Cross guard.
  double gw = 22 + rank * 8;
  // gw is half the guard's width, 22 px at rank 0 and 46 at rank 3. Rank 0 gets a straight bar;
  // higher ranks get a curved guard whose ends rise by 4 px per rank, from -30 at rank 1 to -38 at
  // rank 3.
  if (rank == 0) {
    DrawShape(cr, Path::RoundRect(-gw, base - 2, gw * 2, 10, 5), WL(rl.trim));
  } else {
    Path guard = Path::Custom([&](cairo_t* c) {
      cairo_move_to(c, -gw, base - 8 - rank * 4);
      cairo_curve_to(c, -gw * 0.5, base + 2, gw * 0.5, base + 2, gw, base - 8 - rank * 4);
      cairo_curve_to(c, gw * 0.6, base + 12, -gw * 0.6, base + 12, -gw, base - 8 - rank * 4);
      cairo_close_path(c);
    });
    DrawShape(cr, guard, WL(rl.trim));
    DrawGem(cr, 0, base + 2, 12 + rank * 2, rl.gem, 3);
  }
  Grip(cr, rl, base + 8, 14, 10);
  Pommel(cr, rl, 18, 6 + rank, rank);
}

void Axe(cairo_t* cr, int rank) {
  RankLook rl = Rank(rank);
  double top = -124 - rank * 6;
  Path haft = Path::RoundRect(-6, top, 12, 24 - top, 6);
  Color wood = rank >= 2 ? rl.grip : Hex(0x9a6a3c);
  DrawShape(cr, haft, WL(wood));
  Grip(cr, rl, -10, 16, 13);
  // The head: a crescent blade to +x, a spike (rank 2) or a second blade (rank 3) to -x.
  double hy = top + 34, hs = 32 + rank * 4;
  // side chooses the direction, 1 or -1, and scale shrinks the blade. The root stays at side * 4
  // whatever the scale, so a smaller blade remains attached to the haft. Scaling also serves for
  // the inner line, drawn at 0.78 within the full blade.
  auto blade = [&](double side, double scale) {
    return Path::Custom([&](cairo_t* c) {
      double s = side * scale;
      cairo_move_to(c, side * 4, hy - 18 * scale);
      cairo_curve_to(c, s * 20, hy - 26 * scale, s * hs, hy - 44 * scale, s * hs, hy - 40 * scale);
      cairo_curve_to(c, s * (hs + 14), hy - 10 * scale, s * (hs + 14), hy + 10 * scale, s * hs, hy + 40 * scale);
      cairo_curve_to(c, s * hs * 0.6, hy + 30 * scale, s * 20, hy + 18 * scale, side * 4, hy + 18 * scale);
      cairo_close_path(c);
    });
  };
  if (rank == 3) GlowEllipse(cr, 0, hy, 62, 60, rl.gem.WithAlpha(0.35));
  // The rear blade is drawn at 0.9 so that the front one stays dominant. It and the spike come
  // before the collar, which spans -10 to 10 and hides their roots at -4.
  if (rank == 3) DrawShape(cr, blade(-1, 0.9), WL(rl.metal));
  if (rank == 2) DrawShape(cr, Path::Poly({{-4, hy - 10}, {-34, hy}, {-4, hy + 10}}, 3), WL(rl.metal));
  Path b = blade(1, 1);
  DrawShape(cr, b, WL(rl.metal));
  WithClip(cr, b, [&] { Stroke(cr, blade(1, 0.78), Darker(rl.metal, 0.15), 4); });
  DrawShape(cr, Path::RoundRect(-10, hy - 22, 20, 44, 6), WL(rl.trim));
  if (rank >= 1) DrawGem(cr, 0, hy, 12, rl.gem, 3);
  DrawShape(cr, Path::Poly({{-7, top + 2}, {7, top + 2}, {0, top - 14}}, 2), WL(rl.metal));
  Pommel(cr, rl, 24, 6, rank);
}

void Spear(cairo_t* cr, int rank) {
  RankLook rl = Rank(rank);
  double top = -104 - rank * 4;
  Color wood = rank >= 2 ? rl.grip : Hex(0xa8783e);
  // The shaft starts at top + 20 and ends at 26, while the head reaches down to top + 14. The
  // collar drawn later, from top + 12 to top + 24, bridges the 6 px gap, so these numbers must
  // change together.
  DrawShape(cr, Path::RoundRect(-5, top + 20, 10, 26 - top - 20, 5), WL(wood));
  Grip(cr, rl, -10, 12, 12);
  double hl = 34 + rank * 4, hw = 11 + rank * 2;
  if (rank == 3) Glow(cr, 0, top, 50, rl.gem.WithAlpha(0.4));
  if (rank >= 3)
    for (int s = -1; s <= 1; s += 2)
      DrawShape(cr, Path::Poly({{0, top + 14}, {s * 26.0, top + 2}, {s * 18.0, top + 24}}, 3), WL(rl.trim));
  Path head = Path::Custom([&](cairo_t* c) {
    cairo_move_to(c, 0, top - hl);
    cairo_curve_to(c, hw * 1.3, top - hl * 0.5, hw, top + 4, 0, top + 14);
    cairo_curve_to(c, -hw, top + 4, -hw * 1.3, top - hl * 0.5, 0, top - hl);
    cairo_close_path(c);
  });
  DrawShape(cr, head, WL(rl.metal));
  // Darkens the right half of the head. The rectangle is larger than that half and relies on the
  // clip.
  WithClip(cr, head, [&] { Fill(cr, Path::Rect(0, top - hl, hw * 2, hl + 20), Darker(rl.metal, 0.12)); });
  DrawShape(cr, Path::RoundRect(-8, top + 12, 16, 12, 4), WL(rl.trim));
  if (rank >= 1) {
    // A tassel under the head.
    Path tassel = Path::Poly({{-4, top + 22}, {4, top + 22}, {10, top + 52}, {-10, top + 52}}, 3);
    DrawShape(cr, tassel, WL(rank == 1 ? Hex(0x4fbf6a) : rank == 2 ? Hex(0xe8b83a) : Hex(0xd8283a)));
  }
  if (rank >= 2) DrawGem(cr, 0, top - hl * 0.4, 12, rl.gem, 3);
  Pommel(cr, rl, 24, 6, rank);
}

void Stick(cairo_t* cr, int rank) {
  RankLook rl = Rank(rank);
  // Rank 0 is a separate club with no orb or pommel, so it returns early and the code below deals
  // with ranks 1 to 3.
  if (rank == 0) {
    // A knobbly wooden club.
    Path club = Path::Custom([&](cairo_t* c) {
      cairo_move_to(c, -6, 18);
      cairo_line_to(c, -10, -60);
      cairo_curve_to(c, -24, -110, -18, -134, 0, -136);
      cairo_curve_to(c, 18, -134, 24, -110, 10, -60);
      cairo_line_to(c, 6, 18);
      cairo_close_path(c);
    });
    DrawShape(cr, club, WL(Hex(0xa8703e)));
    for (double y : {-80.0, -106.0}) DrawShape(cr, Path::Circle(y == -80 ? 12 : -12, y, 6), WL(Hex(0x8a5a30)));
    Grip(cr, rl, -12, 14, 12);
    return;
  }
  double top = -100 - rank * 6;
  Color shaft = rank == 1 ? Hex(0x8a5a34) : rank == 2 ? Hex(0xe8b83a) : Hex(0x3a2a4a);
  DrawShape(cr, Path::RoundRect(-5, top, 10, 22 - top, 5), WL(shaft));
  Grip(cr, rl, -10, 12, 12);
  double orbR = 14 + rank * 3;
  // The glow widens with both the orb and the rank: 17 * 2.1 = 35.7 px at rank 1 and 20 * 2.4 = 48
  // at rank 2. At rank 3, 23 * 2.7 = 62.1 is capped to 62 sideways, while the height is left
  // uncapped.
  GlowEllipse(cr, 0, top - orbR, std::min(62.0, orbR * (1.8 + rank * 0.3)), orbR * (1.8 + rank * 0.3),
              rl.gem.WithAlpha(0.45));
  if (rank >= 2) {
    // Prongs cradling the orb.
    for (int s = -1; s <= 1; s += 2) {
      // The prong bows out to 8 px beyond the orb and closes in 6 px above its top. Being an open
      // line it is stroked twice, ink then trim, for a 3 px edge.
      Path prong = Path::SmoothOpen({{s * 4.0, top + 6}, {s * (orbR + 8), top - orbR}, {s * 4.0, top - orbR * 2 - 6}});
      Stroke(cr, prong, kInk, 11);
      Stroke(cr, prong, rl.trim, 5);
    }
  }
  if (rank == 3)
    for (int s = -1; s <= 1; s += 2) {
      Path wing = Path::Smooth(
          {{s * 10.0, top + 4}, {s * 40.0, top - 10}, {s * 44.0, top + 12}, {s * 30.0, top + 24}, {s * 10.0, top + 16}},
          0.8);
      DrawShape(cr, wing, WL(Hex(0xf4e8ff)));
    }
  Look orb = WL(rl.gem);
  orb.lightSpot = true;
  // The centre is one radius above the shaft's end, so the orb rests on it. It is drawn after the
  // prongs and wings to lie in front of them.
  DrawShape(cr, Path::Circle(0, top - orbR, orbR), orb);
  Pommel(cr, rl, 22, 6, rank);
}

void Stormfang(cairo_t* cr) {
  Color blade = Hex(0x9fd8ff), core = Hex(0xf4fbff), trim = Hex(0x5a3ab0), gold = Hex(0xffd23a);
  GlowEllipse(cr, 0, -90, 62, 90, Hex(0x7fc8ff, 0.45));
  // A fang-shaped blade with lightning notches.
  Path b = Path::Poly({{-12, -22},
                       {14, -22},
                       {20, -70},
                       {8, -78},
                       {22, -118},
                       {10, -124},
                       {4, -168},
                       {-6, -120},
                       {-16, -110},
                       {-8, -74},
                       {-18, -64}},
                      3);
  DrawShape(cr, b, WL(blade));
  WithClip(cr, b, [&] {
    // The points run up the blade and back along nearly the same way, so the stroke looks like one
    // bolt instead of a ring.
    Stroke(cr, Path::Poly({{0, -28}, {6, -72}, {-2, -80}, {4, -150}, {0, -80}, {6, -72}}), core, 5);
  });
  Path guard = Path::Poly({{-36, -30}, {-10, -14}, {10, -14}, {36, -30}, {26, -8}, {-26, -8}}, 4);
  DrawShape(cr, guard, WL(trim));
  for (int s = -1; s <= 1; s += 2)
    DrawShape(cr, Path::Poly({{s * 30.0, -28}, {s * 40.0, -46}, {s * 22.0, -24}}, 2), WL(gold));
  DrawGem(cr, 0, -16, 16, Hex(0xffe04a), 3);
  // Grip reads the last of these four colours; the other three merely fill the structure. The star
  // below takes the place of Pommel.
  Grip(cr, {blade, gold, Hex(0x7fe8ff), Hex(0x2a1a4a)}, -8, 14, 11);
  DrawShape(cr, Path::Star(0, 20, 9, 4, 4), WL(gold));
}

void DragonWeapon(cairo_t* cr) {
  // A great blade whose guard is a dragon's head breathing the blade out.
  Color scale = Hex(0x3fae5a), blade = Hex(0xffd27a), fire = Hex(0xff7a2a);
  GlowEllipse(cr, 0, -190, 88, 180, Hex(0xffb03a, 0.45));
  Path b = Path::Custom([&](cairo_t* c) {
    cairo_move_to(c, -26, -60);
    cairo_curve_to(c, -60, -180, -30, -300, 0, -350);
    cairo_curve_to(c, 30, -300, 60, -180, 26, -60);
    cairo_close_path(c);
  });
  DrawShape(cr, b, WL(blade));
  WithClip(cr, b, [&] {
    Fill(cr, Path::Ellipse(0, -150, 22, 110), Hex(0xfff4c8));
    Fill(cr, Path::Ellipse(0, -110, 12, 60), fire.WithAlpha(0.6));
  });
  // Dragon head guard.
  Path head = Path::Smooth({{-44, -40}, {-30, -76}, {0, -88}, {30, -76}, {44, -40}, {24, -16}, {-24, -16}}, 1);
  // Drawn over the blade, whose foot at y -60 disappears inside the head, so the blade seems to
  // come out of it.
  DrawShape(cr, head, WL(scale));
  for (int s = -1; s <= 1; s += 2) {
    DrawShape(cr, Path::Poly({{s * 26.0, -70}, {s * 62.0, -104}, {s * 40.0, -60}}, 4), WL(Hex(0xf4ecd8)));
    Fill(cr, Path::Ellipse(s * 16.0, -50, 7, 5), Hex(0xffe04a));
    Fill(cr, Path::Ellipse(s * 16.0, -50, 2.5, 4.5), kInk);
  }
  // Five teeth, 8 px wide and side by side, with centres from x -16 to 16. The grip drawn next
  // covers part of the middle ones.
  for (int i = -2; i <= 2; ++i) Fill(cr, Path::Poly({{i * 8.0 - 4, -22}, {i * 8.0 + 4, -22}, {i * 8.0, -12}}), kWhite);
  Grip(cr, {blade, Hex(0xffd23a), fire, Hex(0x2a5a3a)}, -16, 26, 16);
  DrawShape(cr, Path::Star(0, 34, 12, 5, 5), WL(Hex(0xffd23a)));
}

// The position is the index DrawWeaponPart decodes: four families per rank, in the order of its
// switch. A new entry in the middle would shift the names against the pictures, and the loop in
// RegisterWeapons counts 17 entries.
const char* kWeaponNames[] = {"SWORD_01", "AXE_01",   "SPEAR_01", "STICK_01", "SWORD_02", "AXE_02",
                              "SPEAR_02", "STICK_02", "SWORD_03", "AXE_03",   "SPEAR_03", "STICK_03",
                              "SWORD_04", "AXE_04",   "SPEAR_04", "STICK_04", "STORMFANG"};

}  // namespace

// Expects the origin to be at the grip already. Index 6, for example, gives family 2 and rank 1,
// the spear named SPEAR_02. The special weapons are tested first, since 16 / 4 would otherwise
// give a sword of rank 4.
void DrawWeaponPart(cairo_t* cr, int index) {
  if (index == 16) return Stormfang(cr);
  if (index >= 17) return DragonWeapon(cr);
  int family = index % 4, rank = index / 4;
  switch (family) {
    case 0:
      return Sword(cr, rank);
    case 1:
      return Axe(cr, rank);
    case 2:
      return Spear(cr, rank);
    default:
      return Stick(cr, rank);
  }
}

void RegisterWeapons(SpriteRegistry& reg) {
  // Size and pivot come from the rig's weapon part, so these 17 sprites share one canvas and one
  // grip point and can be swapped without moving the hand.
  const RigPart& w = HeroRig::Get().Part("weapon");
  Pt pivot = HeroRig::Get().PivotPx("weapon");
  for (int i = 0; i < 17; ++i) {
    reg.Add(std::string("weapon/") + kWeaponNames[i], "weapons", w.w, w.h, w.pivotX, w.pivotY,
            [i, pivot](cairo_t* cr, Rng&) {
              cairo_translate(cr, pivot.x, pivot.y);
              DrawWeaponPart(cr, i);
            });
  }
  // The dragon weapon is about twice as large, with its grip at the same relative place.
  reg.Add("weapon/DRAGON", "weapons", 180, 420, 0.5, 0.1, [](cairo_t* cr, Rng&) {
    // The pivot's 0.1 is measured from the bottom, while y runs down from the top: 420 * 0.9 =
    // 378, and 180 * 0.5 = 90. The blade's tip at -350 then lands 28 px below the upper edge.
    // Changing the size or pivot means changing these numbers too.
    cairo_translate(cr, 90, 378);
    DrawWeaponPart(cr, 17);
  });
}

}  // namespace artgen
