#pragma once
// Shared pieces of building floors: how a building's floors are registered (normal looks,
// roof, bonus and unbreakable variants), and the overlays that mark bonus and unbreakable floors.
#include <functional>
#include <string>

#include "Draw.h"
#include "Palette.h"
#include "SpriteRegistry.h"

namespace artgen {

constexpr int kFloorWidth = 906;         // the full view width at 100 px per unit
constexpr double kFloorW = kFloorWidth;  // the same, for drawing arithmetic
constexpr int kFloorHeight = 379;        // one storey, 3.79 units: the measured floor height the game is balanced for
// Floors are designed in units of two sprite pixels and drawn magnified: a storey is a big,
// chunky shape next to the 1.6-unit hero, while outlines stay the house 6 px (see LineScale).
constexpr double kFloorDetail = 2.0;

// A floor's design canvas: the sprite's size in design units.
struct FloorCtx {
  double w = kFloorWidth / kFloorDetail, h = kFloorHeight / kFloorDetail;
  int variant = 0;  // which alternative look
  const ThemePalette* pal = nullptr;
};

// Runs `draw` in design units: user space magnified by kFloorDetail, line widths kept in pixels.
void DrawMagnified(cairo_t* cr, double detail, const std::function<void()>& draw);

struct BuildingArt {
  std::string theme, building;
  int normals = 3;     // alternative normal looks
  int topHeight = 0;   // roof/head floor height in design units; 0: the building has none
  bool never = false;  // it has an unbreakable floor
  // The silhouette shared by every floor of the building.
  std::function<Path(const FloorCtx&)> shape;
  // Draws a whole floor (silhouette included) in look `ctx.variant`.
  std::function<void(cairo_t*, const FloorCtx&, Rng&)> body;
  // Draws the roof/head floor.
  std::function<void(cairo_t*, const FloorCtx&, Rng&)> top;
};

// floor/<theme>/<building>/{normal/0..,top/0,item/0,never/0}, pivot bottom-centre; every floor
// but the roof is kFloorWidth x kFloorHeight px.
void RegisterBuilding(SpriteRegistry& reg, const BuildingArt& art);

// Glow, sparkles and the diamond plate of a bonus floor, inside its silhouette.
void ItemOverlay(cairo_t* cr, const Path& silhouette, double cx, double cy, double size);
// Riveted steel bands and a lock plate of an unbreakable floor, inside its silhouette.
void NeverOverlay(cairo_t* cr, const Path& silhouette, double w, double h);

}  // namespace artgen

namespace artgen {
// The plain rounded band most floors are built on: the full width less a margin for the outline.
inline Path BandShape(const FloorCtx& c, double inset = 10, double r = 22) {
  return Path::RoundRect(inset, 8, c.w - 2 * inset, c.h - 16, r);
}
}  // namespace artgen
