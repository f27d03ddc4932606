#pragma once
// Base of everything the canvas draws (Image, Text). A graphic fills a UiMesh in its own
// RectTransform's local coordinates every frame it is drawn; the canvas places, tints, fades (by the
// CanvasGroups above it) and clips (by masks above it) that mesh.
//
// `raycastTarget`: whether pointers can hit it. A graphic that is hit receives nothing itself; the
// event system looks for handlers on its object and then its parents (see EventSystem).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace eng {

class Canvas;

class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // Alpha of the colour only (fades).
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }
  // A multiplier on the colour owned by transitions (Button's tint), so they never overwrite the
  // colour the game sets. White by default.
  Color tintColor() const { return tint_; }
  void SetTintColor(Color c) { tint_ = c; }

  RectTransform* rectTransform() const;
  // The nearest enabled Canvas at or above this object (nullptr when the graphic is off-canvas).
  Canvas* canvas() const;

  // Fills `mesh` with this frame's geometry (local coordinates). Called only while drawn.
  virtual void PopulateMesh(UiMesh& mesh) = 0;
  // Whether a pointer at this local point hits the graphic (default: inside its rectangle).
  virtual bool IsRaycastLocationValid(Vec2 localPoint) const;

  void Awake() override;

 protected:
  // The colour vertices get: colour × transition tint.
  Color drawColor() const { return color_ * tint_; }

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
  mutable Ref<RectTransform> rect_;
};

}  // namespace eng
