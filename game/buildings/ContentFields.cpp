#include "game/buildings/ContentFields.h"

namespace ContentFields {

using nlohmann::json;

bool Has(const json& v, std::string_view key) { return v.contains(key); }

float OptFloat(const ContentRow& row, const json& v, std::string_view key, float fallback) {
  return Has(v, key) ? row.Float(key) : fallback;
}

bool OptBool(const ContentRow& row, const json& v, std::string_view key, bool fallback) {
  return Has(v, key) ? row.Bool(key) : fallback;
}

std::vector<std::string> Strings(const ContentRow& row, std::string_view key) {
  std::vector<std::string> out;
  for (const json& item : row.Array(key)) {
    if (!item.is_string()) row.Fail(std::string(key) + ": must be an array of strings");
    out.push_back(item.get<std::string>());
  }
  return out;
}

eng::Color Color(const ContentRow& row, std::string_view key) {
  const std::vector<float> c = row.FloatArray(key);
  if (c.size() != 3 && c.size() != 4) row.Fail(std::string(key) + ": must be [r, g, b] or [r, g, b, a] (0..1)");
  return {c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.f};
}

std::array<float, 2> Range(const ContentRow& row, std::string_view key) {
  const std::vector<float> r = row.FloatArray(key);
  if (r.size() != 2 || r[0] > r[1]) row.Fail(std::string(key) + ": must be [min, max] with min <= max");
  return {r[0], r[1]};
}

eng::Vec2 Vec2(const ContentRow& row, std::string_view key) {
  const std::vector<float> r = row.FloatArray(key);
  if (r.size() != 2) row.Fail(std::string(key) + ": must be [x, y]");
  return {r[0], r[1]};
}

}  // namespace ContentFields
