#include "game/ui/play/GetItemDirectionMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioManager.h"
#include "game/ui/play/CanvasPoint.h"

void GetItemDirectionMove::Awake() {
  rectTransform = eng::RectTransform::Of(gameObject());
  myImage = gameObject()->GetComponent<eng::Image>();
}

void GetItemDirectionMove::Boing(float delayTime) {
  transform()->SetLocalScale({0, 0, 0});
  const float s = eng::Random::Range(0.7f, 1.2f);
  eng::Tweens::Scale(transform(), s, 0.2f).SetDelay(delayTime).SetEase(eng::EEase::OutBack);
}

void GetItemDirectionMove::SetSprite(const eng::Sprite* sprite) {
  if (myImage) myImage->SetSprite(sprite);
}

void GetItemDirectionMove::Move() {
  if (!rectTransform) return;
  const float d = eng::Random::Range(0.f, kMaxMoveDelay);
  const eng::Vec2 to = canvas_point::Of(targetTrans.get());  // where the target is now
  eng::Ref<eng::RectTransform> rt = rectTransform;
  eng::Ref<GetItemDirectionMove> self = this;
  eng::Tweens::To([rt] { return canvas_point::Of(rt.get()); }, [rt](eng::Vec2 p) { canvas_point::Place(rt.get(), p); },
                  to, kFlyTime)
      .SetDelay(d)
      .SetEase(eng::EEase::InBack)
      .SetTarget(transform())
      .OnComplete([self] {
        if (self) self->TargetBoing();
      });
  eng::Tweens::Scale(transform(), 0, kShrinkTime).SetDelay(d + kShrinkAfter).SetEase(eng::EEase::InBack);
}

void GetItemDirectionMove::TargetBoing() {
  if (arrived) return;
  arrived = true;
  if (eng::RectTransform* target = targetTrans.get()) {
    eng::UiTweens::Kill(target);
    target->SetSizeDelta({kTargetFrom, kTargetFrom});
    eng::UiTweens::SizeDelta(target, {kTargetTo, kTargetTo}, 0.2f).SetEase(eng::EEase::OutBack).SetUpdate(true);
  }
  if (AudioManager* sfx = AudioManager::Instance()) sfx->PlaySFX("ui_money_increase");
  eng::Destroy(gameObject());
}
