#pragma once
// A clip of keyframed tracks over the transforms below an animator's object, addressed by path
// relative to that object ("" is the object itself, "Model/Arm" walks down by child names):
// local position x/y/z, local rotation (degrees), local scale x/y, the colour channels of the
// SpriteRenderer there, the object's active flag, sprite swaps, and named events.
//
// Built in code:
//   auto clip = std::make_shared<AnimationClip>("Attack");
//   clip->Key("Model/Arm", EAnimProperty::Rotation, 0, 0).Key("Model/Arm", EAnimProperty::Rotation, 0.2f, -90)
//       .Event(0.1f, "AttackHit");
// or from JSON (content):
//   {"name":"Attack", "loop":false, "length":0.5,
//    "tracks":[{"path":"Model/Arm", "property":"localRotation", "interp":"linear",
//               "keys":[[0,0],[0.2,-90],[0.5,0]]}],
//    "sprites":[{"path":"Model/Face", "keys":[[0,"hero_face_0"],[0.2,"hero_face_1"]]}],
//    "events":[{"time":0.1, "name":"AttackHit"}]}
// Property names: localPosition.x|y|z, localRotation, localScale.x|y, color.r|g|b|a, active.
// "interp" (linear, step, smooth) applies to the whole track; a key may be [t, v, "step"].
// Sprite names resolve through SpriteAtlas::Main() when first shown.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Curve.h"

namespace eng {

struct Sprite;

enum class EAnimProperty {
  PositionX,
  PositionY,
  PositionZ,
  Rotation,
  ScaleX,
  ScaleY,
  ColorR,
  ColorG,
  ColorB,
  ColorA,
  Active
};

struct AnimationTrack {
  std::string path;
  EAnimProperty property = EAnimProperty::PositionX;
  Curve curve;
};

struct SpriteKeyframe {
  float time = 0;
  std::string spriteName;  // resolved on first use when `sprite` is null
  mutable const Sprite* sprite = nullptr;
};

struct SpriteTrack {
  std::string path;
  std::vector<SpriteKeyframe> keys;  // sorted by time
  // The key in force at `t` (the first key before it).
  const SpriteKeyframe* At(float t) const;
};

struct AnimationEvent {
  float time = 0;        // seconds into the clip
  std::string function;  // the name handed to the handler and the receivers
};

class AnimationClip {
 public:
  static constexpr float kMinLength = 1.f / 60.f;  // a clip of a single pose still lasts a frame

  explicit AnimationClip(std::string name = {}, bool loop = false) : name_(std::move(name)), loop_(loop) {}

  const std::string& name() const { return name_; }
  bool loop() const { return loop_; }
  void SetLoop(bool l) { loop_ = l; }
  // The explicit length if set, else the time of the last key or event; never below kMinLength.
  float length() const;
  void SetLength(float seconds) { length_ = seconds; }

  // Builders (return *this to chain).
  AnimationClip& Key(const std::string& path, EAnimProperty p, float time, float value,
                     EInterp interp = EInterp::Linear);
  AnimationClip& SpriteKey(const std::string& path, float time, const Sprite* sprite);
  AnimationClip& SpriteKey(const std::string& path, float time, std::string spriteName);
  AnimationClip& Event(float time, std::string function);

  const std::vector<AnimationTrack>& tracks() const { return tracks_; }
  const std::vector<SpriteTrack>& spriteTracks() const { return spriteTracks_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

  // Throws std::runtime_error naming the clip and the broken entry.
  static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j);
  static std::optional<EAnimProperty> PropertyFromName(std::string_view name);
  static std::string_view PropertyName(EAnimProperty p);

 private:
  AnimationTrack& TrackFor(const std::string& path, EAnimProperty p);
  SpriteTrack& SpriteTrackFor(const std::string& path);

  std::string name_;
  bool loop_ = false;
  float length_ = 0;
  std::vector<AnimationTrack> tracks_;
  std::vector<SpriteTrack> spriteTracks_;
  std::vector<AnimationEvent> events_;
};

}  // namespace eng
