/*
 * Turns the loaded building content into templates and builds the stage backgrounds and the
 * spawner from them. Register checks the whole content first, then stores one builder per floor
 * and per building under its name, and publishes the content last. A builder makes its object only
 * when the template is instantiated; buildings hold floor templates, and themes hold building
 * templates, both fetched from the registry by name. Registration therefore has to come before any
 * build, and the two Build functions at the end trigger it themselves when no content is set yet.
 */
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
#include "game/content/ConstValue.h"
#include "game/content/ContentError.h"
#include "game/content/ContentFolder.h"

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

// Null until Register has succeeded once, which is what IsRegistered tests. It returns a reference
// so that Register can replace the pointer in place.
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

// Keeps what follows the last slash: "forest/rose" gives "rose", and a name without a slash comes
// back whole.
std::string LeafName(const std::string& name) {
  const auto slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

GameObject* MakeFloor(const FloorDef& def) {
  GameObject* go = GameObject::Create(LeafName(def.name));
  go->SetLayer(BuildingTemplates::kFloorLayer);
  GameObject* model = GameObject::Create("Sprite", go->transform());
  model->SetLayer(BuildingTemplates::kFloorLayer);
  const eng::Sprite* picture = SpriteOrStandIn(def.sprite);
  auto* sr = model->AddComponent<eng::SpriteRenderer>(picture);
  sr->SetSortingLayerName("Building");
  for (const FloorDecorDef& d : def.decor) {
    // Decor hangs under the model and not under the floor root, so whatever moves or scales the
    // model carries its decor along.
    GameObject* deco = GameObject::Create("Decor", model->transform());
    deco->transform()->SetLocalPosition({d.position.x, d.position.y, 0});
    deco->transform()->SetLocalRotation(d.rotation);
    auto* dsr = deco->AddComponent<eng::SpriteRenderer>(SpriteOrStandIn(d.sprite));
    dsr->SetSortingLayerName("Building");
    dsr->SetFlipX(d.flipX);
  }
  const eng::Vec2 size = picture ? picture->WorldSize() : eng::Vec2{9.06f, 1.5f};
  auto* box = go->AddComponent<eng::BoxCollider2D>(size);
  // Raises the box by half its height so that it stands on the floor's origin: a height of 1.5
  // gives an offset of 0.75, and the box spans 0 to 1.5.
  box->SetOffset({0, size.y / 2});
  box->SetIsTrigger(true);
  auto* floor = go->AddComponent<Floor>();
  floor->myType = def.type;
  floor->hpRatio = def.hpRatio;
  floor->isOnePunch = def.isOnePunch;
  floor->isFlipXRandom = def.isFlipXRandom;
  for (const std::string& look : def.looks) floor->sprites.push_back(SpriteOrStandIn(look));
  if (!def.effect.empty()) BreakEffectCatalog::Add(go, def.effect);
  return go;
}

// One mark of a lane where the building lands hard (see LaneShadow).
void AddLaneMark(GameObject* building, int lane, const char* sprite, float height, int order, float minScale,
                 float maxScale) {
  GameObject* mark = GameObject::Create("LaneMark", building->transform());
  auto* sr = mark->AddComponent<eng::SpriteRenderer>(SpriteOrStandIn(sprite));
  // The marks share the sorting layer of the stage pictures, which use orders 0 to 2; a mark needs
  // a higher order than those to show in front of them.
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
  // Both kinds are held as Building, so the settings below apply to the bonus box as well.
  Building* b = def.kind == EBuilding::ITEM ? go->AddComponent<BuildingItem>() : go->AddComponent<Building>();
  b->myBuildingType = def.kind;
  b->floorAnchor = def.floorAnchor;
  b->floorAnchorInverse = def.floorAnchorInverse;
  b->offset = def.offset;
  b->randomAnothorPercent = def.randomAnothorPercent;
  b->templateName = def.name;
  // Only templates are stored here; no floor object exists yet. The "floor/" prefix must match the
  // one Register uses.
  for (const std::string& floor : def.floors) b->floorObjs.push_back(eng::TemplateRegistry::Get("floor/" + floor));
  if (def.floorAnchor != EFloorAnchor::ALL) {
    // The cast relies on the anchor values other than ALL being the lane indices 0 to 2.
    const int anchor = static_cast<int>(def.floorAnchor);
    for (int lane = 0; lane < 3; ++lane) {
      // Skips the lanes that get no mark. With anchor 0 and no inverse, lane 0 compares true to
      // false and is marked, while lanes 1 and 2 are skipped; with the inverse set, lane 0 is
      // skipped and lanes 1 and 2 are marked.
      if ((lane == anchor) == def.floorAnchorInverse) continue;
      AddLaneMark(go, lane, "fx/ground_shadow", 0.05f, 10, 0.7f, 1.2f);
      AddLaneMark(go, lane, "ui/lane_marker", kChevronHeight, 11, 0.35f, 0.6f);
    }
  }
  return go;
}

void ConfigureParticles(eng::ParticleSystem* ps, const ParticleDef& def) {
  // No loop, no play on awake and a rate of zero: the system emits nothing by itself and waits for
  // an explicit burst.
  ps->looping = false;
  ps->playOnAwake = false;
  ps->rateOverTime = 0;
  // The second lifetime value is the upper end of the range, so the duration covers the
  // longest-lived particle.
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
  // Full opacity until 70 % of a particle's life, then a fade to nothing: one that lives 2 seconds
  // starts fading at 1.4.
  ps->colorOverLifetime = eng::Gradient{{0, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
  for (const std::string& name : def.sprites)
    if (const eng::Sprite* s = eng::SpriteAtlas::Main().Get(name)) ps->sprites.push_back(s);
  ps->SetSortingLayerName("Effect");
  ps->SetSortingOrder(kParticleOrder);
}

// Adds the theme of `stage` to `root` with its particle systems (children of "Particles") and its
// templates from the registry.
template <typename Theme>
Theme* AddTheme(GameObject* root, const ThemeDef& def) {
  auto* theme = root->AddComponent<Theme>();
  theme->bgColor = def.bgColor;
  GameObject* group = GameObject::Create("Particles", root->transform());
  for (const auto& [field, member] : ThemeFields<Theme>::Particles()) {
    GameObject* holder = GameObject::Create(std::string(field), group->transform());
    auto* ps = holder->AddComponent<eng::ParticleSystem>();
    // at() throws when the preset is missing; CheckTheme has already ruled that out for content
    // that got through Register.
    ConfigureParticles(ps, def.particles.at(std::string(field)));
    theme->*member = ps;
  }
  for (const auto& [field, member] : ThemeFields<Theme>::Templates())
    theme->*member = eng::TemplateRegistry::Get(def.theme + "/" + std::string(field));
  return theme;
}

// Compares a theme's content with the fields its class declares and throws ContentError at the
// first mismatch, so that AddTheme can look everything up without checks of its own.
void CheckTheme(const BuildingContent& content, const ThemeDef& def, const std::vector<std::string_view>& particles,
                const std::vector<std::string_view>& templates, const std::filesystem::path& file) {
  const std::string where = file.string() + ": themes (" + def.theme + "): ";
  for (std::string_view field : particles)
    if (!def.particles.contains(std::string(field)))
      throw ContentError(where + "particles: missing preset for \"" + std::string(field) + "\"");
  // The reverse direction: a preset that matches no field, such as a misspelt name, is an error
  // too and not silently ignored. Templates are checked one way only, so extra buildings are
  // allowed.
  for (const auto& [field, preset] : def.particles) {
    bool known = false;
    for (std::string_view f : particles) known = known || f == field;
    if (!known) throw ContentError(where + "particles: \"" + field + "\" is no particle system of this theme");
  }
  for (std::string_view field : templates)
    if (!content.FindBuilding(def.theme + "/" + std::string(field)))
      throw ContentError(where + "no building \"" + def.theme + "/" + std::string(field) + "\"");
}

}  // namespace

namespace BuildingTemplates {

std::filesystem::path DefaultFile() { return ContentFolder::Get() / "buildings.json"; }

// The order here is the stage numbering, and Register rejects content whose themes come in another
// order. A stage outside 0 to 5 gives an empty view.
std::string_view ThemeName(int stage) {
  static constexpr std::string_view kNames[kStageCount] = {"forest", "deepsea", "sky", "desert", "factory", "hell"};
  return stage >= 0 && stage < kStageCount ? kNames[stage] : std::string_view{};
}

void SetupLayers() {
  std::vector<std::string> names;
  // SetLayerNames takes the whole list, so the current names are read first and only the two
  // building layers are overwritten.
  for (int i = 0; i < eng::Physics2D::kLayerCount; ++i) names.push_back(eng::Physics2D::LayerToName(i));
  names[kFloorLayer] = "Floor";
  names[kBuildingLayer] = "Building";
  eng::Physics2D::SetLayerNames(names);
  // Floors and buildings ignore each other and their own kind; their collisions with other layers
  // are left as they are.
  eng::Physics2D::IgnoreLayerCollision(kFloorLayer, kFloorLayer);
  eng::Physics2D::IgnoreLayerCollision(kFloorLayer, kBuildingLayer);
  eng::Physics2D::IgnoreLayerCollision(kBuildingLayer, kBuildingLayer);
  // A list with more than one sorting layer counts as already set up and is kept.
  if (eng::SortingLayers::Names().size() <= 1)
    eng::SortingLayers::Set({"Background", "Default", "Building", "Character", "Effect", "UI"});
}

void Register(const std::filesystem::path& file) {
  SetupLayers();
  auto content = std::make_shared<const BuildingContent>(BuildingContent::Load(file));
  // Every check from here to the first registration can throw, and none of them has touched the
  // registry or the current content by then, so a rejected file leaves earlier templates in use.
  if (static_cast<int>(content->themes.size()) != kStageCount)
    throw ContentError(file.string() + ": themes: six are expected, in stage order");
  for (int stage = 0; stage < kStageCount; ++stage) {
    const ThemeDef& def = content->themes[static_cast<std::size_t>(stage)];
    if (def.theme != ThemeName(stage))
      throw ContentError(file.string() + ": themes[" + std::to_string(stage) + "]: expected theme \"" +
                         std::string(ThemeName(stage)) + "\", found \"" + def.theme + "\"");
    VisitThemeFields(
        stage, [&](auto fields) { CheckTheme(*content, def, fields.ParticleNames(), fields.TemplateNames(), file); });
  }
  for (const char* name : {kBonusBoxName, kTutorialName})
    if (!content->FindBuilding(name)) throw ContentError(file.string() + ": buildings: \"" + name + "\" is missing");

  for (const FloorDef& f : content->floors) {
    // def points into the content's vector. The captured shared_ptr keeps that vector alive for as
    // long as the template exists, even after a later Register has replaced the current content;
    // capturing def alone would leave it dangling.
    eng::TemplateRegistry::Register("floor/" + f.name, [content, def = &f] { return MakeFloor(*def); });
  }
  for (const BuildingDef& b : content->buildings) {
    // Buildings are registered under their plain content name, which for a theme's own buildings
    // is "theme/field", the key AddTheme asks for.
    eng::TemplateRegistry::Register(b.name, [content, def = &b] { return MakeBuilding(*def); });
  }
  // Assigned last, so IsRegistered turns true only once all templates are in the registry.
  Content() = content;
  eng::Log::Info("building templates: {} floors, {} buildings from {}", content->floors.size(),
                 content->buildings.size(), file.string());
}

bool IsRegistered() { return Content() != nullptr; }

}  // namespace BuildingTemplates

GameObject* BuildStageBackground(int stage, eng::Transform* parent) {
  if (!BuildingTemplates::IsRegistered()) BuildingTemplates::Register();
  const auto& content = Content();
  // A stage without a theme gives null, and nothing has been created by then.
  if (stage < 0 || stage >= static_cast<int>(content->themes.size())) return nullptr;
  const ThemeDef& def = content->themes[static_cast<std::size_t>(stage)];
  GameObject* root = GameObject::Create("Background_" + def.theme, parent);
  // Inactive before anything is added: the theme wakes only when the spawner shows this stage.
  root->SetActive(false);
  struct Layer {
    const char* name;
    const std::string* sprite;
    float y;
    int order;
  };
  // All three layers share one sorting layer, so the order values alone put Near over Far and
  // Ground over both.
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
  // The visitor passes a different fields type for each stage; its Theme member selects the
  // component class that AddTheme adds.
  VisitThemeFields(stage, [&](auto fields) { AddTheme<typename decltype(fields)::Theme>(root, def); });
  return root;
}

GameObject* BuildBuildingManager(eng::Transform* parent) {
  if (!BuildingTemplates::IsRegistered()) BuildingTemplates::Register();
  // The fields are filled inside the builder because the manager's Awake activates the start
  // background and so needs the list before it wakes; filling it after Instantiate would be too
  // late.
  return eng::Instantiate(
      [] {
        GameObject* go = GameObject::Create("BuildingManager");
        auto* bm = go->AddComponent<BuildingManager>();
        bm->itemSrc = eng::TemplateRegistry::Get(kBonusBoxName);
        bm->tutorialBuildingSrc = eng::TemplateRegistry::Get(kTutorialName);
        // Pushed in stage order so that an index into backGroundObjs is the stage number. All six
        // are built up front as inactive children of the manager.
        for (int stage = 0; stage < BuildingTemplates::kStageCount; ++stage)
          bm->backGroundObjs.push_back(BuildStageBackground(stage, go->transform()));
        return go;
      },
      parent);
}
