// Hero clothes (torso, collar, arms, hands for each ECostumeClothes member) and pants (hips,
// legs, feet for each ECostumePants member), with their dressing-room icons. Parts are drawn
// about their rig pivots, so the joints line up for every costume.
#include <cmath>

#include "HeroParts.h"

namespace artgen {
namespace {

// One row of the wardrobe. Sleeve and forearm are separate so that short sleeves can show skin
// below the elbow, and pattern picks the branches in DrawBody, DrawNeck and DrawArm.
struct ClothesStyle {
  Color main, trim, sleeve, forearm, hand;
  int pattern;
};

// The enum is unscoped so that its values convert to the int in ClothesStyle. Costumes can share a
// pattern: Tie serves both SCHOOL and SUIT, and Tunic serves Purple and PETERPAN.
enum Pattern {
  Tee,
  Tie,
  Vest,
  GoldCollar,
  Stripes,
  Hoodie,
  Tank,
  Plate,
  Robe,
  Sash,
  Abs,
  Tunic,
  Diamonds,
  Jacket,
  Studs,
  FurCoat,
  Leather
};

// Here k is a plain row index and must be 0 to 18. RegisterClothes takes it from the position in
// ClothesKeys(), so the rows must stay in the order of those keys. The table is built on the first
// call and lives on, so the returned reference stays valid.
const ClothesStyle& Clothes(int k) {
  const Color skin = kHeroSkin, tan = Hex(0xe0a878);
  static const ClothesStyle styles[] = {
      {Hex(0x3f8fe0), Hex(0x2a6ab0), Hex(0x3f8fe0), skin, skin, Tee},                         // Normal
      {Hex(0x8a5ad8), Hex(0xffd23a), Hex(0x8a5ad8), Hex(0x8a5ad8), skin, Tunic},              // Purple
      {Hex(0x2a3a6a), Hex(0xe8283a), Hex(0x2a3a6a), Hex(0x2a3a6a), skin, Tie},                // SCHOOL
      {Hex(0x5a8a3a), Hex(0x8a5a34), Hex(0xf0e0c0), Hex(0xf0e0c0), Hex(0x8a5a34), Vest},      // ADVENTURER
      {tan, Hex(0xffd23a), tan, tan, tan, GoldCollar},                                        // ANUBIS
      {Hex(0xf8f8fa), Hex(0x2a4aa8), Hex(0x2a4aa8), skin, skin, Stripes},                     // BASEBALL
      {Hex(0x8a8e9a), Hex(0x6a6e7a), Hex(0x8a8e9a), Hex(0x8a8e9a), skin, Hoodie},             // HOODIE
      {Hex(0xf4f4f0), Hex(0xd8c890), skin, skin, skin, Tank},                                 // JOBLESS
      {Hex(0xb8c2ce), Hex(0x7a8290), Hex(0xb8c2ce), Hex(0xa8b2be), Hex(0x9aa2ae), Plate},     // KNIGHT
      {Hex(0x5a3ab0), Hex(0xffd23a), Hex(0x5a3ab0), Hex(0x5a3ab0), skin, Robe},               // MAGICIAN
      {Hex(0xf08a2a), Hex(0xc8451f), Hex(0xf08a2a), skin, skin, Sash},                        // MONK
      {Hex(0xf2b88a), Hex(0xd89868), Hex(0xf2b88a), Hex(0xf2b88a), Hex(0xf2b88a), Abs},       // MUSCLE
      {Hex(0x4aa83a), Hex(0x8a5a34), Hex(0x4aa83a), skin, skin, Tunic},                       // PETERPAN
      {Hex(0xe8283a), Hex(0xffd23a), Hex(0xffd23a), Hex(0xe8283a), Hex(0xffffff), Diamonds},  // PIERO
      {Hex(0x8a5a34), Hex(0xf4ecd8), Hex(0x8a5a34), Hex(0x8a5a34), Hex(0x4a3a2a), Jacket},    // PILOT
      {Hex(0x2a2430), Hex(0xd8d8e0), skin, skin, skin, Studs},                                // PUNK
      {Hex(0xd8283a), Hex(0xfafafa), Hex(0xd8283a), Hex(0xd8283a), Hex(0x2a2430), FurCoat},   // SANTA
      {Hex(0x2a2a34), Hex(0xe8283a), Hex(0x2a2a34), Hex(0x2a2a34), skin, Tie},                // SUIT
      {Hex(0x8a5a34), Hex(0xc8b8a0), Hex(0xf2b88a), Hex(0x6a4a2a), Hex(0xf2b88a), Leather},   // WARRIOR
  };
  return styles[k];
}

// Torso about the waist pivot: waist at y 0, shoulders at y -28.
Path TorsoPath() { return Path::Poly({{-19, -1}, {19, -1}, {25, -27}, {-25, -27}}, 8); }

// The torso is painted in the main colour, then the pattern goes over it within the clip.
void DrawBody(cairo_t* cr, int k) {
  const ClothesStyle& s = Clothes(k);
  Path torso = TorsoPath();
  Look look = HL(s.main);
  // The tank top is narrower than the torso, so skin is painted first and the shirt over it. This
  // branch returns early, which is why the switch below has no case for Tank.
  if (s.pattern == Tank) {
    DrawShape(cr, torso, HL(kHeroSkin));
    Path tank = Path::Poly({{-17, -1}, {17, -1}, {18, -22}, {10, -27}, {-10, -27}, {-18, -22}}, 5);
    DrawShape(cr, tank, look);
    Fill(cr, Path::Ellipse(6, -10, 5, 4), Hex(0xc8b070, 0.8));
    return;
  }
  DrawShape(cr, torso, look);
  // The clip lets the patterns use simple oversized shapes. Belts run from -30 to 30, for example,
  // although the torso is at most 25 wide to each side.
  WithClip(cr, torso, [&] {
    switch (s.pattern) {
      case Tee:
        Fill(cr, Path::Rect(-30, -6, 60, 6), s.trim);
        break;
      case Tie:
        // The white shirt front goes under the tie, so this order has to stay.
        Fill(cr, Path::Poly({{-8, -28}, {8, -28}, {0, -12}}), Hex(0xf8f8fa));
        DrawShape(cr, Path::Poly({{-3, -26}, {3, -26}, {5, -8}, {0, -3}, {-5, -8}}, 1.5), Solid(s.trim, 2.5));
        for (double y : {-16.0, -8.0}) Fill(cr, Path::Circle(10, y, 1.8), Hex(0xd8d8e0));
        break;
      case Vest:
        Fill(cr, Path::Rect(-6, -30, 12, 32), Hex(0xf0e0c0));
        // The last point is repeated to make a three point polygon that folds flat into a line.
        // Other straight lines in these patterns use the same form.
        Stroke(cr, Path::Poly({{-22, -26}, {20, -2}, {20, -2}}), s.trim, 5);
        break;
      case GoldCollar:
        // With its centre at y -30, the lower part of the circle hangs down to -14 like a
        // necklace. The second stroke is 2 wide over 6, which leaves a band of trim 2 wide on each
        // side.
        Stroke(cr, Path::Custom([&](cairo_t* c) { cairo_arc(c, 0, -30, 16, 0.1 * M_PI, 0.9 * M_PI); }), s.trim, 6);
        Stroke(cr, Path::Custom([&](cairo_t* c) { cairo_arc(c, 0, -30, 16, 0.1 * M_PI, 0.9 * M_PI); }), Hex(0x2a6ad8),
               2);
        Fill(cr, Path::Rect(-30, -5, 60, 5), s.trim);
        break;
      case Stripes:
        // The stripes start at -20, -12, -4, 4, 12 and 20. Steps of 8 are exact in a double, so
        // the last one is not lost to rounding.
        for (double x = -20; x <= 20; x += 8) Fill(cr, Path::Rect(x, -30, 2.5, 32), s.trim.WithAlpha(0.7));
        Text(cr, "7", 0, -6, 16, s.trim, kInk, 0);
        break;
      case Hoodie:
        DrawShape(cr, Path::RoundRect(-12, -12, 24, 10, 4), Solid(s.trim, 2.5));
        // The factor 1.0 turns x into a double, because a braced point doesn't accept a variable
        // int where a double is needed.
        for (int x : {-5, 5})
          Stroke(cr, Path::Poly({{x * 1.0, -27}, {x * 1.0, -17}, {x * 1.0, -17}}), Hex(0xf8f8fa), 2.5);
        break;
      case Plate:
        Stroke(cr, Path::Poly({{0, -27}, {0, -2}, {0, -2}}), s.trim, 3);
        Fill(cr, Path::Ellipse(-9, -18, 6, 4), Hex(0xffffff, 0.5));
        for (int x : {-14, 14}) Fill(cr, Path::Circle(x, -5, 2), s.trim);
        break;
      case Robe:
        Fill(cr, Path::Rect(-3, -30, 6, 32), s.trim);
        Fill(cr, Path::Star(-11, -15, 5, 2, 5), s.trim);
        Fill(cr, Path::Star(12, -9, 4, 1.6, 5), s.trim);
        break;
      case Sash:
        // The band runs from one shoulder to the opposite hip and overshoots both, leaving the
        // clip to shape its ends.
        Fill(cr, Path::Poly({{-26, -30}, {-14, -30}, {26, -2}, {14, 4}}), s.trim);
        break;
      case Abs:
        Stroke(cr, Path::Custom([&](cairo_t* c) { cairo_arc(c, -8, -24, 8, 0.1 * M_PI, 0.9 * M_PI); }), s.trim, 2.5);
        Stroke(cr, Path::Custom([&](cairo_t* c) { cairo_arc(c, 8, -24, 8, 0.1 * M_PI, 0.9 * M_PI); }), s.trim, 2.5);
        for (double y : {-13.0, -7.0}) Stroke(cr, Path::Poly({{-6, y}, {6, y}, {0, y}}), s.trim, 2.5);
        Stroke(cr, Path::Poly({{0, -16}, {0, -3}, {0, -3}}), s.trim, 2.5);
        break;
      case Tunic:
        Fill(cr, Path::Rect(-30, -8, 60, 6), s.trim);
        Fill(cr, Path::RoundRect(-4, -9, 8, 8, 2), Hex(0xffd23a));
        break;
      case Diamonds:
        // The diamonds are 10 wide at a pitch of 10, so their side corners touch. The outermost
        // ones are centred at -30 and 30, outside the torso, and the clip leaves at most a part of
        // them.
        for (int i = -3; i <= 3; ++i)
          Fill(cr, Path::Poly({{i * 10.0, -26}, {i * 10.0 + 5, -16}, {i * 10.0, -6}, {i * 10.0 - 5, -16}}), s.trim);
        for (double y : {-20.0, -10.0}) Fill(cr, Path::Circle(0, y, 3), Hex(0xffffff));
        break;
      case Jacket:
        Stroke(cr, Path::Poly({{0, -27}, {0, 0}, {0, 0}}), Darker(s.main, 0.35), 3);
        // The lapel comes after the zip and covers its top, down to y -16.
        Fill(cr, Path::Poly({{-16, -28}, {16, -28}, {0, -16}}), s.trim);
        break;
      case Studs:
        Fill(cr, Path::Rect(-4, -30, 8, 32), Hex(0x6a2a2a));
        // Four rows of studs, 6 apart from y -23 to -5, are mirrored on both sides of the centre
        // strip.
        for (int i = 0; i < 4; ++i)
          for (int sx = -1; sx <= 1; sx += 2) Fill(cr, Path::Circle(sx * 13.0, -23 + i * 6.0, 1.8), s.trim);
        break;
      case FurCoat:
        // The fur strip, the belt and the buckle each cover part of the one before.
        Fill(cr, Path::Rect(-4, -30, 8, 32), s.trim);
        Fill(cr, Path::Rect(-30, -10, 60, 6), Hex(0x2a2430));
        Fill(cr, Path::RoundRect(-5, -11, 10, 8, 2), Hex(0xffd23a));
        break;
      case Leather:
        Fill(cr, Path::Rect(-30, -30, 60, 9), Hex(0x6a4a2a));
        for (double x = -18; x <= 18; x += 12) Fill(cr, Path::Circle(x, -10, 2), Hex(0xc8c8d0));
        break;
    }
  });
}

// Patterns without a case of their own, such as Tee, Robe and Sash, get the pointed collar in a
// lighter main colour. A new pattern lands there too until it has a case.
void DrawNeck(cairo_t* cr, int k) {
  const ClothesStyle& s = Clothes(k);
  // The collar about the shoulder pivot; the head covers its upper half.
  switch (s.pattern) {
    case Diamonds:
      // The seven ovals are 8 wide but only 4 apart, so each overlaps the one before, like a ruff.
      for (int i = -3; i <= 3; ++i) DrawShape(cr, Path::Ellipse(i * 4.0, 0, 4, 5), HL(Hex(0xffffff)));
      break;
    case Jacket:
    case FurCoat:
      DrawShape(cr, Path::RoundRect(-14, -5, 28, 10, 5), HL(s.trim));
      break;
    case Leather:
      DrawShape(cr, Path::RoundRect(-13, -5, 26, 10, 5), HL(Hex(0xc8b8a0)));
      break;
    case Abs:
    case Tank:
    case GoldCollar:
      // These costumes leave the neck bare. GoldCollar repeats the tan from its row in the table,
      // so a change to that tan has to be made here and in the leg colour in DrawLeg as well.
      DrawShape(cr, Path::RoundRect(-7, -6, 14, 10, 4), HL(s.pattern == GoldCollar ? Hex(0xe0a878) : kHeroSkin));
      break;
    case Hoodie:
      DrawShape(cr, Path::RoundRect(-13, -4, 26, 8, 4), HL(s.trim));
      break;
    default:
      DrawShape(cr, Path::Poly({{-11, -4}, {11, -4}, {8, 4}, {0, 1}, {-8, 4}}, 2), HL(Lighter(s.main, 0.2)));
  }
}

// Draws either half of an arm from its pivot at the origin down to len. Side is read only for the
// shoulder guard, so forearms can pass 0.
void DrawArm(cairo_t* cr, int k, bool forearm, int side) {
  const ClothesStyle& s = Clothes(k);
  Color c = forearm ? s.forearm : s.sleeve;
  // A red of -1 is no real colour; it remains when no pattern below asks for a cuff.
  Color cuff = {-1, 0, 0, 0};
  double len = forearm ? 14 : 17, w = forearm ? 11 : 13;
  // Short sleeves have their cuff on the upper arm, and the other cuffs go on the forearm. No
  // pattern appears in two of these tests, so their order doesn't matter.
  if (!forearm && (s.pattern == Tee || s.pattern == Stripes)) cuff = s.trim;
  if (forearm && (s.pattern == Tie || s.pattern == Robe || s.pattern == FurCoat || s.pattern == Jacket))
    cuff = s.pattern == Tie ? Hex(0xf8f8fa) : s.trim;
  if (forearm && (s.pattern == Studs || s.pattern == Abs || s.pattern == Leather)) cuff = Hex(0x2a2430);
  if (forearm && s.pattern == Plate) cuff = Darker(c, 0.2);
  if (forearm && s.pattern == GoldCollar) cuff = Hex(0xffd23a);
  DrawLimb(cr, {0, 0}, {0, len}, w, c, cuff);
  // The guard is painted after the limb so that it lies on top, and side nudges it 1.5 units away
  // from the body's middle.
  if (!forearm && (s.pattern == Leather || s.pattern == Plate)) {
    // Shoulder guard.
    Color guard = s.pattern == Leather ? Hex(0xc8b8a0) : s.main;
    DrawShape(cr, Path::Ellipse(side * 1.5, 2, 9, 7), HL(guard));
  }
}

void DrawHand(cairo_t* cr, int k) { DrawFist(cr, 6.5, Clothes(k).hand); }

// --- pants ---------------------------------------------------------------------------------

struct PantsStyle {
  // Shin is separate from main so that short trousers can show skin below the knee. The last two
  // colours go to DrawShoe.
  Color main, trim, shin, shoe, sole;
  bool boot;
  int pattern;  // 0 plain, 1 skirt, 2 stripe, 3 shorts, 4 boxers, 5 plate, 6 robe, 7 baggy, 8 belt
};

// The rows follow the same order as those in Clothes, since both registration functions number
// costumes by ClothesKeys(). A new costume needs a row in both tables at the same position.
const PantsStyle& Pants(int k) {
  const Color skin = kHeroSkin, tan = Hex(0xe0a878);
  static const PantsStyle styles[] = {
      {Hex(0x2a4a8a), Hex(0x1f3a6a), Hex(0x2a4a8a), Hex(0x8a5a34), Hex(0xf0e0c0), false, 0},  // Normal
      {Hex(0x6a3ab0), Hex(0xffd23a), Hex(0x6a3ab0), Hex(0x3a2a6a), Hex(0xffd23a), false, 8},  // Purple
      {Hex(0x6a6e7a), Hex(0x4a4e5a), Hex(0x6a6e7a), Hex(0x2a2430), Hex(0x5a5a6a), false, 0},  // SCHOOL
      {Hex(0xc8a870), Hex(0x8a5a34), Hex(0xc8a870), Hex(0x6a4a2a), Hex(0x3a2a1a), true, 8},   // ADVENTURER
      {Hex(0xf8f4e8), Hex(0xffd23a), tan, Hex(0xc8963e), Hex(0x8a5a34), false, 1},            // ANUBIS
      {Hex(0xf8f8fa), Hex(0x2a4aa8), Hex(0x2a4aa8), Hex(0x2a2430), Hex(0xf8f8fa), false, 2},  // BASEBALL
      {Hex(0x7a7e8a), Hex(0x5a5e6a), Hex(0x7a7e8a), Hex(0xf8f8fa), Hex(0xe8283a), false, 0},  // HOODIE
      {Hex(0xe8f0ff), Hex(0x3f8fe0), skin, Hex(0x3fbf6a), Hex(0x2a8a4a), false, 4},           // JOBLESS
      {Hex(0xb8c2ce), Hex(0x7a8290), Hex(0xa8b2be), Hex(0x8a929e), Hex(0x5a626e), true, 5},   // KNIGHT
      {Hex(0x5a3ab0), Hex(0xffd23a), Hex(0x5a3ab0), Hex(0x3a2a6a), Hex(0xffd23a), false, 6},  // MAGICIAN
      {Hex(0xf08a2a), Hex(0xc8451f), Hex(0xf08a2a), Hex(0x8a5a34), Hex(0x6a4a2a), false, 7},  // MONK
      {Hex(0x2a2430), Hex(0xe8283a), Hex(0xf2b88a), Hex(0xe8283a), Hex(0xf8f8fa), false, 3},  // MUSCLE
      {Hex(0x3a8a2a), Hex(0x8a5a34), Hex(0x3a8a2a), Hex(0x8a5a34), Hex(0x5a3a22), true, 0},   // PETERPAN
      {Hex(0xffd23a), Hex(0xe8283a), Hex(0xffd23a), Hex(0xe8283a), Hex(0x8a1a2a), false, 7},  // PIERO
      {Hex(0xb8a070), Hex(0x8a7a50), Hex(0xb8a070), Hex(0x2a2430), Hex(0x4a4450), true, 0},   // PILOT
      {Hex(0x2a2430), Hex(0xd8d8e0), Hex(0x2a2430), Hex(0x2a2430), Hex(0x6a6a7a), true, 8},   // PUNK
      {Hex(0xd8283a), Hex(0xfafafa), Hex(0xd8283a), Hex(0x2a2430), Hex(0x4a4450), true, 0},   // SANTA
      {Hex(0x2a2a34), Hex(0x1a1a22), Hex(0x2a2a34), Hex(0x1a1a22), Hex(0x3a3a44), false, 0},  // SUIT
      {Hex(0x6a4a2a), Hex(0xc8b8a0), Hex(0x6a4a2a), Hex(0x4a3a2a), Hex(0x2a1a12), true, 8},   // WARRIOR
  };
  return styles[k];
}

void DrawButt(cairo_t* cr, int k) {
  const PantsStyle& s = Pants(k);
  Path hips = Path::RoundRect(-22, -13, 44, 22, 8);
  // Skirt and robe replace the hips with a longer shape that widens towards the hem, down to y 14
  // where the hips end at 9. They return early, so the seam and waistband code below never sees
  // patterns 1 and 6.
  if (s.pattern == 1 || s.pattern == 6) {
    Path skirt = Path::Poly({{-21, -13}, {21, -13}, {25, 14}, {-25, 14}}, 5);
    DrawShape(cr, skirt, HL(s.main));
    WithClip(cr, skirt, [&] {
      Fill(cr, Path::Rect(-30, -14, 60, 6), s.trim);
      if (s.pattern == 1)
        Fill(cr, Path::Poly({{-6, -8}, {6, -8}, {3, 16}, {-3, 16}}), Hex(0x2a6ad8));
      else
        Fill(cr, Path::Rect(-3, -8, 6, 24), s.trim);
    });
    return;
  }
  // The wider hips have to be set before the draw and the clip, as both use this path.
  if (s.pattern == 7) hips = Path::RoundRect(-25, -13, 50, 24, 10);
  DrawShape(cr, hips, HL(s.main));
  WithClip(cr, hips, [&] {
    // The seam runs to y 12, past the edge of the hips, and the clip cuts it there.
    Stroke(cr, Path::Poly({{0, -6}, {0, 12}, {0, 12}}), Darker(s.main, 0.3), 2.5);
    switch (s.pattern) {
      case 8:
        Fill(cr, Path::Rect(-30, -14, 60, 6), s.trim);
        Fill(cr, Path::RoundRect(-5, -15, 10, 8, 2), Hex(0xd8d8e0));
        break;
      case 4:
        for (double x = -20; x <= 20; x += 8) Fill(cr, Path::Rect(x, -14, 3, 26), s.trim.WithAlpha(0.8));
        break;
      // Waistbands start at -14, one unit above the hips, so the clip takes one unit off each: the
      // 5 here shows as 4. Patterns 0, 3 and 7 use the thinner default.
      case 5:
      case 2:
        Fill(cr, Path::Rect(-30, -14, 60, 5), s.trim);
        break;
      default:
        Fill(cr, Path::Rect(-30, -14, 60, 4), s.trim);
    }
  });
}

// Draws a thigh or a shin from its pivot down. Nothing depends on the side, so left and right legs
// look the same.
void DrawLeg(cairo_t* cr, int k, bool shin) {
  const PantsStyle& s = Pants(k);
  Color c = shin ? s.shin : s.main;
  if (s.pattern == 3 && shin) c = s.shin;
  // Boxers leave the whole leg bare, so the thigh ignores the main colour, which is used for the
  // shorts in DrawButt.
  if (s.pattern == 4) c = kHeroSkin;
  // Under the skirt the leg is tan from the hip down, where main would make the thigh look like
  // cloth.
  if (s.pattern == 1) c = Hex(0xe0a878);
  double len = shin ? 21 : 23, w = shin ? 13 : (s.pattern == 7 ? 17 : 15);
  Color cuff = {-1, 0, 0, 0};
  // Shorts end at the knee, so their hem sits on the thigh; the other two patterns have the cuff
  // on the shin.
  if (s.pattern == 3 && !shin) cuff = s.trim;
  if (s.pattern == 2 && shin) cuff = Hex(0xf8f8fa);
  if (s.pattern == 7 && shin) cuff = s.trim;
  DrawLimb(cr, {0, 0}, {0, len}, w, c, cuff);
  // The shin's pivot is the knee, so a guard at the origin covers the joint. It is painted over
  // the limb.
  if (s.pattern == 5 && shin) DrawShape(cr, Path::Ellipse(0, 0, 8, 6), HL(s.trim));
  // The stripe starts 2 above the pivot and, being len + 2 tall, ends level with the end of the
  // thigh at 23.
  if (s.pattern == 2 && !shin) Fill(cr, Path::Rect(-1.5, -2, 3, len + 2), s.trim);
}

void DrawFoot(cairo_t* cr, int k, int side) {
  const PantsStyle& s = Pants(k);
  DrawShoe(cr, side, s.shoe, s.sole, s.boot);
  // Row 13 is PIERO in both tables, so inserting a row before it would put the pom on another
  // costume. Side places it towards the toe.
  if (k == 13) DrawShape(cr, Path::Circle(side * 10.0, 2, 4), HL(Hex(0xffd23a)));  // clown pom
}

}  // namespace

// Turns a rig part name into a call. The elbow parts are the forearms and take side 0. Any name
// not listed draws a hand, so a misspelt name gives a wrong picture and no error.
void DrawClothesPart(cairo_t* cr, int k, const std::string& part) {
  if (part == "body")
    DrawBody(cr, k);
  else if (part == "neck")
    DrawNeck(cr, k);
  else if (part == "left_arm")
    DrawArm(cr, k, false, -1);
  else if (part == "right_arm")
    DrawArm(cr, k, false, 1);
  else if (part == "left_elbow" || part == "right_elbow")
    DrawArm(cr, k, true, 0);
  else
    DrawHand(cr, k);
}

// As with the clothes, the last branch takes every other name: a part that isn't left_foot is
// drawn as a right foot.
void DrawPantsPart(cairo_t* cr, int k, const std::string& part) {
  if (part == "butt")
    DrawButt(cr, k);
  else if (part == "left_leg1" || part == "right_leg1")
    DrawLeg(cr, k, false);
  else if (part == "left_leg2" || part == "right_leg2")
    DrawLeg(cr, k, true);
  else
    DrawFoot(cr, k, part == "left_foot" ? -1 : 1);
}

void RegisterClothes(SpriteRegistry& reg) {
  // This order only sets the order of registration; the icon below has its own list, whose order
  // decides what covers what.
  static const char* parts[] = {"body",      "neck",      "left_arm",    "left_elbow",
                                "left_hand", "right_arm", "right_elbow", "right_hand"};
  const auto& keys = ClothesKeys();
  for (size_t i = 0; i < keys.size(); ++i) {
    // The position of the key becomes the row number for the style table, so there must be no more
    // keys than rows.
    int k = static_cast<int>(i);
    std::string base = "costume/clothes/" + keys[i] + "/";
    for (const char* p : parts) {
      // The lambda takes its own copy of the name, along with k, so it doesn't depend on the loop
      // variables when it is called later.
      std::string part = p;
      AddPart(reg, base + part, part, [k, part](cairo_t* cr) { DrawClothesPart(cr, k, part); });
    }
    // The icon: the upper body assembled at rest, back to front.
    reg.Add(base + "icon", "hero", 128, 128, 0.5, 0.5, [k](cairo_t* cr, Rng&) {
      // The origin is set at y 193, below the 128 tall icon, so that a point 86 rig units above it
      // comes out at the centre, 64.
      double s = 1.5, x = 64, y = 64 + 86 * s;
      // The left arm is behind the body and the right arm in front of it. The names are string
      // literals, so the inner lambda can hold the bare pointer.
      for (const char* p :
           {"left_arm", "left_elbow", "left_hand", "body", "neck", "right_arm", "right_elbow", "right_hand"})
        AtRest(cr, p, x, y, s, [k, p](cairo_t* c) { DrawClothesPart(c, k, p); });
    });
  }
}

void RegisterPants(SpriteRegistry& reg) {
  static const char* parts[] = {"butt",       "left_foot",  "left_leg2", "left_leg1",
                                "right_foot", "right_leg2", "right_leg1"};
  // Trousers use the clothes' keys as well, so one index means the same costume in both.
  const auto& keys = ClothesKeys();
  for (size_t i = 0; i < keys.size(); ++i) {
    int k = static_cast<int>(i);
    std::string base = "costume/pants/" + keys[i] + "/";
    for (const char* p : parts) {
      std::string part = p;
      AddPart(reg, base + part, part, [k, part](cairo_t* cr) { DrawPantsPart(cr, k, part); });
    }
    // At a scale of 1.45 the origin lies at y 116.2, which puts the area 36 rig units above it at
    // the centre. The hips are painted last to cover the tops of both legs.
    reg.Add(base + "icon", "hero", 128, 128, 0.5, 0.5, [k](cairo_t* cr, Rng&) {
      double s = 1.45, x = 64, y = 64 + 36 * s;
      for (const char* p : {"left_leg1", "left_leg2", "left_foot", "right_leg1", "right_leg2", "right_foot", "butt"})
        AtRest(cr, p, x, y, s, [k, p](cairo_t* c) { DrawPantsPart(c, k, p); });
    });
  }
}

}  // namespace artgen
