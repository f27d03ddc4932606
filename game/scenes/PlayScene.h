#pragma once
// The play scene: the hero, the camera rig, the game manager, the spawner with the six stage
// backgrounds, and the play screen. A run starts at PlayerInfo::selectStageNum.
namespace PlayScene {
void Build();
}
