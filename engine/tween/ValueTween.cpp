/*
 * Moves a value from start_ to end_ through a getter and a setter. The overloads below let one
 * template serve all four value types. Startup or ApplyFrom fixes the two ends, and Apply then
 * writes points between or beyond them.
 */
#include "engine/tween/ValueTween.h"

namespace eng {

namespace {
float Add(float a, float b) { return a + b; }
Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
// Channels are not clamped, so an overshooting ease can leave the range between the two colours.
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
float Sub(float a, float b) { return a - b; }
Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
float Mul(float a, float s) { return a * s; }
Vec2 Mul(Vec2 a, float s) { return a * s; }
Vec3 Mul(Vec3 a, float s) { return a * s; }
Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
}  // namespace

template <typename T>
T ValueTween<T>::Blend(T a, T b, float p) {
  return Add(a, Mul(Sub(b, a), p));
}

template <typename T>
void ValueTween<T>::Startup() {
  if (fromApplied_) return;
  start_ = getter_ ? getter_() : T{};
  // end_ turns from an offset into an absolute value: start 3 and offset 2 give 5. A second run
  // would add the start again.
  if (relative_)
    end_ = Add(start_, end_);
  else if (resolve_)
    start_ = resolve_(start_, end_);
}

// With start 0, end 10, loop 2 and p 0.5, the value written is 25.
template <typename T>
void ValueTween<T>::Apply(float p, int incrementalLoop) {
  if (!setter_) return;
  const T change = Sub(end_, start_);
  setter_(Add(start_, Mul(change, static_cast<float>(incrementalLoop) + p)));
}

// At 5 with an end of 2, the tween runs from 2 to 5; if relative, from 7 to 5. Both ends are then
// fixed, so Startup must not read the getter again.
template <typename T>
bool ValueTween<T>::ApplyFrom() {
  const T current = getter_ ? getter_() : T{};
  T from = relative_ ? Add(current, end_) : end_;
  end_ = current;
  if (resolve_ && !relative_) from = resolve_(from, end_);
  start_ = from;
  fromApplied_ = true;
  if (setter_) setter_(from);
  return true;
}

// The member bodies live in this .cpp, so a new value type needs its own line here and its Add,
// Sub and Mul.
template class ValueTween<float>;
template class ValueTween<Vec2>;
template class ValueTween<Vec3>;
template class ValueTween<Color>;

}  // namespace eng
