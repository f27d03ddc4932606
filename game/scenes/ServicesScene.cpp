/*
 * Builds a plain menu screen in code, with a sign-in line and two buttons that open the game
 * service's screens. Build stacks a full-size background, the title, the status and the buttons on
 * one canvas, all placed by the local Box and Label helpers. The status behaviour polls the
 * service each frame, while the buttons look the service up only when clicked, so the scene can be
 * built before the service exists.
 */
#include "game/scenes/ServicesScene.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/NamedControl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/services/GPGSDemoScript.h"
#include "game/services/GameService.h"

using eng::Color;
using eng::RectTransform;
using eng::Vec2;

namespace {

constexpr Color kBackground{0.16f, 0.12f, 0.26f, 1};
constexpr Color kOutline{0.08f, 0.06f, 0.12f, 1};

// Shows whether the player is signed in, every frame.
class SignInStatus : public eng::Behaviour {
 public:
  eng::Ref<eng::Text> label;
  void Update() override {
    if (!label) return;
    const GPGSDemoScript* front = GPGSDemoScript::Instance();
    // The order of the tests matters: signed in wins, then a service that is not active yet counts
    // as still signing in, and only an active service without a signed-in player is shown as
    // offline.
    if (front && front->Authenticated())
      label->SetText("Signed in");
    else if (!GameService::Active())
      label->SetText("Signing in...");
    else
      label->SetText("Not signed in (offline)");
  }
};

// Anchors are fixed to the parent's centre, so positions are offsets from there: positive y is up
// and negative x is left.
RectTransform* Box(const char* name, RectTransform* parent, Vec2 pos, Vec2 size) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

eng::Text* Label(RectTransform* rt, int size) {
  auto* t = rt->gameObject()->AddComponent<eng::Text>();
  t->SetFontSize(size);
  t->SetAlignment(eng::ETextAnchor::MiddleCenter);
  t->SetOutline(true);
  t->SetOutlineColor(kOutline);
  // The outline grows with the font by integer division and is at least 4 wide. Size 110 gives 9,
  // 62 gives 5, and anything under 60 gives 4.
  t->SetOutlineWidth(std::max(4, size / 12));
  t->SetRaycastTarget(false);
  return t;
}

// The control name serves both as the object's name and as the NamedControl by which the button
// can be found. The icon and label ignore raycasts, so the button's own image receives the click.
void MenuButton(RectTransform* parent, const char* control, const char* text, const char* icon, float y,
                std::function<void()> onClick) {
  RectTransform* rt = Box(control, parent, {0, y}, {820, 220});
  auto* image = rt->gameObject()->AddComponent<eng::Image>();
  image->SetSprite("ui/button/blue");
  image->SetType(eng::EImageType::Sliced);
  rt->gameObject()->AddComponent<eng::Button>()->onClick.Subscribe(std::move(onClick));
  rt->gameObject()->AddComponent<eng::NamedControl>(control);
  auto* iconImage = Box("Icon", rt, {-300, 8}, {150, 150})->gameObject()->AddComponent<eng::Image>();
  iconImage->SetSprite(icon);
  iconImage->SetPreserveAspect(true);
  iconImage->SetRaycastTarget(false);
  Label(Box("Label", rt, {80, 8}, {620, 150}), 62)->SetText(text);
}

}  // namespace

namespace ServicesScene {

void Build() {
  eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  auto* canvasObj = eng::GameObject::Create("ServicesCanvas");
  RectTransform* root = canvasObj->AddComponent<eng::Canvas>()->rectTransform();
  RectTransform* back = RectTransform::Create("Background", root);
  // Anchors at opposite corners with a zero size delta make the background fill the canvas at any
  // size.
  back->SetAnchors({0, 0}, {1, 1});
  back->SetSizeDelta({0, 0});
  auto* backImage = back->gameObject()->AddComponent<eng::Image>();
  backImage->SetColor(kBackground);

  Label(Box("Title", root, {0, 700}, {1100, 160}), 110)->SetText("GAME SERVICES");
  auto* status = canvasObj->AddComponent<SignInStatus>();
  status->label = Label(Box("Status", root, {0, 520}, {1100, 100}), 60);
  // Sets the text now, so the line is not empty before the first frame update.
  status->Update();
  // data() passes no length, which works because the names in kControls are string literals and
  // end in a null; a view into part of a longer string would not do. The buttons sit 300 units
  // apart and are 220 high, leaving a gap of 80.
  MenuButton(root, kControls[0].data(), "LEADERBOARD", "icon/leaderboard", 150, [] {
    AudioManager::PlayButtonClick();
    // Looked up at click time; with no instance the click only makes its sound.
    if (GPGSDemoScript* g = GPGSDemoScript::Instance()) g->displayLeaderboard();
  });
  MenuButton(root, kControls[1].data(), "ACHIEVEMENTS", "icon/achievement", -150, [] {
    AudioManager::PlayButtonClick();
    if (GPGSDemoScript* g = GPGSDemoScript::Instance()) g->displayAchievement();
  });
}

}  // namespace ServicesScene
