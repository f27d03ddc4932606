/*
 * Turns fields of a content row into typed values and checks them before the game uses them.
 * Single numbers and the parts of ranges, colours and vectors all go through InRange; the array
 * readers check the length first. A missing optional key yields the fallback, while a wrong shape
 * or value ends in row.Fail.
 */
#include "game/buildings/ContentFields.h"

#include <fmt/format.h>

namespace ContentFields {

using nlohmann::json;

bool Has(const json& v, std::string_view key) { return v.contains(key); }

float InRange(const ContentRow& row, std::string_view key, float v, float lo, float hi) {
  // Written as a negated "inside" test so that NaN, which fails every comparison, is rejected too.
  if (!(v >= lo && v <= hi)) row.Fail(fmt::format("{}: {} is outside {}..{}", key, v, lo, hi));
  return v;
}

float OptFloat(const ContentRow& row, const json& v, std::string_view key, float fallback, float lo, float hi) {
  // The fallback itself is not checked against lo..hi.
  return Has(v, key) ? InRange(row, key, row.Float(key), lo, hi) : fallback;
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
  // Fail must not return here, because the indexing below relies on three or four channels.
  if (c.size() != 3 && c.size() != 4) row.Fail(std::string(key) + ": must be [r, g, b] or [r, g, b, a] (0..1)");
  for (float x : c) InRange(row, key, x, 0, 1);
  return {c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.f};
}

std::array<float, 2> Range(const ContentRow& row, std::string_view key, float lo, float hi) {
  const std::vector<float> r = row.FloatArray(key);
  // A NaN slips past this comparison but is caught by InRange below.
  if (r.size() != 2 || r[0] > r[1]) row.Fail(std::string(key) + ": must be [min, max] with min <= max");
  return {InRange(row, key, r[0], lo, hi), InRange(row, key, r[1], lo, hi)};
}

eng::Vec2 Vec2(const ContentRow& row, std::string_view key, float lo, float hi) {
  const std::vector<float> r = row.FloatArray(key);
  if (r.size() != 2) row.Fail(std::string(key) + ": must be [x, y]");
  return {InRange(row, key, r[0], lo, hi), InRange(row, key, r[1], lo, hi)};
}

}  // namespace ContentFields
