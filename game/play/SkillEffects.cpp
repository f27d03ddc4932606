/*
 * Builds the effect objects in code: sprites on named children, clips that key those children by
 * name, and particle bursts. The builders share a few helpers; clips go through a controller
 * cache, so an effect's clips are written on its first build and reused afterwards. Skill effects
 * animate on real time and, where they have a lifetime, remove themselves on real time; the attack
 * strikes, the dragon strike and the swing glint use game time. Lifetimes are a little longer than
 * the clip and its particles, so nothing is cut off while still visible.
 */
#include "game/play/SkillEffects.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fx/EffectBurst.h"
#include "game/play/MagicCircle.h"
#include "game/play/PlayTemplates.h"
#include "game/play/SkillSlash.h"
#include "game/play/ThunderParticle.h"
#include "game/play/UnscaledDestroy.h"

namespace {

using eng::AnimationClip;
using eng::EAnimProperty;

constexpr const char* kLayer = "Effect";

constexpr eng::Color kRedHot{1, 0.35f, 0.2f, 1};
constexpr eng::Color kEmber{1, 0.7f, 0.25f, 1};
constexpr eng::Color kBlueHot{0.45f, 0.85f, 1, 1};

// A sprite on a child of `parent`, drawn on the effect layer.
eng::SpriteRenderer* AddSprite(eng::GameObject* parent, const char* child, const std::string& sprite, int order,
                               eng::Vec3 at = {}, float scale = 1, eng::Color tint = eng::Color::White()) {
  // The child's name matters: clips find the sprite by it, so a name given here has to match the
  // path used in the keys. Position and scale are local to the parent, and a higher order draws in
  // front.
  eng::GameObject* g = eng::GameObject::Create(child, parent->transform());
  g->transform()->SetLocalPosition(at);
  g->transform()->SetLocalScale({scale, scale, 1});
  auto* r = g->AddComponent<eng::SpriteRenderer>(eng::SpriteAtlas::Main().Get(sprite), tint);
  r->SetSortingLayerName(kLayer);
  r->SetSortingOrder(order);
  return r;
}

// One animator controller per effect, built once: `states` pairs each state name with the
// function that writes its clip.
using ClipWriter = std::function<void(AnimationClip&)>;
// The recipe for one clip. The length stands apart from the keys, so a clip can hold its last
// values for a while after its last key.
struct StateDef {
  const char* name;
  bool loop;
  float length;
  ClipWriter write;
};

// The key alone identifies a controller. On a second call with the same key the passed states are
// ignored, so effects whose clips differ need different keys; the variants therefore use their own
// object names.
std::shared_ptr<const eng::AnimatorController> SkillController(const std::string& key,
                                                               const std::vector<StateDef>& states) {
  // Lives as long as the program and holds shared ownership, so a cached controller outlives the
  // objects that use it.
  static std::map<std::string, std::shared_ptr<const eng::AnimatorController>> cache;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto c = std::make_shared<eng::AnimatorController>();
  for (const StateDef& s : states) {
    auto clip = std::make_shared<AnimationClip>(key + "/" + s.name, s.loop);
    s.write(*clip);
    // Set after the keys are written so that this value has the last word: the thunder clip has
    // its last key at 1 s but lasts 1.1 s.
    clip->SetLength(s.length);
    c->AddState(s.name, clip);
  }
  cache[key] = c;
  return c;
}

// With unscaled set the animator advances on real time. This has to agree with the way the object
// is removed, or a stopped game would leave a frozen picture or cut the clip short.
eng::Animator* Animate(eng::GameObject* root, const std::string& key, const std::vector<StateDef>& states,
                       bool unscaled) {
  auto* anim = root->AddComponent<eng::Animator>(SkillController(key, states));
  anim->updateUnscaled = unscaled;
  return anim;
}

// Keys of one property: K(clip, "Head", ScaleX, {{0, 0.4f}, {0.25f, 1.25f}}).
void K(AnimationClip& c, const std::string& path, EAnimProperty p, std::initializer_list<std::pair<float, float>> keys,
       eng::EInterp interp = eng::EInterp::Smooth) {
  for (const auto& [t, v] : keys) c.Key(path, p, t, v, interp);
}
// Writes equal X and Y keys. They are absolute and replace the scale given to AddSprite: the
// thunder's Foot is created at 5 but plays 2, 6, 4, while its Halo has no scale keys and stays at
// 9.
void Scale(AnimationClip& c, const std::string& path, std::initializer_list<std::pair<float, float>> keys) {
  K(c, path, EAnimProperty::ScaleX, keys);
  K(c, path, EAnimProperty::ScaleY, keys);
}
// Linear, unlike the smooth default of K, so fades run at an even rate.
void Alpha(AnimationClip& c, const std::string& path, std::initializer_list<std::pair<float, float>> keys) {
  K(c, path, EAnimProperty::ColorA, keys, eng::EInterp::Linear);
}
// Keys the pictures base/0 to base/(n-1), step seconds apart, repeated cycles times. With n = 3,
// step = 0.05 and cycles = 6 that is 18 keys, from 0 to 0.85 s, showing 0, 1, 2, 0 and so on.
void SpriteFrames(AnimationClip& c, const std::string& path, const std::string& base, int n, float step,
                  int cycles = 1) {
  for (int i = 0; i < n * cycles; ++i)
    c.SpriteKey(path, step * static_cast<float>(i), base + "/" + std::to_string(i % n));
}

// Skill effects run on real time, so they play on while the game's time is stopped.
constexpr EffectBurstLook kBurstLook{.drag = 1.2f, .sizeTo = 0.3f, .radius = 0.2f, .order = 60, .unscaled = true};

eng::ParticleSystem* AddParticles(eng::GameObject* root, const EffectBurst& b, const char* name = "Particles") {
  return EffectBurst::Add(root, b, kBurstLook, name);
}

// A lifetime of 0 adds no timer. The magic circle and the magic bomb use that, so whoever spawns
// them decides when they go.
eng::GameObject* Root(const char* name, float realLife) {
  eng::GameObject* g = eng::GameObject::Create(name);
  if (realLife > 0) g->AddComponent<UnscaledDestroy>(realLife);
  return g;
}

}  // namespace

namespace SkillEffects {

// The clip lasts 1.1 s and the object 1.3 s of real time, which leaves room for the last event at
// 0.7 s and the fade that ends at 1 s.
eng::GameObject* ThunderObject() {
  eng::GameObject* g = Root("ThunderParticle", 1.3f);
  // Sits on the same object as the animator, which is how the clip's events reach it. Both
  // templates are fetched here, when the object is built.
  auto* tp = g->AddComponent<ThunderParticle>();
  tp->thunderBombSrc = PlayTemplates::Get("play/thunderBombSrc");
  tp->thunderDustSrc = PlayTemplates::Get("play/thunderDustSrc");
  AddSprite(g, "Halo", "fx/particle/glow", 70, {0, 1.2f, 0}, 9, kBlueHot);
  AddSprite(g, "Pillar", "fx/skill/thunder_pillar/0", 71);
  AddSprite(g, "Foot", "fx/particle/glow", 72, {0, 0.4f, 0}, 5, eng::Color::White());
  Animate(
      g, "ThunderObject",
      {{"Thunder", false, 1.1f,
        [](AnimationClip& c) {
          // The bolt crashes down at once, flickers between its three shapes and fades.
          SpriteFrames(c, "Pillar", "fx/skill/thunder_pillar", 3, 0.05f, 6);
          Alpha(c, "Pillar", {{0, 0}, {0.04f, 1}, {0.55f, 1}, {0.95f, 0}});
          // X alone is keyed, so the bolt changes width but keeps its height: wide at impact, a
          // second swell at 0.3 s together with the bomb event, then thin as it fades.
          K(c, "Pillar", EAnimProperty::ScaleX, {{0, 1.6f}, {0.08f, 1}, {0.3f, 1.35f}, {0.36f, 0.9f}, {0.95f, 0.6f}});
          Alpha(c, "Halo", {{0, 0}, {0.05f, 0.55f}, {0.4f, 0.35f}, {1, 0}});
          Alpha(c, "Foot", {{0, 0}, {0.05f, 1}, {0.3f, 1}, {0.8f, 0}});
          Scale(c, "Foot", {{0, 2}, {0.3f, 6}, {0.8f, 4}});
          // These names must equal the strings compared in ThunderParticle::OnAnimationEvent; a
          // name that matches none of them is dropped silently. The sequence is dust, white hero,
          // flash, the damaging bomb at 0.3 s, a shorter flash, then the hero's blink.
          c.Event(0.02f, "ThunderDust");
          c.Event(0.05f, "OnCharacterWhite");
          c.Event(0.1f, "Blink");
          c.Event(0.3f, "ThunderBomb");
          c.Event(0.5f, "BlinkShort");
          c.Event(0.7f, "OnCharacterBlink");
        }}},
      true);
  return g;
}

// The ring spreads from 0.4 to 3.2 and is gone at 0.5 s, just before the burst picture at 0.6 s.
// The sparks live at most 0.6 s, well inside the 0.9 s lifetime.
eng::GameObject* ThunderBurst() {
  eng::GameObject* g = Root("ThunderBurst", 0.9f);
  AddSprite(g, "Burst", "fx/skill/thunder_burst", 75);
  AddSprite(g, "Ring", "fx/skill/shockwave", 74, {}, 1, kBlueHot);
  Animate(g, "ThunderBurst",
          {{"Play", false, 0.6f,
            [](AnimationClip& c) {
              Scale(c, "Burst", {{0, 0.6f}, {0.12f, 1.7f}, {0.6f, 2}});
              Alpha(c, "Burst", {{0, 1}, {0.25f, 1}, {0.6f, 0}});
              Scale(c, "Ring", {{0, 0.4f}, {0.5f, 3.2f}});
              Alpha(c, "Ring", {{0, 1}, {0.5f, 0}});
            }}},
          true);
  AddParticles(g, {.sprites = {"fx/particle/spark"},
                   .count = 18,
                   .speed = {5, 10},
                   .lifetime = {0.3f, 0.6f},
                   .size = {0.4f, 0.8f},
                   .color = kBlueHot,
                   .color2 = eng::Color::White()});
  return g;
}

// Particles alone, without an animator. The longest live 1.4 s, so the 2 s lifetime lets them
// finish.
eng::GameObject* ThunderDust() {
  eng::GameObject* g = Root("ThunderDust", 2);
  eng::ParticleSystem* ps = AddParticles(g, {.sprites = {"fx/particle/spark", "fx/particle/glow"},
                                             .count = 60,
                                             .speed = {0.5f, 2},
                                             .lifetime = {0.7f, 1.4f},
                                             .size = {0.2f, 0.55f},
                                             .color = kBlueHot,
                                             .color2 = eng::Color::White(),
                                             .gravity = 0.25f,
                                             .order = 58});
  // Replaces the burst's round emission area with a box, so the sparks start spread over the view
  // instead of around one point.
  ps->shape = eng::EParticleShape::Box;
  ps->boxSize = {16, 9};  // the object is turned −90°: this covers the 9 × 16 view
  return g;
}

eng::GameObject* DragonHead() {
  eng::GameObject* g = Root("DragonHead", 1.3f);
  AddSprite(g, "Glow", "fx/skill_burst/red", 64, {}, 3.2f);
  AddSprite(g, "Head", "fx/dragon_head", 65);
  Animate(g, "DragonHead",
          {{"Roar", false, 1.2f,
            [](AnimationClip& c) {
              Scale(c, "Head", {{0, 0.4f}, {0.22f, 1.3f}, {0.8f, 1.18f}, {1.2f, 1.7f}});
              Alpha(c, "Head", {{0, 0}, {0.12f, 1}, {0.85f, 1}, {1.2f, 0}});
              K(c, "Head", EAnimProperty::Rotation, {{0, -8}, {0.22f, 3}, {0.5f, -2}, {0.8f, 0}});
              Scale(c, "Glow", {{0, 1.5f}, {0.3f, 3.6f}, {1.2f, 4.2f}});
              Alpha(c, "Glow", {{0, 0}, {0.15f, 0.9f}, {1.2f, 0}});
            }}},
          true);
  AddParticles(g, {.sprites = {"fx/particle/glow", "fx/particle/spark"},
                   .count = 30,
                   .speed = {3, 8},
                   .lifetime = {0.5f, 1},
                   .size = {0.3f, 0.7f},
                   .color = kRedHot,
                   .color2 = kEmber,
                   .radius = 1.5f,
                   .order = 66});
  return g;
}

eng::GameObject* RedSpark(int variant) {
  static const char* kNames[] = {"RedSpark0", "RedSpark1", "RedSpark2"};
  // Keeps the index inside the name table: a negative variant becomes 0 and larger ones wrap, so 4
  // gives 1.
  const int v = variant < 0 ? 0 : variant % 3;
  eng::GameObject* g = Root(kNames[v], 0.5f);
  AddSprite(g, "Bolt", "fx/skill/red_bolt/" + std::to_string(v), 62);
  AddSprite(g, "Spark", "fx/spark_red/0", 63, {0, -2.2f, 0}, 1.4f);
  Animate(g, kNames[v],
          {{"Play", false, 0.32f,
            [v](AnimationClip& c) {
              // Six keys 0.06 s apart, the last at 0.3 s, just fill the 0.32 s clip.
              SpriteFrames(c, "Bolt", "fx/skill/red_bolt", 3, 0.06f, 2);
              // The shared frame list starts with picture 0; this key at time 0 names the
              // variant's own picture for variants 1 and 2. The later frames are the same for the
              // three variants.
              if (v) c.SpriteKey("Bolt", 0, "fx/skill/red_bolt/" + std::to_string(v));
              K(c, "Bolt", EAnimProperty::ScaleY, {{0, 0.6f}, {0.06f, 1.1f}, {0.32f, 1}});
              Alpha(c, "Bolt", {{0, 1}, {0.18f, 1}, {0.32f, 0}});
              SpriteFrames(c, "Spark", "fx/spark_red", 4, 0.07f);
              Alpha(c, "Spark", {{0, 1}, {0.32f, 0}});
            }}},
          true);
  return g;
}

eng::GameObject* Avatar(int variant) {
  static const char* kNames[] = {"AxeMan01", "AxeMan02", "AxeMan03", "AxeMan04"};
  // Same rule as for the red sparks, with four variants: 5 gives 1.
  const int v = variant < 0 ? 0 : variant % 4;
  // Its animator may be slowed to 0.3 (the first blows of the combo): 0.5 s of clip then take 1.7 s.
  eng::GameObject* g = Root(kNames[v], 1.8f);
  AddSprite(g, "Glow", "fx/particle/glow", 60, {0, 0.2f, 0}, 6, kEmber);
  AddSprite(g, "Figure", "fx/avatar/" + std::to_string(v), 61);
  // Mirrors the swing. Even variants turn from 25 through -20 to -28 degrees, odd ones from -25
  // through 20 to 28. The value is baked into the cached clip, which is why the variants can't
  // share one key.
  const float lean = v % 2 ? 1.f : -1.f;
  Animate(g, kNames[v],
          {{"Strike", false, 0.5f,
            [lean](AnimationClip& c) {
              Scale(c, "Figure", {{0, 0.55f}, {0.1f, 1.2f}, {0.3f, 1.08f}, {0.5f, 1.15f}});
              K(c, "Figure", EAnimProperty::Rotation, {{0, -25 * lean}, {0.12f, 20 * lean}, {0.5f, 28 * lean}});
              Alpha(c, "Figure", {{0, 0}, {0.05f, 1}, {0.32f, 1}, {0.5f, 0}});
              Alpha(c, "Glow", {{0, 0}, {0.08f, 0.8f}, {0.5f, 0}});
              Scale(c, "Glow", {{0, 3}, {0.1f, 7}, {0.5f, 8}});
            }}},
          true);
  return g;
}

// The six fire pictures change every 0.15 s, the last at 0.75 s, right before the fade starts at
// 0.8 s. The clip ends at 1.2 s and the sparks by 0.9 s, inside the 1.6 s lifetime.
eng::GameObject* SuperExplosion() {
  eng::GameObject* g = Root("SuperExplosion", 1.6f);
  AddSprite(g, "Glow", "fx/particle/glow", 80, {}, 14, kEmber);
  AddSprite(g, "Ring", "fx/skill/shockwave", 81);
  AddSprite(g, "Fire", "fx/explosion/0", 82, {}, 2.6f);
  Animate(g, "SuperExplosion",
          {{"Play", false, 1.2f,
            [](AnimationClip& c) {
              SpriteFrames(c, "Fire", "fx/explosion", 6, 0.15f);
              Scale(c, "Fire", {{0, 1.6f}, {0.15f, 3.2f}, {1.2f, 3.8f}});
              Alpha(c, "Fire", {{0, 1}, {0.8f, 1}, {1.2f, 0}});
              Scale(c, "Ring", {{0, 0.5f}, {0.6f, 4.5f}});
              Alpha(c, "Ring", {{0, 1}, {0.6f, 0}});
              Alpha(c, "Glow", {{0, 1}, {0.15f, 0.9f}, {1, 0}});
            }}},
          true);
  AddParticles(g, {.sprites = {"fx/particle/spark", "fx/particle/glow"},
                   .count = 40,
                   .speed = {6, 14},
                   .lifetime = {0.4f, 0.9f},
                   .size = {0.4f, 0.9f},
                   .color = kEmber,
                   .color2 = eng::Color::White(),
                   .gravity = 0.3f,
                   .radius = 0.6f,
                   .order = 83});
  return g;
}

eng::GameObject* MagicCircle() {
  eng::GameObject* g = Root("MagicCircle", 0);
  AddSprite(g, "Outer", "fx/magic_circle/0", 55, {}, 1.55f);
  AddSprite(g, "Inner", "fx/magic_circle/1", 56, {}, 1.05f);
  // The leading :: is required: inside this namespace the plain name means the function being
  // defined, not the component class.
  g->AddComponent<::MagicCircle>();
  Animate(g, "MagicCircle",
          {{"Turn", true, 6,
            [](AnimationClip& c) {
              // Whole turns over the 6 s loop, +360 and -720 degrees, so the rings meet their
              // starting angle when the clip restarts. Linear keys keep the speed constant at 60
              // and -120 degrees per second; easing would make the rings slow down at the seam.
              K(c, "Outer", EAnimProperty::Rotation, {{0, 0}, {6, 360}}, eng::EInterp::Linear);
              K(c, "Inner", EAnimProperty::Rotation, {{0, 0}, {6, -720}}, eng::EInterp::Linear);
            }}},
          true);
  return g;
}

// Has no lifetime of its own. "Idle" loops until something switches the animator to "End", which
// fades both sprites out but doesn't remove the object.
eng::GameObject* MagicBomb() {
  eng::GameObject* g = Root("MagicBomb", 0);
  AddSprite(g, "Glow", "fx/particle/glow", 57, {}, 8, kRedHot);
  AddSprite(g, "Bomb", "fx/magic_bomb/0", 58, {}, 1.5f);
  Animate(g, "MagicBomb",
          {{"Idle", true, 0.4f,
            [](AnimationClip& c) {
              // The pictures run 0, 1, 2, 1, and the scales return to their first value at 0.4 s,
              // so the loop has no visible jump.
              c.SpriteKey("Bomb", 0, "fx/magic_bomb/0");
              c.SpriteKey("Bomb", 0.1f, "fx/magic_bomb/1");
              c.SpriteKey("Bomb", 0.2f, "fx/magic_bomb/2");
              c.SpriteKey("Bomb", 0.3f, "fx/magic_bomb/1");
              Scale(c, "Bomb", {{0, 1.4f}, {0.2f, 1.75f}, {0.4f, 1.4f}});
              Scale(c, "Glow", {{0, 7}, {0.2f, 9}, {0.4f, 7}});
            }},
           {"End", false, 0.35f,
            [](AnimationClip& c) {
              // Starts on the largest picture and near the peak sizes of "Idle" (1.7 against 1.75,
              // glow 9 against 9), then blows up from there.
              c.SpriteKey("Bomb", 0, "fx/magic_bomb/2");
              Scale(c, "Bomb", {{0, 1.7f}, {0.35f, 3.6f}});
              Alpha(c, "Bomb", {{0, 1}, {0.35f, 0}});
              Scale(c, "Glow", {{0, 9}, {0.35f, 14}});
              Alpha(c, "Glow", {{0, 1}, {0.35f, 0}});
            }}},
          true);
  // A count of 0 with a rate of 50 gives a steady stream rather than a single burst. The negative
  // gravity lets the embers rise.
  AddParticles(g, {.sprites = {"fx/particle/glow", "fx/particle/spark"},
                   .count = 0,
                   .speed = {1.5f, 4},
                   .lifetime = {0.4f, 0.8f},
                   .size = {0.3f, 0.7f},
                   .color = kRedHot,
                   .color2 = kEmber,
                   .gravity = -0.15f,
                   .radius = 0.8f,
                   .order = 59,
                   .rate = 50});
  return g;
}

eng::GameObject* SpellHit() {
  eng::GameObject* g = Root("SpellHit", 0.5f);
  AddSprite(g, "Fire", "fx/explosion/0", 77, {}, 1.2f);
  Animate(g, "SpellHit",
          {{"Play", false, 0.36f,
            [](AnimationClip& c) {
              // Uses just the first three explosion pictures, keyed at 0, 0.08 and 0.16 s, which
              // suits a hit far shorter than the big explosion.
              SpriteFrames(c, "Fire", "fx/explosion", 3, 0.08f);
              Scale(c, "Fire", {{0, 0.6f}, {0.1f, 1.5f}, {0.36f, 1.7f}});
              Alpha(c, "Fire", {{0, 1}, {0.2f, 1}, {0.36f, 0}});
            }}},
          true);
  AddParticles(g, {.sprites = {"fx/particle/glow", "fx/particle/spark"},
                   .count = 8,
                   .speed = {3, 7},
                   .lifetime = {0.2f, 0.4f},
                   .size = {0.3f, 0.6f},
                   .color = kRedHot,
                   .color2 = kEmber,
                   .radius = 1.5f,
                   .order = 78});
  return g;
}

// Has no lifetime here because SkillSlash ends the flight and destroys the object.
eng::GameObject* Slash() {
  eng::GameObject* g = eng::GameObject::Create("SkillSlash");
  auto* rb = g->AddComponent<eng::Rigidbody2D>();
  // Kinematic, because SkillSlash moves the object by setting its position; gravity and collisions
  // must not push it.
  rb->SetBodyType(eng::ERigidbodyType2D::Kinematic);
  rb->SetFreezeRotation(true);
  auto* box = g->AddComponent<eng::BoxCollider2D>(eng::Vec2{3, 1});
  // As a trigger the box reports the floors it enters to SkillSlash::OnTriggerEnter2D and passes
  // through them instead of being stopped.
  box->SetIsTrigger(true);
  auto* slash = g->AddComponent<SkillSlash>();
  slash->followCamera = true;
  AddSprite(g, "Glow", "fx/particle/glow", 50, {0, -0.4f, 0}, 7, kBlueHot);
  AddSprite(g, "Wave", "fx/skill/slash_wave", 51);
  // A steady trail, 120 particles per second, on game time like the flight itself.
  AddParticles(g,
               {.sprites = {"fx/particle/spark", "fx/particle/glow"},
                .count = 0,
                .speed = {0.5f, 2},
                .lifetime = {0.2f, 0.45f},
                .size = {0.3f, 0.7f},
                .color = kBlueHot,
                .color2 = eng::Color::White(),
                .radius = 1.6f,
                .unscaled = false,
                .order = 49,
                .rate = 120},
               "Trail");
  return g;
}

// Out-of-range variants are handled as in Avatar. The crescent sits 1.7 above the object's origin.
eng::GameObject* Strike(int variant) {
  static const char* kNames[] = {"Attack01", "Attack02", "Attack03", "Attack04"};
  const int v = variant < 0 ? 0 : variant % 4;
  eng::GameObject* g = eng::GameObject::Create(kNames[v]);
  // A delayed destroy on game time, matching the animator below, which isn't unscaled. The delay
  // is 0.25 s for a clip of 0.18 s.
  eng::Destroy(g, 0.25f);
  AddSprite(g, "Strike", "fx/skill/strike/" + std::to_string(v), 45, {0, 1.7f, 0});
  Animate(g, kNames[v],
          {{"Play", false, 0.18f,
            [](AnimationClip& c) {
              Scale(c, "Strike", {{0, 0.7f}, {0.06f, 1.1f}, {0.18f, 1.2f}});
              Alpha(c, "Strike", {{0, 1}, {0.08f, 1}, {0.18f, 0}});
            }}},
          false);
  return g;
}

eng::GameObject* DragonStrike() {
  eng::GameObject* g = eng::GameObject::Create("DragonStrike");
  // The embers live up to 0.45 s, longer than the 0.32 s clip, so they set the lifetime; raising
  // theirs means raising this too.
  eng::Destroy(g, 0.45f);
  AddSprite(g, "Claw", "fx/skill/dragon_claw", 46);
  Animate(g, "DragonStrike",
          {{"Play", false, 0.32f,
            [](AnimationClip& c) {
              Scale(c, "Claw", {{0, 0.6f}, {0.08f, 1.25f}, {0.32f, 1.35f}});
              Alpha(c, "Claw", {{0, 1}, {0.14f, 1}, {0.32f, 0}});
            }}},
          false);
  AddParticles(g, {.sprites = {"fx/particle/glow"},
                   .count = 10,
                   .speed = {2, 5},
                   .lifetime = {0.25f, 0.45f},
                   .size = {0.3f, 0.6f},
                   .color = kRedHot,
                   .color2 = kEmber,
                   .radius = 1,
                   .unscaled = false,
                   .order = 47});
  return g;
}

eng::GameObject* SwingGlint() {
  eng::GameObject* g = eng::GameObject::Create("SwingGlint");
  eng::Destroy(g, 0.2f);
  AddSprite(g, "Glint", "fx/spark/0", 44, {0.35f, 1.5f, 0}, 0.7f);
  Animate(g, "SwingGlint",
          {{"Play", false, 0.16f,
            [](AnimationClip& c) {
              // Four pictures of 0.04 s fill the 0.16 s clip exactly.
              SpriteFrames(c, "Glint", "fx/spark", 4, 0.04f);
              Alpha(c, "Glint", {{0, 1}, {0.16f, 0}});
            }}},
          false);
  return g;
}

}  // namespace SkillEffects
