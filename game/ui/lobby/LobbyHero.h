#pragma once
// The hero standing on the lobby's home page, drawn on the canvas: the rig's parts (HeroRig) as
// pictures, dressed in the worn costumes and the equipped weapon of the save, in the rig's drawing
// order. The parts sit flat under one "Model" node whose scale turns the rig's world units into
// canvas units; the animator on the returned object moves only that node:
//   "Idle"      (default) breathing
//   "GameStart" crouch, leap off the top of the screen; the event "Jump" fires at the take-off
#include <memory>

namespace eng {
class AnimatorController;
class GameObject;
class RectTransform;
}  // namespace eng

namespace LobbyHero {
inline constexpr float kCanvasUnitsPerUnit = 300.f;  // the rig's 1.6 units stand 480 canvas units tall

// Builds the hero with its Animator and MainUICharacter under `spot` (his feet at its centre).
eng::GameObject* Build(eng::RectTransform* spot);
std::shared_ptr<const eng::AnimatorController> Controller();
}  // namespace LobbyHero
