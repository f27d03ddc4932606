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
bool Has(const nlohmann::json& v, std::string_view key);
float OptFloat(const ContentRow& row, const nlohmann::json& v, std::string_view key, float fallback);
bool OptBool(const ContentRow& row, const nlohmann::json& v, std::string_view key, bool fallback);
// An array of strings.
std::vector<std::string> Strings(const ContentRow& row, std::string_view key);
// [r, g, b] or [r, g, b, a], channels 0..1.
eng::Color Color(const ContentRow& row, std::string_view key);
// [min, max] with min <= max.
std::array<float, 2> Range(const ContentRow& row, std::string_view key);
// [x, y].
eng::Vec2 Vec2(const ContentRow& row, std::string_view key);
}  // namespace ContentFields
