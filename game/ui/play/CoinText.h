#pragma once
// The "+amount" label that rises beside the coin or diamond counter when a floor pays. Floats and
// fades on real time like the damage numbers, then removes itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

class CoinText : public eng::Behaviour {
 public:
  float riseBy = 90;
  float lifeTime = 1.0f;
  eng::Ref<eng::Text> myText;  // its label; the first text among its children when not assigned

  // "+" and the amount with thousands separators.
  void SetCoin(int coin);

  void Awake() override;
  void Start() override;
};
