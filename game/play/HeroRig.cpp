/*
 * Loads a skeleton of named parts from JSON and turns it into a tree of sprite objects. Load
 * guarantees that parents come before children and that names are unique; PathOf and Build depend
 * on both. Build asks the HeroLook for each part's picture name, which is chosen by the costume
 * slot SlotOf assigns to that part.
 */
#include "game/play/HeroRig.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/ContentError.h"
#include "game/content/ContentFolder.h"
#include "game/content/EnumText.h"
#include "game/save/PlayerInfo.h"

namespace {

// Which costume slot dresses each part; the rest (weapon, shield, hat) are their own slots.
enum class ESlot { Head, Clothes, Pants, Hat, Shield, Weapon };

// Exact names are tested first, then substrings, so any name containing "leg" or "foot" counts as
// pants. Everything unmatched, such as "body" or "right_arm", falls through to clothes, so a new
// part with its own slot needs a test here.
ESlot SlotOf(const std::string& part) {
  if (part == "head") return ESlot::Head;
  if (part == "hat") return ESlot::Hat;
  if (part == "shield") return ESlot::Shield;
  if (part == "weapon") return ESlot::Weapon;
  if (part == "butt" || part.find("leg") != std::string::npos || part.find("foot") != std::string::npos)
    return ESlot::Pants;
  return ESlot::Clothes;
}

}  // namespace

HeroLook HeroLook::FromSave() {
  // Only the five costume slots are copied from the save; weaponSprite keeps its default until a
  // caller changes it.
  HeroLook look;
  if (const PlayerInfo* info = PlayerInfo::Current()) {
    const MyData& d = info->myData;
    look.head = d.myCostumeHead;
    look.clothes = d.myCostumeClothes;
    look.pants = d.myCostumePants;
    look.hat = d.myCostumeHat;
    look.shield = d.myCostumeShield;
  }
  return look;
}

std::string HeroLook::SpriteFor(const std::string& part) const {
  switch (SlotOf(part)) {
    case ESlot::Head:
      return "costume/head/" + std::string(ToString(head)) + "/head";
    case ESlot::Hat:
      return hat == ECostumeHat::NONE ? "" : "costume/hat/" + std::string(ToString(hat)) + "/hat";
    case ESlot::Shield:
      return "costume/shield/" + std::string(ToString(shield)) + "/shield";
    case ESlot::Weapon:
      return weaponSprite;
    case ESlot::Pants:
      // Pants and clothes hold one picture per part, so the part name ends the path, while head,
      // hat and shield have a single fixed picture name.
      return "costume/pants/" + std::string(ToString(pants)) + "/" + part;
    case ESlot::Clothes:
      return "costume/clothes/" + std::string(ToString(clothes)) + "/" + part;
  }
  return {};
}

std::filesystem::path HeroRig::DefaultFile() { return ContentFolder::Get() / "hero_rig.json"; }

const HeroRig& HeroRig::Default() {
  // Loaded on the first call and kept for the rest of the program, so the reference stays valid.
  // If Load throws, the static stays uninitialised and the next call tries again.
  static const HeroRig rig = Load(DefaultFile());
  return rig;
}

HeroRig HeroRig::Load(const std::filesystem::path& file) {
  const std::string where = file.string() + ": ";
  std::ifstream in(file);
  if (!in) throw ContentError(where + "cannot be read");
  nlohmann::json j;
  try {
    in >> j;
  } catch (const nlohmann::json::exception& e) {
    throw ContentError(where + "not valid JSON (" + e.what() + ")");
  }
  HeroRig rig;
  try {
    // Height is optional and falls back to the member's default; "parts" and the fields read from
    // each entry are required, and a missing one throws into the catch below.
    rig.height = j.value("height", rig.height);
    const nlohmann::json& parts = j.at("parts");
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const nlohmann::json& p = parts[i];
      const std::string entry = where + "parts[" + std::to_string(i) + "]: ";
      HeroRigPart part;
      part.name = p.at("name").get<std::string>();
      // A JSON null marks a root and is stored as an empty string, which PathOf and Build test
      // for.
      part.parent = p.at("parent").is_null() ? "" : p.at("parent").get<std::string>();
      const auto& off = p.at("offset");
      part.offset = {off.at(0).get<float>(), off.at(1).get<float>()};
      part.order = p.at("order").get<int>();
      // The lookup runs before this part is added, so a part naming itself as parent is rejected
      // too. That rules out cycles, which would make PathOf loop forever.
      if (!part.parent.empty() && !rig.Find(part.parent))
        throw ContentError(entry + "parent \"" + part.parent + "\" is not listed before it");
      if (rig.Find(part.name)) throw ContentError(entry + "part \"" + part.name + "\" is listed twice");
      rig.parts.push_back(std::move(part));
    }
  } catch (const nlohmann::json::exception& e) {
    throw ContentError(where + "broken rig (" + e.what() + ")");
  }
  if (rig.parts.empty()) throw ContentError(where + "parts: the rig has no parts");
  return rig;
}

// The pointer refers into the parts vector, so adding or removing parts can invalidate it.
const HeroRigPart* HeroRig::Find(const std::string& name) const {
  for (const HeroRigPart& p : parts)
    if (p.name == name) return &p;
  return nullptr;
}

// Walks from the part up to its root, putting each name in front: "right_arm", then
// "body/right_arm", then "butt/body/right_arm". An unknown name gives an empty path.
std::string HeroRig::PathOf(const std::string& name) const {
  std::string path;
  for (const HeroRigPart* p = Find(name); p; p = p->parent.empty() ? nullptr : Find(p->parent))
    path = path.empty() ? p->name : p->name + "/" + path;
  return path;
}

std::map<std::string, eng::GameObject*> HeroRig::Build(eng::Transform* model, const HeroLook& look,
                                                       const std::string& sortingLayer) const {
  std::map<std::string, eng::GameObject*> built;
  for (const HeroRigPart& p : parts) {
    // The parent's object must already be in the map; at() throws if a hand-filled rig lists a
    // child first.
    eng::Transform* parent = p.parent.empty() ? model : built.at(p.parent)->transform();
    eng::GameObject* g = eng::GameObject::Create(p.name, parent);
    g->transform()->SetLocalPosition({p.offset.x, p.offset.y, 0});
    auto* r = g->AddComponent<eng::SpriteRenderer>();
    const std::string sprite = look.SpriteFor(p.name);
    // A part without a picture still gets its object and renderer, so its path and its children's
    // paths keep resolving.
    if (!sprite.empty()) r->SetSprite(eng::SpriteAtlas::Main().Get(sprite));
    r->SetSortingLayerName(sortingLayer);
    r->SetSortingOrder(p.order);
    built[p.name] = g;
  }
  return built;
}
