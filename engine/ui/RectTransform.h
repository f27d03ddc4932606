#pragma once
// The rectangle of a UI object, kept next to its Transform.
//
// Layout follows the common engines' anchor model. In the parent's rectangle, `anchorMin` and
// `anchorMax` (0..1 of the parent's size) mark two reference points; the object's size is
// (anchorMax − anchorMin) × parentSize + `sizeDelta` (so equal anchors give a fixed size of
// sizeDelta, and anchors 0 and 1 stretch with the parent). `anchoredPosition` is where the object's
// `pivot` (0..1 of its own rectangle) sits relative to the point between the anchors chosen by that
// pivot. Units are canvas units (y up).
//
// The Transform stays the truth for rotation and scale, and holds the resulting local position:
// every read and write here brings it up to date (`Sync`), and a local position changed from
// outside (a tween, SetPosition, a reparent) is taken over as the new anchored position. World
// positions of UI objects are canvas units, origin at the canvas's bottom-left.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

class GameObject;

enum class EAxis { Horizontal = 0, Vertical = 1 };
enum class EEdge { Left, Right, Top, Bottom };

class RectTransform : public Component {
 public:
  // The object's RectTransform, added when it has none.
  static RectTransform* Of(GameObject* g);
  // A new active object with a RectTransform under `parent` (nullptr: a root object).
  static RectTransform* Create(std::string name, RectTransform* parent = nullptr);

  Vec2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 v);
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 v);  // moves the rectangle around the (unchanged) anchored position
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 v);
  void SetAnchoredPositionX(float x);
  void SetAnchoredPositionY(float y);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 v);
  // Lower-left and upper-right corners relative to their anchors.
  Vec2 offsetMin() const;
  void SetOffsetMin(Vec2 v);
  Vec2 offsetMax() const;
  void SetOffsetMax(Vec2 v);

  // The rectangle in local coordinates (the pivot at 0, 0): x, y lower-left, w, h.
  Rect rect() const;
  Vec2 size() const {
    const Rect r = rect();
    return {r.w, r.h};
  }
  // Sets the size along one axis, keeping the anchors (sizeDelta absorbs the difference).
  void SetSizeWithCurrentAnchors(EAxis axis, float size);
  // Puts both anchors on one edge of the parent and places the rectangle `inset` from that edge.
  void SetInsetAndSizeFromParentEdge(EEdge edge, float inset, float size);

  // Local → canvas (world) map, computed through the parent rectangles as they are now.
  Affine2 LocalToWorld() const;
  // Corners in world (canvas) units, in the order bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec3 out[4]) const;
  // Axis-aligned bounds of the world corners.
  Rect WorldRect() const;
  Vec2 WorldToLocal(Vec2 world) const;
  bool ContainsWorldPoint(Vec2 world) const;

  RectTransform* parentRect() const;
  // Brings the Transform's local position in line with the anchored position (see the top).
  void Sync() const;

 private:
  // What layout reads of this rectangle (its anchored position is an output of layout, not an input).
  struct LayoutInputs {
    Vec2 anchorMin, anchorMax, pivot, sizeDelta;
  };
  LayoutInputs Inputs() const;
  void NoteIfChanged(const LayoutInputs& before) const;  // tells the UI's layout when they moved
  Vec2 AnchorReference() const;
  void Adopt() const;  // take over a local position changed from outside

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  mutable Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100.f, 100.f};
  mutable Vec2 written_{};  // the local position last written to the Transform
  mutable bool hasWritten_ = false;
  mutable Transform* cachedParent_ = nullptr;
  mutable Ref<RectTransform> cachedParentRect_;
};

}  // namespace eng
