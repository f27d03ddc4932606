#pragma once
// Fades and gates a whole subtree: `alpha` multiplies the alpha of every graphic below (and of the
// groups below, unless they ignore their parents); `blocksRaycasts` false lets pointers pass through
// every graphic below as if it were not there; `interactable` false makes every Button below
// non-interactable. A group with alpha 0 that still blocks raycasts still catches pointers.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

class CanvasGroup : public Behaviour {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  // True: groups above have no effect on this subtree.
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace eng
