/*
 * Turns a building description into registered floor sprites and paints the overlays that set
 * bonus and unbreakable floors apart. RegisterBuilding gives each look a context and a drawing
 * closure; the closure paints through DrawMagnified, so the callbacks work in design units while
 * the registry gets pixel sizes. Bonus and unbreakable floors run the building's own body first
 * and then an overlay clipped to its shape, so body and shape must agree on the outline.
 */
#include "FloorKit.h"

#include <cmath>

namespace artgen {

void DrawMagnified(cairo_t* cr, double detail, const std::function<void()>& draw) {
  cairo_save(cr);
  cairo_scale(cr, detail, detail);
  // Has to stay a named local that lives across draw(): a detail of 2 gives 0.5, so a 6 px outline
  // becomes 3 units, which the magnified canvas turns back into 6 px.
  LineScale lines(1 / detail);
  draw();
  cairo_restore(cr);
}

// The draw closures hold copies of art and ctx, so they don't depend on the caller's BuildingArt.
// The palette is held only as a pointer and must outlive them.
void RegisterBuilding(SpriteRegistry& reg, const BuildingArt& art) {
  const ThemePalette* pal = &Theme(art.theme);
  std::string base = "floor/" + art.theme + "/" + art.building + "/";
  auto ctxFor = [pal](int variant, double h) {
    FloorCtx c;
    c.h = h;
    c.variant = variant;
    c.pal = pal;
    return c;
  };
  const double storey = kFloorHeight / kFloorDetail;
  // Returns the entry so that a caller can still set flags on it. Design heights are rounded to
  // pixels: 189.5 gives 379, a 240-unit roof 480.
  auto add = [&](const std::string& name, const FloorCtx& ctx, std::function<void(cairo_t*, Rng&)> draw) -> SpriteDef& {
    const int h = static_cast<int>(std::lround(ctx.h * kFloorDetail));
    return reg.Add(base + name, art.theme, kFloorWidth, h, 0.5, 0,
                   [draw](cairo_t* cr, Rng& rng) { DrawMagnified(cr, kFloorDetail, [&] { draw(cr, rng); }); });
  };
  for (int n = 0; n < art.normals; ++n) {
    FloorCtx ctx = ctxFor(n, storey);
    add("normal/" + std::to_string(n), ctx, [art, ctx](cairo_t* cr, Rng& rng) { art.body(cr, ctx, rng); });
  }
  if (art.topHeight > 0 && art.top) {
    FloorCtx ctx = ctxFor(0, art.topHeight);
    add("top/0", ctx, [art, ctx](cairo_t* cr, Rng& rng) { art.top(cr, ctx, rng); });
  }
  {
    FloorCtx ctx = ctxFor(0, storey);
    // The diamond plate marks a bonus floor: it is never mirrored.
    add("item/0", ctx, [art, ctx](cairo_t* cr, Rng& rng) {
      art.body(cr, ctx, rng);
      ItemOverlay(cr, art.shape(ctx), ctx.w / 2.0, ctx.h / 2.0, std::min(ctx.h * 0.62, 96.0));
    }).noMirror = true;
  }
  if (art.never) {
    // Prefers look 1: three normals give 1 % 3 = 1, a single one gives 0, and max keeps a count of
    // zero from becoming the divisor.
    FloorCtx ctx = ctxFor(1 % std::max(1, art.normals), storey);
    add("never/0", ctx, [art, ctx](cairo_t* cr, Rng& rng) {
      art.body(cr, ctx, rng);
      NeverOverlay(cr, art.shape(ctx), ctx.w, ctx.h);
    });
  }
}

void ItemOverlay(cairo_t* cr, const Path& silhouette, double cx, double cy, double size) {
  const Box& e = silhouette.Extents();
  WithClip(cr, silhouette, [&] {
    // A warm inner glow brightest at the centre.
    FillRadial(cr, Path::Rect(e.x0, e.y0, e.W(), e.H()), {cx, cy}, 0, e.W() * 0.55,
               {{0, Hex(0xfff6b0, 0.6)}, {0.4, Hex(0xffd84a, 0.3)}, {1, Hex(0xffc020, 0.12)}});
    // Golden rim inside the silhouette.
    Stroke(cr, silhouette, Hex(0xffe066, 0.9), 14);
    // Sparkles.
    Rng rng(0x5eedull);
    for (int i = 0; i < 9; ++i) {
      double x = e.x0 + 40 + rng.Unit() * (e.W() - 80), y = e.y0 + 16 + rng.Unit() * (e.H() - 32);
      // Keeps a column around the plate free. A skipped sparkle is not retried, so nine is the
      // upper limit, and the fixed seed repeats the scatter for equal arguments.
      if (std::fabs(x - cx) < size) continue;
      double r = 8 + rng.Unit() * 8;
      Fill(cr, Path::Star(x, y, r, r * 0.3, 4), Hex(0xfffbe0, 0.95));
    }
  });
  // The diamond plate.
  Look plate = Solid(Hex(0xffd84a), 6);
  DrawShape(cr, Path::Circle(cx, cy, size * 0.5), plate);
  Fill(cr, Path::Circle(cx, cy, size * 0.38), Hex(0x3a2a5a));
  DrawGem(cr, cx, cy + size * 0.02, size * 0.56, kDiamond, 4);
}

void NeverOverlay(cairo_t* cr, const Path& silhouette, double w, double h) {
  const Box& e = silhouette.Extents();
  Color steel = Hex(0x9aa6b4);
  WithClip(cr, silhouette, [&] {
    Fill(cr, Path::Rect(0, 0, w, h), Hex(0x5a6470, 0.35));
    // Two vertical steel bands with rivets at a third of the width from each side.
    for (double bx : {e.x0 + e.W() * 0.2, e.x0 + e.W() * 0.8}) {
      Look band = Solid(steel, 5);
      band.shade = 0.3;
      DrawShape(cr, Path::Rect(bx - 34, e.y0 - 10, 68, e.H() + 20), band);
      for (double ry = e.y0 + 22; ry < e.y1 - 10; ry += 40) DrawRivet(cr, bx, ry, 7, Hex(0xd6dde6));
    }
    // A horizontal band across the middle.
    Look band = Solid(Darker(steel, 0.1), 5);
    DrawShape(cr, Path::Rect(e.x0 - 10, h / 2 - 16, e.W() + 20, 32), band);
  });
  // The lock plate.
  double cx = w / 2, cy = h / 2, s = std::min(h * 0.6, 90.0);
  Look plate = Solid(Hex(0x707c8c), 6);
  DrawShape(cr, Path::RoundRect(cx - s * 0.6, cy - s * 0.5, s * 1.2, s, s * 0.18), plate);
  Stroke(cr, Path::Custom([&](cairo_t* c) { cairo_arc(c, cx, cy - s * 0.05, s * 0.22, M_PI, 2 * M_PI); }), kInk,
         s * 0.16, false);
  Look lock = Solid(Hex(0xffc94a), 5);
  // Drawn after the shackle to hide its open ends: with s = 90 the arc ends at cy - 4.5 and this
  // body starts at cy - 7.2.
  DrawShape(cr, Path::RoundRect(cx - s * 0.34, cy - s * 0.08, s * 0.68, s * 0.46, s * 0.08), lock);
  Fill(cr, Path::Circle(cx, cy + s * 0.1, s * 0.07), kInk);
}

}  // namespace artgen
