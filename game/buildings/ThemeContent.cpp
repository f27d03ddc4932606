/*
 * Parses one JSON content file into checked theme and break-effect definitions. Load works in
 * dependency order (particle defaults, sound sets, themes, break effects), because later readers
 * build on what was read before them. References such as slot to template, operation to particle
 * system and effect to theme are resolved by name here, so a misspelt name is reported while
 * loading and not at the first spawn or burst. Sound sets live only during Load; effects keep
 * copies. The two Find methods then search the result by name.
 */
#include "game/buildings/ThemeContent.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "game/buildings/BreakEffectCatalog.h"
#include "game/buildings/ContentFields.h"
#include "game/content/ContentFile.h"

namespace {

using nlohmann::json;
using namespace ContentFields;

bool Contains(const std::vector<std::string>& list, std::string_view name) {
  for (const std::string& s : list)
    if (s == name) return true;
  return false;
}

// A sound name, or null / "" for none.
std::string OptSound(const ContentRow& row, const json& v, std::string_view key) {
  // The presence test must come first: indexing a const json object with an absent key is
  // undefined.
  if (!Has(v, key) || v[key].is_null()) return {};
  return row.String(key);
}

// Reads the preset fields present in `v` over `base`; `named` presets carry their field name.
ParticleDef ReadParticle(const ContentFile& file, const json& v, const std::string& entry, ParticleDef base,
                         bool named) {
  ContentRow row(file, v, entry);
  std::vector<std::string_view> keys = {"sprites",  "looks", "color",   "color2",    "lifetime", "speed", "size",
                                        "rotation", "spin",  "gravity", "coneAngle", "box",      "drag"};
  // Only named presets may have a "name"; the shared defaults have none.
  if (named) keys.push_back("name");
  if (named) {
    // Read before the key check, so the row already carries its name when a later check fails.
    base.name = row.String("name");
    row.SetKeyName(base.name);
  }
  row.CheckKeys(keys);
  if (Has(v, "sprites")) {
    // "sprites" is a list of names, or one name prefix with "looks" numbered pictures under it.
    if (v["sprites"].is_string()) {
      if (!Has(v, "looks")) row.Fail("sprites: a prefix needs \"looks\" (how many numbered pictures)");
      const int looks = row.Int32("looks");
      if (looks < 1 || looks > kMaxLooks) row.Fail(fmt::format("looks: must be 1..{}", kMaxLooks));
      // Inherited pictures are replaced, not extended. A prefix "leaf" with looks 3 gives
      // "leaf/0", "leaf/1" and "leaf/2".
      base.sprites.clear();
      for (int i = 0; i < looks; ++i) base.sprites.push_back(row.String("sprites") + "/" + std::to_string(i));
    } else {
      base.sprites = Strings(row, "sprites");
    }
  }
  if (Has(v, "color")) {
    // A new colour also resets color2, so an entry that gives only "color" gets one plain colour
    // and not a mix with the inherited second one. That is why "color2" is read afterwards.
    base.color = Color(row, "color");
    base.color2 = base.color;
  }
  if (Has(v, "color2")) base.color2 = Color(row, "color2");
  // From here on an absent field keeps the value from base, and a present one is read with its
  // limits.
  if (Has(v, "lifetime")) base.lifetime = Range(row, "lifetime", 0, kMaxLifetime);
  if (Has(v, "speed")) base.speed = Range(row, "speed", -kMaxSpeed, kMaxSpeed);
  if (Has(v, "size")) base.size = Range(row, "size", 0, kMaxSize);
  if (Has(v, "rotation")) base.rotation = Range(row, "rotation", -kMaxAngle, kMaxAngle);
  if (Has(v, "spin")) base.spin = Range(row, "spin", -kMaxAngle, kMaxAngle);
  base.gravity = OptFloat(row, v, "gravity", base.gravity, -kMaxGravity, kMaxGravity);
  base.coneAngle = OptFloat(row, v, "coneAngle", base.coneAngle, 0, 180);
  if (Has(v, "box")) base.box = Vec2(row, "box", 0, kMaxExtent);
  base.drag = OptFloat(row, v, "drag", base.drag, 0, kMaxDrag);
  return base;
}

std::map<std::string, SoundSetDef, std::less<>> ReadSoundSets(const ContentFile& file) {
  const json& root = file.Root();
  if (!root.contains("soundSets") || !root["soundSets"].is_object())
    file.Fail("soundSets", "an object of sound sets by name is expected");
  std::map<std::string, SoundSetDef, std::less<>> sets;
  // Names starting with an underscore are skipped, which leaves room for notes in the file.
  for (const auto& [name, v] : root["soundSets"].items()) {
    if (!name.empty() && name.front() == '_') continue;
    ContentRow row(file, v, "soundSets." + name);
    row.CheckKeys({"break", "hit", "ground"});
    SoundSetDef set;
    set.breakSounds = Strings(row, "break");
    // Only "hit" may be left out; a set needs a break sound and a ground sound.
    if (set.breakSounds.empty()) row.Fail("break: at least one sound is expected");
    set.hitSound = OptSound(row, v, "hit");
    set.groundSound = row.String("ground");
    sets[name] = std::move(set);
  }
  return sets;
}

ThemeDef ReadTheme(const ContentFile& file, const json& v, std::size_t i, const ParticleDef& defaults) {
  // The index identifies the entry until its name is known, as in "themes[2]" for the third.
  ContentRow row(file, v, "themes[" + std::to_string(i) + "]");
  ThemeDef t;
  t.name = row.String("name");
  row.SetKeyName(t.name);
  row.CheckKeys({"name", "key", "bgColor", "background", "selectedOn", "templates", "slots", "particles", "operations",
                 "vineParticle"});
  t.key = row.String("key");
  t.bgColor = Color(row, "bgColor");
  if (!Has(v, "background")) row.Fail("missing field \"background\"");
  ContentRow bg(file, v["background"], row.Entry() + ".background");
  bg.CheckKeys({"far", "near", "ground"});
  t.far = bg.String("far");
  t.near = bg.String("near");
  t.ground = bg.String("ground");

  const std::string selectedOn = row.String("selectedOn");
  if (selectedOn != "create" && selectedOn != "enable") row.Fail("selectedOn: must be \"create\" or \"enable\"");
  // "create" selects the theme once, when its object wakes; "enable" selects it each time its
  // background is switched on.
  t.selectOnEnable = selectedOn == "enable";

  t.templates = Strings(row, "templates");
  // Compares each name with those before it: for a, b, a the match is found at k = 2, j = 0.
  for (std::size_t k = 0; k < t.templates.size(); ++k)
    for (std::size_t j = 0; j < k; ++j)
      if (t.templates[j] == t.templates[k]) row.Fail("templates: \"" + t.templates[k] + "\" is declared twice");

  if (!Has(v, "slots")) row.Fail("missing field \"slots\"");
  ContentRow slots(file, v["slots"], row.Entry() + ".slots");
  slots.CheckKeys({kSpawnSlotNames.begin(), kSpawnSlotNames.end()});
  // Every slot must be filled, but two slots may name the same template, and a declared template
  // may stay unused. The slot stores the template's name, not the template.
  for (int s = 0; s < kSpawnSlotCount; ++s) {
    const std::string field = slots.String(kSpawnSlotNames[static_cast<std::size_t>(s)]);
    if (!Contains(t.templates, field))
      slots.Fail(std::string(kSpawnSlotNames[static_cast<std::size_t>(s)]) + ": \"" + field +
                 "\" is no template of this theme");
    t.slots[static_cast<std::size_t>(s)] = field;
  }

  std::vector<std::string> particleNames;
  std::size_t k = 0;
  for (const json& p : row.Array("particles")) {
    // The defaults are passed by value, so each particle system starts from the same preset and
    // not from its predecessor.
    ParticleDef def = ReadParticle(file, p, row.Entry() + ".particles[" + std::to_string(k++) + "]", defaults, true);
    if (Contains(particleNames, def.name)) row.Fail("particles: \"" + def.name + "\" is declared twice");
    // The name is copied before the next line moves def away.
    particleNames.push_back(def.name);
    t.particles.push_back(std::move(def));
  }

  if (!Has(v, "operations") || !v["operations"].is_object())
    row.Fail("operations: an object of particle operations (operation: particle system) is expected");
  // Particle names must be complete by now, since each target is checked against them. Several
  // operations may share one system. The pairs come out in the parser's sorted key order, not in
  // file order.
  for (const auto& [op, target] : v["operations"].items()) {
    if (!op.empty() && op.front() == '_') continue;
    if (!target.is_string()) row.Fail("operations: " + op + ": must be the name of a particle system");
    const std::string particle = target.get<std::string>();
    if (!Contains(particleNames, particle)) {
      std::string problem = "operations: " + op;
      problem += ": \"" + particle + "\" is no particle system of this theme";
      row.Fail(problem);
    }
    t.operations.emplace_back(op, particle);
  }

  // Optional, but a given name must be one of the particle systems read above.
  if (Has(v, "vineParticle")) {
    t.vineParticle = row.String("vineParticle");
    if (!Contains(particleNames, t.vineParticle))
      row.Fail("vineParticle: \"" + t.vineParticle + "\" is no particle system of this theme");
  }
  return t;
}

// Needs the complete theme list in content and the sound sets, because it looks up both.
BreakEffectDef ReadBreakEffect(const ContentFile& file, const json& v, std::size_t i, const ThemeContent& content,
                               const std::map<std::string, SoundSetDef, std::less<>>& sets) {
  ContentRow row(file, v, "breakEffects[" + std::to_string(i) + "]");
  BreakEffectDef e;
  e.name = row.String("name");
  row.SetKeyName(e.name);
  row.CheckKeys({"name", "behaviour", "theme", "operation", "emitCount", "sounds", "hitSound"});
  if (Has(v, "behaviour")) e.behaviour = row.String("behaviour");
  // Checked even when the field is absent, so the default class must be in the catalog too.
  if (!BreakEffectCatalog::HasBehaviour(e.behaviour))
    row.Fail("behaviour: unknown break-effect class \"" + e.behaviour + "\"");

  // An effect without a theme only plays sounds; one with a theme must also give an operation and
  // a count.
  if (Has(v, "theme")) {
    e.theme = row.String("theme");
    const ThemeDef* theme = content.FindTheme(e.theme);
    // The code below dereferences theme, so it counts on Fail not returning.
    if (!theme) row.Fail("theme: unknown theme \"" + e.theme + "\"");
    e.operation = row.String("operation");
    bool known = false;
    // The operation must belong to this very theme; the same name in another theme doesn't count.
    for (const auto& [op, particle] : theme->operations) known = known || op == e.operation;
    if (!known) row.Fail("operation: \"" + e.operation + "\" is no particle operation of " + e.theme);
    e.emitCount = row.Int32("emitCount");
    if (e.emitCount < 1 || e.emitCount > kMaxEmitCount)
      row.Fail(fmt::format("emitCount: must be 1..{}", kMaxEmitCount));
  } else if (Has(v, "operation") || Has(v, "emitCount")) {
    row.Fail("operation, emitCount: a burst needs a \"theme\"");
  }

  const std::string set = row.String("sounds");
  const auto it = sets.find(set);
  if (it == sets.end()) row.Fail("sounds: unknown sound set \"" + set + "\"");
  // A copy, so the override below changes this effect alone and not the others using the set.
  e.sounds = it->second;
  // A null or empty "hitSound" silences the set's hit sound, while leaving the field out keeps it.
  if (Has(v, "hitSound")) e.sounds.hitSound = OptSound(row, v, "hitSound");
  return e;
}

}  // namespace

ThemeContent ThemeContent::Load(const std::filesystem::path& folder) {
  const ContentFile file = ContentFile::Open(folder, kFileName);
  file.CheckKeys({"particleDefaults", "soundSets", "themes", "breakEffects"});
  const json& root = file.Root();
  ParticleDef defaults;
  // The defaults themselves are optional; without them each preset starts from ParticleDef's
  // initial values.
  if (root.contains("particleDefaults"))
    defaults = ReadParticle(file, root["particleDefaults"], "particleDefaults", defaults, false);
  const auto sets = ReadSoundSets(file);

  ThemeContent content;
  // Names and keys are checked separately, so one theme's key may equal another theme's name.
  std::set<std::string, std::less<>> names, keys;
  const json& themes = file.Array("themes");
  for (std::size_t i = 0; i < themes.size(); ++i) {
    ThemeDef t = ReadTheme(file, themes[i], i, defaults);
    const std::string entry = "themes[" + std::to_string(i) + "]";
    if (!names.insert(t.name).second) file.Fail(entry, "duplicate theme \"" + t.name + "\"");
    if (!keys.insert(t.key).second) file.Fail(entry + " (" + t.name + ")", "duplicate key \"" + t.key + "\"");
    // The position in the vector is the stage number, so the order of entries in the file matters.
    content.themes.push_back(std::move(t));
  }
  if (static_cast<int>(content.themes.size()) != kThemeCount)
    file.Fail("themes", "six are expected, one per stage in stage order");
  // Reused for the effects; clearing it lets an effect have the same name as a theme.
  names.clear();
  const json& effects = file.Array("breakEffects");
  for (std::size_t i = 0; i < effects.size(); ++i) {
    // All themes are in place by now, so the pointer FindTheme returns inside stays valid during
    // the call.
    BreakEffectDef e = ReadBreakEffect(file, effects[i], i, content, sets);
    if (!names.insert(e.name).second)
      file.Fail("breakEffects[" + std::to_string(i) + "]", "duplicate break effect \"" + e.name + "\"");
    content.breakEffects.push_back(std::move(e));
  }
  return content;
}

// The pointer leads into the themes vector: it is valid only while this object lives and the
// vector is unchanged. An unknown name gives null.
const ThemeDef* ThemeContent::FindTheme(std::string_view name) const {
  for (const ThemeDef& t : themes)
    if (t.name == name) return &t;
  return nullptr;
}

// A linear search under the same lifetime rule as FindTheme; Load has ruled out duplicate names,
// so the first match is the only one.
const BreakEffectDef* ThemeContent::FindBreakEffect(std::string_view name) const {
  for (const BreakEffectDef& e : breakEffects)
    if (e.name == name) return &e;
  return nullptr;
}
