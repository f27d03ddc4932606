#include "game/buildings/BuildingContent.h"

#include <fmt/format.h>

#include <set>

#include "game/buildings/BreakEffectCatalog.h"
#include "game/content/ContentFile.h"

namespace {

using nlohmann::json;

bool Has(const json& row, std::string_view key) { return row.contains(key); }

// A number the game can play with: within lo..hi.
float InRange(const ContentRow& row, std::string_view key, float v, float lo, float hi) {
  if (!(v >= lo && v <= hi)) row.Fail(fmt::format("{}: {} is outside {}..{}", key, v, lo, hi));
  return v;
}

float OptFloat(const ContentRow& row, const json& v, std::string_view key, float fallback, float lo, float hi) {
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

eng::Color ReadColor(const ContentRow& row, std::string_view key) {
  const std::vector<float> c = row.FloatArray(key);
  if (c.size() != 3 && c.size() != 4) row.Fail(std::string(key) + ": must be [r, g, b] or [r, g, b, a] (0..1)");
  for (float x : c) InRange(row, key, x, 0, 1);
  return {c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.f};
}

std::array<float, 2> ReadRange(const ContentRow& row, std::string_view key, float lo, float hi) {
  const std::vector<float> r = row.FloatArray(key);
  if (r.size() != 2 || r[0] > r[1]) row.Fail(std::string(key) + ": must be [min, max] with min <= max");
  return {InRange(row, key, r[0], lo, hi), InRange(row, key, r[1], lo, hi)};
}

eng::Vec2 ReadVec2(const ContentRow& row, std::string_view key, float lo, float hi) {
  const std::vector<float> r = row.FloatArray(key);
  if (r.size() != 2) row.Fail(std::string(key) + ": must be [x, y]");
  return {InRange(row, key, r[0], lo, hi), InRange(row, key, r[1], lo, hi)};
}

// Ranges the game plays with (units, seconds, degrees): far beyond any authored value, short of
// what would flood the screen, freeze the physics or overflow the arithmetic.
constexpr float kMaxLifetime = 60;   // seconds a particle lives
constexpr float kMaxSpeed = 1000;    // units per second
constexpr float kMaxSize = 100;      // units
constexpr float kMaxAngle = 3600;    // degrees (start rotation, spin per second, decor rotation)
constexpr float kMaxGravity = 100;   // multiples of 9.81
constexpr float kMaxExtent = 100;    // units: emission boxes, offsets, decor positions
constexpr float kMaxDrag = 100;      // per second
constexpr float kMaxHpRatio = 1000;  // times the wave's floor hit points
constexpr float kMaxGravityScale = 100;
constexpr int kMaxLooks = 64;

// Reads the preset fields present in `v` over `base`.
ParticleDef ReadParticle(const ContentFile& file, const json& v, std::string entry, ParticleDef base) {
  ContentRow row(file, v, std::move(entry));
  row.CheckKeys({"sprites", "looks", "color", "color2", "lifetime", "speed", "size", "rotation", "spin", "gravity",
                 "coneAngle", "box", "drag"});
  if (Has(v, "sprites")) {
    // "sprites" is a list of names, or one name prefix with "looks" numbered pictures under it.
    if (v["sprites"].is_string()) {
      if (!Has(v, "looks")) row.Fail("sprites: a prefix needs \"looks\" (how many numbered pictures)");
      const int looks = row.Int32("looks");
      if (looks < 1 || looks > kMaxLooks) row.Fail(fmt::format("looks: must be 1..{}", kMaxLooks));
      base.sprites.clear();
      for (int i = 0; i < looks; ++i) base.sprites.push_back(row.String("sprites") + "/" + std::to_string(i));
    } else {
      base.sprites = Strings(row, "sprites");
    }
  }
  if (Has(v, "color")) {
    base.color = ReadColor(row, "color");
    base.color2 = base.color;
  }
  if (Has(v, "color2")) base.color2 = ReadColor(row, "color2");
  if (Has(v, "lifetime")) base.lifetime = ReadRange(row, "lifetime", 0, kMaxLifetime);
  if (Has(v, "speed")) base.speed = ReadRange(row, "speed", -kMaxSpeed, kMaxSpeed);
  if (Has(v, "size")) base.size = ReadRange(row, "size", 0, kMaxSize);
  if (Has(v, "rotation")) base.rotation = ReadRange(row, "rotation", -kMaxAngle, kMaxAngle);
  if (Has(v, "spin")) base.spin = ReadRange(row, "spin", -kMaxAngle, kMaxAngle);
  base.gravity = OptFloat(row, v, "gravity", base.gravity, -kMaxGravity, kMaxGravity);
  base.coneAngle = OptFloat(row, v, "coneAngle", base.coneAngle, 0, 180);
  if (Has(v, "box")) base.box = ReadVec2(row, "box", 0, kMaxExtent);
  base.drag = OptFloat(row, v, "drag", base.drag, 0, kMaxDrag);
  return base;
}

FloorDef ReadFloor(const ContentFile& file, const json& v, std::size_t i) {
  ContentRow row(file, v, "floors[" + std::to_string(i) + "]");
  row.CheckKeys({"name", "sprite", "looks", "effect", "type", "hpRatio", "isOnePunch", "isFlipXRandom", "decor"});
  FloorDef f;
  f.name = row.String("name");
  row.SetKeyName(f.name);
  f.sprite = row.String("sprite");
  if (Has(v, "looks")) f.looks = Strings(row, "looks");
  if (Has(v, "effect")) {
    f.effect = row.String("effect");
    if (!BreakEffectCatalog::Has(f.effect)) row.Fail("effect: unknown break effect \"" + f.effect + "\"");
  }
  if (Has(v, "type")) f.type = row.Enum<EFloorType>("type", "EFloorType");
  f.hpRatio = OptFloat(row, v, "hpRatio", f.hpRatio, 0, kMaxHpRatio);
  f.isOnePunch = OptBool(row, v, "isOnePunch", f.isOnePunch);
  f.isFlipXRandom = OptBool(row, v, "isFlipXRandom", f.isFlipXRandom);
  if (Has(v, "decor")) {
    std::size_t k = 0;
    for (const json& d : row.Array("decor")) {
      ContentRow drow(file, d, row.Entry() + ".decor[" + std::to_string(k++) + "]");
      drow.CheckKeys({"sprite", "position", "flipX", "rotation"});
      FloorDecorDef decor;
      decor.sprite = drow.String("sprite");
      if (Has(d, "position")) decor.position = ReadVec2(drow, "position", -kMaxExtent, kMaxExtent);
      decor.flipX = OptBool(drow, d, "flipX", false);
      decor.rotation = OptFloat(drow, d, "rotation", 0, -kMaxAngle, kMaxAngle);
      f.decor.push_back(decor);
    }
  }
  return f;
}

BuildingDef ReadBuilding(const ContentFile& file, const json& v, std::size_t i, const BuildingContent& content) {
  ContentRow row(file, v, "buildings[" + std::to_string(i) + "]");
  row.CheckKeys({"name", "kind", "floors", "floorAnchor", "floorAnchorInverse", "offset", "randomAnothorPercent",
                 "gravityScale"});
  BuildingDef b;
  b.name = row.String("name");
  row.SetKeyName(b.name);
  b.kind = row.Enum<EBuilding>("kind", "EBuilding");
  if (Has(v, "floorAnchor")) b.floorAnchor = row.Enum<EFloorAnchor>("floorAnchor", "EFloorAnchor");
  b.floorAnchorInverse = OptBool(row, v, "floorAnchorInverse", b.floorAnchorInverse);
  if (b.floorAnchorInverse && b.floorAnchor == EFloorAnchor::ALL)
    row.Fail("floorAnchorInverse: needs a lane in floorAnchor (the lane where landing is harmless)");
  b.offset = OptFloat(row, v, "offset", b.offset, -kMaxExtent, kMaxExtent);
  b.randomAnothorPercent = OptFloat(row, v, "randomAnothorPercent", b.randomAnothorPercent, 0, 100);
  b.gravityScale = OptFloat(row, v, "gravityScale", b.gravityScale, 0, kMaxGravityScale);
  if (b.gravityScale <= 0) row.Fail("gravityScale: must be above 0");
  b.floors = Strings(row, "floors");
  if (b.floors.empty()) row.Fail("floors: a building needs at least one floor");
  for (const std::string& name : b.floors)
    if (!content.FindFloor(name)) row.Fail("floors: unknown floor \"" + name + "\"");
  return b;
}

ThemeDef ReadTheme(const ContentFile& file, const json& v, std::size_t i, const ParticleDef& defaults) {
  ContentRow row(file, v, "themes[" + std::to_string(i) + "]");
  row.CheckKeys({"theme", "bgColor", "background", "particles"});
  ThemeDef t;
  t.theme = row.String("theme");
  row.SetKeyName(t.theme);
  t.bgColor = ReadColor(row, "bgColor");
  if (!Has(v, "background")) row.Fail("missing field \"background\"");
  ContentRow bg(file, v["background"], row.Entry() + ".background");
  bg.CheckKeys({"far", "near", "ground"});
  t.far = bg.String("far");
  t.near = bg.String("near");
  t.ground = bg.String("ground");
  if (!Has(v, "particles") || !v["particles"].is_object())
    row.Fail("particles: an object of presets by field is expected");
  for (const auto& [field, preset] : v["particles"].items()) {
    if (!field.empty() && field.front() == '_') continue;
    t.particles[field] = ReadParticle(file, preset, row.Entry() + ".particles." + field, defaults);
  }
  return t;
}

}  // namespace

BuildingContent BuildingContent::Load(const std::filesystem::path& path) {
  const ContentFile file = ContentFile::Open(path.parent_path(), path.filename().string());
  file.CheckKeys({"particleDefaults", "floors", "buildings", "themes"});
  const json& root = file.Root();
  ParticleDef defaults;
  if (root.contains("particleDefaults"))
    defaults = ReadParticle(file, root["particleDefaults"], "particleDefaults", defaults);

  BuildingContent content;
  content.file = file.Path();
  std::set<std::string, std::less<>> names;
  const json& floors = file.Array("floors");
  for (std::size_t i = 0; i < floors.size(); ++i) {
    FloorDef f = ReadFloor(file, floors[i], i);
    if (!names.insert(f.name).second)
      file.Fail("floors[" + std::to_string(i) + "]", "duplicate floor \"" + f.name + "\"");
    content.floors.push_back(std::move(f));
  }
  names.clear();
  const json& buildings = file.Array("buildings");
  for (std::size_t i = 0; i < buildings.size(); ++i) {
    BuildingDef b = ReadBuilding(file, buildings[i], i, content);
    if (!names.insert(b.name).second)
      file.Fail("buildings[" + std::to_string(i) + "]", "duplicate building \"" + b.name + "\"");
    content.buildings.push_back(std::move(b));
  }
  const json& themes = file.Array("themes");
  for (std::size_t i = 0; i < themes.size(); ++i) content.themes.push_back(ReadTheme(file, themes[i], i, defaults));
  return content;
}

std::vector<std::string> BuildingContent::ValidateSprites(const std::function<bool(std::string_view)>& exists) const {
  std::vector<std::string> problems;
  auto check = [&](const std::string& entry, std::string_view field, const std::string& name) {
    if (name.empty() || exists(name)) return;
    problems.push_back(fmt::format("{}: {}: {} \"{}\" is not in the atlas", file, entry, field, name));
  };
  for (std::size_t i = 0; i < floors.size(); ++i) {
    const FloorDef& f = floors[i];
    const std::string entry = fmt::format("floors[{}] ({})", i, f.name);
    check(entry, "sprite", f.sprite);
    for (const std::string& look : f.looks) check(entry, "looks", look);
    for (const FloorDecorDef& d : f.decor) check(entry, "decor", d.sprite);
  }
  for (std::size_t i = 0; i < themes.size(); ++i) {
    const ThemeDef& t = themes[i];
    const std::string entry = fmt::format("themes[{}] ({})", i, t.theme);
    check(entry, "background.far", t.far);
    check(entry, "background.near", t.near);
    check(entry, "background.ground", t.ground);
    for (const auto& [field, preset] : t.particles)
      for (const std::string& sprite : preset.sprites) check(entry + ".particles." + field, "sprites", sprite);
  }
  return problems;
}

const FloorDef* BuildingContent::FindFloor(std::string_view name) const {
  for (const FloorDef& f : floors)
    if (f.name == name) return &f;
  return nullptr;
}

const BuildingDef* BuildingContent::FindBuilding(std::string_view name) const {
  for (const BuildingDef& b : buildings)
    if (b.name == name) return &b;
  return nullptr;
}
