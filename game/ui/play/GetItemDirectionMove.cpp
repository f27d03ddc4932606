/*
 * Runs one icon through tweens rather than an Update. Move starts a position tween and a scale
 * tween together, and the position tween's completion calls TargetBoing, which pops the target and
 * destroys the icon. SetTarget has to come before Move.
 */
#include "game/ui/play/GetItemDirectionMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioManager.h"

namespace {
constexpr float kPopIn = 0.2f;            // seconds of the pop-in
constexpr float kFlight = 0.7f;           // seconds of the flight
constexpr float kShrinkAfter = 0.4f;      // into the flight, the shrink starts
constexpr float kShrink = 0.3f;           // seconds of the shrink
constexpr float kTargetPop = 0.2f;        // real seconds of the target's pop
constexpr eng::Vec2 kTargetFrom{50, 50};  // canvas units
constexpr eng::Vec2 kTargetTo{65, 65};
}  // namespace

void GetItemDirectionMove::Awake() {
  rectTransform = eng::RectTransform::Of(gameObject());
  myImage = gameObject()->GetComponent<eng::Image>();
}

void GetItemDirectionMove::Boing(float delayTime) {
  transform()->SetLocalScale({0, 0, 1});
  const float s = eng::Random::Range(0.7f, 1.2f);
  eng::Tweens::Scale(transform(), s, kPopIn).SetDelay(delayTime).SetEase(eng::EEase::OutBack);
}

void GetItemDirectionMove::SetSprite(std::string_view sprite) {
  if (myImage) myImage->SetSprite(sprite);
}

void GetItemDirectionMove::Move() {
  // With no target nothing starts, so arrived_ stays false and the icon is not destroyed from
  // here.
  if (!targetTrans) return;
  const float d = eng::Random::Range(0.f, 0.8f);
  eng::Ref<GetItemDirectionMove> self = this;
  eng::Tweens::Move(transform(), targetTrans->transform()->position(), kFlight)
      .SetDelay(d)
      .SetEase(eng::EEase::InBack)
      .OnComplete([self] {
        if (self) self->TargetBoing();
      });
  // Both tweens share the delay d, so they end together: with d = 0.5 the flight runs from 0.5 to
  // 1.2 s and the shrink from 0.9 to 1.2 s.
  eng::Tweens::Scale(transform(), 0.f, kShrink).SetDelay(d + kShrinkAfter).SetEase(eng::EEase::InBack);
}

void GetItemDirectionMove::TargetBoing() {
  arrived_ = true;
  if (eng::RectTransform* target = targetTrans.get()) {
    eng::Tweens::Kill(target->transform());
    // The size goes back to 50 × 50 first, so an arrival during an earlier pop does not start from
    // a half-grown size.
    target->SetSizeDelta(kTargetFrom);
    eng::UiTweens::SizeDelta(target, kTargetTo, kTargetPop).SetEase(eng::EEase::OutBack).SetUpdate(true);
  }
  // The sound and the removal do not depend on the target still being there.
  AudioManager::GetOrCreate()->PlaySFX("ui_money_increase");
  eng::Destroy(gameObject());
}
