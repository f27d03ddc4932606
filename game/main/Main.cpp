// Program entry: the application shell runs the command line and the main loop; the game adds its
// options and opens its first scene. `stormfang stagedata ...` runs the stage data file tool
// instead (no window, no engine).
#include <string_view>

#include "engine/app/App.h"
#include "game/save/StageDataCommand.h"
#include "game/scenes/GameOptions.h"
#include "game/scenes/GameScenes.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == StageDataCommand::kName)
    return StageDataCommand::Run(argc - 1, argv + 1);
  eng::App::AddOptions(GameOptions::AddTo);
  eng::App::AddControlNames(GameScenes::ControlNames());
  return eng::App::Run(argc, argv, GameScenes::Startup);
}
