// Shakes: they stay within their strength, fade, end where they began, and repeat under a seed.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/tween/Tweens.h"
#include "tests/engine/core/EngineFixture.h"

namespace eng::test {
namespace {

class Shakes : public EngineTest {
 protected:
  Transform* t = GameObject::Create("camera")->transform();

  // Plays a 0.6 s position shake from (1, 2) and records the offsets, one per frame.
  std::vector<Vec3> RecordPositionShake(unsigned seed, float randomness = 90) {
    Random::InitState(seed);
    t->SetLocalPosition({1, 2, 0});
    Tweens::ShakePosition(t, 0.6f, 0.5f, 20, randomness);
    std::vector<Vec3> path;
    for (int i = 0; i < 36; ++i) {
      Frames(1);
      path.push_back(t->localPosition() - Vec3{1, 2, 0});
    }
    return path;
  }
};

float Reach(const std::vector<Vec3>& path, std::size_t from, std::size_t to) {
  float m = 0;
  for (std::size_t i = from; i < to; ++i) m = std::max(m, std::hypot(path[i].x, path[i].y));
  return m;
}

TEST_F(Shakes, PositionShakeMovesWithinItsStrengthFadesAndReturnsExactlyToTheStart) {
  const std::vector<Vec3> path = RecordPositionShake(7);
  EXPECT_GT(Reach(path, 0, 12), 0.2f);
  EXPECT_LE(Reach(path, 0, 36), 0.5f + 1e-4f);
  EXPECT_LT(Reach(path, 27, 35), Reach(path, 0, 9));  // fade-out
  EXPECT_EQ(t->localPosition(), (Vec3{1, 2, 0}));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Shakes, TheSameSeedShakesTheSameWayAnotherSeedDoesNot) {
  const auto first = RecordPositionShake(42);
  const auto again = RecordPositionShake(42);
  const auto other = RecordPositionShake(43);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

TEST_F(Shakes, ConsecutiveLegsHeadRoughlyOppositeWaysWithoutRandomness) {
  const auto path = RecordPositionShake(3, 0);
  // With no randomness each leg turns exactly 180°, so the path swings on one line through the start.
  for (std::size_t i = 0; i < path.size(); ++i)
    for (std::size_t j = 0; j < path.size(); ++j) EXPECT_NEAR(path[i].x * path[j].y - path[i].y * path[j].x, 0, 1e-4);
}

TEST_F(Shakes, RotationShakeOnUnscaledTimeRunsAtTimeScaleZeroAndEndsOnTheStartAngle) {
  t->SetLocalRotation(30);
  int done = 0;
  Tweens::ShakeRotation(t, 0.5f, 15, 100, 90).SetUpdate(true).OnComplete([&] { ++done; });
  Time::SetTimeScale(0);
  float reach = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    reach = std::max(reach, std::fabs(t->localRotation() - 30));
  }
  EXPECT_GT(reach, 5.f);
  EXPECT_LE(reach, 15.f + 1e-3f);
  EXPECT_EQ(t->localRotation(), 30.f);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace eng::test
