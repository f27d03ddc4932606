/*
 * Writes a plus-prefixed amount into the assigned or found label, and on Start hands the object to
 * FloatAway, which destroys it.
 */
#include "game/ui/play/CoinText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/content/BigInteger.h"
#include "game/ui/play/FloatAway.h"

void CoinText::Awake() {
  if (!myText) myText = gameObject()->GetComponentInChildren<eng::Text>();
}

void CoinText::Start() { FloatAway(gameObject(), riseBy, lifeTime, 1.15f); }

void CoinText::SetCoin(int coin) {
  if (myText) myText->SetText("+" + BigInteger(coin).ToStringN0());
}
