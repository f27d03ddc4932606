#pragma once
// The effect preview scene's contents (a development tool; no game scene uses it): a camera over a
// dark backdrop named "BG", the arrows "UI-arrow-left" and "UI-arrow-right" at the bottom, the label
// at the top, and a GameManagerd listing every effect template of the play core. Click the backdrop
// to spawn the current effect there; click the arrows or press z/x (left/right) to step; space
// spawns at the origin.
namespace eng {
class GameObject;
}  // namespace eng

// Builds the preview into the scene being built; returns the GameManagerd's object.
eng::GameObject* BuildEffectPreview();
