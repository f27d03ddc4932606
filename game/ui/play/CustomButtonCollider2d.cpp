/*
 * Polls the touches on each Update and turns one that begins on this object's collider into the
 * down event and the pressed look. No finger id is kept, so the end of any touch restores the
 * released look.
 */
#include "game/ui/play/CustomButtonCollider2d.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/RunState.h"

void CustomButtonCollider2d::Awake() {
  // The search starts at this object and climbs until a camera is found; an assigned camera skips
  // it.
  for (eng::Transform* t = transform(); t && !uiCamera; t = t->parent())
    uiCamera = t->gameObject()->GetComponent<eng::Camera>();
  if (!collider2D) collider2D = gameObject()->GetComponent<eng::Collider2D>();
  if (!targetImage) targetImage = gameObject()->GetComponent<eng::SpriteRenderer>();
}

void CustomButtonCollider2d::ShowPressed(bool pressed) {
  if (!targetImage) return;
  if (type == ButtonType::Sprite) {
    if (const eng::Sprite* s = pressed ? onDownSprite : onUpSprite) targetImage->SetSprite(s);
  } else {
    targetImage->SetColor(pressed ? onDownColor : onUpColor);
  }
}

void CustomButtonCollider2d::Update() {
  if (RunState::Current().isTouchBlock) return;
  eng::Camera* cam = uiCamera ? uiCamera.get() : eng::Camera::Main();
  if (!cam || !collider2D) return;
  // The overlap test takes a bit mask, not a layer index: index 3 would become 8.
  const int uiMask = 1 << eng::Physics2D::NameToLayer("UI");
  for (const eng::Touch& touch : eng::Input::touches()) {
    if (touch.phase == eng::ETouchPhase::Began) {
      const eng::Vec3 w = cam->ScreenToWorldPoint({touch.screenPosition.x, touch.screenPosition.y, 0});
      // An orthographic view looks straight down z: what lies under the finger is what a ray through it
      // meets, so the press is a point test on the layer "UI".
      for (eng::Collider2D* hit : eng::Physics2D::OverlapPointAll({w.x, w.y}, uiMask)) {
        if (hit != collider2D.get()) continue;
        onDownEvent.Raise();
        ShowPressed(true);
        break;
      }
    } else if (touch.phase == eng::ETouchPhase::Ended || touch.phase == eng::ETouchPhase::Canceled) {
      ShowPressed(false);
    }
  }
}
