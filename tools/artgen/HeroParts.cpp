/*
 * Fits costume drawings to the hero rig and holds the shapes and key lists that the costumes
 * share. AddPart reads a part's size and pivot at registration, so HeroRig::Load must have run by
 * then. AtRest places the same joint-centred drawings on a shared canvas instead. Limbs, fists and
 * shoes take their shading from HeroLook.
 */
#include "HeroParts.h"

#include <cmath>

namespace artgen {

const Color kHeroSkin = Hex(0xffd3b0);

void AddPart(SpriteRegistry& reg, const std::string& name, const std::string& part, const PartFn& fn) {
  const RigPart& p = HeroRig::Get().Part(part);
  Pt pivot = HeroRig::Get().PivotPx(part);
  reg.Add(name, "hero", p.w, p.h, p.pivotX, p.pivotY, [fn, pivot](cairo_t* cr, Rng&) {
    cairo_translate(cr, pivot.x, pivot.y);
    fn(cr);
  });
}

// Moves before scaling, so x and y stay unscaled: rest (10, -80) at scale 0.5 with x 100, y 200
// puts the origin at (105, 160).
void AtRest(cairo_t* cr, const std::string& part, double x, double y, double scale, const PartFn& fn) {
  Pt rest = HeroRig::Get().RestPos(part);
  cairo_save(cr);
  cairo_translate(cr, x + rest.x * scale, y + rest.y * scale);
  cairo_scale(cr, scale, scale);
  fn(cr);
  cairo_restore(cr);
}

Look HeroLook(Color c) {
  Look l = Solid(c, kHeroOutline);
  l.shade = 0.22;
  l.light = 0.35;
  return l;
}

Path LimbPath(Pt a, Pt b, double w) {
  double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  double ang = std::atan2(dy, dx);
  return Path::Custom([&](cairo_t* k) {
    cairo_translate(k, a.x, a.y);
    cairo_rotate(k, ang);
    double r = w / 2;
    cairo_new_sub_path(k);
    // The half circle round `a` runs from bottom to top, then cairo joins it by a straight side to
    // the one round `b`. If both joints coincide, this leaves a plain circle.
    cairo_arc(k, 0, 0, r, M_PI / 2, 1.5 * M_PI);
    cairo_arc(k, len, 0, r, -M_PI / 2, M_PI / 2);
    cairo_close_path(k);
    // Cairo transforms points as they are added, so clearing the matrix here leaves the finished
    // outline in place.
    cairo_identity_matrix(k);
  });
}

void DrawLimb(cairo_t* cr, Pt a, Pt b, double w, Color c, Color cuff) {
  Path limb = LimbPath(a, b, w);
  DrawShape(cr, limb, HeroLook(c));
  // A negative red, as in the default argument, means no cuff.
  if (cuff.r >= 0) {
    double t = 0.72;
    Pt m{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    // The band is 8 px wider than the limb so that the clip alone shapes its sides.
    WithClip(cr, limb, [&] { DrawShape(cr, LimbPath(m, b, w + 8), Flat(cuff)); });
    Stroke(cr, Path::Poly({{m.x - w / 2, m.y}, {m.x + w / 2, m.y}, {m.x, m.y}}), Darker(cuff, 0.4), 2.5);
  }
}

void DrawFist(cairo_t* cr, double r, Color c) {
  Look l = HeroLook(c);
  l.lightSpot = true;
  DrawShape(cr, Path::Circle(0, 0, r), l);
  Stroke(cr, Path::Custom([&](cairo_t* k) { cairo_arc(k, 0, r * 0.1, r * 0.55, 0.2 * M_PI, 0.8 * M_PI); }),
         Darker(c, 0.35), 2.5);
}

void DrawShoe(cairo_t* cr, int side, Color upper, Color sole, bool boot) {
  // Ankle at the origin; the sole sits about 10 px below it.
  double s = side;
  if (boot) DrawShape(cr, Path::RoundRect(-8, -6, 16, 14, 4), HeroLook(upper));
  Path shoe = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, -7 * s, -2);
    cairo_curve_to(k, 2 * s, -4, 14 * s, 0, 15 * s, 5);
    cairo_curve_to(k, 16 * s, 9, 12 * s, 10, 6 * s, 10);
    cairo_line_to(k, -9 * s, 10);
    cairo_curve_to(k, -11 * s, 10, -11 * s, 0, -7 * s, -2);
    cairo_close_path(k);
  });
  DrawShape(cr, shoe, HeroLook(upper));
  // The strip starts at y 7 and the clip ends it at the shoe's bottom, y 10, leaving a 3 px sole
  // for either side.
  WithClip(cr, shoe, [&] { Fill(cr, Path::Rect(-20, 7, 40, 6), sole); });
}

const std::vector<std::string>& HeadKeys() {
  static const std::vector<std::string> k = {"Normal",   "Purple",   "SCHOOL", "ADVENTURER", "ANUBIS", "BASEBALL",
                                             "HOODIE",   "JOBLESS",  "KNIGHT", "MAGICIAN",   "MONK",   "MUSCLE",
                                             "PETERPAN", "PIERO",    "PILOT",  "PUNK",       "SANTA",  "SUIT",
                                             "WARRIOR",  "LONGHAIR", "ORANGE", "ROLL",       "WHITE"};
  return k;
}

const std::vector<std::string>& ClothesKeys() {
  // Takes the keys up to WARRIOR; the last four heads have no clothes. A key inserted before
  // WARRIOR would push it out unless 19 grows too.
  static const std::vector<std::string> k(HeadKeys().begin(), HeadKeys().begin() + 19);
  return k;
}

const std::vector<std::string>& HatKeys() {
  static const std::vector<std::string> k = {"NONE",  "ADVENTURER", "BLACK", "MAGICIAN", "PETERPAN",
                                             "PILOT", "RIBBON",     "SANTA", "STRAW"};
  return k;
}

const std::vector<std::string>& ShieldKeys() {
  static const std::vector<std::string> k = {"DEFAULT", "WOOD",  "BIGWOOD", "PURPLE",  "GOLD",  "BASEBALL", "MUSCLE",
                                             "MONK",    "SANTA", "BAG",     "BALLOON", "LIGHT", "ANGEL"};
  return k;
}

void RegisterHero(SpriteRegistry& reg) {
  RegisterHeads(reg);
  RegisterClothes(reg);
  RegisterPants(reg);
  RegisterHats(reg);
  RegisterShields(reg);
}

}  // namespace artgen
