#pragma once
// A per-engine service (the physics world, ...) that the Engine owns: one of each type, added by the
// module on first use (Engine::AddModule) and found with Engine::FindModule; destroyed with the
// Engine after every scene, so components can still reach it while they go, the newest first.

namespace eng {

class EngineModule {
 public:
  EngineModule() = default;
  EngineModule(const EngineModule&) = delete;
  EngineModule& operator=(const EngineModule&) = delete;
  virtual ~EngineModule() = default;
};

}  // namespace eng
