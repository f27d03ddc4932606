#pragma once
// Start-up of the platform kits, on the boot scene: the advertising service comes up (its
// completion is not waited for) and the analytics kit's dependency check runs; a check that ends
// with any status other than "Available" is written to the debug log as an error naming it.
//
// The analytics kit sits behind `dependencyCheck` (the build's kit sets it); without one, the check
// reports "Available".
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

class init : public eng::Behaviour {
 public:
  // Runs the kit's check and calls `done` with its status (at once or later, on the main thread).
  using DependencyCheck = std::function<void(std::function<void(const std::string& status)> done)>;
  static inline DependencyCheck dependencyCheck;

  void Start() override;
};
