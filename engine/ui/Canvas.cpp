/*
 * Finds the outermost enabled canvas by climbing the parents, registers canvases with UiSystem
 * while they are enabled, and fits a root canvas to the reference rectangle. ApplyRootRect does
 * not check that the canvas is a root, so its callers must, as Awake does.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace eng {

float Canvas::scaleFactor() const { return CanvasScaler::ScaleFactor(static_cast<float>(Screen::width())); }

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform()->parent(); t; t = t->parent())
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->isActiveAndEnabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  // The climb does not stop at the first hit, so the last one stored is the outermost; with none
  // above, the canvas is its own root.
  Canvas* root = const_cast<Canvas*>(this);
  for (const Transform* t = transform()->parent(); t; t = t->parent())
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->isActiveAndEnabled()) root = c;
  return root;
}

void Canvas::ForceUpdateCanvases() { UiSystem::Get().LayoutAll(); }

void Canvas::Awake() {
  rectTransform();
  if (isRootCanvas()) ApplyRootRect();
}

void Canvas::OnEnable() {
  // A new number at each enabling puts a re-enabled canvas after others of equal sorting order.
  enableSeq_ = UiSystem::Get().NextSeq();
  UiSystem::Get().AddCanvas(this);
}

void Canvas::OnDisable() { UiSystem::Get().RemoveCanvas(this); }

void Canvas::ApplyRootRect() {
  RectTransform* rt = rectTransform();
  const Vec2 size = CanvasScaler::ReferenceResolution();
  if (!(rt->sizeDelta() == size)) rt->SetSizeDelta(size);
  if (!(rt->pivot() == Vec2{0.5f, 0.5f})) rt->SetPivot({0.5f, 0.5f});
  Transform* t = transform();
  if (t->localRotation() != 0) t->SetLocalRotation(0);
  if (!(t->localScale() == Vec3::One())) t->SetLocalScale(Vec3::One());
  // 1242 x 2208 gives (621, 1104), which with the middle pivot puts the bottom-left corner at (0,
  // 0).
  const Vec2 centre = size * 0.5f;
  if (t->parent()) {  // under a plain object: keep the world position on the view's centre
    const Vec3 p = t->position();
    if (!(p.xy() == centre)) t->SetPosition({centre.x, centre.y, p.z});
    rt->Sync();
  } else if (!(rt->anchoredPosition() == centre)) {
    rt->SetAnchoredPosition(centre);
  }
}

}  // namespace eng
