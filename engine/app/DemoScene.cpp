#include "engine/app/DemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace eng {

void DemoScene::Register(int buildIndex) { SceneManager::AddScene(buildIndex, kName, [] { Build(); }); }

void DemoScene::Build() { GameObject::Create("Demo"); }

}  // namespace eng
