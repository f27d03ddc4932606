#pragma once
// The lobby's backdrop by progress: when enabled it hides all six and shows the one of the best wave
// reached (MyData.myBestWave): the forest up to wave 10, the sea 11-20, the sky 21-30, the desert
// 31-40, the factory 41-50, hell above 50.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

class BackbroundBG : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> forestBGObj, aquaBGObj, skyBGObj, desertBGObj, steamBGObj, hellBGObj;

  // 0..5: which of the six shows for that best wave.
  static int IndexFor(int bestWave);

  void OnEnable() override;
};
