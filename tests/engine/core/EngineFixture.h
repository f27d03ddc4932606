#pragma once
// A fresh engine per test, ticked with a fixed real dt.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace eng::test {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;
  void TearDown() override { SceneManager_Clear(); }
  void Frames(int n, double dt = kDt) {
    for (int i = 0; i < n; ++i) engine.Tick(dt);
  }
  static void SceneManager_Clear();
  Engine engine;
};

}  // namespace eng::test
