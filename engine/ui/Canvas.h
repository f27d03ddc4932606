#pragma once
// The root of a screen-space overlay UI. A root canvas's rectangle is the whole view: 1242 x 2208
// canvas units (CanvasScaler), pivot in the middle, so its children's world positions are canvas
// units from the view's bottom-left corner (the units pointer events use). Canvases are drawn
// after the world (Render phase, order RenderWorld::kCanvasOrder), lowest `sortingOrder` first;
// equal orders draw in the order the canvases were enabled. A canvas nested in another is part of
// that one, unless it sets `overrideSorting`: then it is drawn (and hit by pointers) as a layer of
// its own with its own sorting order.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Canvas : public Behaviour {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int v) { sortingOrder_ = v; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) { overrideSorting_ = v; }

  RectTransform* rectTransform() const { return RectTransform::Of(gameObject()); }
  // View pixels per canvas unit (CanvasScaler::ScaleFactor of the current view width).
  float scaleFactor() const;
  // No enabled canvas above it.
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // Drawn as a layer of its own: a root canvas, or a nested one that overrides sorting.
  bool drawsOwnLayer() const { return isRootCanvas() || overrideSorting_; }
  // Order in which canvases of equal sorting order are drawn (enable order).
  std::uint64_t enableSeq() const { return enableSeq_; }

  // Runs the layout of every canvas now (anchors, layout groups, fitters), as the frame does after
  // updates and before drawing.
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Engine side: a root canvas keeps its rectangle equal to the view.
  void ApplyRootRect();

 private:
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  std::uint64_t enableSeq_ = 0;
};

}  // namespace eng
