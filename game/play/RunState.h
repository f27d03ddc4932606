#pragma once
// The state of one run that play and the play screen share: the hearts, the hero's short hit lock
// and the touch block. The play screen (UIGameManager) writes it through its flow operations
// (HitCharacter, SetHpFour, TouchBlockOn, GameClear...) and presents it; play reads it (the hero's
// controls check hitSpastic) without knowing the screen.
//
// One RunState exists per scene (RunState::Current(): the scene being built, else the active one),
// created on first use with the start values below and dropped with the scene.
struct RunState {
  // The run state of the current scene.
  static RunState& Current();

  int characterHp = 3;        // hearts left; set to 3 again when the run starts
  bool hitSpastic = false;    // true for 0.15 s after each hit: the hero ignores attack, jump, shield, skill
  bool isTouchBlock = false;  // the touch block is up: the screen's buttons ignore every touch
  bool gameClear = false;     // the game-clear show has begun
};
