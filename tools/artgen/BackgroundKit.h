#pragma once
// Shared pieces of stage backgrounds: hazed looks (lower contrast than the play), sky
// gradients, rolling hill bands and the registration of a stage's three layers.
#include <functional>
#include <string>

#include "Draw.h"
#include "Palette.h"
#include "SpriteRegistry.h"

namespace artgen {

constexpr int kBgW = 900, kBgH = 1600;            // far and near layers (the 9 x 16 unit view)
constexpr double kLayerW = kBgW, kLayerH = kBgH;  // the same, for drawing arithmetic
constexpr int kGroundW = 906, kGroundH = 200;     // ground strip
constexpr double kGroundSurface = 36;             // px from the strip's top to the walking line

using BgFn = std::function<void(cairo_t*, const ThemePalette&, Rng&)>;

// bg/<theme>/far, bg/<theme>/near (pivot centre) and bg/<theme>/ground (pivot on the walking line).
void RegisterStageBackground(SpriteRegistry& reg, const std::string& theme, const BgFn& far, const BgFn& near,
                             const BgFn& ground);

// A look washed towards the theme's haze by `depth` (0 near ... 1 far) with a soft outline.
Look BgLook(Color fill, const ThemePalette& pal, double depth);
void SkyGradient(cairo_t* cr, const ThemePalette& pal, double w, double h);
// A band of rolling hills whose top runs around `y` with bumps of `amp`, filled to the bottom.
Path HillBand(double w, double h, double y, double amp, int bumps, Rng& rng);
// A soft cloud made of overlapping circles.
Path CloudPuff(double cx, double cy, double w, double h, Rng& rng);

}  // namespace artgen
