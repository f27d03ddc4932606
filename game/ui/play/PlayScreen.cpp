#include "game/ui/play/PlayScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/play/ThumbButton.h"
#include "game/ui/play/UIGameManager.h"

namespace {

using eng::Color;
using eng::RectTransform;
using eng::Vec2;

constexpr Color kOutline{0.08f, 0.06f, 0.12f, 1};
constexpr float kButtonY = 125;     // centre height of the thumb row (canvas units from the bottom)
constexpr float kButtonSize = 200;  // side of a thumb button; the attack button is larger
constexpr float kAttackSize = 260;

RectTransform* Box(const char* name, RectTransform* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetAnchors(anchor, anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

eng::Text* Label(RectTransform* rt, int size, Color color, eng::ETextAnchor align = eng::ETextAnchor::MiddleCenter) {
  auto* t = rt->gameObject()->AddComponent<eng::Text>();
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(align);
  t->SetHorizontalOverflow(eng::EHorizontalWrapMode::Overflow);
  t->SetOutline(true);
  t->SetOutlineColor(kOutline);
  t->SetOutlineWidth(std::max(4, size / 12));
  t->SetRaycastTarget(false);
  return t;
}

eng::Image* Picture(RectTransform* rt, const char* sprite, bool raycast = false) {
  auto* image = rt->gameObject()->AddComponent<eng::Image>();
  image->SetSprite(sprite);
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(raycast);
  return image;
}

ThumbButton* Thumb(RectTransform* parent, const std::string& name, float x, float size) {
  RectTransform* rt = Box(name.c_str(), parent, {0, 0}, {x, kButtonY + (size - kButtonSize) / 2}, {size, size});
  const std::string sprite = "ui/btn/" + name;
  Picture(rt, sprite.c_str(), true)->SetColor({1, 1, 1, 0.9f});
  auto* b = rt->gameObject()->AddComponent<ThumbButton>();
  b->controlName = name;
  auto& atlas = eng::SpriteAtlas::Main();
  b->normalSprite = atlas.Get(sprite);
  b->pressedSprite = atlas.Get(sprite + "_pressed");
  return b;
}

}  // namespace

eng::GameObject* BuildPlayScreen() {
  eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  auto* canvasObj = eng::GameObject::Create("PlayCanvas");
  auto* canvas = canvasObj->AddComponent<eng::Canvas>();
  RectTransform* root = canvas->rectTransform();
  auto* ui = canvasObj->AddComponent<UIGameManager>();
  ui->runFlow = true;

  // Heads-up display along the top.
  ui->scoreText = Label(Box("Score", root, {0.5f, 1}, {0, -215}, {800, 110}), 92, {1, 1, 1, 1});
  ui->waveText = Label(Box("Wave", root, {0, 1}, {230, -110}, {400, 80}), 52, {1, 0.93f, 0.55f, 1});
  for (int i = 0; i < 4; ++i) {
    RectTransform* heart = Box("Heart", root, {1, 1}, {-90.f - 105.f * static_cast<float>(3 - i), -110}, {96, 96});
    ui->hearts.emplace_back(Picture(heart, "icon/heart"));
  }
  RectTransform* bar = Box("FloorBar", root, {0.5f, 1}, {0, -330}, {900, 60});
  ui->floorBarObj = bar->gameObject();
  auto* back = Picture(bar, "ui/bar/back");
  back->SetPreserveAspect(false);
  back->SetType(eng::EImageType::Sliced);
  RectTransform* fillRt = Box("Fill", bar, {0.5f, 0.5f}, {0, 0}, {880, 44});
  auto* fill = Picture(fillRt, "ui/bar/fill");
  fill->SetPreserveAspect(false);
  fill->SetType(eng::EImageType::Filled);
  fill->SetFillMethod(eng::EFillMethod::Horizontal);
  ui->floorBarFill = fill;
  ui->floorBarText = Label(Box("Hp", bar, {0.5f, 0.5f}, {0, 0}, {880, 60}), 40, {1, 1, 1, 1});
  ui->comboText = Label(Box("Combo", root, {1, 0.5f}, {-230, 380}, {420, 100}), 64, {1, 0.78f, 0.25f, 1});
  ui->comboText->gameObject()->SetActive(false);

  // Banners in the middle of the view.
  ui->waveBannerText = Label(Box("WaveBanner", root, {0.5f, 0.5f}, {0, 420}, {1100, 100}), 64, {1, 1, 1, 1});
  ui->stageNameText = Label(Box("StageName", root, {0.5f, 0.5f}, {0, 300}, {1100, 140}), 104, {1, 0.9f, 0.4f, 1});
  ui->bossText = Label(Box("BossBanner", root, {0.5f, 0.5f}, {0, 200}, {1100, 160}), 140, {1, 0.3f, 0.25f, 1});
  ui->endText = Label(Box("EndBanner", root, {0.5f, 0.5f}, {0, 200}, {1100, 400}), 120, {1, 1, 1, 1});
  for (auto* t : {ui->waveBannerText.get(), ui->stageNameText.get(), ui->bossText.get(), ui->endText.get()})
    t->gameObject()->SetActive(false);

  // Thumb controls along the bottom.
  Thumb(root, "left", 130, kButtonSize)->onDown = [ui] { ui->MoveLeft(); };
  Thumb(root, "right", 345, kButtonSize)->onDown = [ui] { ui->MoveRight(); };
  ThumbButton* shield = Thumb(root, "shield", 640, kButtonSize);
  shield->onDown = [ui] { ui->ShieldOn(); };
  shield->onUp = [ui] { ui->ShieldOff(); };
  ThumbButton* jump = Thumb(root, "jump", 865, kButtonSize);
  jump->onDown = [ui] { ui->JumpReady(); };
  jump->onUp = [ui] { ui->Jump(); };
  ThumbButton* attack = Thumb(root, "attack", 1095, kAttackSize);
  attack->onDown = [ui] { ui->Attack(); };  // one strike per press; the X key strikes every frame it is held
  RectTransform* pauseRt = Box("pause", root, {1, 1}, {-90, -225}, {120, 120});
  Picture(pauseRt, "ui/btn/pause", true);
  auto* pause = pauseRt->gameObject()->AddComponent<ThumbButton>();
  pause->controlName = "pause";
  pause->onDown = [ui] { ui->GamePause(); };
  return canvasObj;
}
