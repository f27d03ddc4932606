/*
 * Scatters reward icons over the canvas and flies them to a counter. Burst creates, aims and lists
 * the icons, then MoveSequence sends them off and later lifts the touch block and drops them from
 * moveList. Each sequence owns its list of references, so overlapping bursts do not move each
 * other's icons.
 */
#include "game/ui/play/GetItemDirection.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/seq/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/play/GetItemDirectionMove.h"

namespace {
eng::Vec2 CanvasSize(eng::GameObject* g) {
  for (eng::Transform* t = g->transform(); t; t = t->parent())
    if (auto* canvas = t->gameObject()->GetComponent<eng::Canvas>(); canvas && canvas->isRootCanvas())
      return canvas->rectTransform()->size();
  // Used when no parent carries a root canvas, so the icons still get a spread.
  return {1242, 2208};
}
}  // namespace

eng::Template GetItemDirection::PlainIcon() {
  return []() -> eng::GameObject* {
    eng::RectTransform* rt = eng::RectTransform::Create("ItemIcon");
    rt->SetSizeDelta({80, 80});
    rt->gameObject()->AddComponent<eng::Image>()->SetPreserveAspect(true);
    rt->gameObject()->AddComponent<GetItemDirectionMove>();
    return rt->gameObject();
  };
}

void GetItemDirection::UsePlainIcons() {
  imageSrc = PlainIcon();
  coinSprite = eng::SpriteAtlas::Main().Get("icon/coin");
  diamondSprite = eng::SpriteAtlas::Main().Get("icon/diamond");
}

void GetItemDirection::Burst(const eng::Sprite* sprite, eng::RectTransform* target) {
  // Must come before the touch block goes up, because only the sequence started below lifts it.
  if (!imageSrc) return;
  if (lobbyTouchBlockOn) lobbyTouchBlockOn();
  const eng::Vec2 size = CanvasSize(gameObject());
  const int n = eng::Random::Range(kMinIcons, kMaxIcons + 1);
  std::vector<eng::Ref<GetItemDirectionMove>> icons;
  for (int i = 0; i < n; ++i) {
    eng::GameObject* g = eng::Instantiate(imageSrc, transform());
    auto* icon = g ? g->GetComponent<GetItemDirectionMove>() : nullptr;
    if (!icon) continue;
    eng::RectTransform* rt = eng::RectTransform::Of(g);
    // Anchored to the parent's lower-left corner, so the random offsets count up and right from
    // there.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition({eng::Random::Range(0.f, size.x), eng::Random::Range(0.f, size.y)});
    icon->Boing(eng::Random::Range(0.f, kMaxBoingDelay));
    icon->SetTarget(target);
    icon->SetSprite(sprite);
    icons.emplace_back(icon);
    moveList.emplace_back(icon);
  }
  StartSequence(MoveSequence(std::move(icons)));
}

eng::Sequence GetItemDirection::MoveSequence(std::vector<eng::Ref<GetItemDirectionMove>> icons) {
  // The longest pop-in delay is 0.4 s, so the last icon has at least another 0.4 s before leaving.
  co_await eng::wait::Seconds(kMoveAfter);
  for (auto& icon : icons)
    if (icon) icon->Move();
  co_await eng::wait::Seconds(kReleaseAfter);
  if (lobbyTouchBlockOff) lobbyTouchBlockOff();
  // Also clears references whose icons are already gone, whichever burst made them.
  std::erase_if(moveList, [&icons](const eng::Ref<GetItemDirectionMove>& m) {
    return !m || std::any_of(icons.begin(), icons.end(), [&m](const auto& own) { return own.get() == m.get(); });
  });
}
