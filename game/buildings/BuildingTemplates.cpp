#include "game/buildings/BuildingTemplates.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/buildings/BreakEffectCatalog.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingContent.h"
#include "game/buildings/BuildingItem.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/Floor.h"
#include "game/buildings/LaneShadow.h"
#include "game/buildings/StageThemeFields.h"
#include "game/data/ConstValue.h"
#include "game/data/ContentError.h"

namespace {

using eng::GameObject;

constexpr float kBackgroundY = 3.4f;  // centre of the stage pictures: the camera rig's start height
constexpr int kMissingWidth = 906;    // stand-in picture for a sprite the atlas lacks (pixels)
constexpr int kMissingHeight = 150;
constexpr int kParticleOrder = 20;  // effect bursts draw above the floors
constexpr int kMaxBurstParticles = 300;
constexpr float kChevronHeight = 0.35f;  // the lane chevron's base above the ground line
constexpr const char* kBonusBoxName = "bonusBox";
constexpr const char* kTutorialName = "tutorialBuilding";

std::shared_ptr<const BuildingContent>& Content() {
  static std::shared_ptr<const BuildingContent> content;
  return content;
}

// The named picture, or a grey stand-in of a floor's size (the atlas logs the unknown name once).
const eng::Sprite* SpriteOrStandIn(const std::string& name) {
  eng::SpriteAtlas& atlas = eng::SpriteAtlas::Main();
  if (const eng::Sprite* s = atlas.Get(name)) return s;
  const std::string standIn = "standin:" + name;
  if (atlas.Has(standIn)) return atlas.Get(standIn);
  return atlas.CreateSolidSprite(standIn, kMissingWidth, kMissingHeight, {0.55f, 0.55f, 0.6f, 1}, {0.5f, 0});
}

std::string LeafName(const std::string& name) {
  const auto slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

GameObject* MakeFloor(const FloorSpec& spec) {
  GameObject* go = GameObject::Create(LeafName(spec.name));
  go->SetLayer(BuildingTemplates::kFloorLayer);
  GameObject* model = GameObject::Create("Sprite", go->transform());
  model->SetLayer(BuildingTemplates::kFloorLayer);
  const eng::Sprite* picture = SpriteOrStandIn(spec.sprite);
  auto* sr = model->AddComponent<eng::SpriteRenderer>(picture);
  sr->SetSortingLayerName("Building");
  for (const FloorDecorSpec& d : spec.decor) {
    GameObject* deco = GameObject::Create("Decor", model->transform());
    deco->transform()->SetLocalPosition({d.position.x, d.position.y, 0});
    deco->transform()->SetLocalRotation(d.rotation);
    auto* dsr = deco->AddComponent<eng::SpriteRenderer>(SpriteOrStandIn(d.sprite));
    dsr->SetSortingLayerName("Building");
    dsr->SetFlipX(d.flipX);
  }
  const eng::Vec2 size = picture ? picture->WorldSize() : eng::Vec2{9.06f, 1.5f};
  auto* box = go->AddComponent<eng::BoxCollider2D>(size);
  box->SetOffset({0, size.y / 2});
  box->SetIsTrigger(true);
  auto* floor = go->AddComponent<Floor>();
  floor->myType = spec.type;
  floor->hpRatio = spec.hpRatio;
  floor->isOnePunch = spec.isOnePunch;
  floor->isFlipXRandom = spec.isFlipXRandom;
  for (const std::string& look : spec.looks) floor->sprites.push_back(SpriteOrStandIn(look));
  if (!spec.effect.empty()) BreakEffectCatalog::Add(go, spec.effect);
  return go;
}

// One mark of a lane where the building lands hard (see LaneShadow).
void AddLaneMark(GameObject* building, int lane, const char* sprite, float height, int order, float minScale,
                 float maxScale) {
  GameObject* mark = GameObject::Create("LaneMark", building->transform());
  auto* sr = mark->AddComponent<eng::SpriteRenderer>(SpriteOrStandIn(sprite));
  sr->SetSortingLayerName("Background");
  sr->SetSortingOrder(order);
  auto* shadow = mark->AddComponent<LaneShadow>();
  shadow->lane = lane;
  shadow->groundOffset = height;
  shadow->minScale = minScale;
  shadow->maxScale = maxScale;
}

GameObject* MakeBuilding(const BuildingSpec& spec) {
  GameObject* go = GameObject::Create(LeafName(spec.name));
  go->SetLayer(BuildingTemplates::kBuildingLayer);
  auto* rb = go->AddComponent<eng::Rigidbody2D>();
  rb->SetMass(Building::kMass);
  rb->SetGravityScale(spec.gravityScale);
  rb->SetFreezeRotation(true);
  go->AddComponent<eng::BoxCollider2D>(eng::Vec2{Building::kColliderWidth, 1});
  Building* b = spec.kind == EBuilding::ITEM ? go->AddComponent<BuildingItem>() : go->AddComponent<Building>();
  b->myBuildingType = spec.kind;
  b->floorAnchor = spec.floorAnchor;
  b->floorAnchorInverse = spec.floorAnchorInverse;
  b->offset = spec.offset;
  b->randomAnothorPercent = spec.randomAnothorPercent;
  b->templateName = spec.name;
  for (const std::string& floor : spec.floors) b->floorObjs.push_back(eng::TemplateRegistry::Get("floor/" + floor));
  if (spec.floorAnchor != EFloorAnchor::ALL) {
    const int anchor = static_cast<int>(spec.floorAnchor);
    for (int lane = 0; lane < 3; ++lane) {
      if ((lane == anchor) == spec.floorAnchorInverse) continue;
      AddLaneMark(go, lane, "fx/ground_shadow", 0.05f, 10, 0.7f, 1.2f);
      AddLaneMark(go, lane, "ui/lane_marker", kChevronHeight, 11, 0.35f, 0.6f);
    }
  }
  return go;
}

void ConfigureParticles(eng::ParticleSystem* ps, const ParticleSpec& spec) {
  ps->looping = false;
  ps->playOnAwake = false;
  ps->rateOverTime = 0;
  ps->duration = spec.lifetime[1];
  ps->startLifetime = {spec.lifetime[0], spec.lifetime[1]};
  ps->startSpeed = {spec.speed[0], spec.speed[1]};
  ps->startSize = {spec.size[0], spec.size[1]};
  ps->startRotation = {spec.rotation[0], spec.rotation[1]};
  ps->angularVelocity = {spec.spin[0], spec.spin[1]};
  ps->startColor = spec.color;
  ps->startColor2 = spec.color2;
  ps->gravityModifier = spec.gravity;
  ps->drag = spec.drag;
  ps->coneAngle = spec.coneAngle;
  ps->shape = eng::EParticleShape::Box;
  ps->boxSize = spec.box;
  // Bursts stay where they were emitted when the emitter moves on to the next floor.
  ps->simulationSpace = eng::ESimulationSpace::World;
  ps->maxParticles = kMaxBurstParticles;
  ps->colorOverLifetime = eng::Gradient{{0, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
  for (const std::string& name : spec.sprites)
    if (const eng::Sprite* s = eng::SpriteAtlas::Main().Get(name)) ps->sprites.push_back(s);
  ps->SetSortingLayerName("Effect");
  ps->SetSortingOrder(kParticleOrder);
}

// Adds the theme of `stage` to `root` with its particle systems (children of "Particles") and its
// templates from the registry.
template <typename Theme>
Theme* AddTheme(GameObject* root, const ThemeSpec& spec) {
  auto* theme = root->AddComponent<Theme>();
  theme->bgColor = spec.bgColor;
  GameObject* group = GameObject::Create("Particles", root->transform());
  for (const auto& [field, member] : ThemeFields<Theme>::Particles()) {
    GameObject* holder = GameObject::Create(std::string(field), group->transform());
    auto* ps = holder->AddComponent<eng::ParticleSystem>();
    ConfigureParticles(ps, spec.particles.at(std::string(field)));
    theme->*member = ps;
  }
  for (const auto& [field, member] : ThemeFields<Theme>::Templates())
    theme->*member = eng::TemplateRegistry::Get(spec.theme + "/" + std::string(field));
  return theme;
}

void CheckTheme(const BuildingContent& content, const ThemeSpec& spec, const std::vector<std::string_view>& particles,
                const std::vector<std::string_view>& templates, const std::filesystem::path& file) {
  const std::string where = file.string() + ": themes (" + spec.theme + "): ";
  for (std::string_view field : particles)
    if (!spec.particles.contains(std::string(field)))
      throw ContentError(where + "particles: missing preset for \"" + std::string(field) + "\"");
  for (const auto& [field, preset] : spec.particles) {
    bool known = false;
    for (std::string_view f : particles) known = known || f == field;
    if (!known) throw ContentError(where + "particles: \"" + field + "\" is no particle system of this theme");
  }
  for (std::string_view field : templates)
    if (!content.FindBuilding(spec.theme + "/" + std::string(field)))
      throw ContentError(where + "no building \"" + spec.theme + "/" + std::string(field) + "\"");
}

}  // namespace

namespace BuildingTemplates {

std::filesystem::path DefaultFile() { return std::filesystem::path(SF_CONTENT_DIR) / "buildings.json"; }

std::string_view ThemeName(int stage) {
  static constexpr std::string_view kNames[kStageCount] = {"forest", "deepsea", "sky", "desert", "factory", "hell"};
  return stage >= 0 && stage < kStageCount ? kNames[stage] : std::string_view{};
}

void SetupLayers() {
  std::vector<std::string> names;
  for (int i = 0; i < eng::Physics2D::kLayerCount; ++i) names.push_back(eng::Physics2D::LayerToName(i));
  names[kFloorLayer] = "Floor";
  names[kBuildingLayer] = "Building";
  eng::Physics2D::SetLayerNames(names);
  eng::Physics2D::IgnoreLayerCollision(kFloorLayer, kFloorLayer);
  eng::Physics2D::IgnoreLayerCollision(kFloorLayer, kBuildingLayer);
  eng::Physics2D::IgnoreLayerCollision(kBuildingLayer, kBuildingLayer);
  if (eng::SortingLayers::Names().size() <= 1)
    eng::SortingLayers::Set({"Background", "Default", "Building", "Character", "Effect", "UI"});
}

void Register(const std::filesystem::path& file) {
  SetupLayers();
  auto content = std::make_shared<const BuildingContent>(BuildingContent::Load(file));
  if (static_cast<int>(content->themes.size()) != kStageCount)
    throw ContentError(file.string() + ": themes: six are expected, in stage order");
  for (int stage = 0; stage < kStageCount; ++stage) {
    const ThemeSpec& spec = content->themes[static_cast<std::size_t>(stage)];
    if (spec.theme != ThemeName(stage))
      throw ContentError(file.string() + ": themes[" + std::to_string(stage) + "]: expected theme \"" +
                         std::string(ThemeName(stage)) + "\", found \"" + spec.theme + "\"");
    VisitThemeFields(
        stage, [&](auto fields) { CheckTheme(*content, spec, fields.ParticleNames(), fields.TemplateNames(), file); });
  }
  for (const char* name : {kBonusBoxName, kTutorialName})
    if (!content->FindBuilding(name)) throw ContentError(file.string() + ": buildings: \"" + name + "\" is missing");

  for (const FloorSpec& f : content->floors) {
    eng::TemplateRegistry::Register("floor/" + f.name, [content, spec = &f] { return MakeFloor(*spec); });
  }
  for (const BuildingSpec& b : content->buildings) {
    eng::TemplateRegistry::Register(b.name, [content, spec = &b] { return MakeBuilding(*spec); });
  }
  Content() = content;
  eng::Log::Info("building templates: {} floors, {} buildings from {}", content->floors.size(),
                 content->buildings.size(), file.string());
}

bool IsRegistered() { return Content() != nullptr; }

}  // namespace BuildingTemplates

GameObject* BuildStageBackground(int stage, eng::Transform* parent) {
  if (!BuildingTemplates::IsRegistered()) BuildingTemplates::Register();
  const auto& content = Content();
  if (stage < 0 || stage >= static_cast<int>(content->themes.size())) return nullptr;
  const ThemeSpec& spec = content->themes[static_cast<std::size_t>(stage)];
  GameObject* root = GameObject::Create("Background_" + spec.theme, parent);
  // Inactive before anything is added: the theme wakes only when the spawner shows this stage.
  root->SetActive(false);
  struct Layer {
    const char* name;
    const std::string* sprite;
    float y;
    int order;
  };
  const Layer layers[] = {{"Far", &spec.far, kBackgroundY, 0},
                          {"Near", &spec.near, kBackgroundY, 1},
                          {"Ground", &spec.ground, ConstValue::floorHeight, 2}};
  for (const Layer& l : layers) {
    GameObject* go = GameObject::Create(l.name, root->transform());
    go->transform()->SetLocalPosition({0, l.y, 0});
    auto* sr = go->AddComponent<eng::SpriteRenderer>(eng::SpriteAtlas::Main().Get(*l.sprite));
    sr->SetSortingLayerName("Background");
    sr->SetSortingOrder(l.order);
  }
  VisitThemeFields(stage, [&](auto fields) { AddTheme<typename decltype(fields)::Theme>(root, spec); });
  return root;
}

GameObject* BuildBuildingManager(eng::Transform* parent) {
  if (!BuildingTemplates::IsRegistered()) BuildingTemplates::Register();
  return eng::Instantiate(
      [] {
        GameObject* go = GameObject::Create("BuildingManager");
        auto* bm = go->AddComponent<BuildingManager>();
        bm->itemSrc = eng::TemplateRegistry::Get(kBonusBoxName);
        bm->tutorialBuildingSrc = eng::TemplateRegistry::Get(kTutorialName);
        for (int stage = 0; stage < BuildingTemplates::kStageCount; ++stage)
          bm->backGroundObjs.push_back(BuildStageBackground(stage, go->transform()));
        return go;
      },
      parent);
}
