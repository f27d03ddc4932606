/*
 * Plays a controller's states on a tree of objects, for each live, enabled animator in a global
 * list. StepAll computes the time step, then Advance moves the clocks and queues events, follows
 * fades and transitions, writes the pose and dispatches the queue last. During a fade current_ is
 * the state being entered and fade_.from the one being left. Tracks reach objects through
 * bindings_, a list shared by the clips and addressed by index, which also keeps the values to
 * restore.
 */
#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/EngineSystems.h"
#include "engine/render/IAnimationEventReceiver.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

namespace {
constexpr int kAnimatorOrder = 10;  // after tweens (0), before particles (20)

// Holds raw pointers without owning them: the constructors add, the destructor erases. As a
// function-local static it exists from its first use, even during static initialisation.
std::vector<Animator*>& Animators() {
  static std::vector<Animator*> all;
  return all;
}
EngineSystems& AnimatorSystems() {
  static EngineSystems s;
  return s;
}
void Register(Animator* a) {
  Animators().push_back(a);
  AnimatorSystems().Ensure({{EPhase::AfterUpdate, kAnimatorOrder, [] { Animator::StepAll(); }}});
}
bool IsColor(EAnimProperty p) {
  return p == EAnimProperty::ColorR || p == EAnimProperty::ColorG || p == EAnimProperty::ColorB ||
         p == EAnimProperty::ColorA;
}
// Works in normalised time. Without looping, or with an exit of 1 or more, the total counts, so
// 2.5 means two and a half loops. Below 1 each loop is tested: with exit 0.75, a step from 1.7 to
// 2.1 leaves a fraction of 0.1, but the whole part rose from 1 to 2, so the exit was passed.
bool ExitReached(float prevN, float curN, float exit, bool loop) {
  if (curN < exit) return false;
  if (!loop || exit >= 1) return true;
  // Looping with an exit time inside the loop: reached once this loop's part passes it, or when the
  // loop wrapped this frame past it.
  return curN - std::floor(curN) >= exit || std::floor(curN) > std::floor(prevN);
}
}  // namespace

Animator::Animator() { Register(this); }

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  Register(this);
  SetController(std::move(controller));
}

Animator::~Animator() { std::erase(Animators(), this); }

// controller_ must be replaced first, as the steps after it read the parameters and the default
// state from it.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Rebind();
  ResetParameters();
  fade_.active = false;
  current_ = {};
  if (controller_) Enter(controller_->FindState(controller_->defaultState()), 0);
}

// Both containers go together, because clipBindings_ stores indices into bindings_. The rest
// values go too, and the next Resolve records what the objects hold then.
void Animator::Rebind() {
  bindings_.clear();
  clipBindings_.clear();
}

// Also drops names that only a setter had introduced. An Int default of 2.7 becomes 2, a Bool of 5
// becomes 1, and a Trigger starts unset whatever its default.
void Animator::ResetParameters() {
  params_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->parameters()) {
    float v = p.defaultValue;
    if (p.type == EParamType::Int) v = std::trunc(v);
    if (p.type == EParamType::Trigger) v = 0;
    if (p.type == EParamType::Bool) v = v != 0 ? 1.f : 0.f;
    params_[p.name] = {p.type, v};
  }
}

// Restarts only after a disable, so a Play made before the first enable is kept. Bindings stay,
// and with them their rest values.
void Animator::OnEnable() {
  if (!wasDisabled_) return;
  wasDisabled_ = false;
  ResetParameters();
  fade_.active = false;
  current_ = {};
  if (controller_) Enter(controller_->FindState(controller_->defaultState()), 0);
}

void Animator::OnDisable() { wasDisabled_ = true; }

// The state is stored before the time is computed, because Length reads it from current_. A
// normalised 0.25 on a 2 s clip starts at 0.5 s; kNoTime is infinite and starts at 0. The fresh
// flag lets an event exactly on the start time fire in the next step.
void Animator::Enter(const AnimatorState* s, float normalizedTime) {
  current_.state = s;
  current_.fresh = true;
  current_.time = 0;
  if (s && std::isfinite(normalizedTime)) current_.time = normalizedTime * Length(current_);
}

// The insert succeeds only once per name, so a Play repeated every frame with a wrong name logs a
// single warning.
const AnimatorState* Animator::FindStateLogged(std::string_view name) {
  const AnimatorState* s = controller_ ? controller_->FindState(name) : nullptr;
  if (!s && reported_.insert(std::string(name)).second)
    Log::Warn("animator on '{}': no state '{}'", gameObject() ? gameObject()->name() : "?", name);
  return s;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (layer > 0) return;
  const AnimatorState* s = FindStateLogged(state);
  if (!s) return;
  // During a fade, naming the entered state lets the fade go on, while naming the one being left
  // cuts back to its start.
  if (!std::isfinite(normalizedTime) && current_.state == s) return;
  fade_.active = false;
  Enter(s, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float duration, int layer, float normalizedTime) {
  if (layer > 0) return;
  const AnimatorState* s = FindStateLogged(state);
  if (!s) return;
  if (!std::isfinite(normalizedTime) && current_.state == s) return;
  if (duration > 0 && current_.state) {
    fade_.active = true;
    // Copied before Enter overwrites current_. If a fade is already running, its entered state
    // becomes the new source and the older source is dropped.
    fade_.from = current_;
    fade_.duration = duration;
    fade_.elapsed = 0;
  } else {
    fade_.active = false;
  }
  Enter(s, normalizedTime);
}

bool Animator::HasState(int layer, std::string_view state) const {
  return layer <= 0 && controller_ && controller_->FindState(state);
}

Animator::Param* Animator::FindParam(std::string_view name) {
  auto it = params_.find(std::string(name));
  return it == params_.end() ? nullptr : &it->second;
}
const Animator::Param* Animator::FindParam(std::string_view name) const {
  auto it = params_.find(std::string(name));
  return it == params_.end() ? nullptr : &it->second;
}
// An existing entry keeps its type, which matters later: transitions clear only Trigger entries,
// and thresholds are truncated only for Int ones.
Animator::Param& Animator::ParamFor(std::string_view name, EParamType type) {
  auto [it, added] = params_.try_emplace(std::string(name), Param{type, 0});
  return it->second;
}

void Animator::SetTrigger(std::string_view name) { ParamFor(name, EParamType::Trigger).value = 1; }
void Animator::ResetTrigger(std::string_view name) { ParamFor(name, EParamType::Trigger).value = 0; }
void Animator::SetBool(std::string_view name, bool v) { ParamFor(name, EParamType::Bool).value = v ? 1.f : 0.f; }
bool Animator::GetBool(std::string_view name) const {
  const Param* p = FindParam(name);
  return p && p->value != 0;
}
void Animator::SetInteger(std::string_view name, int v) {
  ParamFor(name, EParamType::Int).value = static_cast<float>(v);
}
int Animator::GetInteger(std::string_view name) const {
  const Param* p = FindParam(name);
  return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetFloat(std::string_view name, float v) { ParamFor(name, EParamType::Float).value = v; }
float Animator::GetFloat(std::string_view name) const {
  const Param* p = FindParam(name);
  return p ? p->value : 0.f;
}

float Animator::Length(const Playing& p) const { return p.state && p.state->clip ? p.state->clip->length() : 1.f; }

float Animator::Normalized(const Playing& p) const { return p.state ? p.time / Length(p) : 0.f; }

AnimatorStateInfo Animator::Info(const Playing& p) const {
  AnimatorStateInfo i;
  if (!p.state) return i;
  i.name = p.state->name;
  i.normalizedTime = Normalized(p);
  i.length = Length(p);
  i.speed = p.state->speed;
  i.loop = p.state->clip && p.state->clip->loop();
  return i;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  if (layer != 0) return {};
  return Info(fade_.active ? fade_.from : current_);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
  if (layer != 0 || !fade_.active) return {};
  return Info(current_);
}

// The window excludes t0 and includes t1, so an event on the border of two steps fires once; a
// fresh state also accepts t0. A backward step, from a negative speed, queues nothing.
void Animator::AdvanceState(Playing& p, float dt, bool collectEvents) {
  if (!p.state) return;
  const float t0 = p.time;
  const float t1 = t0 + dt * p.state->speed;
  const AnimationClip* clip = p.state->clip.get();
  if (collectEvents && clip && t1 >= t0 && !clip->events().empty()) {
    const float len = clip->length();
    std::vector<std::pair<float, const std::string*>> due;
    auto take = [&](float at) { return (at > t0 || (p.fresh && at >= t0)) && at <= t1; };
    for (const AnimationEvent& e : clip->events()) {
      if (!clip->loop()) {
        if (e.time <= len && take(e.time)) due.push_back({e.time, &e.function});
        continue;
      }
      // Every repetition of the event inside the step (a long step may hold several).
      int guard = 0;
      // Starts at the last repetition at or before t0, or at the first loop. With a 2 s clip, an
      // event at 0.5 and a step from 1.8 to 4.6, 0.5 is rejected, 2.5 and 4.5 are queued, and 6.5
      // ends the loop. The guard caps the work per event.
      for (float k = std::max(0.f, std::floor((t0 - e.time) / len)); guard < 1000; k += 1, ++guard) {
        const float at = k * len + e.time;
        if (at > t1) break;
        if (take(at)) due.push_back({at, &e.function});
      }
    }
    // Repetitions were gathered event by event, so they are sorted into playing order; events at
    // equal times keep the clip's order.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& d : due) pendingEvents_.push_back(*d.second);
  }
  p.time = t1;
  p.fresh = false;
}

// An empty list holds. A parameter that is not in the table reads as 0, so IfNot passes on it. For
// an Int parameter, Equals with threshold 2.7 matches 2.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const Param* p = FindParam(c.parameter);
    const float v = p ? p->value : 0.f;
    const bool isInt = p && p->type == EParamType::Int;
    const float th = isInt ? std::trunc(c.threshold) : c.threshold;
    bool ok = false;
    switch (c.mode) {
      case EConditionMode::If:
        ok = v != 0;
        break;
      case EConditionMode::IfNot:
        ok = v == 0;
        break;
      case EConditionMode::Greater:
        ok = v > th;
        break;
      case EConditionMode::Less:
        ok = v < th;
        break;
      case EConditionMode::Equals:
        ok = v == th;
        break;
      case EConditionMode::NotEqual:
        ok = v != th;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// Pass 0 takes the any-state entries and pass 1 those leaving the current state, so one ordered
// list serves both. prevNormalized is the position before this step, needed to notice a loop that
// wrapped past the exit time.
bool Animator::TryTransitions(float prevNormalized) {
  if (!controller_ || !current_.state) return false;
  const float curN = Normalized(current_);
  const bool loop = current_.state->clip && current_.state->clip->loop();
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : controller_->transitions()) {
      if (pass == 0) {
        if (!t.from.empty()) continue;
        if (!t.canTransitionToSelf && t.to == current_.state->name) continue;
      } else if (t.from != current_.state->name) {
        continue;
      }
      const bool useExit = t.hasExitTime || t.conditions.empty();
      if (useExit && !ExitReached(prevNormalized, curN, t.hasExitTime ? t.exitTime : 1.f, loop)) continue;
      if (!ConditionsHold(t)) continue;
      const AnimatorState* dest = controller_->FindState(t.to);
      if (!dest) continue;
      // Cleared only once the destination is known to exist, so a transition that fails a check
      // leaves its triggers set for later ones.
      for (const AnimatorCondition& c : t.conditions)
        if (Param* p = FindParam(c.parameter); p && p->type == EParamType::Trigger) p->value = 0;
      if (t.duration > 0) {
        fade_.active = true;
        fade_.from = current_;
        fade_.duration = t.duration;
        fade_.elapsed = 0;
      } else {
        fade_.active = false;
      }
      Enter(dest, t.offset);
      return true;
    }
  }
  return false;
}

void Animator::Advance(float dt) {
  if (!controller_) return;
  if (!current_.state) Enter(controller_->FindState(controller_->defaultState()), 0);
  if (!current_.state) return;
  const float prevN = Normalized(current_);
  AdvanceState(current_, dt, true);
  if (fade_.active) {
    AdvanceState(fade_.from, dt, false);
    // Fade time runs on dt, so the animator's speed affects it but the state's speed does not.
    // When the fade ends here, a transition can fire in the same step.
    fade_.elapsed += dt;
    if (fade_.elapsed >= fade_.duration) fade_.active = false;
  }
  if (!fade_.active) TryTransitions(prevN);
  ApplyPose();
  DispatchEvents();
}

// Returns an index because bindings_ may reallocate as it grows. Clips that animate the same
// property of the same path share an entry, and so one rest value, which lets a fade mix them.
// Sprite entries match on the path alone.
int Animator::BindingFor(const std::string& path, EAnimProperty p, bool sprite) {
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    const Binding& b = bindings_[i];
    if (b.path == path && b.sprite == sprite && (sprite || b.property == p)) return static_cast<int>(i);
  }
  Binding b;
  b.path = path;
  b.property = p;
  b.sprite = sprite;
  bindings_.push_back(std::move(b));
  return static_cast<int>(bindings_.size() - 1);
}

// The index lists run parallel to the clip's tracks, so the tracks must keep their order once
// bound. Later insertions do not move the returned element.
const Animator::ClipBinding& Animator::BindClip(const AnimationClip& clip) {
  auto it = clipBindings_.find(&clip);
  if (it != clipBindings_.end()) return it->second;
  ClipBinding cb;
  for (const AnimationTrack& t : clip.tracks()) cb.tracks.push_back(BindingFor(t.path, t.property, false));
  for (const SpriteTrack& t : clip.spriteTracks())
    cb.sprites.push_back(BindingFor(t.path, EAnimProperty::PositionX, true));
  return clipBindings_.emplace(&clip, std::move(cb)).first->second;
}

// resolved is set even when the lookup fails, so a missing object is not searched for every frame;
// Rebind allows another try. The rest value is recorded here because ApplyPose resolves a binding
// before writing through it.
bool Animator::Resolve(Binding& b) {
  if (b.resolved) return b.transform && (!(b.sprite || IsColor(b.property)) || b.renderer);
  b.resolved = true;
  Transform* t = b.path.empty() ? transform() : transform()->Find(b.path);
  b.transform = t;
  if (t) b.renderer = t->gameObject()->GetComponent<SpriteRenderer>();
  const bool needsRenderer = b.sprite || IsColor(b.property);
  if (!t || (needsRenderer && !b.renderer)) {
    const std::string key = "bind:" + b.path;
    if (reported_.insert(key).second)
      Log::Warn("animator on '{}': nothing to animate at '{}'{}", gameObject()->name(), b.path,
                t ? " (no SpriteRenderer)" : "");
    return false;
  }
  if (b.sprite)
    b.restSprite = b.renderer->sprite();
  else
    b.rest = ReadValue(b);
  return true;
}

float Animator::ReadValue(const Binding& b) const {
  Transform* t = b.transform.get();
  if (!t) return 0;
  switch (b.property) {
    case EAnimProperty::PositionX:
      return t->localPosition().x;
    case EAnimProperty::PositionY:
      return t->localPosition().y;
    case EAnimProperty::PositionZ:
      return t->localPosition().z;
    case EAnimProperty::Rotation:
      return t->localRotation();
    case EAnimProperty::ScaleX:
      return t->localScale().x;
    case EAnimProperty::ScaleY:
      return t->localScale().y;
    case EAnimProperty::ColorR:
      return b.renderer ? b.renderer->color().r : 0;
    case EAnimProperty::ColorG:
      return b.renderer ? b.renderer->color().g : 0;
    case EAnimProperty::ColorB:
      return b.renderer ? b.renderer->color().b : 0;
    case EAnimProperty::ColorA:
      return b.renderer ? b.renderer->color().a : 0;
    case EAnimProperty::Active:
      return t->gameObject()->activeSelf() ? 1.f : 0.f;
  }
  return 0;
}

// Reads the whole vector or colour and changes one component, so separate tracks for x and y do
// not erase each other.
void Animator::WriteValue(Binding& b, float v) {
  Transform* t = b.transform.get();
  if (!t) return;
  Vec3 p = t->localPosition(), s = t->localScale();
  Color c = b.renderer ? b.renderer->color() : Color::White();
  switch (b.property) {
    case EAnimProperty::PositionX:
      p.x = v;
      t->SetLocalPosition(p);
      break;
    case EAnimProperty::PositionY:
      p.y = v;
      t->SetLocalPosition(p);
      break;
    case EAnimProperty::PositionZ:
      p.z = v;
      t->SetLocalPosition(p);
      break;
    case EAnimProperty::Rotation:
      t->SetLocalRotation(v);
      break;
    case EAnimProperty::ScaleX:
      s.x = v;
      t->SetLocalScale(s);
      break;
    case EAnimProperty::ScaleY:
      s.y = v;
      t->SetLocalScale(s);
      break;
    case EAnimProperty::ColorR:
      c.r = v;
      break;
    case EAnimProperty::ColorG:
      c.g = v;
      break;
    case EAnimProperty::ColorB:
      c.b = v;
      break;
    case EAnimProperty::ColorA:
      c.a = v;
      break;
    case EAnimProperty::Active: {
      const bool on = v >= 0.5f;
      if (t->gameObject()->activeSelf() != on) t->gameObject()->SetActive(on);
      break;
    }
  }
  if (IsColor(b.property) && b.renderer) b.renderer->SetColor(c);
}

// Samples the states into arrays parallel to bindings_, then handles each binding once. Going by
// binding rather than by track lets a fade combine two clips and lets a property that neither
// animates be put back.
void Animator::ApplyPose() {
  if (!current_.state) return;
  struct Sample {
    float value = 0;
    const Sprite* sprite = nullptr;
    bool has = false;
  };
  auto sampleInto = [&](const Playing& p, std::vector<Sample>& out) {
    const AnimationClip* clip = p.state ? p.state->clip.get() : nullptr;
    if (!clip) return;
    const ClipBinding& cb = BindClip(*clip);
    // BindClip may append to bindings_, so the array is sized after it.
    out.resize(bindings_.size());
    const float len = clip->length();
    // A looping 2 s clip at 2.5 s is sampled at 0.5; one that does not loop stays at its end.
    const float lt = clip->loop() ? std::fmod(std::max(p.time, 0.f), len) : std::clamp(p.time, 0.f, len);
    for (std::size_t i = 0; i < clip->tracks().size(); ++i) {
      Sample& s = out[static_cast<std::size_t>(cb.tracks[i])];
      s.value = clip->tracks()[i].curve.Evaluate(lt, 0.f);
      s.has = true;
    }
    for (std::size_t i = 0; i < clip->spriteTracks().size(); ++i) {
      const SpriteKeyframe* k = clip->spriteTracks()[i].At(lt);
      if (!k || !k->sprite) continue;
      Sample& s = out[static_cast<std::size_t>(cb.sprites[i])];
      s.sprite = k->sprite;
      s.has = true;
    }
  };
  std::vector<Sample> a, b;
  if (fade_.active) sampleInto(fade_.from, a);
  sampleInto(current_, b);
  // Sampling the current state may have added bindings after a was sized: with 3 then and 5 now, a
  // gains two unset entries.
  a.resize(bindings_.size());
  b.resize(bindings_.size());
  // Weight of the entered state: 0.05 s into a 0.2 s fade gives 0.25. Without a fade it is 1, so
  // the sprite choice below takes the current state.
  const float w = fade_.active && fade_.duration > 0 ? Mathf::Clamp01(fade_.elapsed / fade_.duration) : 1.f;

  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    Binding& bd = bindings_[i];
    if (!a[i].has && !b[i].has) {
      // animated is cleared afterwards, so the restore happens once and later changes by other
      // code are not overwritten.
      if (bd.animated && writeDefaults && Resolve(bd)) {
        if (bd.sprite)
          bd.renderer->SetSprite(bd.restSprite);
        else
          WriteValue(bd, bd.rest);
      }
      bd.animated = false;
      continue;
    }
    if (!Resolve(bd)) continue;
    bd.animated = true;
    if (bd.sprite) {
      const Sprite* other = writeDefaults ? bd.restSprite : bd.renderer->sprite();
      const Sprite* sa = a[i].has ? a[i].sprite : other;
      const Sprite* sb = b[i].has ? b[i].sprite : other;
      bd.renderer->SetSprite(w >= 0.5f ? sb : sa);
      continue;
    }
    // Stands in for the state that lacks this property. With rest 0, the left state at 4 and no
    // value in the entered one, a weight of 0.25 gives 3.
    const float other = writeDefaults ? bd.rest : ReadValue(bd);
    const float va = a[i].has ? a[i].value : other;
    const float vb = b[i].has ? b[i].value : other;
    float v = vb;
    if (fade_.active) v = bd.property == EAnimProperty::Active ? (w >= 0.5f ? vb : va) : va + (vb - va) * w;
    WriteValue(bd, v);
  }
}

void Animator::DispatchEvents() {
  if (pendingEvents_.empty()) return;
  // With the queue taken first, a handler that steps the animator fills a new queue instead of
  // changing the list being walked.
  auto events = std::move(pendingEvents_);
  pendingEvents_.clear();
  for (const std::string& e : events) {
    if (!IsAlive()) return;
    if (eventHandler) eventHandler(e);
    // Gathered before the calls, since a callback that adds or removes components would disturb
    // the walk over them.
    std::vector<IAnimationEventReceiver*> receivers;
    for (const auto& c : gameObject()->components())
      if (c->IsAlive())
        if (auto* r = dynamic_cast<IAnimationEventReceiver*>(c.get())) receivers.push_back(r);
    for (IAnimationEventReceiver* r : receivers) r->OnAnimationEvent(e);
  }
}

void Animator::StepAll() {
  auto& all = Animators();
  // Goes by index and rereads the size, because event handlers can create animators: push_back may
  // reallocate the list, and the newcomers are stepped in this pass.
  for (std::size_t i = 0; i < all.size(); ++i) {
    Animator* a = all[i];
    if (!a->IsAlive() || !a->isActiveAndEnabled()) continue;
    const float dt = (a->updateUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * a->speed;
    // Caught per animator, so an exception ends only that animator's step and the others still
    // run.
    try {
      a->Advance(dt);
    } catch (const std::exception& e) {
      Log::Error("animator on '{}' threw: {}", a->gameObject()->name(), e.what());
    }
  }
}

}  // namespace eng
