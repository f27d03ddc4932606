#pragma once
// The hero's animator controller, built over the rig's part paths (HeroRig).
//
// Parameters: triggers "Attack" and "Jump"; bools "isJump", "JumpReady", "Shield".
// States: "Idle" (default, breathing loop), "JumpReady" (crouch), "Air", "Landing", "Attack" (an
// upward strike of the weapon arm), "Shield" (shield raised over the head), "Dance" (stage clear,
// looping; entered only by Play).
// Events: the jab calls "Attack01Effect" and "AttackEffect01", the sweep "Attack02Effect" and
// "AttackEffect02" (EffectController and HeroAttackSync on the animated model).
#include <memory>

namespace eng {
class AnimatorController;
}  // namespace eng
class HeroRig;

std::shared_ptr<const eng::AnimatorController> HeroAnimatorController(const HeroRig& rig);
