/*
 * Creates the advertising service first, then hands one logging callback to the dependency check
 * or calls it directly.
 */
#include "game/ui/lobby/init.h"

#include "engine/core/Log.h"
#include "game/services/ADManager.h"

void init::Start() {
  ADManager::GetOrCreate();
  auto report = [](const std::string& status) {
    if (status != "Available") eng::Log::Error("Could not resolve all analytics dependencies: {}", status);
  };
  if (dependencyCheck)
    dependencyCheck(report);
  else
    report("Available");
}
