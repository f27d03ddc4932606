#pragma once
// Drifting clouds: every frame each entry moves left by its speed (units a second of game time, along
// its local x); an entry whose x passes below leftEdge jumps right by wrapDistance, so a row of
// clouds drifts for ever. The defaults fit the world view (9 units wide): clouds wrap 8 units left
// of the centre and come back 16 units further right.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {

class Transform;

struct CloudInfo {
  float moveSpeed = 0.5f;  // units a second, leftwards
  Ref<Transform> myTrans;
};

class Cloud : public Behaviour {
 public:
  std::vector<CloudInfo> clouds;
  float leftEdge = -8;
  float wrapDistance = 16;

  void Update() override;
};

}  // namespace eng
