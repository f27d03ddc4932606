#pragma once
// The in-play tutorial's four panels and its completion, as the play screen shows them for the
// spawner's tutorial sequence. Each panel freezes play behind a darkened backdrop and offers the one
// control it teaches, drawn where the real control sits; using it does what the real control does
// and moves the tutorial on:
//   1 attack ("tutorialAttack"), 2 a lane change ("tutorialLeft" / "tutorialRight"),
//   3 the shield ("tutorialShield", moves on at its release), 4 the skill: the gauge is filled and
//   the attack button's copy is in slide mode ("tutorialSkill", a slide up fires the skill).
// The tutorial run starts with the touch block up; the first lesson learnt lifts it and hands the
// controls to the player. When the skill of the last lesson does not freeze play itself (a weapon
// without a skill), play resumes on its own, so the completion always comes. The completion popup
// shows the coins paid and its button ("tutorialOk") returns to the lobby, where its tutorial chain
// goes on.
class BuiltScreen;
class BuildingManager;
class UIGameManager;

namespace TutorialPanels {
void Bind(const BuiltScreen& popups, UIGameManager* ui, BuildingManager* spawner);
}
