/*
 * Stores a clip as flat lists of property tracks, sprite tracks and events, and answers which
 * sprite is in force at a time and how long the clip lasts. The chaining builders find or create
 * the track for a path, then add to it, keeping sprite keys and events in time order. JSON loading
 * checks each entry and then goes through those same builders, so clips made either way follow the
 * same rules. Sprite names stay plain text until a lookup first lands on their key.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/render/SpriteAtlas.h"

namespace eng {

namespace {
// Read in both directions, by name when loading and by value when printing. A property without a
// row here cannot be named in JSON and prints as "?".
constexpr std::array<std::pair<EAnimProperty, std::string_view>, 11> kNames{{
    {EAnimProperty::PositionX, "localPosition.x"},
    {EAnimProperty::PositionY, "localPosition.y"},
    {EAnimProperty::PositionZ, "localPosition.z"},
    {EAnimProperty::Rotation, "localRotation"},
    {EAnimProperty::ScaleX, "localScale.x"},
    {EAnimProperty::ScaleY, "localScale.y"},
    {EAnimProperty::ColorR, "color.r"},
    {EAnimProperty::ColorG, "color.g"},
    {EAnimProperty::ColorB, "color.b"},
    {EAnimProperty::ColorA, "color.a"},
    {EAnimProperty::Active, "active"},
}};

std::optional<EInterp> InterpFromName(std::string_view n) {
  if (n == "linear") return EInterp::Linear;
  if (n == "step") return EInterp::Step;
  if (n == "smooth") return EInterp::Smooth;
  return std::nullopt;
}

// Being noreturn, it lets callers dereference an optional right after the check that calls it.
[[noreturn]] void Fail(const std::string& clip, const std::string& what) {
  throw std::runtime_error("animation clip '" + clip + "': " + what);
}
}  // namespace

const SpriteKeyframe* SpriteTrack::At(float t) const {
  // Starting from the front key means a time before the first key still yields a sprite. With keys
  // at 0.2 and 0.5, t = 0.1 gives the 0.2 key and t = 0.5 gives the 0.5 key; among keys of equal
  // time the last one wins.
  const SpriteKeyframe* found = keys.empty() ? nullptr : &keys.front();
  for (const SpriteKeyframe& k : keys) {
    if (k.time > t) break;
    found = &k;
  }
  // The result is cached in the key through its mutable field, so a name is looked up again only
  // while its sprite is still null.
  if (found && !found->sprite && !found->spriteName.empty()) found->sprite = SpriteAtlas::Main().Get(found->spriteName);
  return found;
}

float AnimationClip::length() const {
  float l = length_;
  // Zero or less counts as unset. Without a set length, a last key at 0.5 and an event at 0.8 give
  // 0.8. A set length wins even when keys lie beyond it.
  if (l <= 0) {
    for (const auto& t : tracks_) l = std::max(l, t.curve.lastTime());
    for (const auto& t : spriteTracks_)
      if (!t.keys.empty()) l = std::max(l, t.keys.back().time);
    for (const auto& e : events_) l = std::max(l, e.time);
  }
  return std::max(l, kMinLength);
}

// One track exists per path and property pair. The reference is good only until another track is
// added, since growing the vector may move them all.
AnimationTrack& AnimationClip::TrackFor(const std::string& path, EAnimProperty p) {
  for (auto& t : tracks_)
    if (t.path == path && t.property == p) return t;
  tracks_.push_back({path, p, {}});
  return tracks_.back();
}

SpriteTrack& AnimationClip::SpriteTrackFor(const std::string& path) {
  for (auto& t : spriteTracks_)
    if (t.path == path) return t;
  spriteTracks_.push_back({path, {}});
  return spriteTracks_.back();
}

AnimationClip& AnimationClip::Key(const std::string& path, EAnimProperty p, float time, float value, EInterp interp) {
  TrackFor(path, p).curve.Add(time, value, interp);
  return *this;
}

AnimationClip& AnimationClip::SpriteKey(const std::string& path, float time, const Sprite* sprite) {
  auto& keys = SpriteTrackFor(path).keys;
  SpriteKeyframe k;
  k.time = time;
  k.sprite = sprite;
  keys.push_back(k);
  // The order matters to SpriteTrack::At, which stops at the first later key, and to length(),
  // which reads the last one. The stable sort keeps keys of equal time in the order they were
  // added.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  return *this;
}

AnimationClip& AnimationClip::SpriteKey(const std::string& path, float time, std::string spriteName) {
  auto& keys = SpriteTrackFor(path).keys;
  SpriteKeyframe k;
  k.time = time;
  k.spriteName = std::move(spriteName);
  keys.push_back(k);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string function) {
  events_.push_back({time, std::move(function)});
  std::stable_sort(events_.begin(), events_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  return *this;
}

std::optional<EAnimProperty> AnimationClip::PropertyFromName(std::string_view name) {
  for (const auto& [p, n] : kNames)
    if (n == name) return p;
  return std::nullopt;
}

std::string_view AnimationClip::PropertyName(EAnimProperty p) {
  for (const auto& [q, n] : kNames)
    if (q == p) return n;
  return "?";
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) throw std::runtime_error("animation clip: expected an object");
  const std::string name = j.value("name", std::string());
  if (name.empty()) Fail(name, "\"name\" is missing");
  auto clip = std::make_shared<AnimationClip>(name, j.value("loop", false));
  // Wrongly typed values inside throw JSON exceptions, which the handler rethrows with the clip's
  // name. Errors from Fail are plain runtime errors and pass through it unchanged.
  try {
    if (j.contains("length")) clip->SetLength(j["length"].get<float>());
    if (j.contains("tracks")) {
      int i = 0;
      for (const auto& t : j["tracks"]) {
        const std::string where = "track " + std::to_string(i++);
        const std::string prop = t.value("property", std::string());
        const auto p = PropertyFromName(prop);
        if (!p) Fail(name, where + ": unknown property '" + prop + "'");
        EInterp interp = EInterp::Linear;
        if (t.contains("interp")) {
          const auto in = InterpFromName(t["interp"].get<std::string>());
          if (!in) Fail(name, where + ": unknown interp '" + t["interp"].get<std::string>() + "'");
          interp = *in;
        }
        if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty())
          Fail(name, where + ": \"keys\" must be a non-empty array");
        const std::string path = t.value("path", std::string());
        for (const auto& k : t["keys"]) {
          if (!k.is_array() || k.size() < 2) Fail(name, where + ": a key is [time, value] or [time, value, interp]");
          // Each key starts again from the track's interp, so an override on one key does not
          // carry over to the next.
          EInterp ki = interp;
          if (k.size() > 2) {
            const auto in = InterpFromName(k[2].get<std::string>());
            if (!in) Fail(name, where + ": unknown interp '" + k[2].get<std::string>() + "'");
            ki = *in;
          }
          // Lets on/off tracks use true and false, stored as 1 and 0.
          const float value = k[1].is_boolean() ? (k[1].get<bool>() ? 1.f : 0.f) : k[1].get<float>();
          // Two entries with the same path and property end up in one curve, because Key looks up
          // the existing track.
          clip->Key(path, *p, k[0].get<float>(), value, ki);
        }
      }
    }
    if (j.contains("sprites")) {
      int i = 0;
      for (const auto& t : j["sprites"]) {
        const std::string where = "sprite track " + std::to_string(i++);
        if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty())
          Fail(name, where + ": \"keys\" must be a non-empty array");
        const std::string path = t.value("path", std::string());
        for (const auto& k : t["keys"]) {
          if (!k.is_array() || k.size() != 2 || !k[1].is_string())
            Fail(name, where + ": a key is [time, \"sprite name\"]");
          // Only the name is stored, so a name the atlas does not know is not reported during
          // loading.
          clip->SpriteKey(path, k[0].get<float>(), k[1].get<std::string>());
        }
      }
    }
    if (j.contains("events")) {
      for (const auto& e : j["events"]) {
        const std::string fn = e.value("name", std::string());
        if (fn.empty()) Fail(name, "an event needs a \"name\"");
        clip->Event(e.value("time", 0.f), fn);
      }
    }
  } catch (const nlohmann::json::exception& e) {
    Fail(name, e.what());
  }
  return clip;
}

}  // namespace eng
