#pragma once
// The "reduce flashes and shakes" option (MyData.reduceFlashes) as the play code applies it: for
// players sensitive to flashing light, white flashes are capped and camera shakes halved. Without a
// save state (tests of play parts) nothing is reduced.
namespace ComfortOptions {
inline constexpr float kFlashCap = 0.35f;  // highest white-flash amount while reduced (0..1)

bool ReduceFlashesAndShakes();
// A white-flash amount (0 none .. 1 all white) as it may be shown.
float FlashAmount(float amount);
// A camera shake strength as it may be shaken.
float ShakeStrength(float strength);
}  // namespace ComfortOptions
