#include "game/ui/lobby/GoMain.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Animator.h"

void GoMain::Start() {
  load_ = eng::SceneManager::LoadSceneAsync(kLobbyScene);
  load_->allowSceneActivation = false;
}

void GoMain::Update() {
  if (!load_ || load_->allowSceneActivation) return;
  // Without an animator there is nothing to wait for.
  if (!openingAnim || openingAnim->GetCurrentStateInfo(0).normalizedTime >= 1) load_->allowSceneActivation = true;
}
