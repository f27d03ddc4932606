#pragma once
// The base of everything the world render pass draws (sprite renderers, particle systems, trails):
// a behaviour with a sorting layer and order. Each frame the pass asks every active and enabled
// renderable for its draw items, culls them to the camera, sorts them by (sorting layer, sorting
// order, creation order) and calls DrawItem on each in that order.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

class Renderable;
struct RenderContext;

// One thing to draw, as collected for sorting.
struct DrawItem {
  Renderable* owner = nullptr;
  int layerRank = 0;         // SortingLayers::Rank of its layer
  int order = 0;             // sorting order within the layer
  std::uint64_t serial = 0;  // creation order of the owner (ties)
  int sub = 0;               // which part of the owner (a trail's copy index)
  Rect bounds{};             // world-space bounds for culling (w or h < 0: never culled)
};

class Renderable : public Behaviour {
 public:
  Renderable();
  ~Renderable() override;

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Rank of the sorting layer in the drawing order (cached per SortingLayers version).
  int sortingLayerRank() const;
  std::uint64_t creationSerial() const { return serial_; }

  // Render pass side. Adds this frame's items; called only while active and enabled.
  virtual void CollectDrawItems(std::vector<DrawItem>& out) = 0;
  // Draws one item collected this frame.
  virtual void DrawItem(RenderContext& ctx, const eng::DrawItem& item) = 0;

  // Every live renderable, in no particular order (render pass side; items sort by creation order).
  static const std::vector<Renderable*>& All();

 protected:
  eng::DrawItem MakeItem(Rect bounds, int sub = 0) const;

 private:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  std::uint64_t serial_ = 0;
  mutable int cachedRank_ = 0;
  mutable std::uint32_t cachedVersion_ = 0;
};

}  // namespace eng
