/*
 * Assembles the roots of the play scene (hero, camera rig, game manager) and registers the effect
 * templates they use. An effect is registered under the name of the field that holds it, prefixed
 * with "play/", and Get registers the whole table when a name is missing, so callers need no
 * set-up step. The Build functions give Instantiate a maker together with the start position or
 * parent. BuildCameraRig comes before BuildGameManager, which takes the rig and looks up its
 * "Model" child.
 */
#include "game/play/PlayTemplates.h"

#include <string>

#include "engine/core/TemplateRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/buildings/BuildingTemplates.h"
#include "game/play/CameraFollow.h"
#include "game/play/Character.h"
#include "game/play/CharacterShield.h"
#include "game/play/EffectController.h"
#include "game/play/GameManager.h"
#include "game/play/HeroAnimations.h"
#include "game/play/HeroAttackSync.h"
#include "game/play/PlayEffects.h"
#include "game/play/PlayerController.h"
#include "game/play/ShieldBase.h"
#include "game/play/SkillEffects.h"
#include "game/play/WeaponBase.h"
#include "game/play/WingControl.h"

namespace {

constexpr const char* kPrefix = "play/";
constexpr float kViewWidth = 9.2f;  // a little wider and taller than the 9 × 16 view
constexpr float kViewHeight = 16.4f;
constexpr int kSolidPixels = 4;  // the full-screen sprites are stretched from this many pixels
// The dimmer's order on the "Building" layer: over every floor (orders below 100), under the floor
// the one-punch combo lifts by 100 into the light.
constexpr int kDimmerOrder = 100;

// The maker is a plain function pointer, so an effect that needs an argument is wrapped in a
// lambda without captures, as Lightning(0) is.
struct Entry {
  const char* field;
  eng::GameObject* (*make)();
};

// These names are matched as text at run time: renaming an entry needs the same change in the
// Get("play/...") calls below, and the compiler won't point out a missed one.
const Entry kEntries[] = {
    {"hitSrc", PlayEffects::HitSpark},
    {"fireHitSrc", PlayEffects::FireHitSpark},
    {"criticalHitSrc", PlayEffects::CriticalHitSpark},
    {"skillActiveSrc", PlayEffects::SkillActiveBlue},
    {"skillActiveDustSrc", PlayEffects::SkillDustBlue},
    {"skillActiveRedSrc", PlayEffects::SkillActiveRed},
    {"skillActiveRedDustSrc", PlayEffects::SkillDustRed},
    {"shieldBounceEffectSrc", PlayEffects::ShieldFlash},
    {"warningObj", PlayEffects::Warning},
    {"floorDustLeftParticleObjSrc", PlayEffects::DustLeft},
    {"floorDustRightParticleObjSrc", PlayEffects::DustRight},
    {"jumpParticleSrc", PlayEffects::JumpDust},
    {"hitParticle01Src", [] { return PlayEffects::Lightning(0); }},
    {"hitParticle02Src", [] { return PlayEffects::Lightning(1); }},
    {"hitParticle03Src", [] { return PlayEffects::Lightning(2); }},
    {"thunderParticleObj", SkillEffects::ThunderObject},
    {"thunderBombSrc", SkillEffects::ThunderBurst},
    {"thunderDustSrc", SkillEffects::ThunderDust},
    {"dragonHeadObj", SkillEffects::DragonHead},
    {"redSparkSrc01", [] { return SkillEffects::RedSpark(0); }},
    {"redSparkSrc02", [] { return SkillEffects::RedSpark(1); }},
    {"redSparkSrc03", [] { return SkillEffects::RedSpark(2); }},
    {"axeMan01Src", [] { return SkillEffects::Avatar(0); }},
    {"axeMan02Src", [] { return SkillEffects::Avatar(1); }},
    {"axeMan03Src", [] { return SkillEffects::Avatar(2); }},
    {"axeMan04Src", [] { return SkillEffects::Avatar(3); }},
    {"superExplosionSrc", SkillEffects::SuperExplosion},
    {"magicCircleSrc", SkillEffects::MagicCircle},
    {"magicBombSrc", SkillEffects::MagicBomb},
    {"spellHitSrc", SkillEffects::SpellHit},
    {"skillEffectSrc", SkillEffects::Slash},
    {"attack01Src", [] { return SkillEffects::Strike(0); }},
    {"attack02Src", [] { return SkillEffects::Strike(1); }},
    {"attack03Src", [] { return SkillEffects::Strike(2); }},
    {"attack04Src", [] { return SkillEffects::Strike(3); }},
    {"dragonEffect", SkillEffects::DragonStrike},
    {"attack01EffectObj", SkillEffects::SwingGlint},
};

// A full-screen sprite under the camera; inactive until the skill backdrop shows it.
eng::GameObject* Screen(const char* name, eng::Transform* camera, eng::Color color, const char* layer, int order) {
  // Being the camera's child keeps the sprite in view wherever the camera goes.
  eng::GameObject* g = eng::GameObject::Create(name, camera);
  g->transform()->SetLocalPosition({0, 0, 10});
  // Four pixels at 100 to the unit make a sprite 0.04 units wide, so covering 9.2 × 16.4 units
  // takes a scale of 230 × 410.
  const float px = static_cast<float>(kSolidPixels) / 100.f;
  g->transform()->SetLocalScale({kViewWidth / px, kViewHeight / px, 1});
  // The sprite itself is white and the renderer's colour tints it, so the white and the black
  // screen can use the same sprite name.
  auto* r = g->AddComponent<eng::SpriteRenderer>(
      eng::SpriteAtlas::Main().CreateSolidSprite("play/solid_white", kSolidPixels, kSolidPixels, eng::Color::White()),
      color);
  r->SetSortingLayerName(layer);
  r->SetSortingOrder(order);
  g->SetActive(false);
  return g;
}

// Builds the root with the body, the box and the two controllers, and under it a "Model" child
// with the rig, its animator and the equipment. The order matters: the rig's parts must exist
// before weapon, shield and wings go onto them, and the overlay and spear particles before
// PlayerController is given them.
eng::GameObject* MakeHero(const HeroLook& look) {
  eng::GameObject* root = eng::GameObject::Create("Character");
  root->SetLayer(BuildingTemplates::kHeroLayer);  // the one body that starts the hazards' contacts
  auto* body = root->AddComponent<eng::Rigidbody2D>();
  body->SetMass(Character::kMass);
  body->SetFreezeRotation(true);
  // He starts kinematic, so gravity and impacts don't move him, and his box is a trigger, which
  // reports contacts without pushing anything.
  body->SetBodyType(eng::ERigidbodyType2D::Kinematic);
  auto* box = root->AddComponent<eng::BoxCollider2D>(eng::Vec2{PlayTemplates::kHeroWidth, PlayTemplates::kHeroHeight});
  // Raising the box by half its height puts the root's origin at the feet, so BuildHero can place
  // him straight at kGroundY.
  box->SetOffset({0, PlayTemplates::kHeroHeight / 2});
  box->SetIsTrigger(true);

  eng::GameObject* model = eng::GameObject::Create("Model", root->transform());
  const HeroRig& rig = HeroRig::Default();
  // The parts come back by name. Each piece of equipment below is attached only if its part is
  // there, so a rig without a shield, for instance, still gives a working hero without the
  // shield's components.
  auto parts = rig.Build(model->transform(), look);
  model->AddComponent<eng::Animator>(HeroAnimatorController(rig));
  // The swings' strikes and glints, driven by the attack animations' events.
  auto* sync = model->AddComponent<HeroAttackSync>();
  sync->attack01Src = PlayTemplates::Get("play/attack01Src");
  sync->attack02Src = PlayTemplates::Get("play/attack02Src");
  sync->attack03Src = PlayTemplates::Get("play/attack03Src");
  sync->attack04Src = PlayTemplates::Get("play/attack04Src");
  sync->dragonEffect = PlayTemplates::Get("play/dragonEffect");
  auto* fx = model->AddComponent<EffectController>();
  const eng::Template glint = PlayTemplates::Get("play/attack01EffectObj");
  // One glint template serves all four slots, so a change to "attack01EffectObj" shows in each of
  // them.
  fx->idleAttackEffectObj = fx->attack01EffectObj = fx->attack02EffectObj = fx->attack03EffectObj = glint;
  // Without this part no WeaponBase is added here, and EquipSelectedWeapon then has nothing to
  // equip.
  if (auto it = parts.find("weapon"); it != parts.end()) {
    auto* weapon = it->second->AddComponent<WeaponBase>();
    weapon->thunderParticleObj = PlayTemplates::Get("play/thunderParticleObj");
    weapon->dragonHeadObj = PlayTemplates::Get("play/dragonHeadObj");
    weapon->redSparkSrc01 = PlayTemplates::Get("play/redSparkSrc01");
    weapon->redSparkSrc02 = PlayTemplates::Get("play/redSparkSrc02");
    weapon->redSparkSrc03 = PlayTemplates::Get("play/redSparkSrc03");
    weapon->axeMan01Src = PlayTemplates::Get("play/axeMan01Src");
    weapon->axeMan02Src = PlayTemplates::Get("play/axeMan02Src");
    weapon->axeMan03Src = PlayTemplates::Get("play/axeMan03Src");
    weapon->axeMan04Src = PlayTemplates::Get("play/axeMan04Src");
    weapon->superExplosionSrc = PlayTemplates::Get("play/superExplosionSrc");
    weapon->magicCircleSrc = PlayTemplates::Get("play/magicCircleSrc");
    weapon->magicBombSrc = PlayTemplates::Get("play/magicBombSrc");
    weapon->spellHitSrc = PlayTemplates::Get("play/spellHitSrc");
    weapon->dragonSprite = eng::SpriteAtlas::Main().Get("weapon/DRAGON");
  }
  if (auto it = parts.find("shield"); it != parts.end()) {
    it->second->AddComponent<CharacterShield>();
    it->second->AddComponent<ShieldBase>();
  }
  if (auto it = parts.find("body"); it != parts.end()) WingControl::Build(it->second->transform());

  // The crackling overlay of the critical buff's blink.
  eng::GameObject* overlay = PlayEffects::Lightning(0);
  overlay->SetName("LightningPaGicPaGic");
  overlay->transform()->SetParent(root->transform(), false);
  overlay->transform()->SetLocalPosition({0, PlayTemplates::kHeroHeight / 2, 0});
  overlay->SetActive(false);

  eng::GameObject* spear = eng::GameObject::Create("SpearChange", root->transform());
  spear->transform()->SetLocalPosition({0, 1, 0});
  // A steady stream for as long as the object is active: 30 motes a second living at most 0.6 s
  // keep about 18 alive at once. It starts inactive, so nothing shows until it is switched on.
  auto* spearPs = spear->AddComponent<eng::ParticleSystem>();
  spearPs->rateOverTime = 30;
  spearPs->startLifetime = {0.3f, 0.6f};
  spearPs->startSpeed = {0.5f, 1.5f};
  spearPs->startSize = {0.15f, 0.3f};
  spearPs->startColor = {1, 0.35f, 0.2f, 1};
  spearPs->colorOverLifetime = eng::Gradient::Fade(1, 0);
  // Checked first so that the sprite list never holds a null when the atlas lacks the picture.
  if (const eng::Sprite* s = eng::SpriteAtlas::Main().Get("fx/particle/glow")) spearPs->sprites = {s};
  spearPs->SetSortingLayerName("Effect");
  spear->SetActive(false);

  auto* character = root->AddComponent<Character>();
  character->jumpParticleSrc = PlayTemplates::Get("play/jumpParticleSrc");
  auto* hero = root->AddComponent<PlayerController>();
  hero->hitParticle01Src = PlayTemplates::Get("play/hitParticle01Src");
  hero->hitParticle02Src = PlayTemplates::Get("play/hitParticle02Src");
  hero->hitParticle03Src = PlayTemplates::Get("play/hitParticle03Src");
  // This and spearChangeParticle point at objects already in the hero's tree, to be switched on
  // and off; the Src fields hold templates that make a new object at each use.
  hero->lightningPaGicPaGicObj = overlay;
  hero->spearChangeParticle = spearPs;
  hero->skillEffectSrc = PlayTemplates::Get("play/skillEffectSrc");
  auto trailMaterial = eng::Material::Create("HeroGhost");
  trailMaterial->SetColor(eng::Material::kFlashColor, {0.4f, 1, 1, 1});
  trailMaterial->SetFloat(eng::Material::kFlashAmount, 0.6f);
  hero->ghostMaterials = {trailMaterial};
  return root;
}

}  // namespace

namespace PlayTemplates {

// Can be called repeatedly, as the Build functions do. A name already registered is skipped, so a
// template put there earlier under the same name wins over the table's.
void Register() {
  for (const Entry& e : kEntries) {
    const std::string name = std::string(kPrefix) + e.field;
    if (eng::TemplateRegistry::Has(name)) continue;
    eng::TemplateRegistry::Register(name, e.make);
  }
}

// The first miss registers the whole table, and later lookups go straight to the registry. A name
// outside the table goes through Register on each call and gets the registry's answer for an
// unknown name.
eng::Template Get(std::string_view name) {
  if (!eng::TemplateRegistry::Has(name)) Register();
  return eng::TemplateRegistry::Get(name);
}

}  // namespace PlayTemplates

eng::GameObject* BuildHero(eng::Transform* parent, const HeroLook& look) {
  PlayTemplates::Register();
  // The look is copied into the maker, which therefore doesn't depend on the caller's object.
  return eng::Instantiate([look] { return MakeHero(look); }, eng::Vec3{0, Character::kGroundY, 0}, 0, parent);
}

// A null hero means the current PlayerController. The result is false when there is no hero or no
// weapon, and otherwise what EquipSelected reports.
bool EquipSelectedWeapon(PlayerController* hero) {
  if (!hero) hero = PlayerController::Instance();
  if (!hero) return false;
  // The controller's own weapon comes first. The fallback searches the hero's tree with `true`,
  // which takes in inactive objects, so a hidden weapon is found too.
  WeaponBase* weapon =
      hero->myWeapon ? hero->myWeapon.get() : hero->gameObject()->GetComponentInChildren<WeaponBase>(true);
  return weapon && weapon->EquipSelected();
}

eng::GameObject* BuildCameraRig(eng::Transform* target, eng::Transform* parent) {
  eng::Ref<eng::Transform> targetRef = target;
  return eng::Instantiate(
      [targetRef] {
        // Two levels, so that CameraFollow can move the rig while the camera on "Model" moves
        // within it; GameManager is given both transforms.
        eng::GameObject* rig = eng::GameObject::Create("CameraRig");
        eng::GameObject* model = eng::GameObject::Create("Model", rig->transform());
        model->SetTag("MainCamera");
        model->AddComponent<eng::Camera>();
        auto* follow = rig->AddComponent<CameraFollow>();
        follow->targetTrans = targetRef;
        follow->isFixedUpdate = true;
        return rig;
      },
      eng::Vec3{0, PlayTemplates::kRigStartY, PlayTemplates::kRigZ}, 0, parent);
}

// Accepts a null rig: the camera fields and both full-screen sprites then stay empty, while the
// emitters and effect templates are still set.
eng::GameObject* BuildGameManager(eng::Transform* cameraRig, eng::Transform* parent) {
  PlayTemplates::Register();
  eng::Ref<eng::Transform> rigRef = cameraRig;
  return eng::Instantiate(
      [rigRef] {
        eng::GameObject* g = eng::GameObject::Create("GameManager");
        auto* gm = g->AddComponent<GameManager>();
        // Found by name, so this text must match the child created in BuildCameraRig.
        eng::Transform* model = rigRef ? rigRef->Find("Model") : nullptr;
        gm->cameraTrans = rigRef;
        gm->cameraModelTrans = model;
        // The emitters are children of the manager's object and are destroyed with it, so these
        // pointers stay valid as long as the manager unless something removes an emitter on its
        // own.
        gm->coinEffect = PlayEffects::CoinEmitter(g->transform());
        gm->diamondEffect = PlayEffects::DiamondEmitter(g->transform());
        gm->tempRedGlowParticle = PlayEffects::RedGlowEmitter(g->transform());
        gm->hitSrc = PlayTemplates::Get("play/hitSrc");
        gm->fireHitSrc = PlayTemplates::Get("play/fireHitSrc");
        gm->criticalHitSrc = PlayTemplates::Get("play/criticalHitSrc");
        gm->skillActiveSrc = PlayTemplates::Get("play/skillActiveSrc");
        gm->skillActiveDustSrc = PlayTemplates::Get("play/skillActiveDustSrc");
        gm->skillActiveRedSrc = PlayTemplates::Get("play/skillActiveRedSrc");
        gm->skillActiveRedDustSrc = PlayTemplates::Get("play/skillActiveRedDustSrc");
        gm->shieldBounceEffectSrc = PlayTemplates::Get("play/shieldBounceEffectSrc");
        gm->warningObj = PlayTemplates::Get("play/warningObj");
        gm->floorDustLeftParticleObjSrc = PlayTemplates::Get("play/floorDustLeftParticleObjSrc");
        gm->floorDustRightParticleObjSrc = PlayTemplates::Get("play/floorDustRightParticleObjSrc");
        // Both screens hang under the camera's model, not under the manager, so they go when the
        // rig goes.
        if (model) {
          // The dimmer sits over the buildings and under the hero and the effects.
          gm->whiteBGObj = Screen("WhiteBG", model, eng::Color::White(), "Effect", 1000);
          gm->blackBGObj = Screen("BlackBG", model, eng::Color::Black(), "Building", kDimmerOrder);
        }
        return g;
      },
      parent);
}
