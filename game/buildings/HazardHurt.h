#pragma once
// What hurting the hero means for the bosses' hazards: he loses a heart (the play screen's
// HitCharacter), the red hit flash, and a rotation shake of the camera (2.5, 0.4 s).
#include <string_view>

namespace HazardHurt {
inline constexpr float kShakePower = 2.5f;  // camera rotation shake of a hazard's hit or burst
inline constexpr float kShakeTime = 0.4f;   // seconds

// Raises the heart loss (by `source`, the hazard's kind: "fireball", "poison", "vine") and the red
// flash, then shakes the camera.
void HurtHero(std::string_view source);
// The camera shake alone (a hazard bursting on the ground).
void Shake();
}  // namespace HazardHurt
