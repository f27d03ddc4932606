#pragma once
// A tween of one value read and written through a getter and a setter: float, Vec2, Vec3 or Color
// (colours blend per channel, unclamped, so eased overshoot reaches past the ends).
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

template <typename T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // Replaces the start by an equivalent one when the tween starts (shortest-turn rotations use it:
  // the value then ends exactly on the end asked for). Not used for relative tweens.
  using StartResolver = std::function<T(T start, T end)>;

  ValueTween(Getter getter, Setter setter, T end, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  void SetStartResolver(StartResolver r) { resolve_ = std::move(r); }
  T StartValue() const { return start_; }
  T EndValue() const { return end_; }

  static T Blend(T a, T b, float p);

 protected:
  void Startup() override;
  void Apply(float p, int incrementalLoop) override;
  bool ApplyFrom() override;

 private:
  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
  bool fromApplied_ = false;  // From() fixed both ends already
  StartResolver resolve_;
};

extern template class ValueTween<float>;
extern template class ValueTween<Vec2>;
extern template class ValueTween<Vec3>;
extern template class ValueTween<Color>;

}  // namespace eng
