#pragma once
// The hero's paper-doll rig (content/hero_rig.json): named parts, each a sprite on a joint placed
// relative to its parent's joint, and the costume pictures that dress it.
//
// Part positions are world units from the parent's pivot (the root part from the hero's feet);
// `order` is the sorting order within the "Character" layer. The built tree nests the parts like
// the rig, so animation paths read "butt/body/right_arm".
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/content/Enums.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// What the hero wears and holds: costume looks by slot and the weapon's picture.
struct HeroLook {
  ECostumeHead head = ECostumeHead::Normal;
  ECostumeClothes clothes = ECostumeClothes::Normal;
  ECostumePants pants = ECostumePants::Normal;
  ECostumeHat hat = ECostumeHat::NONE;
  ECostumeShield shield = ECostumeShield::DEFAULT;
  std::string weaponSprite = "weapon/SWORD_01";

  // The worn costumes of the save record, when the save state exists (else the defaults).
  static HeroLook FromSave();
  // The atlas name of the picture of rig part `part` under this look ("" for none: no hat).
  std::string SpriteFor(const std::string& part) const;
};

struct HeroRigPart {
  std::string name;
  std::string parent;  // "" for the root part
  eng::Vec2 offset;    // from the parent's pivot (units)
  int order = 0;       // sorting order, higher in front
};

class GameTables;

class HeroRig {
 public:
  std::string file;                // where it was read from, for messages
  float height = 1.6f;             // the hero's height in units
  std::vector<HeroRigPart> parts;  // parents before children

  // Reads a rig file; throws ContentError naming the file and entry when it is broken.
  static HeroRig Load(const std::filesystem::path& file);
  // content/hero_rig.json, read once.
  static const HeroRig& Default();
  static std::filesystem::path DefaultFile();

  // Every picture the rig draws under any costume of `tables` that `exists` does not know, one line
  // per problem naming the file, the part and the costume.
  std::vector<std::string> ValidateSprites(const GameTables& tables,
                                           const std::function<bool(std::string_view)>& exists) const;

  const HeroRigPart* Find(const std::string& name) const;
  // The path of a part below the rig's root object ("butt/body/right_arm").
  std::string PathOf(const std::string& name) const;
  // Builds the parts under `model`, dressed by `look`, sorted on `sortingLayer`. Returns the
  // objects by part name.
  std::map<std::string, eng::GameObject*> Build(eng::Transform* model, const HeroLook& look,
                                                const std::string& sortingLayer = "Character") const;
};
