/*
 * Builds the bosses' hazards and pattern effects in code and publishes the builders under string
 * names. A builder makes a root object, hangs sprites, colliders and particle bursts on it, and
 * often drives them with an animation clip assembled on the spot. Small helpers do the shared
 * work: AddSprite for pictures, Flipbook for one-state animations, AddBurst for particles and
 * OneShot for roots that remove themselves. Register must run before a template is looked up by
 * name, and IsRegistered tells whether it has.
 */
#include "game/buildings/HazardTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/buildings/BreakEffectCatalog.h"
#include "game/buildings/BuildingTemplates.h"
#include "game/buildings/DevilDestroyEffect.h"
#include "game/buildings/FloorFireBall.h"
#include "game/buildings/FloorPoison.h"
#include "game/buildings/PoisonEffect.h"
#include "game/buildings/ThemeContent.h"
#include "game/buildings/Vine.h"
#include "game/fx/EffectBurst.h"

namespace {

using eng::GameObject;

constexpr const char* kEffectLayer = "Effect";
constexpr int kHazardOrder = 8;       // hazards draw above the floors and below the hit sparks
constexpr float kBombScale = 1.5f;    // the poison bomb's picture (1.4 units with its spikes) is drawn this much larger
// Smaller than the picture on purpose of play: 1.4 units drawn at 1.5 is 2.1 across, a half width
// of 1.05, so the outer 0.3 or so does not touch.
constexpr float kBombRadius = 0.75f;  // ... and its trigger
constexpr float kFireScale = 1.4f;    // the fireball's picture likewise
constexpr float kFireRadius = 0.6f;
constexpr float kVineWidth = 0.8f;  // the vine's hurting box: the stem, up to 2.6 above its root
constexpr float kVineHurtHeight = 2.6f;
// The vine times below all count from the start of its clip and must stay in rising order: open
// 0.2, thorns 0.35, close 0.9, wither 1.35, life 1.9.
constexpr float kVineLife = 1.9f;     // seconds from the burst out of the ground to removal
constexpr float kVineOpen = 0.2f;     // the vine is fully out: leaves and the hurting collider
constexpr float kVineThorns = 0.35f;  // thorns out
constexpr float kVineClose = 0.9f;    // the hurting collider is off again
constexpr float kVineWither = 1.35f;  // shrinking back into the ground from here
constexpr float kSmokeLife = 0.8f;
constexpr float kSparkLife = 0.45f;
constexpr float kBurstLife = 1.6f;
constexpr float kDevilBombAt = 0.45f;  // the devil's picture bursts this long after the break
constexpr float kDevilEffectLife = 2.6f;

// Adds a picture from the main atlas to `go` and places it in the draw order. The tint multiplies
// into the look, so one set of frames can serve several effects.
eng::SpriteRenderer* AddSprite(GameObject* go, const std::string& sprite, const char* layer, int order,
                               eng::Color tint = eng::Color::White()) {
  auto* r = go->AddComponent<eng::SpriteRenderer>(eng::SpriteAtlas::Main().Get(sprite), tint);
  r->SetSortingLayerName(layer);
  r->SetSortingOrder(order);
  return r;
}

// Names the frames base/0 to base/(n-1); Frames("fx/smoke", 4) ends at "fx/smoke/3". The atlas
// must hold that many.
std::vector<std::string> Frames(const std::string& base, int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(base + "/" + std::to_string(i));
  return out;
}

// A one-state controller playing `frames` in turn on the animator's own picture over `length`
// seconds (looping or holding the last one), with a scale and fade from start to end.
std::shared_ptr<const eng::AnimatorController> Flipbook(const std::string& name, const std::vector<std::string>& frames,
                                                        float length, bool loop, float scaleFrom, float scaleTo,
                                                        float alphaFrom, float alphaTo) {
  // The empty path in the keys below means the animator's own object. The clip therefore writes
  // that object's scale, and a scale set on its transform beforehand does not last.
  auto clip = std::make_shared<eng::AnimationClip>(name, loop);
  // The frames share the length evenly: 6 frames over 0.4 s start about 0.067 s apart, the last at
  // 0.33 s. The list must not be empty, since its size is the divisor.
  const float step = length / static_cast<float>(frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) clip->SpriteKey("", step * static_cast<float>(i), frames[i]);
  for (eng::EAnimProperty p : {eng::EAnimProperty::ScaleX, eng::EAnimProperty::ScaleY})
    clip->Key("", p, 0, scaleFrom).Key("", p, length, scaleTo);
  // Only alpha is keyed, so the red, green and blue of the sprite's tint stay as AddSprite set
  // them.
  clip->Key("", eng::EAnimProperty::ColorA, 0, alphaFrom).Key("", eng::EAnimProperty::ColorA, length, alphaTo);
  clip->SetLength(length);
  auto c = std::make_shared<eng::AnimatorController>();
  c->AddState("Play", clip);
  return c;
}

// Hazard bursts spread from a disc and spin as they fly.
constexpr EffectBurstLook kBurstLook{.drag = 1.2f,
                                     .sizeTo = 0.5f,
                                     .shape = eng::EParticleShape::Circle,
                                     .spin = {-180, 180},
                                     .radius = 0.3f,
                                     .order = 12};

eng::ParticleSystem* AddBurst(GameObject* root, const EffectBurst& b) { return EffectBurst::Add(root, b, kBurstLook); }

// A flip-book child that removes itself with its root (`life` seconds).
GameObject* OneShot(const char* name, float life) {
  GameObject* g = GameObject::Create(name);
  eng::Destroy(g, life);
  return g;
}

// Adds the break effect that the themes define for `member`. Returns null and adds nothing when
// the themes have no such entry.
FloorBreakEffect* AddBreakEffect(GameObject* go, std::string_view member) {
  const BreakEffectDef* def = BuildingTemplates::Themes().FindBreakEffect(member);
  return def ? BreakEffectCatalog::Add(go, *def) : nullptr;
}

// --- hazards ---------------------------------------------------------------------------------

GameObject* VineSrc() {
  // The timed removal is on the root, so the body, its collider and the sprite go with it.
  GameObject* root = GameObject::Create("Vine");
  eng::Destroy(root, kVineLife);
  GameObject* body = GameObject::Create("VineBody", root->transform());
  body->SetLayer(BuildingTemplates::kHazardLayer);
  auto* rb = body->AddComponent<eng::Rigidbody2D>();
  // Kinematic, so gravity does not pull the vine off its root.
  rb->SetBodyType(eng::ERigidbodyType2D::Kinematic);
  auto* box = body->AddComponent<eng::BoxCollider2D>(eng::Vec2{kVineWidth, kVineHurtHeight});
  // Raised by half its height, the box spans from the root at 0 up to 2.6 instead of being centred
  // on the root.
  box->SetOffset({0, kVineHurtHeight / 2});
  box->SetIsTrigger(true);
  // The picture is a child of its own because the clip stretches it. Scaling the body instead
  // would stretch the hurting box too.
  GameObject* sprite = GameObject::Create("Sprite", body->transform());
  AddSprite(sprite, "hazard/vine/0", kEffectLayer, kHazardOrder);  // in front of the hero it hits

  auto clip = std::make_shared<eng::AnimationClip>("Grow");
  clip->SpriteKey("Sprite", 0, "hazard/vine/0")
      .SpriteKey("Sprite", kVineOpen / 2, "hazard/vine/1")
      .SpriteKey("Sprite", kVineOpen, "hazard/vine/2")
      .SpriteKey("Sprite", kVineThorns, "hazard/vine/3");
  // Growth overshoots: height goes from 0.3 to 1.08 at 0.2 s, settles to 1 at 0.35 s, holds until
  // 1.35 s and shrinks to 0 at 1.8 s. That is 0.1 s before the root is removed, so the vine is
  // never cut off at full size.
  clip->Key("Sprite", eng::EAnimProperty::ScaleY, 0, 0.3f)
      .Key("Sprite", eng::EAnimProperty::ScaleY, kVineOpen, 1.08f)
      .Key("Sprite", eng::EAnimProperty::ScaleY, kVineThorns, 1)
      .Key("Sprite", eng::EAnimProperty::ScaleY, kVineWither, 1)
      .Key("Sprite", eng::EAnimProperty::ScaleY, kVineLife - 0.1f, 0);
  clip->Key("Sprite", eng::EAnimProperty::ColorA, kVineWither, 1)
      .Key("Sprite", eng::EAnimProperty::ColorA, kVineLife - 0.1f, 0.4f);
  // The hurting window is 0.2 s to 0.9 s, which is 0.7 s of the 1.9 s life. The events are named
  // by strings, so a mismatch with their handlers is not caught by the compiler.
  clip->Event(kVineOpen, "EnableCollider").Event(kVineOpen, "ParticlePlay").Event(kVineClose, "DisableCollider");
  clip->SetLength(kVineLife);
  auto c = std::make_shared<eng::AnimatorController>();
  c->AddState("Grow", clip);
  body->AddComponent<eng::Animator>(c);
  auto* vine = body->AddComponent<Vine>();
  // The component gets the same box that was sized above, so it needs no lookup for it.
  vine->col = box;
  return root;
}

GameObject* PoisonBuildSrc() {
  GameObject* go = GameObject::Create("PoisonBomb");
  go->SetLayer(BuildingTemplates::kHazardLayer);
  auto* rb = go->AddComponent<eng::Rigidbody2D>();
  // Physics must not spin the bomb; its turning comes from the floor's own turn speed.
  rb->SetFreezeRotation(true);
  auto* circle = go->AddComponent<eng::CircleCollider2D>(kBombRadius);
  circle->SetIsTrigger(true);
  GameObject* sprite = GameObject::Create("Sprite", go->transform());
  // Scaling the child and not the root keeps the trigger at kBombRadius. On the root, the 0.75
  // radius would grow by 1.5 as well.
  sprite->transform()->SetLocalScale({kBombScale, kBombScale, 1});
  AddSprite(sprite, "hazard/poison_bomb", kEffectLayer, kHazardOrder);
  // The result is not checked: if the themes lack this member, the bomb is still built, without
  // the effect.
  AddBreakEffect(go, "PoisonEffect");
  go->AddComponent<FloorPoison>();
  return go;
}

// The fireball's burst: shared explosion frames tinted orange, which grow from 1.2 to 2 and fade
// out in 0.4 s. The sparks live 0.7 s at most, well inside the 1.6 s after which the root goes.
GameObject* FireBurst() {
  GameObject* go = OneShot("FireBurst", kBurstLife);
  GameObject* sprite = GameObject::Create("Sprite", go->transform());
  AddSprite(sprite, "fx/explosion/0", kEffectLayer, 14, {1, 0.7f, 0.3f, 1});
  sprite->AddComponent<eng::Animator>(Flipbook("FireBurst", Frames("fx/explosion", 6), 0.4f, false, 1.2f, 2, 1, 0));
  AddBurst(go, {.sprites = {"fx/particle/spark", "fx/particle/glow"},
                .count = 14,
                .speed = {3, 7},
                .lifetime = {0.3f, 0.7f},
                .size = {0.2f, 0.5f},
                .color = {1, 0.45f, 0.1f, 1},
                .color2 = {1, 0.9f, 0.35f, 1},
                .gravity = 0.4f});
  return go;
}

GameObject* FireballSrc() {
  GameObject* go = GameObject::Create("FireBall");
  go->SetLayer(BuildingTemplates::kHazardLayer);
  auto* rb = go->AddComponent<eng::Rigidbody2D>();
  rb->SetFreezeRotation(true);
  auto* circle = go->AddComponent<eng::CircleCollider2D>(kFireRadius);
  circle->SetIsTrigger(true);
  // The picture hangs on a pivot that FloorFireBall receives below, so it can be moved apart from
  // the root that carries the body and trigger. The enlargement sits here too and leaves the
  // trigger radius alone.
  GameObject* pivot = GameObject::Create("Pivot", go->transform());
  pivot->transform()->SetLocalScale({kFireScale, kFireScale, 1});
  AddSprite(pivot, "hazard/fireball", kEffectLayer, kHazardOrder);
  // The fireball's burst belongs to its template, not to the floors' family: a fire burst and the
  // sound "fire", no hit sound (nothing hits it).
  auto* fx = go->AddComponent<PoisonEffect>();
  fx->memberName = "FireBall";
  // The builder function is assigned directly, so this burst needs no name in the registry.
  fx->tempParticle = FireBurst;
  fx->breakSounds = {"fire"};
  auto* ball = go->AddComponent<FloorFireBall>();
  ball->pivotTrans = pivot->transform();
  return go;
}

// --- pattern effects -------------------------------------------------------------------------

GameObject* MagicCircleSrc() {
  // Unlike the bursts, this root has no timed removal; it loops until its user takes it away.
  GameObject* go = GameObject::Create("MagicCircle");
  go->transform()->SetLocalScale({1.5f, 1.5f, 1});
  // Behind the devil: the circle glows at his back while the fireballs rain.
  AddSprite(go, "fx/magic_circle/0", "Building", -5);
  // The scale runs from 1.5 to 1.5 because the clip writes the scale anyway; other numbers here
  // would override the one set above. Three frames in 0.45 s give 0.15 s each.
  go->AddComponent<eng::Animator>(Flipbook("MagicCircle", Frames("fx/magic_circle", 3), 0.45f, true, 1.5f, 1.5f, 1, 1));
  GameObject* glow = GameObject::Create("Glow", go->transform());
  // As a child of the circle the glow inherits its scale: 0.6 times 1.5 is 0.9. Its order of -6
  // puts it just behind the circle at -5.
  glow->transform()->SetLocalScale({0.6f, 0.6f, 1});
  AddSprite(glow, "fx/particle/glow", "Building", -6, {1, 0.35f, 0.15f, 1});
  return go;
}

GameObject* TeleportSmokeSrc() {
  GameObject* go = OneShot("TeleportSmoke", kSmokeLife);
  GameObject* sprite = GameObject::Create("Sprite", go->transform());
  // The smoke picture is lifted 2 units above the root. Its four frames take 0.2 s each and end
  // with the root at 0.8 s, while the dust is gone by 0.7 s.
  sprite->transform()->SetLocalPosition({0, 2, 0});
  AddSprite(sprite, "fx/smoke/0", kEffectLayer, 14, {0.75f, 0.55f, 0.85f, 1});
  sprite->AddComponent<eng::Animator>(Flipbook("TeleportSmoke", Frames("fx/smoke", 4), kSmokeLife, false, 3, 5, 1, 0));
  AddBurst(go, {.sprites = {"fx/particle/dust"},
                .count = 16,
                .speed = {3, 7},
                .lifetime = {0.3f, 0.7f},
                .size = {0.6f, 1.2f},
                .color = {0.45f, 0.3f, 0.55f, 1},
                .color2 = {0.2f, 0.12f, 0.25f, 1},
                .radius = 1.2f});
  return go;
}

// Builds one of the spark sizes; a higher variant is larger and throws more particles.
GameObject* SparkParticle(int variant) {
  GameObject* go = OneShot("MagicSpark", kSparkLife);
  GameObject* sprite = GameObject::Create("Sprite", go->transform());
  sprite->transform()->SetLocalPosition({0, 0.6f, 0});
  AddSprite(sprite, "fx/spark_red/0", kEffectLayer, 16);
  // Variant 0 starts at scale 1.1 and ends at 1.43 with 5 particles; variant 2 starts at 1.7 and
  // ends at 2.21 with 9.
  const float scale = 1.1f + 0.3f * static_cast<float>(variant);
  sprite->AddComponent<eng::Animator>(Flipbook("MagicSpark" + std::to_string(variant), Frames("fx/spark_red", 4),
                                               kSparkLife, false, scale, scale * 1.3f, 1, 0));
  AddBurst(go, {.sprites = {"fx/particle/spark"},
                .count = 5 + 2 * variant,
                .speed = {2, 5},
                .lifetime = {0.2f, 0.4f},
                .size = {0.2f, 0.35f},
                .color = {1, 0.5f, 0.2f, 1},
                .color2 = {1, 0.9f, 0.4f, 1}});
  return go;
}

// The same explosion frames as FireBurst, tinted green, larger and slower at 0.5 s. Droplets last
// up to 1.1 s, so the 1.6 s life of the root outlasts them.
GameObject* PoisonBurst() {
  GameObject* go = OneShot("PoisonBurst", kBurstLife);
  GameObject* sprite = GameObject::Create("Sprite", go->transform());
  AddSprite(sprite, "fx/explosion/0", kEffectLayer, 14, {0.6f, 1, 0.35f, 1});
  sprite->AddComponent<eng::Animator>(
      Flipbook("PoisonBurst", Frames("fx/explosion", 6), 0.5f, false, 1.6f, 2.4f, 1, 0));
  AddBurst(go, {.sprites = {"fx/particle/circle", "fx/particle/glow"},
                .count = 22,
                .speed = {2, 6},
                .lifetime = {0.5f, 1.1f},
                .size = {0.3f, 0.8f},
                .color = {0.6f, 1, 0.3f, 1},
                .color2 = {0.55f, 0.25f, 0.8f, 1},
                .gravity = -0.1f});
  return go;
}

// Builds the devil's end as one clip on the root that drives two children: the boss picture up to
// kDevilBombAt, and the blast from then on. The keys address the children by name, so "Boss" and
// "Blast" must match the objects created here.
GameObject* DevilDestroy() {
  GameObject* go = GameObject::Create("DevilDestroyEffect");
  eng::Destroy(go, kDevilEffectLife);
  GameObject* boss = GameObject::Create("Boss", go->transform());
  AddSprite(boss, "boss/devil/floor/idle", kEffectLayer, 10);
  GameObject* blast = GameObject::Create("Blast", go->transform());
  blast->transform()->SetLocalPosition({0, 2, 0});
  // Starts inactive so that the blast does not show during the 0.45 s before the burst.
  blast->SetActive(false);
  AddSprite(blast, "fx/explosion/0", kEffectLayer, 13, {1, 0.55f, 0.3f, 1});

  // The picture swells, flashes pale and trembles, bursts at kDevilBombAt, and the blast plays out.
  auto clip = std::make_shared<eng::AnimationClip>("Destroy");
  for (eng::EAnimProperty p : {eng::EAnimProperty::ScaleX, eng::EAnimProperty::ScaleY})
    clip->Key("Boss", p, 0, 1).Key("Boss", p, kDevilBombAt, 1.12f);
  clip->Key("Boss", eng::EAnimProperty::ColorG, 0, 1).Key("Boss", eng::EAnimProperty::ColorG, kDevilBombAt, 0.4f);
  clip->Key("Boss", eng::EAnimProperty::ColorB, 0, 1).Key("Boss", eng::EAnimProperty::ColorB, kDevilBombAt, 0.4f);
  // Nine keys spaced 0.056 s apart alternate between -0.08 and 0.08, which gives the tremble. Even
  // steps go left, so it starts and ends on the left.
  for (int i = 0; i <= 8; ++i)
    clip->Key("Boss", eng::EAnimProperty::PositionX, kDevilBombAt * static_cast<float>(i) / 8,
              i % 2 == 0 ? -0.08f : 0.08f);
  // Step interpolation switches the blast on at once at kDevilBombAt instead of blending from 0 to
  // 1.
  clip->Key("Blast", eng::EAnimProperty::Active, 0, 0, eng::EInterp::Step)
      .Key("Blast", eng::EAnimProperty::Active, kDevilBombAt, 1, eng::EInterp::Step);
  const std::vector<std::string> blastFrames = Frames("fx/explosion", 6);
  // Six frames 0.09 s apart start at 0.45 s and the last one at 0.90 s. Growth and fade end at 1.0
  // s, so that last frame is seen for 0.1 s.
  for (std::size_t i = 0; i < blastFrames.size(); ++i)
    clip->SpriteKey("Blast", kDevilBombAt + 0.09f * static_cast<float>(i), blastFrames[i]);
  for (eng::EAnimProperty p : {eng::EAnimProperty::ScaleX, eng::EAnimProperty::ScaleY})
    clip->Key("Blast", p, kDevilBombAt, 3).Key("Blast", p, kDevilBombAt + 0.55f, 5.5f);
  clip->Key("Blast", eng::EAnimProperty::ColorA, kDevilBombAt, 1)
      .Key("Blast", eng::EAnimProperty::ColorA, kDevilBombAt + 0.55f, 0);
  // Fires at the moment the blast appears; moving one without the other would split picture and
  // event.
  clip->Event(kDevilBombAt, "Bomb");
  clip->SetLength(kDevilEffectLife);
  auto c = std::make_shared<eng::AnimatorController>();
  c->AddState("Destroy", clip);
  go->AddComponent<eng::Animator>(c);

  auto* fx = go->AddComponent<DevilDestroyEffect>();
  fx->bossObj = boss;
  // Neither burst plays on awake, because they belong to the explosion and not to the swelling
  // before it. The orders place the dust at 11, between the boss at 10 and the blast at 13, and
  // the sparks at 15 in front. Dust lives up to 1.6 s, so even dust emitted at 0.45 s is gone by
  // 2.05 s, before the root's 2.6 s.
  const EffectBurst bursts[] = {
      {.sprites = {"fx/particle/spark", "fx/particle/star"},
       .count = 40,
       .speed = {5, 12},
       .lifetime = {0.5f, 1.2f},
       .size = {0.3f, 0.7f},
       .color = {1, 0.4f, 0.1f, 1},
       .color2 = {1, 0.85f, 0.3f, 1},
       .gravity = 0.6f,
       .radius = 1.5f,
       .playOnAwake = false,
       .order = 15},
      {.sprites = {"fx/particle/dust"},
       .count = 24,
       .speed = {2, 5},
       .lifetime = {0.8f, 1.6f},
       .size = {1, 2},
       .color = {0.25f, 0.08f, 0.1f, 1},
       .color2 = {0.45f, 0.15f, 0.12f, 1},
       .gravity = -0.1f,
       .radius = 2,
       .playOnAwake = false,
       .order = 11},
  };
  for (const EffectBurst& b : bursts) {
    eng::ParticleSystem* ps = AddBurst(go, b);
    // Lifted to the same height as the blast, so the particles come out of its centre.
    ps->transform()->SetLocalPosition({0, 2, 0});
    // The effect component keeps the systems so that it can start them later.
    fx->particles.emplace_back(ps);
  }
  return go;
}

// A function-local static is set up on first use, so asking early, even during static
// initialisation, reads false and not an unset value.
bool& Registered() {
  static bool registered = false;
  return registered;
}

}  // namespace

namespace HazardTemplates {

// The names are lookup keys and must match the strings used by whoever asks for a template, letter
// for letter.
void Register() {
  eng::TemplateRegistry::Register("hazard/vineSrc", VineSrc);
  eng::TemplateRegistry::Register("hazard/poisonBuildSrc", PoisonBuildSrc);
  eng::TemplateRegistry::Register("hazard/fireballSrc", FireballSrc);
  eng::TemplateRegistry::Register("hazard/magicCirlceSrc", MagicCircleSrc);
  eng::TemplateRegistry::Register("hazard/teleportSmokeSrc", TeleportSmokeSrc);
  // The lambda captures `i` by value, so each name keeps its own variant; a reference would dangle
  // once the loop ends.
  for (int i = 0; i < kSparkCount; ++i)
    eng::TemplateRegistry::Register("hazard/sparkParticle" + std::to_string(i), [i] { return SparkParticle(i); });
  eng::TemplateRegistry::Register("breakEffect/PoisonEffect", PoisonBurst);
  eng::TemplateRegistry::Register("breakEffect/DevilEffect", DevilDestroy);
  // Set last, so that IsRegistered() turns true only after all the names above are in.
  Registered() = true;
}

bool IsRegistered() { return Registered(); }

}  // namespace HazardTemplates
