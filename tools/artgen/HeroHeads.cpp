// Hero heads (face and hair for each ECostumeHead member) and their dressing-room icons.
// Coordinates are about the head's pivot at the chin: the face is a circle of radius 28
// centred 30 px above it.
#include <cmath>

#include "HeroParts.h"

namespace artgen {
namespace {

// Most vertical positions below are offsets from kFy, but many x values, such as 10.5 for the eyes
// and 27 for the ears, are plain numbers. Changing kFr alone would resize the face and hair and
// leave those where they are.
constexpr double kFy = -30, kFr = 28;  // face centre y and radius

// Sleepy and Closed replace the open eye. The other styles keep it and add to it: brows for Angry,
// lenses for Shades and Glasses, a coloured patch behind the pupil for Diamond.
enum class Eyes { Normal, Sleepy, Angry, Closed, Shades, Glasses, Diamond };

// Paints ears, face, blush, eyes, eyewear and mouth in that order. A caller must draw whatever
// belongs behind the head before this call, and hair, beards or hats after it.
void Face(cairo_t* cr, Color skin, Eyes eyes, bool blush = true, bool ears = true, bool pointyEars = false) {
  // Ears come before the face so that the face hides their inner part: a round ear spans x 20 to
  // 34 and the face ends at 28.
  if (ears) {
    for (int s = -1; s <= 1; s += 2) {
      Path ear = pointyEars ? Path::Poly({{s * 22.0, kFy - 6}, {s * 40.0, kFy - 16}, {s * 26.0, kFy + 8}}, 3)
                            : Path::Ellipse(s * 27.0, kFy + 2, 7, 9);
      DrawShape(cr, ear, HL(skin));
    }
  }
  Look face = HL(skin);
  face.lightSpot = true;
  DrawShape(cr, Path::Ellipse(0, kFy, kFr, kFr * 0.96), face);
  if (blush)
    for (int s = -1; s <= 1; s += 2) Fill(cr, Path::Ellipse(s * 17.0, kFy + 10, 6, 3.5), Hex(0xff7f8f, 0.5));
  for (int s = -1; s <= 1; s += 2) {
    double ex = s * 10.5, ey = kFy + 2;
    switch (eyes) {
      case Eyes::Sleepy:
        Fill(cr, Path::Ellipse(ex, ey + 2, 4.5, 3), kInk);
        Stroke(cr, Path::Poly({{ex - 6, ey - 1}, {ex + 6, ey - 1}, {ex, ey - 1}}), kInk, 2.5);
        break;
      case Eyes::Closed:
        // With y pointing down, the angles from 1.1 pi to 1.9 pi pass over the top, so the closed
        // eye is an upward arch.
        Stroke(cr, Path::Custom([&](cairo_t* k) { cairo_arc(k, ex, ey + 2, 5, 1.1 * M_PI, 1.9 * M_PI); }), kInk, 3);
        break;
      case Eyes::Diamond:
        // The patch is painted first and the case falls through on purpose, so the ordinary pupil
        // and highlight land on top of it.
        Fill(cr, Path::Poly({{ex, ey - 10}, {ex + 5, ey}, {ex, ey + 10}, {ex - 5, ey}}), Hex(0x4a6af0, 0.8));
        [[fallthrough]];
      default:
        Fill(cr, Path::Ellipse(ex, ey, 4, 5.5), kInk);
        Fill(cr, Path::Circle(ex - 1.3, ey - 2, 1.6), kWhite);
    }
    if (eyes == Eyes::Angry)
      Stroke(cr, Path::Poly({{ex - s * 6, ey - 10}, {ex + s * 5, ey - 6}, {ex, ey - 8}}), kInk, 3);
  }
  if (eyes == Eyes::Shades) {
    for (int s = -1; s <= 1; s += 2)
      DrawShape(cr, Path::RoundRect(s * 10.5 - 8, kFy - 4, 16, 10, 4), Solid(Hex(0x1a1a24), 2));
    Stroke(cr, Path::Poly({{-3, kFy - 1}, {3, kFy - 1}, {0, kFy - 1}}), kInk, 2.5);
    Fill(cr, Path::Rect(-16, kFy - 2, 5, 2), Hex(0xffffff, 0.6));
  }
  if (eyes == Eyes::Glasses) {
    for (int s = -1; s <= 1; s += 2) Stroke(cr, Path::Circle(s * 10.5, kFy + 2, 8), kInk, 2.5);
    Stroke(cr, Path::Poly({{-3, kFy + 1}, {3, kFy + 1}, {0, kFy + 1}}), kInk, 2.5);
  }
  // Mouth.
  Stroke(cr, Path::Custom([&](cairo_t* k) { cairo_arc(k, 0, kFy + 12, 4, 0.15 * M_PI, 0.85 * M_PI); }), kInk, 2.5);
}

// Short hair: the cap over the top of the head with a fringe of `tufts` points.
void HairCap(cairo_t* cr, Color hair, int tufts, double fringe, double spike = 0) {
  // The outline runs over the skull from left to right at radius 31, then returns right to left
  // along the fringe. tufts must be at least 1, because it is the divisor for t.
  Path p = Path::Custom([&](cairo_t* k) {
    cairo_arc(k, 0, kFy, kFr + 3, M_PI * 1.02, M_PI * 1.98);
    double x0 = kFr + 3, y0 = kFy;
    cairo_line_to(k, x0, y0);
    for (int i = 0; i <= tufts; ++i) {
      double t = static_cast<double>(i) / tufts;
      double x = x0 - t * 2 * x0;
      // Odd points cut up into the hair by the full fringe and even points hang lower. With tufts
      // 6 and fringe 8, the odd ones are at y -46 and the inner even ones at -39.6.
      double y = kFy - 8 - fringe * (i % 2 == 0 ? 0.2 : 1.0);
      // Both end points are pinned at the temples, y -28, whether tufts is odd or even.
      if (i == 0 || i == tufts) y = kFy + 2;
      cairo_line_to(k, x, y);
    }
    cairo_close_path(k);
    (void)y0;
  });
  // Five spikes fan out around straight up, 0.42 radians apart, and are painted before the cap so
  // that it covers their bases. The cap's radius is 31, so a spike of 12, with its tip at 40,
  // shows for about 9.
  if (spike > 0) {
    for (int i = -2; i <= 2; ++i) {
      double a = -M_PI / 2 + i * 0.42;
      Pt tip{std::cos(a) * (kFr + spike), kFy + std::sin(a) * (kFr + spike)};
      Path sp = Path::Poly({{std::cos(a - 0.25) * kFr, kFy + std::sin(a - 0.25) * kFr},
                            tip,
                            {std::cos(a + 0.25) * kFr, kFy + std::sin(a + 0.25) * kFr}},
                           2);
      DrawShape(cr, sp, HL(hair));
    }
  }
  DrawShape(cr, p, HL(hair));
}

// Call this before Face, or it would cover the face. It is 6 wider than the face on each side and
// starts at y -42, so a len of 56 ends at y 14, below the chin, and 34 ends at y -8.
void HairLongBack(cairo_t* cr, Color hair, double len) {
  DrawShape(cr, Path::RoundRect(-kFr - 6, kFy - 12, 2 * kFr + 12, len, 14), HL(hair));
}

// The tip lies at y = len, so 22 hangs 22 below the chin pivot. The upper edge sags to kFy + 11 in
// the middle, above the mouth that Face draws, so a beard painted after Face covers the mouth.
void Beard(cairo_t* cr, Color c, double len) {
  Path b = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, -kFr + 2, kFy + 2);
    cairo_curve_to(k, -kFr, kFy + 30 + len * 0.3, -10, kFy + 28 + len, 0, kFy + 30 + len);
    cairo_curve_to(k, 10, kFy + 28 + len, kFr, kFy + 30 + len * 0.3, kFr - 2, kFy + 2);
    cairo_curve_to(k, 14, kFy + 14, -14, kFy + 14, -kFr + 2, kFy + 2);
    cairo_close_path(k);
  });
  DrawShape(cr, b, HL(c));
}

void Helmet(cairo_t* cr, Color metal, bool horns, bool plume) {
  // Horns and plume are painted before the dome, which then hides their roots.
  if (horns)
    for (int s = -1; s <= 1; s += 2) {
      Path h = Path::Custom([&](cairo_t* k) {
        cairo_move_to(k, s * 22.0, kFy - 14);
        cairo_curve_to(k, s * 40.0, kFy - 18, s * 42.0, kFy - 36, s * 36.0, kFy - 46);
        cairo_curve_to(k, s * 34.0, kFy - 30, s * 28.0, kFy - 24, s * 18.0, kFy - 24);
        cairo_close_path(k);
      });
      DrawShape(cr, h, HL(Hex(0xf4ecd8)));
    }
  if (plume) DrawShape(cr, Path::Ellipse(4, kFy - 36, 8, 16).Rotated(4, kFy - 36, 0.4), HL(Hex(0xe8453c)));
  Path dome = Path::Custom([&](cairo_t* k) {
    cairo_arc(k, 0, kFy, kFr + 4, M_PI * 0.95, M_PI * 2.05);
    cairo_close_path(k);
  });
  Look l = HL(metal);
  l.lightSpot = true;
  DrawShape(cr, dome, l);
  Stroke(cr, Path::Poly({{0, kFy - kFr - 2}, {0, kFy - 2}, {0, kFy - 2}}), Darker(metal, 0.3), 3);
}

// The cases rely on paint order, usually long hair, face, beard, then cap or headgear. A number
// without its own case gets the default white hair.
void DrawHead(cairo_t* cr, int key) {
  const Color skin = kHeroSkin;
  switch (key) {
    case 0:  // Normal
      Face(cr, skin, Eyes::Normal);
      HairCap(cr, Hex(0x7a4a26), 6, 8);
      break;
    case 1:  // Purple
      Face(cr, skin, Eyes::Normal);
      HairCap(cr, Hex(0x8a5ad8), 6, 10, 12);
      break;
    case 2:  // SCHOOL
      Face(cr, skin, Eyes::Glasses);
      // Two tufts leave a single inner point at x 0, y -44, which reads as a centre parting.
      HairCap(cr, Hex(0x2a2430), 2, 6);
      break;
    case 3:  // ADVENTURER
      Face(cr, skin, Eyes::Normal);
      HairCap(cr, Hex(0x9a6a3a), 6, 8);
      DrawShape(cr, Path::RoundRect(-kFr - 3, kFy - 17, 2 * kFr + 6, 9, 4), HL(Hex(0xd8453c)));
      DrawShape(cr, Path::Poly({{kFr, kFy - 14}, {kFr + 12, kFy - 4}, {kFr + 4, kFy - 2}}, 2), HL(Hex(0xd8453c)));
      break;
    case 4: {  // ANUBIS
      Color jackal = Hex(0x2a2430);
      for (int s = -1; s <= 1; s += 2)
        DrawShape(cr, Path::Poly({{s * 8.0, kFy - 20}, {s * 22.0, kFy - 62}, {s * 28.0, kFy - 14}}, 4), HL(jackal));
      DrawShape(cr, Path::Ellipse(0, kFy, kFr, kFr * 0.96), HL(jackal));
      DrawShape(cr, Path::Poly({{-12, kFy + 2}, {12, kFy + 2}, {6, kFy + 24}, {-6, kFy + 24}}, 5), HL(jackal));
      for (int s = -1; s <= 1; s += 2) {
        Fill(cr, Path::Ellipse(s * 10.5, kFy - 2, 5, 3.5), Hex(0xffd23a));
        Fill(cr, Path::Circle(s * 10.5, kFy - 2, 1.8), kInk);
      }
      for (double y : {kFy + 14.0, kFy + 20.0})
        Stroke(cr, Path::Poly({{-kFr + 4, y}, {-14, y}, {-14, y}}), Hex(0xffd23a), 3);
      for (double y : {kFy + 14.0, kFy + 20.0})
        Stroke(cr, Path::Poly({{kFr - 4, y}, {14, y}, {14, y}}), Hex(0xffd23a), 3);
      break;
    }
    case 5:  // BASEBALL
      Face(cr, skin, Eyes::Normal);
      HairCap(cr, Hex(0x5a3a22), 4, 4);
      {
        Path cap = Path::Custom([&](cairo_t* k) {
          // The cap is a half disc whose flat edge is at y -36, so the hair below it, down to y
          // -28 at the sides, stays visible.
          cairo_arc(k, 0, kFy - 6, kFr + 2, M_PI * 1.0, M_PI * 2.0);
          cairo_close_path(k);
        });
        DrawShape(cr, cap, HL(Hex(0x3a6ad8)));
        DrawShape(cr, Path::RoundRect(-6, kFy - 10, kFr + 18, 8, 4), HL(Hex(0x2a4aa8)));
        Fill(cr, Path::Circle(0, kFy - 22, 5), kWhite);
      }
      break;
    case 6: {  // HOODIE
      DrawShape(cr, Path::Ellipse(0, kFy + 2, kFr + 8, kFr + 6), HL(Hex(0x8a8e9a)));
      Face(cr, skin, Eyes::Normal, true, false);
      HairCap(cr, Hex(0x5a3a22), 4, 4);
      Path rim = Path::Custom([&](cairo_t* k) {
        cairo_arc(k, 0, kFy + 2, kFr + 8, M_PI * 0.85, M_PI * 2.15);
        // The inner arc runs backwards so the path closes into a band 9 wide, open at the bottom.
        // A plain cairo_arc with these angles would sweep through the bottom instead.
        cairo_arc_negative(k, 0, kFy + 2, kFr - 1, M_PI * 2.15, M_PI * 0.85);
        cairo_close_path(k);
      });
      DrawShape(cr, rim, HL(Hex(0x9aa0ac)));
      break;
    }
    case 7:  // JOBLESS
      Face(cr, skin, Eyes::Sleepy, false);
      // Integer division and remainder lay the nine dots in rows of five and four, with x stepping
      // by 5 from -10.
      for (int i = 0; i < 9; ++i)
        Fill(cr, Path::Circle(-10 + (i % 5) * 5.0, kFy + 16 + (i / 5) * 4.0, 1.2), Hex(0x5a4a4a));
      HairCap(cr, Hex(0x3a3034), 9, 12, 8);
      break;
    case 8:  // KNIGHT
      // There is no Face call here: the visor ellipse, slit and breathing holes stand in for the
      // face.
      Helmet(cr, Hex(0xb8c2ce), false, true);
      DrawShape(cr, Path::Ellipse(0, kFy + 6, kFr + 2, kFr - 6), HL(Hex(0xa8b2be)));
      Fill(cr, Path::RoundRect(-18, kFy, 36, 6, 3), kInk);
      for (int i = -2; i <= 2; ++i) Fill(cr, Path::Circle(i * 6.0, kFy + 16, 1.6), kInk);
      break;
    case 9:  // MAGICIAN
      HairLongBack(cr, Hex(0xd8d8e0), 44);
      Face(cr, skin, Eyes::Closed);
      Beard(cr, Hex(0xf0f0f4), 22);
      for (int s = -1; s <= 1; s += 2) DrawShape(cr, Path::Ellipse(s * 11.0, kFy - 7, 7, 3), HL(Hex(0xf0f0f4)));
      HairCap(cr, Hex(0xd8d8e0), 4, 3);
      break;
    case 10:  // MONK
      Face(cr, skin, Eyes::Closed);
      // The highlight pokes slightly past the upper left of the head, so it is clipped to the same
      // ellipse Face uses.
      WithClip(cr, Path::Ellipse(0, kFy, kFr, kFr * 0.96),
               [&] { Fill(cr, Path::Ellipse(-9, kFy - 20, 10, 4), Hex(0xffffff, 0.55)); });
      for (int i = 0; i < 3; ++i) Fill(cr, Path::Circle(-6 + i * 6.0, kFy - 14, 1.8), Hex(0xa86a4a));
      break;
    case 11:  // MUSCLE
      Face(cr, Hex(0xf2b88a), Eyes::Angry);
      HairCap(cr, Hex(0x2a2430), 4, 4);
      DrawShape(cr, Path::RoundRect(-kFr - 2, kFy - 16, 2 * kFr + 4, 8, 3), HL(Hex(0xe8283a)));
      break;
    case 12:  // PETERPAN
      Face(cr, skin, Eyes::Normal, true, true, true);
      HairCap(cr, Hex(0xe07a2a), 7, 10, 10);
      break;
    case 13: {  // PIERO
      for (int s = -1; s <= 1; s += 2) {
        DrawShape(cr, Path::Circle(s * 26.0, kFy - 12, 10), HL(Hex(0x3fbf6a)));
        DrawShape(cr, Path::Circle(s * 30.0, kFy - 2, 8), HL(Hex(0xffb02a)));
      }
      Face(cr, Hex(0xfaf6f2), Eyes::Diamond, false, false);
      DrawShape(cr, Path::Circle(0, kFy + 6, 6), HL(Hex(0xe8283a)));
      // Face has already drawn its small mouth, lowest at kFy + 16. This wider one dips to kFy +
      // 20 and so sits below it.
      Stroke(cr, Path::Custom([&](cairo_t* k) { cairo_arc(k, 0, kFy + 11, 9, 0.15 * M_PI, 0.85 * M_PI); }),
             Hex(0xe8283a), 4);
      break;
    }
    case 14:  // PILOT
      Face(cr, skin, Eyes::Normal);
      {
        Path cap = Path::Custom([&](cairo_t* k) {
          cairo_arc(k, 0, kFy, kFr + 3, M_PI * 0.92, M_PI * 2.08);
          cairo_close_path(k);
        });
        DrawShape(cr, cap, HL(Hex(0x8a5a34)));
        for (int s = -1; s <= 1; s += 2) {
          DrawShape(cr, Path::RoundRect(s * 27.0 - 6, kFy - 4, 12, 22, 5), HL(Hex(0x8a5a34)));
          DrawShape(cr, Path::Circle(s * 10.0, kFy - 16, 8), HL(Hex(0xb8a070)));
          Fill(cr, Path::Circle(s * 10.0, kFy - 16, 5), Hex(0x8fd8f0));
        }
      }
      break;
    case 15:  // PUNK
      Face(cr, skin, Eyes::Angry);
      HairCap(cr, Hex(0x3a3034), 2, 2);
      DrawShape(
          cr,
          Path::Poly({{-8, kFy - 20}, {-4, kFy - 52}, {2, kFy - 30}, {6, kFy - 58}, {10, kFy - 28}, {8, kFy - 20}}, 3),
          HL(Hex(0x4ad84a)));
      DrawShape(cr, Path::Circle(kFr + 1, kFy + 10, 3.5), HL(Hex(0xffd23a)));
      break;
    case 16:  // SANTA
      Face(cr, skin, Eyes::Closed);
      Beard(cr, Hex(0xfafafa), 12);
      DrawShape(cr, Path::Ellipse(0, kFy + 12, 10, 4), HL(Hex(0xfafafa)));
      HairCap(cr, Hex(0xfafafa), 6, 5);
      break;
    case 17:  // SUIT
      Face(cr, skin, Eyes::Shades, false);
      {
        Path hair = Path::Custom([&](cairo_t* k) {
          cairo_arc(k, 0, kFy, kFr + 3, M_PI * 1.0, M_PI * 2.0);
          cairo_line_to(k, kFr + 3, kFy - 4);
          // The control points are uneven, 20 above the face centre on the right and 10 on the
          // left, which makes the hairline lopsided like a side parting.
          cairo_curve_to(k, 10, kFy - 20, -10, kFy - 10, -kFr - 3, kFy - 4);
          cairo_close_path(k);
        });
        DrawShape(cr, hair, HL(Hex(0x1e1a22)));
      }
      break;
    case 18:  // WARRIOR
      Face(cr, skin, Eyes::Angry);
      Beard(cr, Hex(0xc8783a), 8);
      Helmet(cr, Hex(0x9aa2ae), true, false);
      break;
    case 19:  // LONGHAIR
      HairLongBack(cr, Hex(0x6a3a22), 56);
      Face(cr, skin, Eyes::Normal);
      HairCap(cr, Hex(0x6a3a22), 5, 6);
      break;
    case 20:  // ORANGE
      HairLongBack(cr, Hex(0xf08a2a), 34);
      Face(cr, skin, Eyes::Normal);
      HairCap(cr, Hex(0xf08a2a), 8, 6);
      break;
    case 21: {  // ROLL
      // A fixed seed on each call gives the same curl sizes every time, so the head and its icon
      // match.
      Rng rng(21);
      for (int i = 0; i < 12; ++i) {
        // Dividing by 11, one less than the curl count, spreads the twelve curls from 0.9 pi to
        // exactly 2.1 pi, over the top and a little below the face centre on both sides.
        double a = M_PI * (0.9 + i * 1.2 / 11.0);
        DrawShape(cr, Path::Circle(std::cos(a) * (kFr + 2), kFy + std::sin(a) * (kFr + 2), 11 + rng.Range(0, 3)),
                  HL(Hex(0x3a2418)));
      }
      Face(cr, Hex(0xd8a078), Eyes::Normal);
      HairCap(cr, Hex(0x3a2418), 3, 2);
      break;
    }
    default:  // WHITE
      Face(cr, skin, Eyes::Normal);
      HairCap(cr, Hex(0xf0f0f6), 6, 10, 10);
      break;
  }
}

}  // namespace

void DrawHeadPart(cairo_t* cr, int head) { DrawHead(cr, head); }

// The position in HeadKeys() becomes the case number in DrawHead, so the list and the cases must
// keep the same order. key is copied into each callback and so keeps its own value after the loop
// moves on.
void RegisterHeads(SpriteRegistry& reg) {
  const auto& keys = HeadKeys();
  for (size_t i = 0; i < keys.size(); ++i) {
    int key = static_cast<int>(i);
    std::string base = "costume/head/" + keys[i] + "/";
    AddPart(reg, base + "head", "head", [key](cairo_t* cr) { DrawHead(cr, key); });
    reg.Add(base + "icon", "hero", 128, 128, 0.5, 0.5, [key](cairo_t* cr, Rng&) {
      // The pivot is the chin, so it goes to y 64 + 43.5 + 4 = 111.5. The face centre, 30 units
      // higher at scale 1.45, then lands at y 68, just below the middle of the icon.
      cairo_translate(cr, 64, 64 + 30 * 1.45 + 4);
      cairo_scale(cr, 1.45, 1.45);
      DrawHead(cr, key);
    });
  }
}

}  // namespace artgen
