/*
 * Turns the building file into checked FloorDef and BuildingDef lists. Load reads the floors
 * first, because each building's floor names are looked up among those already read. Each entry
 * goes through a ContentRow that rejects unknown keys and reports problems with the entry's
 * position, and duplicate names are caught as the entries are collected.
 */
#include "game/buildings/BuildingContent.h"

#include <set>

#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteAtlas.h"
#include "game/buildings/ContentFields.h"
#include "game/content/ContentFile.h"

namespace {

using nlohmann::json;
using namespace ContentFields;

// A mirrored "HIT!" or question mark reads wrong: floors showing one must not flip.
void CheckMirroring(const ContentRow& row, const FloorDef& f, eng::SpriteAtlas& art) {
  // Only the main picture and the looks are checked, not the decor. A name the art lacks is passed
  // over here, not reported.
  if (!f.isFlipXRandom) return;
  std::vector<std::string> pictures = {f.sprite};
  pictures.insert(pictures.end(), f.looks.begin(), f.looks.end());
  for (const std::string& name : pictures) {
    if (!art.Has(name)) continue;
    if (art.Get(name)->noMirror)
      row.Fail("isFlipXRandom: \"" + name + "\" carries text or a marker and must not be mirrored (set it false)");
  }
}

FloorDef ReadFloor(const ContentFile& file, const json& v, std::size_t i,
                   const std::function<bool(std::string_view)>& isBreakEffect, eng::SpriteAtlas* art) {
  ContentRow row(file, v, "floors[" + std::to_string(i) + "]");
  row.CheckKeys(
      {"name", "sprite", "looks", "effect", "type", "hpRatio", "isOnePunch", "isFlipXRandom", "decor", "animator"});
  FloorDef f;
  // The name is read first and handed to the row before the other fields are checked.
  f.name = row.String("name");
  row.SetKeyName(f.name);
  f.sprite = row.String("sprite");
  if (Has(v, "looks")) f.looks = Strings(row, "looks");
  if (Has(v, "effect")) {
    f.effect = row.String("effect");
    if (!isBreakEffect(f.effect)) row.Fail("effect: unknown break effect \"" + f.effect + "\"");
  }
  if (Has(v, "type")) f.type = row.Enum<EFloorType>("type", "EFloorType");
  // The field's own default is passed in, so a missing key keeps it: hpRatio stays 1. The optional
  // values below work the same way.
  f.hpRatio = OptFloat(row, v, "hpRatio", f.hpRatio, 0, kMaxHpRatio);
  if (f.hpRatio < 0) row.Fail("hpRatio: must not be negative");
  f.isOnePunch = OptBool(row, v, "isOnePunch", f.isOnePunch);
  f.isFlipXRandom = OptBool(row, v, "isFlipXRandom", f.isFlipXRandom);
  if (Has(v, "decor")) {
    std::size_t k = 0;
    for (const json& d : row.Array("decor")) {
      ContentRow drow(file, d, row.Entry() + ".decor[" + std::to_string(k++) + "]");
      drow.CheckKeys({"sprite", "name", "position", "flipX", "rotation", "order", "opacity", "startHidden"});
      FloorDecorDef decor;
      decor.sprite = drow.String("sprite");
      if (Has(d, "name")) decor.name = drow.String("name");
      // A missing key keeps "Decor" and passes, while an explicit empty string is rejected. Clips
      // address the child by this name, so it has to be a single plain one.
      if (decor.name.empty() || decor.name.find('/') != std::string::npos)
        drow.Fail("name: must be a plain child name (no \"/\")");
      if (Has(d, "position")) decor.position = Vec2(drow, "position", -kMaxExtent, kMaxExtent);
      decor.flipX = OptBool(drow, d, "flipX", false);
      decor.rotation = OptFloat(drow, d, "rotation", 0, -kMaxAngle, kMaxAngle);
      // Read as a float and range-checked before the cast, which cuts toward zero: 2.7 becomes 2.
      if (Has(d, "order")) decor.order = static_cast<int>(InRange(drow, "order", drow.Float("order"), -1000, 1000));
      decor.opacity = OptFloat(drow, d, "opacity", 1, 0, 1);
      decor.startHidden = OptBool(drow, d, "startHidden", false);
      f.decor.push_back(decor);
    }
  }
  if (Has(v, "animator")) {
    // Errors from the controller's parser are caught and raised again through the row, so the
    // message tells which floor holds the bad animator.
    try {
      f.animator = eng::AnimatorController::FromJson(v.at("animator"));
    } catch (const std::exception& e) {
      row.Fail(std::string("animator: ") + e.what());
    }
  }
  // Without art there are no pictures to inspect, so the mirroring check is skipped.
  if (art) CheckMirroring(row, f, *art);
  return f;
}

BuildingDef ReadBuilding(const ContentFile& file, const json& v, std::size_t i, const BuildingContent& content,
                         const std::function<bool(std::string_view)>& isBoss) {
  ContentRow row(file, v, "buildings[" + std::to_string(i) + "]");
  row.CheckKeys({"name", "kind", "floors", "floorAnchor", "floorAnchorInverse", "offset", "randomAnothorPercent",
                 "gravityScale", "boss"});
  BuildingDef b;
  b.name = row.String("name");
  row.SetKeyName(b.name);
  b.kind = row.Enum<EBuilding>("kind", "EBuilding");
  if (Has(v, "floorAnchor")) b.floorAnchor = row.Enum<EFloorAnchor>("floorAnchor", "EFloorAnchor");
  b.floorAnchorInverse = OptBool(row, v, "floorAnchorInverse", b.floorAnchorInverse);
  // floorAnchor defaults to ALL, so setting floorAnchorInverse alone fails here.
  if (b.floorAnchorInverse && b.floorAnchor == EFloorAnchor::ALL)
    row.Fail("floorAnchorInverse: needs a lane in floorAnchor (the lane where landing is harmless)");
  b.offset = OptFloat(row, v, "offset", b.offset, -kMaxExtent, kMaxExtent);
  b.randomAnothorPercent = OptFloat(row, v, "randomAnothorPercent", b.randomAnothorPercent, 0, 100);
  b.gravityScale = OptFloat(row, v, "gravityScale", b.gravityScale, 0, kMaxGravityScale);
  // Zero is refused as well, since gravity would not pull such a building down.
  if (b.gravityScale <= 0) row.Fail("gravityScale: must be above 0");
  b.floors = Strings(row, "floors");
  if (b.floors.empty()) row.Fail("floors: a building needs at least one floor");
  // Looks only at the floors collected so far, so all of them must be loaded before the first
  // building is read.
  for (const std::string& name : b.floors)
    if (!content.FindFloor(name)) row.Fail("floors: unknown floor \"" + name + "\"");
  if (Has(v, "boss")) {
    b.boss = row.String("boss");
    // The reverse is not demanded: a building of kind BOSS without this key passes and keeps an
    // empty boss.
    if (b.kind != EBuilding::BOSS) row.Fail("boss: only a building of kind BOSS carries a boss class");
    // An empty isBoss function accepts any class name; calling it unchecked would throw.
    if (isBoss && !isBoss(b.boss)) row.Fail("boss: unknown boss class \"" + b.boss + "\"");
  }
  return b;
}

}  // namespace

BuildingContent BuildingContent::Load(const std::filesystem::path& path,
                                      const std::function<bool(std::string_view)>& isBreakEffect, eng::SpriteAtlas* art,
                                      const std::function<bool(std::string_view)>& isBoss) {
  const ContentFile file = ContentFile::Open(path.parent_path(), path.filename().string());
  file.CheckKeys({"floors", "buildings"});

  BuildingContent content;
  std::set<std::string, std::less<>> names;
  const json& floors = file.Array("floors");
  for (std::size_t i = 0; i < floors.size(); ++i) {
    FloorDef f = ReadFloor(file, floors[i], i, isBreakEffect, art);
    // insert reports false when the name is already in the set, so the second of two equal names
    // is the one reported.
    if (!names.insert(f.name).second)
      file.Fail("floors[" + std::to_string(i) + "]", "duplicate floor \"" + f.name + "\"");
    content.floors.push_back(std::move(f));
  }
  // Floors and buildings are separate name spaces, so a floor and a building may share a name.
  names.clear();
  const json& buildings = file.Array("buildings");
  for (std::size_t i = 0; i < buildings.size(); ++i) {
    BuildingDef b = ReadBuilding(file, buildings[i], i, content, isBoss);
    // The name is still needed for the message, so the entry is moved into the list only after
    // this check.
    if (!names.insert(b.name).second)
      file.Fail("buildings[" + std::to_string(i) + "]", "duplicate building \"" + b.name + "\"");
    content.buildings.push_back(std::move(b));
  }
  return content;
}

// Compares exact names in list order and gives null for an unknown one. The pointer leads into the
// vector, so adding floors afterwards can leave it dangling.
const FloorDef* BuildingContent::FindFloor(std::string_view name) const {
  for (const FloorDef& f : floors)
    if (f.name == name) return &f;
  return nullptr;
}

// The same lookup for buildings, with the same limit on how long the pointer holds.
const BuildingDef* BuildingContent::FindBuilding(std::string_view name) const {
  for (const BuildingDef& b : buildings)
    if (b.name == name) return &b;
  return nullptr;
}
