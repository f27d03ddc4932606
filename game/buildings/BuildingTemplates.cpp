#include "game/buildings/BuildingTemplates.h"

#include <fmt/format.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/buildings/BossBuilding.h"
#include "game/buildings/BossCatalog.h"
#include "game/buildings/BreakEffectCatalog.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingContent.h"
#include "game/buildings/BuildingItem.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/Floor.h"
#include "game/buildings/HazardTemplates.h"
#include "game/buildings/LaneShadow.h"
#include "game/buildings/StageInfo.h"
#include "game/buildings/ThemeContent.h"
#include "game/content/ConstValue.h"
#include "game/content/ContentError.h"
#include "game/content/ContentFile.h"

namespace {

using eng::GameObject;

constexpr float kBackgroundY = 3.4f;  // centre of the stage pictures: the camera rig's start height
constexpr int kMissingWidth = 906;    // stand-in picture for a sprite the atlas lacks (pixels)
constexpr int kMissingHeight = 379;   // a storey, as every floor picture is
constexpr int kParticleOrder = 20;    // effect bursts draw above the floors
constexpr int kMaxBurstParticles = 300;
constexpr float kChevronHeight = 0.35f;  // the lane chevron's base above the ground line
constexpr const char* kBonusBoxName = "bonusBox";
constexpr const char* kTutorialName = "tutorialBuilding";

// What Register read: the buildings and the themes, which the registered templates share.
struct RegisteredContent {
  BuildingContent buildings;
  ThemeContent themes;
};

std::shared_ptr<const RegisteredContent>& Content() {
  static std::shared_ptr<const RegisteredContent> content;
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

GameObject* MakeFloor(const FloorDef& def, const ThemeContent& themes) {
  GameObject* go = GameObject::Create(LeafName(def.name));
  go->SetLayer(BuildingTemplates::kFloorLayer);
  GameObject* model = GameObject::Create("Sprite", go->transform());
  model->SetLayer(BuildingTemplates::kFloorLayer);
  const eng::Sprite* picture = SpriteOrStandIn(def.sprite);
  auto* sr = model->AddComponent<eng::SpriteRenderer>(picture);
  sr->SetSortingLayerName("Building");
  for (const FloorDecorDef& d : def.decor) {
    GameObject* deco = GameObject::Create(d.name, model->transform());
    deco->SetLayer(BuildingTemplates::kFloorLayer);
    deco->transform()->SetLocalPosition({d.position.x, d.position.y, 0});
    deco->transform()->SetLocalRotation(d.rotation);
    auto* dsr = deco->AddComponent<eng::SpriteRenderer>(SpriteOrStandIn(d.sprite), eng::Color{1, 1, 1, d.opacity});
    dsr->SetSortingLayerName("Building");
    dsr->SetSortingOrder(d.order);
    dsr->SetFlipX(d.flipX);
    if (d.startHidden) deco->SetActive(false);
  }
  if (def.animator) model->AddComponent<eng::Animator>(def.animator);
  const eng::Vec2 size = picture ? picture->WorldSize() : eng::Vec2{9.06f, 3.79f};
  auto* box = go->AddComponent<eng::BoxCollider2D>(size);
  box->SetOffset({0, size.y / 2});
  box->SetIsTrigger(true);
  auto* floor = go->AddComponent<Floor>();
  floor->myType = def.type;
  floor->hpRatio = def.hpRatio;
  floor->isOnePunch = def.isOnePunch;
  floor->isFlipXRandom = def.isFlipXRandom;
  for (const std::string& look : def.looks) floor->sprites.push_back(SpriteOrStandIn(look));
  if (!def.effect.empty()) BreakEffectCatalog::Add(go, *themes.FindBreakEffect(def.effect));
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

GameObject* MakeBuilding(const BuildingDef& def) {
  GameObject* go = GameObject::Create(LeafName(def.name));
  go->SetLayer(BuildingTemplates::kBuildingLayer);
  auto* rb = go->AddComponent<eng::Rigidbody2D>();
  rb->SetMass(Building::kMass);
  rb->SetGravityScale(def.gravityScale);
  rb->SetFreezeRotation(true);
  go->AddComponent<eng::BoxCollider2D>(eng::Vec2{Building::kColliderWidth, 1});
  Building* b = nullptr;
  if (!def.boss.empty())
    b = BossCatalog::Add(go, def.boss);
  else if (def.kind == EBuilding::ITEM)
    b = go->AddComponent<BuildingItem>();
  else
    b = go->AddComponent<Building>();
  b->myBuildingType = def.kind;
  b->floorAnchor = def.floorAnchor;
  b->floorAnchorInverse = def.floorAnchorInverse;
  b->offset = def.offset;
  b->randomAnothorPercent = def.randomAnothorPercent;
  b->templateName = def.name;
  for (const std::string& floor : def.floors) b->floorObjs.push_back(eng::TemplateRegistry::Get("floor/" + floor));
  if (def.floorAnchor != EFloorAnchor::ALL) {
    const int anchor = static_cast<int>(def.floorAnchor);
    for (int lane = 0; lane < 3; ++lane) {
      if ((lane == anchor) == def.floorAnchorInverse) continue;
      AddLaneMark(go, lane, "fx/ground_shadow", 0.05f, 10, 0.7f, 1.2f);
      AddLaneMark(go, lane, "ui/lane_marker", kChevronHeight, 11, 0.35f, 0.6f);
    }
  }
  return go;
}

void ConfigureParticles(eng::ParticleSystem* ps, const ParticleDef& def) {
  ps->looping = false;
  ps->playOnAwake = false;
  ps->rateOverTime = 0;
  ps->duration = def.lifetime[1];
  ps->startLifetime = {def.lifetime[0], def.lifetime[1]};
  ps->startSpeed = {def.speed[0], def.speed[1]};
  ps->startSize = {def.size[0], def.size[1]};
  ps->startRotation = {def.rotation[0], def.rotation[1]};
  ps->angularVelocity = {def.spin[0], def.spin[1]};
  ps->startColor = def.color;
  ps->startColor2 = def.color2;
  ps->gravityModifier = def.gravity;
  ps->drag = def.drag;
  ps->coneAngle = def.coneAngle;
  ps->shape = eng::EParticleShape::Box;
  ps->boxSize = def.box;
  // Bursts stay where they were emitted when the emitter moves on to the next floor.
  ps->simulationSpace = eng::ESimulationSpace::World;
  ps->maxParticles = kMaxBurstParticles;
  ps->colorOverLifetime = eng::Gradient{{0, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
  for (const std::string& name : def.sprites)
    if (const eng::Sprite* s = eng::SpriteAtlas::Main().Get(name)) ps->sprites.push_back(s);
  ps->SetSortingLayerName("Effect");
  ps->SetSortingOrder(kParticleOrder);
}

// Adds the theme `def` to `root` with its particle systems (children of "Particles") and the templates
// of its slots from the registry.
StageInfo* AddTheme(GameObject* root, const ThemeDef& def) {
  auto* theme = root->AddComponent<StageInfo>();
  theme->themeName = def.name;
  theme->bgColor = def.bgColor;
  theme->selectOnEnable = def.selectOnEnable;
  GameObject* group = GameObject::Create("Particles", root->transform());
  for (const ParticleDef& p : def.particles) {
    GameObject* holder = GameObject::Create(p.name, group->transform());
    auto* ps = holder->AddComponent<eng::ParticleSystem>();
    ConfigureParticles(ps, p);
    theme->particles.push_back({p.name, ps});
  }
  for (std::size_t slot = 0; slot < theme->slots.size(); ++slot)
    theme->slots[slot] = eng::TemplateRegistry::Get(def.key + "/" + def.slots[slot]);
  theme->operations = def.operations;
  theme->vineParticle = def.vineParticle;
  return theme;
}

static_assert(ThemeContent::kThemeCount == BuildingTemplates::kStageCount);

// What spans both files: every template a theme declares is a building of buildings.json.
void CheckThemes(const ThemeContent& themes, const BuildingContent& buildings, const std::filesystem::path& folder) {
  const std::string file = (folder / ThemeContent::kFileName).string();
  for (std::size_t i = 0; i < themes.themes.size(); ++i) {
    const ThemeDef& def = themes.themes[i];
    for (const std::string& field : def.templates)
      if (const std::string name = def.key + "/" + field; !buildings.FindBuilding(name)) {
        std::string message = file;
        message += ": themes[" + std::to_string(i) + "] (" + def.name + "): templates: no building \"";
        message += name;
        message += "\" in buildings.json";
        throw ContentError(message);
      }
  }
}

}  // namespace

namespace BuildingTemplates {

std::filesystem::path DefaultFolder() { return ContentFile::Folder(); }

std::string_view ThemeName(int stage) {
  if (!IsRegistered()) Register();
  const auto& themes = Content()->themes.themes;
  return stage >= 0 && stage < static_cast<int>(themes.size()) ? std::string_view(themes[stage].key)
                                                               : std::string_view{};
}

const ThemeContent& Themes() {
  if (!IsRegistered()) Register();
  return Content()->themes;
}

void SetupLayers() {
  std::vector<std::string> names;
  names.reserve(eng::Physics2D::kLayerCount);
  for (int i = 0; i < eng::Physics2D::kLayerCount; ++i) names.push_back(eng::Physics2D::LayerToName(i));
  names[kFloorLayer] = "Floor";
  names[kBuildingLayer] = "Building";
  names[kHeroLayer] = "Hero";
  names[kHazardLayer] = "Hazard";
  eng::Physics2D::SetLayerNames(names);
  for (int layer = 0; layer < eng::Physics2D::kLayerCount; ++layer)
    eng::Physics2D::IgnoreLayerCollision(kHazardLayer, layer, layer != kHeroLayer);
  eng::Physics2D::IgnoreLayerCollision(kFloorLayer, kFloorLayer);
  eng::Physics2D::IgnoreLayerCollision(kFloorLayer, kBuildingLayer);
  eng::Physics2D::IgnoreLayerCollision(kBuildingLayer, kBuildingLayer);
  if (eng::SortingLayers::Names().size() <= 1)
    eng::SortingLayers::Set({"Background", "Default", "Building", "Character", "Effect", "UI"});
}

void Register(const std::filesystem::path& folder) {
  SetupLayers();
  HazardTemplates::Register();
  ThemeContent themes = ThemeContent::Load(folder);
  BuildingContent buildings = BuildingContent::Load(
      folder / "buildings.json", [&](std::string_view member) { return themes.FindBreakEffect(member) != nullptr; },
      &eng::SpriteAtlas::Main(), BossCatalog::Has);
  CheckThemes(themes, buildings, folder);
  for (const char* name : {kBonusBoxName, kTutorialName})
    if (!buildings.FindBuilding(name))
      throw ContentError((folder / "buildings.json").string() + ": buildings: \"" + name + "\" is missing");
  auto content = std::make_shared<const RegisteredContent>(RegisteredContent{std::move(buildings), std::move(themes)});

  for (const FloorDef& f : content->buildings.floors) {
    eng::TemplateRegistry::Register("floor/" + f.name,
                                    [content, def = &f] { return MakeFloor(*def, content->themes); });
  }
  for (const BuildingDef& b : content->buildings.buildings) {
    eng::TemplateRegistry::Register(b.name, [content, def = &b] { return MakeBuilding(*def); });
  }
  Content() = content;
  eng::Log::Info("building templates: {} floors, {} buildings, {} themes from {}", content->buildings.floors.size(),
                 content->buildings.buildings.size(), content->themes.themes.size(), folder.string());
}

bool IsRegistered() { return Content() != nullptr; }

std::vector<std::string> ValidateSprites(const std::function<bool(std::string_view)>& exists) {
  std::vector<std::string> problems;
  const auto content = Content();
  if (!content) return problems;
  auto check = [&](const std::string& where, std::string_view field, const std::string& name) {
    if (name.empty() || exists(name)) return;
    problems.push_back(fmt::format("{}: {} \"{}\" is not in the atlas", where, field, name));
  };
  const std::string buildings = (DefaultFolder() / "buildings.json").string();
  for (std::size_t i = 0; i < content->buildings.floors.size(); ++i) {
    const FloorDef& f = content->buildings.floors[i];
    const std::string where = fmt::format("{}: floors[{}] ({})", buildings, i, f.name);
    check(where, "sprite", f.sprite);
    for (const std::string& look : f.looks) check(where, "looks", look);
    for (const FloorDecorDef& d : f.decor) check(where, "decor", d.sprite);
  }
  const std::string themes = (DefaultFolder() / ThemeContent::kFileName).string();
  for (std::size_t i = 0; i < content->themes.themes.size(); ++i) {
    const ThemeDef& t = content->themes.themes[i];
    const std::string where = fmt::format("{}: themes[{}] ({})", themes, i, t.name);
    check(where, "background.far", t.far);
    check(where, "background.near", t.near);
    check(where, "background.ground", t.ground);
    for (const ParticleDef& p : t.particles)
      for (const std::string& sprite : p.sprites) check(where + ".particles." + p.name, "sprites", sprite);
  }
  return problems;
}

}  // namespace BuildingTemplates

GameObject* BuildStageBackground(int stage, eng::Transform* parent) {
  if (!BuildingTemplates::IsRegistered()) BuildingTemplates::Register();
  const auto& themes = Content()->themes.themes;
  if (stage < 0 || stage >= static_cast<int>(themes.size())) return nullptr;
  const ThemeDef& def = themes[static_cast<std::size_t>(stage)];
  GameObject* root = GameObject::Create("Background_" + def.key, parent);
  // Inactive before anything is added: the theme wakes only when the spawner shows this stage.
  root->SetActive(false);
  struct Layer {
    const char* name;
    const std::string* sprite;
    float y;
    int order;
  };
  const Layer layers[] = {{"Far", &def.far, kBackgroundY, 0},
                          {"Near", &def.near, kBackgroundY, 1},
                          {"Ground", &def.ground, ConstValue::floorHeight, 2}};
  for (const Layer& l : layers) {
    GameObject* go = GameObject::Create(l.name, root->transform());
    go->transform()->SetLocalPosition({0, l.y, 0});
    auto* sr = go->AddComponent<eng::SpriteRenderer>(eng::SpriteAtlas::Main().Get(*l.sprite));
    sr->SetSortingLayerName("Background");
    sr->SetSortingOrder(l.order);
  }
  AddTheme(root, def);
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
