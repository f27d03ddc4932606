#pragma once
// Marks the object that carries the hero's shield, so the dressing room and the hero find it.
#include "engine/core/Behaviour.h"

class CharacterShield : public eng::Behaviour {};
