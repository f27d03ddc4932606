/*
 * Hosts one lobby page on its own canvas with a balance bar along the top. BuildDressing and
 * BuildPets differ only in the page builder they pass to Host, which makes the event system and
 * canvas, runs the builder on the canvas root, then adds the bar. The bar's behaviour polls
 * PlayerInfo each frame, so a purchase on the page shows up without the page notifying anyone.
 */
#include "game/scenes/LobbyPagesScene.h"

#include <functional>
#include <string>

#include "engine/app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/BigInteger.h"
#include "game/save/PlayerInfo.h"
#include "game/scenes/PlayStateDump.h"
#include "game/ui/lobby/DressingRoomPage.h"
#include "game/ui/lobby/PetPage.h"

using eng::RectTransform;

namespace {

constexpr float kBarHeight = 200;  // the balances' bar along the top, canvas units

// Shows the balances as PlayerInfo counts them (SHOWCOIN, SHOWCRYSTAL), every frame.
class BalanceBar : public eng::Behaviour {
 public:
  eng::Ref<eng::Text> coinText, diamondText;
  void Update() override {
    const PlayerInfo* info = PlayerInfo::Instance();
    // With no save state yet the texts keep whatever they last showed.
    if (!info) return;
    if (coinText) coinText->SetText(BigInteger(info->SHOWCOIN()).ToStringN0());
    if (diamondText) diamondText->SetText(BigInteger(info->SHOWCRYSTAL()).ToStringN0());
  }
};

RectTransform* Box(const char* name, RectTransform* parent, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetAnchors(anchor, anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

// Returns only the value text, since the caller has to refresh that part alone. None of the three
// graphics is a raycast target, so the counter itself takes no pointer input.
eng::Text* Counter(RectTransform* bar, const char* name, const char* icon, float x) {
  RectTransform* pill = Box(name, bar, {0.5f, 0.5f}, {x, 0}, {440, 110});
  auto* bg = pill->gameObject()->AddComponent<eng::Image>();
  bg->SetSprite("ui/bar/back");
  bg->SetType(eng::EImageType::Sliced);
  bg->SetRaycastTarget(false);
  auto* iconImage = Box("Icon", pill, {0, 0.5f}, {40, 0}, {110, 110})->gameObject()->AddComponent<eng::Image>();
  iconImage->SetSprite(icon);
  iconImage->SetPreserveAspect(true);
  iconImage->SetRaycastTarget(false);
  auto* text = Box("Value", pill, {0.5f, 0.5f}, {40, 0}, {320, 90})->gameObject()->AddComponent<eng::Text>();
  text->SetFontSize(56);
  text->SetAlignment(eng::ETextAnchor::MiddleRight);
  text->SetOutline(true);
  text->SetOutlineWidth(4);
  text->SetOutlineColor({0.08f, 0.06f, 0.12f, 1});
  text->SetRaycastTarget(false);
  return text;
}

void Host(const std::function<void(RectTransform*)>& buildPage) {
  eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  auto* canvasObj = eng::GameObject::Create("LobbyCanvas");
  RectTransform* root = canvasObj->AddComponent<eng::Canvas>()->rectTransform();
  // The page goes in before the bar, so the bar is the later sibling under the canvas root.
  buildPage(root);
  // Anchored to the top centre and moved down by half its height, 100 units, so a centred box of
  // 200 touches the top edge.
  RectTransform* bar = Box("BalanceBar", root, {0.5f, 1}, {0, -kBarHeight / 2}, {1242, kBarHeight});
  auto* barImage = bar->gameObject()->AddComponent<eng::Image>();
  barImage->SetColor({0.12f, 0.09f, 0.18f, 0.92f});
  auto* balances = bar->gameObject()->AddComponent<BalanceBar>();
  balances->coinText = Counter(bar, "Coins", "icon/coin", -280);
  balances->diamondText = Counter(bar, "Diamonds", "icon/diamond", 280);
  // Fills both counters at once instead of leaving them blank until the first frame update.
  balances->Update();
  // Same field name as in the play scene, but here it carries only the costume and pet read from
  // the save.
  eng::StateDump::AddField("hero", [] { return PlayStateDump::HeroOutfit(); });
}

}  // namespace

namespace LobbyPagesScene {

void BuildDressing() {
  Host([](RectTransform* root) { BuildDressingRoomPage(root); });
}

void BuildPets() {
  Host([](RectTransform* root) { BuildPetPage(root); });
}

}  // namespace LobbyPagesScene
