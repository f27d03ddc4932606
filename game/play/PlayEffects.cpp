/*
 * Builds effects in code as small object trees: a root that takes position, rotation and scale, a
 * child that plays a flip-book, and particle bursts. OneShot schedules the root's destruction as
 * it creates it, so the life given there must cover the longest flip-book and particle lifetime
 * below it. Flip-book controllers are shared through a cache keyed by name. The persistent
 * emitters have no such timer and stay silent until their holder emits.
 */
#include "game/play/PlayEffects.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fx/EffectBurst.h"

namespace {

constexpr const char* kEffectLayer = "Effect";

// A sprite flip-book with a scale and fade over its length, as a one-state controller.
struct Flipbook {
  // Flip-books with equal keys share the controller built first, so the key must differ whenever
  // frames, timing, scale or alpha differ.
  std::string key;                  // cache key
  std::vector<std::string> frames;  // sprite names, shown in turn
  float length = 0.3f;              // seconds
  float scaleFrom = 1, scaleTo = 1;
  float alphaFrom = 1, alphaTo = 0;
  bool loop = false;
};

// Builds the clip on the first request for a key and returns the same controller afterwards, so
// repeated hits build nothing new. Frames are spread evenly over the length: four frames in 0.2 s
// start at 0, 0.05, 0.1 and 0.15 s.
std::shared_ptr<const eng::AnimatorController> FlipbookController(const Flipbook& f) {
  static std::map<std::string, std::shared_ptr<const eng::AnimatorController>> cache;
  auto it = cache.find(f.key);
  if (it != cache.end()) return it->second;
  auto clip = std::make_shared<eng::AnimationClip>(f.key, f.loop);
  const float step = f.length / static_cast<float>(f.frames.size());
  for (std::size_t i = 0; i < f.frames.size(); ++i) clip->SpriteKey("", step * static_cast<float>(i), f.frames[i]);
  // Scale and alpha run over the whole length, past the start of the last frame, so the last
  // picture keeps changing to the end.
  clip->Key("", eng::EAnimProperty::ScaleX, 0, f.scaleFrom).Key("", eng::EAnimProperty::ScaleX, f.length, f.scaleTo);
  clip->Key("", eng::EAnimProperty::ScaleY, 0, f.scaleFrom).Key("", eng::EAnimProperty::ScaleY, f.length, f.scaleTo);
  clip->Key("", eng::EAnimProperty::ColorA, 0, f.alphaFrom).Key("", eng::EAnimProperty::ColorA, f.length, f.alphaTo);
  clip->SetLength(f.length);
  auto c = std::make_shared<eng::AnimatorController>();
  c->AddState("Play", clip);
  cache[f.key] = c;
  return c;
}

// Adds a sprite that plays `f` on a child named "Sprite" (so the root keeps the caller's scale).
void AddFlipbook(eng::GameObject* root, const Flipbook& f, eng::Color tint, int order, bool unscaled = false) {
  eng::GameObject* g = eng::GameObject::Create("Sprite", root->transform());
  auto* r = g->AddComponent<eng::SpriteRenderer>();
  // Gives the renderer a picture before the Animator has taken its first step.
  if (!f.frames.empty()) r->SetSprite(eng::SpriteAtlas::Main().Get(f.frames.front()));
  // The clip keys only alpha, so the tint's red, green and blue last through the fade.
  r->SetColor(tint);
  r->SetSortingLayerName(kEffectLayer);
  r->SetSortingOrder(order);
  auto* anim = g->AddComponent<eng::Animator>(FlipbookController(f));
  anim->updateUnscaled = unscaled;
}

// Goes with every burst made here. Drag and end size are set nowhere else, while a burst may name
// its own radius and order, as Dust and SkillActive do.
constexpr EffectBurstLook kBurstLook{.drag = 1.5f, .sizeTo = 0.4f, .radius = 0.1f, .order = 5};

eng::ParticleSystem* AddBurst(eng::GameObject* root, const EffectBurst& b, const char* name = "Particles") {
  return EffectBurst::Add(root, b, kBurstLook, name);
}

eng::GameObject* OneShot(const char* name, float life) {
  eng::GameObject* g = eng::GameObject::Create(name);
  eng::Destroy(g, life);
  return g;
}

// ("fx/spark", 4) gives "fx/spark/0" to "fx/spark/3"; an n of zero or less gives an empty list.
std::vector<std::string> FrameNames(const std::string& base, int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(base + "/" + std::to_string(i));
  return out;
}

constexpr eng::Color kSpark{1, 0.95f, 0.7f, 1};
constexpr eng::Color kFire{1, 0.45f, 0.15f, 1};
constexpr eng::Color kGold{1, 0.8f, 0.2f, 1};
constexpr eng::Color kBlue{0.35f, 0.8f, 1, 1};
constexpr eng::Color kRed{1, 0.25f, 0.2f, 1};
constexpr eng::Color kDust{0.93f, 0.88f, 0.8f, 0.9f};

// Common body of the three hit sparks. The effect's name is also the flip-book's cache key, so
// HitSpark and CriticalHitSpark can share the pictures of "fx/spark" and still keep their own
// lengths of 0.18 s and 0.24 s.
eng::GameObject* Spark(const char* name, const std::string& frames, eng::Color tint, eng::Color fleck, float length,
                       int flecks) {
  eng::GameObject* g = OneShot(name, 0.7f);
  // The values follow Flipbook's member order: key, frames, length, scale from and to, alpha from
  // and to. The spark grows from 0.8 to 1.3 while its alpha falls to 0.2.
  AddFlipbook(g, {name, FrameNames(frames, 4), length, 0.8f, 1.3f, 1, 0.2f}, tint, 20);
  // The flecks live up to 0.45 s, longer than the flip-book, and still end within the root's 0.7
  // s.
  AddBurst(g, {.sprites = {"fx/particle/spark"},
               .count = flecks,
               .speed = {3, 7},
               .lifetime = {0.2f, 0.45f},
               .size = {0.15f, 0.35f},
               .color = fleck,
               .color2 = eng::Color::White(),
               .gravity = 0.6f});
  return g;
}

}  // namespace

namespace PlayEffects {

// A scale of 1 leaves the template's own root scale alone; any other value replaces it on all
// three axes instead of multiplying it. The flip-book's growth is unaffected, since it scales the
// child.
void Spawn(const eng::Template& t, eng::Vec3 pos, float rot, float scale) {
  if (!t) return;
  if (eng::GameObject* g = eng::Instantiate(t, pos, rot)) {
    if (scale != 1) g->transform()->SetLocalScale({scale, scale, scale});
  }
}

eng::GameObject* HitSpark() { return Spark("HitSpark", "fx/spark", eng::Color::White(), kSpark, 0.18f, 6); }
eng::GameObject* FireHitSpark() { return Spark("FireHitSpark", "fx/spark_red", eng::Color::White(), kFire, 0.2f, 9); }
// The second burst gets its own name beside the sparks' default "Particles". Its stars last up to
// 0.6 s, the longest part of the effect, so a longer lifetime would need a longer root life than
// Spark's 0.7 s.
eng::GameObject* CriticalHitSpark() {
  eng::GameObject* g = Spark("CriticalHitSpark", "fx/spark", kGold, kGold, 0.24f, 12);
  AddBurst(g,
           {.sprites = {"fx/particle/star"},
            .count = 5,
            .speed = {2, 4},
            .lifetime = {0.3f, 0.6f},
            .size = {0.2f, 0.35f},
            .color = kGold,
            .color2 = eng::Color::White()},
           "Stars");
  return g;
}

static eng::GameObject* SkillActive(const char* name, const char* sprite, eng::Color tint) {
  eng::GameObject* g = OneShot(name, 1.2f);
  AddFlipbook(g, {name, {sprite}, 0.6f, 0.3f, 2.4f, 1, 0}, tint, 30, true);
  AddBurst(g, {.sprites = {"fx/particle/glow"},
               .count = 16,
               .speed = {3, 6},
               .lifetime = {0.3f, 0.6f},
               .size = {0.3f, 0.6f},
               .color = tint,
               .color2 = eng::Color::White(),
               .unscaled = true,
               .order = 31});
  return g;
}

// White keeps the picture's own colour. The same tint goes to the particles, so they are untinted
// as well.
eng::GameObject* SkillActiveBlue() {
  return SkillActive("SkillActiveBlue", "fx/skill_burst/blue", eng::Color::White());
}
eng::GameObject* SkillActiveRed() { return SkillActive("SkillActiveRed", "fx/skill_burst/red", eng::Color::White()); }

// Order 29 keeps the motes under the activation ring at 30, and unscaled time matches the ring's.
// The longest mote lives 1.2 s of the root's 2 s.
static eng::GameObject* SkillDust(const char* name, eng::Color tint) {
  eng::GameObject* g = OneShot(name, 2);
  eng::ParticleSystem* ps = AddBurst(g, {.sprites = {"fx/particle/glow", "fx/particle/circle"},
                                         .count = 40,
                                         .speed = {0.5f, 2},
                                         .lifetime = {0.6f, 1.2f},
                                         .size = {0.1f, 0.3f},
                                         .color = tint,
                                         .color2 = eng::Color::White(),
                                         .unscaled = true,
                                         .order = 29});
  // The box replaces the shape AddBurst set up, so it must be set after that call. Motes then
  // start across 9 × 16 units, the size of the view, instead of close to one point.
  ps->shape = eng::EParticleShape::Box;
  ps->boxSize = {9, 16};
  return g;
}

eng::GameObject* SkillDustBlue() { return SkillDust("SkillDustBlue", kBlue); }
eng::GameObject* SkillDustRed() { return SkillDust("SkillDustRed", kRed); }

eng::GameObject* ShieldFlash() {
  eng::GameObject* g = OneShot("ShieldFlash", 0.6f);
  // Two frames over 0.25 s: the second picture takes over at 0.125 s.
  AddFlipbook(g, {"ShieldFlash", FrameNames("fx/shield_flash", 2), 0.25f, 0.8f, 1.6f, 1, 0}, eng::Color::White(), 25);
  AddBurst(g, {.sprites = {"fx/particle/star", "fx/particle/spark"},
               .count = 10,
               .speed = {3, 6},
               .lifetime = {0.2f, 0.4f},
               .size = {0.2f, 0.4f},
               .color = kBlue,
               .color2 = eng::Color::White(),
               .cone = 70});
  return g;
}

eng::GameObject* Warning() {
  // Blinks for the 1.5 s between the rose's warning and its vines, so the lane reads as unsafe until
  // they are out.
  eng::GameObject* g = OneShot("Warning", 1.5f);
  // The 0.3 s loop runs five times in the root's 1.5 s. Each round fades from 1 to 0.35 and jumps
  // back, which makes the blink; the final `true` turns the loop on.
  AddFlipbook(g, {"Warning", {"fx/warning"}, 0.3f, 1, 1.15f, 1, 0.35f, true}, eng::Color::White(), 40);
  return g;
}

// `turn` leans the cone to one side: 75 degrees throws the dust left and -75 mirrors it to the
// right. The slightly negative gravity lets the dust drift upwards instead of dropping.
static eng::GameObject* Dust(const char* name, float turn) {
  eng::GameObject* g = OneShot(name, 1.2f);
  AddBurst(g, {.sprites = {"fx/particle/dust"},
               .count = 9,
               .speed = {2, 5},
               .lifetime = {0.4f, 0.8f},
               .size = {0.4f, 0.9f},
               .color = kDust,
               .color2 = eng::Color::White(),
               .gravity = -0.05f,
               .cone = 25,
               .radius = 0.4f,
               .rotation = turn});
  return g;
}

eng::GameObject* DustLeft() { return Dust("DustLeft", 75); }
eng::GameObject* DustRight() { return Dust("DustRight", -75); }

eng::GameObject* JumpDust() {
  eng::GameObject* g = OneShot("JumpDust", 0.8f);
  // One burst to each side on the same root, so a single spawn gives the whole puff. At 80 degrees
  // they lie flatter than the landing dust's 75.
  for (float turn : {80.f, -80.f})
    AddBurst(g, {.sprites = {"fx/particle/dust"},
                 .count = 4,
                 .speed = {1, 2.5f},
                 .lifetime = {0.25f, 0.45f},
                 .size = {0.2f, 0.4f},
                 .color = kDust,
                 .color2 = eng::Color::White(),
                 .cone = 20,
                 .rotation = turn});
  return g;
}

// All variants use the same four pictures and differ in the one they start with: variant 1 plays
// 1, 2, 3, 0.
eng::GameObject* Lightning(int variant) {
  static const char* kNames[] = {"Lightning0", "Lightning1", "Lightning2"};
  // Keeps the index inside kNames: a negative variant becomes 0 and a large one wraps, so 4
  // becomes 1.
  const int v = variant < 0 ? 0 : variant % 3;
  eng::GameObject* g = OneShot(kNames[v], 0.5f);
  std::vector<std::string> frames = FrameNames("fx/thunder", 4);
  std::rotate(frames.begin(), frames.begin() + v, frames.end());
  // Each variant needs its own key, or the cache would give all three the frame order of the one
  // built first.
  AddFlipbook(g, {kNames[v], frames, 0.2f, 1, 1.2f, 1, 0}, eng::Color::White(), 26);
  return g;
}

// Uses AddBurst for the look, then turns off the start on awake and clears the bursts, so
// particles come only from the holder's Emit calls. The object is destroyed with its parent.
static eng::ParticleSystem* Emitter(eng::Transform* parent, const char* name, const EffectBurst& s) {
  eng::GameObject* g = eng::GameObject::Create(name, parent);
  eng::ParticleSystem* ps = AddBurst(g, s, "Emitter");
  ps->playOnAwake = false;
  ps->bursts.clear();
  return ps;
}

// A count of 0 leaves the number of coins to each Emit. The three emitters use orders 40, 41 and
// 42, so diamonds are drawn over coins and the red glow over both.
eng::ParticleSystem* CoinEmitter(eng::Transform* parent) {
  return Emitter(parent, "CoinEffect",
                 {.sprites = {"fx/particle/coin"},
                  .count = 0,
                  .speed = {3, 6},
                  .lifetime = {0.5f, 0.8f},
                  .size = {0.35f, 0.5f},
                  .gravity = 1.2f,
                  .cone = 40,
                  .order = 40});
}

eng::ParticleSystem* DiamondEmitter(eng::Transform* parent) {
  return Emitter(parent, "DiamondEffect",
                 {.sprites = {"fx/particle/diamond"},
                  .count = 0,
                  .speed = {3, 7},
                  .lifetime = {0.6f, 1},
                  .size = {0.35f, 0.55f},
                  .gravity = 1,
                  .cone = 50,
                  .order = 41});
}

// Unlike the coins and diamonds, this one runs on unscaled time, and it asks for neither a cone
// nor gravity.
eng::ParticleSystem* RedGlowEmitter(eng::Transform* parent) {
  return Emitter(parent, "RedGlow",
                 {.sprites = {"fx/particle/glow"},
                  .count = 0,
                  .speed = {2, 6},
                  .lifetime = {0.3f, 0.7f},
                  .size = {0.3f, 0.8f},
                  .color = kRed,
                  .color2 = kFire,
                  .unscaled = true,
                  .order = 42});
}

}  // namespace PlayEffects
