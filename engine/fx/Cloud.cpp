/*
 * Moves each cloud along its local x and wraps it past the left edge; entries without a transform
 * are skipped.
 */
#include "engine/fx/Cloud.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {

void Cloud::Update() {
  const float dt = Time::DeltaTime();
  for (CloudInfo& c : clouds) {
    if (!c.myTrans) continue;
    Vec3 p = c.myTrans->localPosition();
    p.x -= c.moveSpeed * dt;
    // Adding keeps the overshoot: with the defaults -8.1 becomes 7.9.
    if (p.x < leftEdge) p.x += wrapDistance;
    c.myTrans->SetLocalPosition(p);
  }
}

}  // namespace eng
