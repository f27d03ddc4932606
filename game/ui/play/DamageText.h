#pragma once
// The floating number over a hit floor (three templates: plain white, critical orange-yellow and
// larger, bonus green and smaller). When it starts it pops, rises and fades on real time, then
// removes itself, so numbers keep floating while play is frozen by a skill.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/content/BigInteger.h"

namespace eng {
class Text;
}

class DamageText : public eng::Behaviour {
 public:
  float riseBy = 150;      // canvas units it climbs
  float lifeTime = 0.9f;   // seconds of real time on screen
  float popScale = 1.35f;  // it appears this large and settles to 1

  eng::Ref<eng::Text> myText;     // not used
  eng::Ref<eng::Text> myTextPro;  // the label, found among its children when created

  // Shows `num` with thousands separators; a label without a text element stays as it is.
  DamageText& SetDamage(const BigInteger& num);

  void Awake() override;
  void Start() override;
};
