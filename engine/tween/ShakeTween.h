#pragma once
// A shake: the value jitters around the one it had when the shake started and returns to it at the
// end. The path is drawn when the shake is made, from eng::Random's stream, so a run with the same
// seed shakes the same way.
//
// The path has max(2, vibrato × duration) legs of equal length. Each leg heads to a point at
// distance `strength` (per axis) in a direction turned about 180° from the last one, give or take
// `randomness` degrees (0..180); with `fadeOut` the distance shrinks linearly to zero over the
// shake; the last point is the start itself. `snapping` rounds written values to whole units.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class ShakeTween final : public Tween {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(Vec3)>;

  ShakeTween(Getter getter, Setter setter, float duration, Vec3 strength, int vibrato, float randomness, bool snapping,
             bool fadeOut);

  Vec3 StartValue() const { return start_; }
  const std::vector<Vec3>& Points() const { return points_; }  // offsets from the start

 protected:
  void Startup() override;
  void Apply(float p, int incrementalLoop) override;

 private:
  Getter getter_;
  Setter setter_;
  Vec3 start_{};
  std::vector<Vec3> points_;
  bool snapping_;
};

}  // namespace eng
