#pragma once
// The templates of the bosses' hazards and pattern effects, registered with eng::TemplateRegistry:
//   "hazard/vineSrc"            the rose's vine (Vine; its animation grows it, enables the hurting
//                               collider for a moment, bursts leaves and removes it)
//   "hazard/poisonBuildSrc"     the submarine's poison bomb (FloorPoison with PoisonEffect)
//   "hazard/fireballSrc"        the devil's fireball (FloorFireBall with FireBallEffect)
//   "hazard/magicCirlceSrc"     the devil's magic circle (sprites only; the devil fades them)
//   "hazard/teleportSmokeSrc"   the smoke puff of the devil's teleport
//   "hazard/sparkParticle0…2"   the sparks of the devil's MagicSpark
//   "breakEffect/PoisonEffect", "breakEffect/FireBallEffect"  the bursts of those break effects
//   "breakEffect/DevilEffect"   the devil's destruction effect (DevilDestroyEffect)
// Hazards are triggers on the "Hazard" layer (only the hero's body meets it). Idempotent; the
// building templates register these first.
#include <string_view>

namespace HazardTemplates {
inline constexpr int kSparkCount = 3;  // spark templates of the devil

void Register();
bool IsRegistered();
}  // namespace HazardTemplates
