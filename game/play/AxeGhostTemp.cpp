/*
 * An animation event named "GhostOff" disables the trail; other events are ignored, as is a
 * missing trail.
 */
#include "game/play/AxeGhostTemp.h"

#include "engine/core/GameObject.h"
#include "engine/render/Trail.h"

void AxeGhostTemp::Awake() {
  if (!ghostSprites) ghostSprites = gameObject()->GetComponent<eng::Trail>();
}

void AxeGhostTemp::GhostOff() {
  if (ghostSprites) ghostSprites->SetEnabled(false);
}

void AxeGhostTemp::OnAnimationEvent(std::string_view function) {
  if (function == "GhostOff") GhostOff();
}
