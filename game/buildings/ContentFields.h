#pragma once
// Typed fields shared by the building and theme content readers, on top of ContentRow: each fails
// with the row's entry and a line that says what was expected.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/content/ContentFile.h"

namespace ContentFields {
// Ranges the game plays with (units, seconds, degrees): far beyond any authored value, short of
// what would flood the screen, freeze the physics or overflow the arithmetic.
inline constexpr float kMaxLifetime = 60;   // seconds a particle lives
inline constexpr float kMaxSpeed = 1000;    // units per second
inline constexpr float kMaxSize = 100;      // units
inline constexpr float kMaxAngle = 3600;    // degrees (start rotation, spin per second, decor rotation)
inline constexpr float kMaxGravity = 100;   // multiples of 9.81
inline constexpr float kMaxExtent = 100;    // units: emission boxes, offsets, decor positions
inline constexpr float kMaxDrag = 100;      // per second
inline constexpr float kMaxHpRatio = 1000;  // times the wave's floor hit points
inline constexpr float kMaxGravityScale = 100;
inline constexpr int kMaxLooks = 64;
inline constexpr int kMaxEmitCount = 1000;

bool Has(const nlohmann::json& v, std::string_view key);
// `v` when it lies within lo..hi, else the row fails naming the key.
float InRange(const ContentRow& row, std::string_view key, float v, float lo, float hi);
float OptFloat(const ContentRow& row, const nlohmann::json& v, std::string_view key, float fallback, float lo,
               float hi);
bool OptBool(const ContentRow& row, const nlohmann::json& v, std::string_view key, bool fallback);
// An array of strings.
std::vector<std::string> Strings(const ContentRow& row, std::string_view key);
// [r, g, b] or [r, g, b, a], channels 0..1.
eng::Color Color(const ContentRow& row, std::string_view key);
// [min, max] with lo <= min <= max <= hi.
std::array<float, 2> Range(const ContentRow& row, std::string_view key, float lo, float hi);
// [x, y], each within lo..hi.
eng::Vec2 Vec2(const ContentRow& row, std::string_view key, float lo, float hi);
}  // namespace ContentFields
