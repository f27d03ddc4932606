#pragma once
// Drawing helpers the interface art shares (buttons, panels, the lobby's and the store's pictures).
#include <array>
#include <string>
#include <utility>

#include "Draw.h"
#include "SpriteRegistry.h"

namespace artgen {

// The look of interface shapes: a solid fill with the interface's outline and a soft highlight.
inline Look UL(Color c, double outline = 6) {
  Look l = Solid(c, outline);
  l.light = 0.5;
  return l;
}

// Adds a picture the game stretches as nine slices, `border` (left, bottom, right, top) pixels kept.
inline void AddSliced(SpriteRegistry& reg, const std::string& name, int w, int h, std::array<int, 4> border,
                      DrawFn fn) {
  SpriteDef& d = reg.Add(name, "ui", w, h, 0.5, 0.5, std::move(fn));
  d.border = border;
}

}  // namespace artgen
