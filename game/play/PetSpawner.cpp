/*
 * Replaces the placed pet in one pass. The old pet goes first and prevSpawnObj is cleared, so
 * after an early return pet() gives null; the new one is remembered only once it is fully set up.
 */
#include "game/play/PetSpawner.h"

#include "engine/core/Transform.h"
#include "game/content/DataManager.h"
#include "game/play/Pet.h"
#include "game/save/PlayerInfo.h"

void PetSpawner::Refresh() {
  if (prevSpawnObj) {
    // Gone for the game at once; its memory lives to the end of the frame.
    prevSpawnObj->SetActive(false);
    eng::Destroy(prevSpawnObj.get());
  }
  prevSpawnObj = nullptr;
  const PlayerInfo* info = PlayerInfo::Instance();
  const DataManager* data = DataManager::Instance();
  if (!info || !data) return;
  // A set petKey wins over the saved choice even when it holds NONE, which then places no pet.
  const EPet key = petKey.value_or(info->myData.myPet);
  if (key == EPet::NONE || key == EPet::END) return;
  const PetData record = data->GetPetData(key);
  const eng::Template t = PetTemplates::Get(record, view);
  if (!t) return;
  eng::GameObject* g = parentSetThis ? eng::Instantiate(t, transform()) : eng::Instantiate(t, transform()->position());
  if (!g) return;
  // Puts a child pet on the spawner's own origin; a free pet was already created at its world
  // position.
  if (parentSetThis) g->transform()->SetLocalPosition({0, 0, 0});
  Pet* pet = g->GetComponent<Pet>();
  if (!pet) return;
  pet->offset = petOffset;
  pet->targetTrans = transform();
  pet->SetPetData(record);
  prevSpawnObj = g;
}

Pet* PetSpawner::pet() const { return prevSpawnObj ? prevSpawnObj->GetComponent<Pet>() : nullptr; }
