/*
 * Schedules the destruction once, reading the delay at start.
 */
#include "engine/fx/SelfDestruct.h"

#include "engine/core/GameObject.h"

namespace eng {

void SelfDestruct::Start() { Destroy(gameObject(), selfdestruct_in); }

}  // namespace eng
