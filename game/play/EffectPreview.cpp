/*
 * Assembles a scene for browsing play effects: camera, clickable backdrop, two arrows, a label and
 * the GameManagerd that drives them. The parts are tied together by object names, which
 * GameManagerd compares on a click and looks up on a key press, so renaming one breaks its input.
 * An arrow gets "Go" from GameManagerd through IPreviewMessageReceiver and answers with a scale
 * tween.
 */
#include "game/play/EffectPreview.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/play/GameManagerd.h"
#include "game/play/PlayTemplates.h"

namespace {

// The order here is the browsing order. Each entry serves both as the label text and, behind the
// prefix "play/", as the template's lookup name, so "hitSrc" is fetched as "play/hitSrc" and shown
// as "[1] hitSrc".
constexpr std::string_view kFields[] = {"hitSrc",
                                        "fireHitSrc",
                                        "criticalHitSrc",
                                        "skillActiveSrc",
                                        "skillActiveDustSrc",
                                        "skillActiveRedSrc",
                                        "skillActiveRedDustSrc",
                                        "shieldBounceEffectSrc",
                                        "warningObj",
                                        "floorDustLeftParticleObjSrc",
                                        "floorDustRightParticleObjSrc",
                                        "jumpParticleSrc",
                                        "hitParticle01Src",
                                        "hitParticle02Src",
                                        "hitParticle03Src"};

// An arrow answers "Go" with a short punch of its scale.
class PreviewArrow : public eng::Behaviour, public IPreviewMessageReceiver {
 public:
  void OnPreviewMessage(std::string_view message) override {
    if (message != "Go") return;
    // A quick second press would otherwise leave two tweens driving the same scale.
    eng::Tweens::Kill(transform());
    transform()->SetLocalScale({1.25f, 1.25f, 1});
    eng::Tweens::Scale(transform(), 1, 0.2f);
  }
};

eng::GameObject* Arrow(const char* name, float x, bool flip) {
  eng::GameObject* g = eng::GameObject::Create(name);
  g->transform()->SetPosition({x, -6, 0});
  auto* r = g->AddComponent<eng::SpriteRenderer>(eng::SpriteAtlas::Main().Get("icon/slide_arrow"));
  r->SetFlipX(flip);
  r->SetSortingOrder(10);
  // Clicks are found by collider overlap, so without this box the arrow would react to the keys
  // alone.
  g->AddComponent<eng::BoxCollider2D>(eng::Vec2{1.4f, 1.4f});
  g->AddComponent<PreviewArrow>();
  return g;
}

}  // namespace

eng::GameObject* BuildEffectPreview() {
  // Registration comes before the template lookups at the end of this function.
  PlayTemplates::Register();
  eng::GameObject* cam = eng::GameObject::Create("Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<eng::Camera>()->SetBackgroundColor({0.12f, 0.13f, 0.18f, 1});

  eng::GameObject* bg = eng::GameObject::Create("BG");
  // The backdrop has no sprite; its dark look is the camera's background colour. The box exists to
  // catch clicks.
  bg->AddComponent<eng::BoxCollider2D>(eng::Vec2{9, 16});
  Arrow("UI-arrow-left", -3.2f, true);
  Arrow("UI-arrow-right", 3.2f, false);

  eng::GameObject* canvasObj = eng::GameObject::Create("PreviewCanvas");
  auto* canvas = canvasObj->AddComponent<eng::Canvas>();
  eng::RectTransform* label = eng::RectTransform::Create("Label", canvas->rectTransform());
  // Both anchors sit at the top centre, so the size delta is the label's real size and the offset
  // of -140 is measured down from the top edge.
  label->SetAnchors({0.5f, 1}, {0.5f, 1});
  label->SetSizeDelta({1100, 120});
  label->SetAnchoredPosition({0, -140});
  auto* text = label->gameObject()->AddComponent<eng::Text>();
  text->SetFontSize(64);
  text->SetColor({1, 1, 1, 1});
  text->SetAlignment(eng::ETextAnchor::MiddleCenter);

  eng::GameObject* g = eng::GameObject::Create("GameManagerd");
  auto* d = g->AddComponent<GameManagerd>();
  d->text_fx_name = text;
  for (std::string_view field : kFields) {
    const std::string name = "play/" + std::string(field);
    d->fx_prefabs.push_back({std::string(field), PlayTemplates::Get(name)});
  }
  return g;
}
