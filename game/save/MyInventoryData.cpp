#include "game/save/MyInventoryData.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// The value under `key` when it holds that JSON type, else `def`.
int IntOr(const json& obj, const char* key, int def = 0) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_number_integer()) return def;
  const auto v = it->get<std::int64_t>();
  return v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max() ? def : static_cast<int>(v);
}

bool BoolOr(const json& obj, const char* key, bool def = false) {
  auto it = obj.find(key);
  return it != obj.end() && it->is_boolean() ? it->get<bool>() : def;
}

bool IsWeaponKey(int v) { return v >= 0 && v < static_cast<int>(EWeapon::END); }

}  // namespace

std::string MyInventoryData::ToJson() const {
  ordered_json list = ordered_json::array();
  for (const auto& w : myWeaponDataList) {
    if (!w) continue;
    const WeaponDataBase& b = w->baseData;
    list.push_back({{"baseData",
                     {{"weaponKey", static_cast<int>(b.weaponKey)},
                      {"weaponClass", static_cast<int>(b.weaponClass)},
                      {"weaponSkill", static_cast<int>(b.weaponSkill)},
                      {"weaponSprite", {{"name", b.weaponSprite}}},
                      {"weaponDefaultDamage", b.weaponDefaultDamage},
                      {"weaponName", b.weaponName}}},
                    {"IsHave", w->IsHave},
                    {"HaveCount", w->HaveCount},
                    {"Level", w->Level},
                    {"isNew", w->isNew}});
  }
  ordered_json root;
  root["selectWeaponKey"] = static_cast<int>(selectWeaponKey);
  root["myWeaponDataList"] = std::move(list);
  return root.dump();
}

std::optional<MyInventoryData> MyInventoryData::FromJson(std::string_view text, std::string* error) {
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    if (error) *error = "the text is not JSON";
    return std::nullopt;
  }
  if (!root.is_object()) {
    if (error) *error = "the text is not a JSON object";
    return std::nullopt;
  }
  MyInventoryData d;
  const int select = IntOr(root, "selectWeaponKey");
  if (IsWeaponKey(select)) {
    d.selectWeaponKey = static_cast<EWeapon>(select);
  } else {
    eng::Log::Warn("INVENTORY: selectWeaponKey {} is no weapon; SWORD_01 is equipped", select);
  }
  auto list = root.find("myWeaponDataList");
  if (list == root.end() || !list->is_array()) return d;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json& e = (*list)[i];
    const json* base = e.is_object() && e.contains("baseData") && e["baseData"].is_object() ? &e["baseData"] : nullptr;
    const int key = base ? IntOr(*base, "weaponKey", -1) : -1;
    if (!IsWeaponKey(key)) {
      eng::Log::Warn("INVENTORY: entry {} names no weapon; left out", i);
      continue;
    }
    auto w = std::make_shared<MyWeaponData>();
    w->baseData.weaponKey = static_cast<EWeapon>(key);
    w->IsHave = BoolOr(e, "IsHave");
    w->HaveCount = IntOr(e, "HaveCount");
    w->Level = IntOr(e, "Level");
    w->isNew = BoolOr(e, "isNew");
    d.myWeaponDataList.push_back(std::move(w));
  }
  return d;
}
