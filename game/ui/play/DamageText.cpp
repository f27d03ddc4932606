/*
 * Finds its label in Awake, leaves the floating and removal to FloatAway, and returns itself from
 * SetDamage for chained calls.
 */
#include "game/ui/play/DamageText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/play/FloatAway.h"

void DamageText::Awake() { myTextPro = gameObject()->GetComponentInChildren<eng::Text>(); }

void DamageText::Start() { FloatAway(gameObject(), riseBy, lifeTime, popScale); }

DamageText& DamageText::SetDamage(const BigInteger& num) {
  if (myTextPro) myTextPro->SetText(num.ToStringN0());
  return *this;
}
