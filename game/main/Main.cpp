// Program entry: the application shell runs the command line and the main loop; the game adds its
// options and opens its first scene.
#include "engine/app/App.h"
#include "game/scenes/GameOptions.h"
#include "game/scenes/GameScenes.h"

int main(int argc, char** argv) {
  eng::App::AddOptions(GameOptions::AddTo);
  eng::App::AddControlNames(GameScenes::ControlNames());
  return eng::App::Run(argc, argv, GameScenes::Startup);
}
