#pragma once
// The bonus box: a Building of kind ITEM (told apart by myBuildingType). Landing on the hero only
// resets the combo and removes it; its floors are ITEM floors that pay diamonds.
#include "game/buildings/Building.h"

class BuildingItem : public Building {
 public:
  void BeforeDestroy() override {}
};
