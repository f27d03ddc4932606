/*
 * Builds the effect browser by code: a camera, clickable world pictures, a canvas label and the
 * component that runs the preview. Layers and templates are set up first, because the last step
 * looks up each effect by its registry name. That component receives the label and a list of name
 * and template pairs, in the order of the table.
 */
#include "game/scenes/FxPreviewScene.h"

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/buildings/BuildingTemplates.h"
#include "game/play/GameManagerd.h"
#include "game/play/PlayTemplates.h"

namespace FxPreviewScene {
namespace {

// The effects the preview browses: every play effect template, by its registry name.
constexpr std::array<std::string_view, 15> kEffects{
    "play/hitSrc",           "play/fireHitSrc",        "play/criticalHitSrc",         "play/skillActiveSrc",
    "play/skillActiveDustSrc", "play/skillActiveRedSrc", "play/skillActiveRedDustSrc", "play/shieldBounceEffectSrc",
    "play/warningObj",       "play/floorDustLeftParticleObjSrc", "play/floorDustRightParticleObjSrc",
    "play/jumpParticleSrc",  "play/hitParticle01Src",  "play/hitParticle02Src",      "play/hitParticle03Src"};

// A clickable world object: a picture with a box the preview's pointer ray finds by name.
eng::GameObject* Clickable(const char* name, const char* sprite, eng::Vec3 pos, eng::Vec2 box, int order) {
  auto* g = eng::GameObject::Create(name);
  g->transform()->SetPosition(pos);
  auto* r = g->AddComponent<eng::SpriteRenderer>();
  r->SetSprite(eng::SpriteAtlas::Main().Get(sprite));
  r->SetSortingOrder(order);
  // The click area is passed in by the caller, so it does not follow the picture's own size.
  g->AddComponent<eng::BoxCollider2D>()->SetSize(box);
  return g;
}

}  // namespace

void Build() {
  BuildingTemplates::SetupLayers();  // the effects draw on the play scene's sorting and physics layers
  PlayTemplates::Register();
  auto* camObj = eng::GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->transform()->SetPosition({0, 0, -10});
  camObj->AddComponent<eng::Camera>()->SetBackgroundColor({0.12f, 0.12f, 0.16f, 1});

  // This box spans x -4.5..4.5 and y -8..8, so it also contains the arrows' boxes: the left one
  // covers x -4.2..-2.4 and y -7.1..-5.3. A point on an arrow therefore lies in two boxes, and the
  // object names tell them apart.
  Clickable("BG", "bg/forest/far", {0, 0, 0}, {9, 16}, -10);
  Clickable("UI-arrow-left", "ui/btn/left", {-3.3f, -6.2f, 0}, {1.8f, 1.8f}, 10);
  Clickable("UI-arrow-right", "ui/btn/right", {3.3f, -6.2f, 0}, {1.8f, 1.8f}, 10);
  Clickable("Instructions", "ui/ribbon", {0, 5.5f, 0}, {6, 1.4f}, 10);

  auto* canvas = eng::GameObject::Create("Canvas")->AddComponent<eng::Canvas>();
  eng::RectTransform* labelRt = eng::RectTransform::Create("FxName", canvas->rectTransform());
  labelRt->SetAnchors({0.5f, 1}, {0.5f, 1});
  labelRt->SetSizeDelta({1100, 120});
  labelRt->SetAnchoredPosition({0, -120});
  auto* label = labelRt->gameObject()->AddComponent<eng::Text>();
  label->SetFontSize(64);
  label->SetAlignment(eng::ETextAnchor::MiddleCenter);
  label->SetOutline(true);
  label->SetOutlineColor({0.08f, 0.06f, 0.12f, 1});
  // The label is display text and must not take pointer input meant for the world objects.
  label->SetRaycastTarget(false);

  auto* tool = eng::GameObject::Create("FxPreview")->AddComponent<GameManagerd>();
  tool->text_fx_name = label;
  // substr(5) drops the "play/" prefix, so "play/hitSrc" is listed as "hitSrc" while the lookup
  // uses the full name. A table entry without that prefix would lose its first five characters.
  for (std::string_view name : kEffects) tool->fx_prefabs.push_back({std::string(name.substr(5)), PlayTemplates::Get(name)});
}

}  // namespace FxPreviewScene
