/*
 * Turns the weapon inventory into JSON text and back. Writing walks the list in order and dumps
 * one object per weapon. Reading parses the text and fails only when the root is not a JSON
 * object; below that level it goes on past bad data. Values pass through a small reader that swaps
 * an unusable one for a replacement and adds a line to the caller's repair list, while entries
 * without a valid weapon key are dropped.
 */
#include "game/save/MyInventoryData.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/content/ConstValue.h"
#include "game/content/EnumText.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// Reads the fields of one JSON object, noting every value no build writes.
class FieldReader {
 public:
  // Keeps a reference to `obj`, so the parsed document must outlive the reader. `entry` is put
  // directly before the key in messages and therefore brings its own separator. A null `repairs`
  // makes the reader silent, but values are still replaced.
  FieldReader(const json& obj, std::string entry, std::vector<std::string>* repairs)
      : obj_(obj), entry_(std::move(entry)), repairs_(repairs) {}

  // The integer under `key`; `def` when absent, of another type or outside int.
  int Int(const char* key, int def = 0) const {
    auto it = obj_.find(key);
    if (it == obj_.end()) return def;
    if (it->is_number_integer()) {
      // The parser stores non-negative integers as unsigned, so each form is compared in its own
      // type. Read as signed, 18446744073709551615 would turn into -1 and pass the range test.
      const bool fits = it->is_number_unsigned()
                            ? it->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                            : it->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                  it->get<std::int64_t>() <= std::numeric_limits<int>::max();
      if (fits) return static_cast<int>(it->get<std::int64_t>());
    }
    // Reached by other types and by integers that do not fit. A number written as 3.0 is floating
    // point in JSON terms and ends here too.
    Repaired(key, it->dump(), "is no 32-bit whole number", std::to_string(def));
    return def;
  }
  // Int clamped to min..max.
  int Int(const char* key, int def, int min, int max) const {
    // An absent key yields `def`, which is clamped as well. Keep `def` within min..max, or a
    // missing field would be noted as a repair.
    const int v = Int(key, def);
    const int c = std::clamp(v, min, max);
    if (c != v) Repaired(key, std::to_string(v), fmt::format("is outside {}..{}", min, max), std::to_string(c));
    return c;
  }
  bool Bool(const char* key, bool def = false) const {
    auto it = obj_.find(key);
    if (it == obj_.end()) return def;
    if (it->is_boolean()) return it->get<bool>();
    Repaired(key, it->dump(), "is no true or false", def ? "true" : "false");
    return def;
  }
  void Repaired(std::string_view key, const std::string& found, std::string_view problem,
                const std::string& now) const {
    if (!repairs_) return;
    // Limits the quoted value to 40 bytes, since `found` may be the dump of a whole nested object
    // or array.
    std::string shown = found.size() > 40 ? found.substr(0, 40) + "..." : found;
    repairs_->push_back(fmt::format("{}{} {} {}; read as {}", entry_, key, shown, problem, now));
  }

 private:
  const json& obj_;
  std::string entry_;  // "" or "myWeaponDataList[3] (AXE_01) "
  std::vector<std::string>* repairs_;
};

// Must pass before an integer is cast to EWeapon; END is one past the last accepted key.
bool IsWeaponKey(int v) { return v >= 0 && v < static_cast<int>(EWeapon::END); }

}  // namespace

std::string MyInventoryData::ToJson() const {
  // ordered_json writes keys in insertion order, where plain json would sort them.
  ordered_json list = ordered_json::array();
  for (const auto& w : myWeaponDataList) {
    // Null entries leave no gap, so later weapons move up one index in the text.
    if (!w) continue;
    const WeaponDataBase& b = w->baseData;
    // The nested braces become objects because each inner list is a pair that starts with a
    // string. The sprite needs its double braces: with single ones, "name" and its value would
    // become a two-element array.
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

std::optional<MyInventoryData> MyInventoryData::FromJson(std::string_view text, std::string* error,
                                                         std::vector<std::string>* repairs) {
  // The `false` turns parse exceptions off; bad text gives a discarded value instead, tested next.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    if (error) *error = "the text is not JSON";
    return std::nullopt;
  }
  if (!root.is_object()) {
    if (error) *error = "the text is not a JSON object";
    return std::nullopt;
  }
  auto repaired = [&](std::string line) {
    if (repairs) repairs->push_back(std::move(line));
  };
  MyInventoryData d;
  const FieldReader top(root, "", repairs);
  // An absent or mistyped key gives 0, which passes the check below. A number such as 40 does not,
  // and then the default of the fresh `d` stays.
  const int select = top.Int("selectWeaponKey");
  if (IsWeaponKey(select))
    d.selectWeaponKey = static_cast<EWeapon>(select);
  else
    top.Repaired("selectWeaponKey", std::to_string(select), "is no weapon", "SWORD_01");
  auto list = root.find("myWeaponDataList");
  // A missing list is an ordinary empty inventory and is not reported, unlike one of the wrong
  // type.
  if (list == root.end()) return d;
  if (!list->is_array()) {
    repaired("myWeaponDataList is no array; read as empty");
    return d;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json& e = (*list)[i];
    const std::string entry = fmt::format("myWeaponDataList[{}]", i);
    // The order of the tests matters: the const operator[] may only be used on an object that
    // holds the key. The pointer refers into `root`, which lives until the function returns.
    const json* base = e.is_object() && e.contains("baseData") && e["baseData"].is_object() ? &e["baseData"] : nullptr;
    // The default -1 keeps a missing key from passing as weapon 0. This reader is silent because
    // the entry is reported once, as a whole, just below.
    const int key = base ? FieldReader(*base, entry + ".baseData.", nullptr).Int("weaponKey", -1) : -1;
    if (!IsWeaponKey(key)) {
      repaired(entry + " names no weapon; left out");
      continue;
    }
    const FieldReader r(e, fmt::format("{} ({}) ", entry, ToString(static_cast<EWeapon>(key))), repairs);
    auto w = std::make_shared<MyWeaponData>();
    w->baseData.weaponKey = static_cast<EWeapon>(key);
    w->IsHave = r.Bool("IsHave");
    w->HaveCount = r.Int("HaveCount", 0, 0, kMaxCount);
    w->Level = r.Int("Level", 0, 0, kMaxStoredLevel);
    w->isNew = r.Bool("isNew");
    // Runs after the clamp, so an owned weapon stored at level -5 gives two repair lines: first -5
    // to 0, then 0 to 1.
    if (w->IsHave && w->Level == 0) {
      r.Repaired("Level", "0", "is no level of an owned weapon", "1");
      w->Level = 1;
    }
    // Entries keep their stored order, and two entries with the same weapon key are both kept.
    d.myWeaponDataList.push_back(std::move(w));
  }
  return d;
}
