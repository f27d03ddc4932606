#include "game/ui/play/GetItemDirection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/seq/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/play/GetItemDirectionMove.h"

void GetItemDirection::Burst(bool diamond) {
  if (touchBlock) touchBlock(true);
  // The object stretches over its screen; icons are placed from its lower-left corner.
  eng::RectTransform* self = eng::RectTransform::Of(gameObject());
  const eng::Rect area = self->rect();
  const int n = eng::Random::Range(kMinIcons, kMaxIcons + 1);
  std::vector<eng::Ref<GetItemDirectionMove>> icons;
  for (int i = 0; i < n; ++i) {
    eng::RectTransform* rt = eng::RectTransform::Create(diamond ? "DiamondIcon" : "CoinIcon", self);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta({kIconSize, kIconSize});
    auto* image = rt->gameObject()->AddComponent<eng::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    auto* move = rt->gameObject()->AddComponent<GetItemDirectionMove>();
    move->rectTransform = rt;
    move->myImage = image;
    rt->SetAnchoredPosition({eng::Random::Range(0.f, area.w), eng::Random::Range(0.f, area.h)});
    move->Boing(eng::Random::Range(0.f, 0.4f));
    move->SetTarget(diamond ? diamondTarget.get() : coinTarget.get());
    move->SetSprite(diamond ? diamondSprite : coinSprite);
    icons.emplace_back(move);
  }
  moveList = icons;
  StartSequence(MoveSequence(std::move(icons)));
}

eng::Sequence GetItemDirection::MoveSequence(std::vector<eng::Ref<GetItemDirectionMove>> icons) {
  co_await eng::wait::Seconds(kMoveAfter);
  for (auto& icon : icons)
    if (icon) icon->Move();
  co_await eng::wait::Seconds(kReleaseAfter);
  if (touchBlock) touchBlock(false);
  if (moveList == icons) moveList.clear();
}
