#pragma once
// A random look: when enabled it shows one picture of spriteList, drawn from the game's seeded
// generator, on its sprite renderer (own, else the first below). An empty list changes nothing.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {

struct Sprite;
class SpriteRenderer;

class RandomSprite : public Behaviour {
 public:
  std::vector<const Sprite*> spriteList;
  Ref<SpriteRenderer> spriteRenderer;

  void OnEnable() override;
};

}  // namespace eng
