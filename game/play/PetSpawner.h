#pragma once
// Places the equipped pet (the save record's myPet) beside a transform: itself. Refresh (also when
// the spawner is enabled) destroys the pet placed before and, when myPet is neither NONE nor END,
// creates that pet's template at the spawner's position — as its child while parentSetThis — gives
// it its record (Pet::SetPetData, which in play makes the pet's bonuses the hero's) and makes the
// spawner its target. The lobby's pages use the canvas view, play the world view.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/play/PetTemplates.h"

class Pet;

class PetSpawner : public eng::Behaviour {
 public:
  // --- configured ---
  bool parentSetThis = true;                              // the pet is created as the spawner's child
  PetTemplates::EView view = PetTemplates::EView::World;  // the pet's kind of picture
  eng::Vec3 petOffset{};                                  // a free pet's place relative to the spawner
  std::optional<EPet> petKey;                             // placed instead of the saved choice (one run's --pet)

  // --- run time ---
  eng::Ref<eng::GameObject> prevSpawnObj;  // the pet placed last

  void Refresh();
  // The pet placed now, or null.
  Pet* pet() const;

 protected:
  void OnEnable() override { Refresh(); }
};
