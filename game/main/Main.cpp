// Program entry: the application shell runs the command line and the main loop; the scenes are
// registered here.
#include "engine/app/App.h"
#include "engine/app/DemoScene.h"
#include "engine/core/SceneManager.h"

int main(int argc, char** argv) {
  return eng::App::Run(argc, argv, [] {
    eng::DemoScene::Register(0);
    eng::SceneManager::LoadSceneImmediate(0);
  });
}
