/*
 * Replaces the local rotation instead of adding to it, so earlier turns do not accumulate.
 */
#include "engine/fx/StartRandomRotate.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace eng {

void StartRandomRotate::OnEnable() {
  Transform* t = modelTrans ? modelTrans.get() : transform();
  t->SetLocalRotation(Random::Range(0.f, 360.f));
}

}  // namespace eng
