// Program entry: hands the command line to the application layer.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  eng::Engine engine;
  for (int i = 0; i < 10; ++i) engine.Tick(1.0 / 60.0);
  eng::Log::Info("stormfang: core loop ran");
  return 0;
}
