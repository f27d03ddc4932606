#pragma once
// Shared pieces of the hero's paper doll: registering a part sprite at the rig's size and
// pivot, and the limb, hand and foot shapes every costume reuses with its own colours.
#include <string>

#include "Draw.h"
#include "HeroRig.h"
#include "SpriteRegistry.h"

namespace artgen {

constexpr double kHeroOutline = 4.5;  // outline of hero parts (px); the hero is only 160 px tall

// Draws a part with the origin at its pivot (px, y down).
using PartFn = std::function<void(cairo_t*)>;

// Adds `name` (group hero) with the size and pivot of rig part `part`; `fn` draws about the pivot.
void AddPart(SpriteRegistry& reg, const std::string& name, const std::string& part, const PartFn& fn);
// Runs `fn` with the origin moved to `part`'s rest position in hero space scaled by `scale`
// and offset to (x, y): used for icons and previews that assemble several parts.
void AtRest(cairo_t* cr, const std::string& part, double x, double y, double scale, const PartFn& fn);

Look HeroLook(Color c);
inline Look HL(Color c) { return HeroLook(c); }  // short for the many part drawings
// A limb segment from joint `a` to `b` (px about the pivot), `w` wide.
Path LimbPath(Pt a, Pt b, double w);
// A segment with a cuff (band) at its lower end.
void DrawLimb(cairo_t* cr, Pt a, Pt b, double w, Color c, Color cuff = {-1, 0, 0, 0});
void DrawFist(cairo_t* cr, double r, Color c);
// A shoe about the ankle; `side` -1 points the toe left (left foot), +1 right.
void DrawShoe(cairo_t* cr, int side, Color upper, Color sole, bool boot);

// The hero's default skin.
extern const Color kHeroSkin;

// Per-slot registration (HeroHeads.cpp, HeroClothes.cpp, HeroPants.cpp, HeroGear.cpp).
void RegisterHeads(SpriteRegistry& reg);
void RegisterClothes(SpriteRegistry& reg);
void RegisterPants(SpriteRegistry& reg);
void RegisterHats(SpriteRegistry& reg);
void RegisterShields(SpriteRegistry& reg);

// Drawing of one costume part about its pivot (used by icons and the preview).
void DrawHeadPart(cairo_t* cr, int head);
void DrawClothesPart(cairo_t* cr, int clothes, const std::string& part);
void DrawPantsPart(cairo_t* cr, int pants, const std::string& part);
void DrawHatPart(cairo_t* cr, int hat);
void DrawShieldPart(cairo_t* cr, int shield);

// Member names of the costume enumerations, in value order.
const std::vector<std::string>& HeadKeys();
const std::vector<std::string>& ClothesKeys();  // also the pants keys
const std::vector<std::string>& HatKeys();
const std::vector<std::string>& ShieldKeys();

}  // namespace artgen
