/*
 * Keeps the registry of live renderables, joined on construction and left on destruction, and
 * stamps each draw item with its owner's sort keys.
 */
#include "engine/render/Renderable.h"

#include "engine/render/RenderWorld.h"
#include "engine/render/SortingLayers.h"

namespace eng {

namespace {
std::vector<Renderable*>& Renderables() {
  static std::vector<Renderable*> all;
  return all;
}
std::uint64_t nextSerial = 1;
}  // namespace

Renderable::Renderable() : serial_(nextSerial++) {
  Renderables().push_back(this);
  RenderWorld::EnsureRegistered();
}

Renderable::~Renderable() {
  auto& all = Renderables();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] == this) {
      // Filling the gap with the last entry avoids shifting the rest; the lost order is harmless
      // because items sort by serial.
      all[i] = all.back();
      all.pop_back();
      break;
    }
  }
}

void Renderable::SetSortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  // Zero marks the cached rank stale, which relies on SortingLayers::Version() never being 0.
  cachedVersion_ = 0;
}

int Renderable::sortingLayerRank() const {
  if (cachedVersion_ != SortingLayers::Version()) {
    cachedRank_ = SortingLayers::Rank(sortingLayerName_);
    cachedVersion_ = SortingLayers::Version();
  }
  return cachedRank_;
}

const std::vector<Renderable*>& Renderable::All() { return Renderables(); }

eng::DrawItem Renderable::MakeItem(Rect bounds, int sub) const {
  eng::DrawItem d;
  d.owner = const_cast<Renderable*>(this);
  d.layerRank = sortingLayerRank();
  d.order = sortingOrder_;
  d.serial = serial_;
  d.sub = sub;
  d.bounds = bounds;
  return d;
}

}  // namespace eng
