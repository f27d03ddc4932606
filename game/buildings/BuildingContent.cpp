#include "game/buildings/BuildingContent.h"

#include <set>

#include "engine/render/SpriteAtlas.h"
#include "game/buildings/BreakEffectCatalog.h"
#include "game/content/ContentFile.h"

namespace {

using nlohmann::json;

bool Has(const json& row, std::string_view key) { return row.contains(key); }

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

eng::Color ReadColor(const ContentRow& row, std::string_view key) {
  const std::vector<float> c = row.FloatArray(key);
  if (c.size() != 3 && c.size() != 4) row.Fail(std::string(key) + ": must be [r, g, b] or [r, g, b, a] (0..1)");
  return {c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.f};
}

std::array<float, 2> ReadRange(const ContentRow& row, std::string_view key) {
  const std::vector<float> r = row.FloatArray(key);
  if (r.size() != 2 || r[0] > r[1]) row.Fail(std::string(key) + ": must be [min, max] with min <= max");
  return {r[0], r[1]};
}

eng::Vec2 ReadVec2(const ContentRow& row, std::string_view key) {
  const std::vector<float> r = row.FloatArray(key);
  if (r.size() != 2) row.Fail(std::string(key) + ": must be [x, y]");
  return {r[0], r[1]};
}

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
      if (looks < 1) row.Fail("looks: must be at least 1");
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
  if (Has(v, "lifetime")) base.lifetime = ReadRange(row, "lifetime");
  if (Has(v, "speed")) base.speed = ReadRange(row, "speed");
  if (Has(v, "size")) base.size = ReadRange(row, "size");
  if (Has(v, "rotation")) base.rotation = ReadRange(row, "rotation");
  if (Has(v, "spin")) base.spin = ReadRange(row, "spin");
  base.gravity = OptFloat(row, v, "gravity", base.gravity);
  base.coneAngle = OptFloat(row, v, "coneAngle", base.coneAngle);
  if (Has(v, "box")) base.box = ReadVec2(row, "box");
  base.drag = OptFloat(row, v, "drag", base.drag);
  return base;
}

// A mirrored "HIT!" or question mark reads wrong: floors showing one must not flip.
void CheckMirroring(const ContentRow& row, const FloorDef& f, eng::SpriteAtlas& art) {
  if (!f.isFlipXRandom) return;
  std::vector<std::string> pictures = {f.sprite};
  pictures.insert(pictures.end(), f.looks.begin(), f.looks.end());
  for (const std::string& name : pictures) {
    if (!art.Has(name)) continue;
    if (art.Get(name)->noMirror)
      row.Fail("isFlipXRandom: \"" + name + "\" carries text or a marker and must not be mirrored (set it false)");
  }
}

FloorDef ReadFloor(const ContentFile& file, const json& v, std::size_t i, eng::SpriteAtlas* art) {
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
  f.hpRatio = OptFloat(row, v, "hpRatio", f.hpRatio);
  if (f.hpRatio < 0) row.Fail("hpRatio: must not be negative");
  f.isOnePunch = OptBool(row, v, "isOnePunch", f.isOnePunch);
  f.isFlipXRandom = OptBool(row, v, "isFlipXRandom", f.isFlipXRandom);
  if (Has(v, "decor")) {
    std::size_t k = 0;
    for (const json& d : row.Array("decor")) {
      ContentRow drow(file, d, row.Entry() + ".decor[" + std::to_string(k++) + "]");
      drow.CheckKeys({"sprite", "position", "flipX", "rotation"});
      FloorDecorDef decor;
      decor.sprite = drow.String("sprite");
      if (Has(d, "position")) decor.position = ReadVec2(drow, "position");
      decor.flipX = OptBool(drow, d, "flipX", false);
      decor.rotation = OptFloat(drow, d, "rotation", 0);
      f.decor.push_back(decor);
    }
  }
  if (art) CheckMirroring(row, f, *art);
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
  b.offset = OptFloat(row, v, "offset", b.offset);
  b.randomAnothorPercent = OptFloat(row, v, "randomAnothorPercent", b.randomAnothorPercent);
  b.gravityScale = OptFloat(row, v, "gravityScale", b.gravityScale);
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

BuildingContent BuildingContent::Load(const std::filesystem::path& path, eng::SpriteAtlas* art) {
  const ContentFile file = ContentFile::Open(path.parent_path(), path.filename().string());
  file.CheckKeys({"particleDefaults", "floors", "buildings", "themes"});
  const json& root = file.Root();
  ParticleDef defaults;
  if (root.contains("particleDefaults"))
    defaults = ReadParticle(file, root["particleDefaults"], "particleDefaults", defaults);

  BuildingContent content;
  std::set<std::string, std::less<>> names;
  const json& floors = file.Array("floors");
  for (std::size_t i = 0; i < floors.size(); ++i) {
    FloorDef f = ReadFloor(file, floors[i], i, art);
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
