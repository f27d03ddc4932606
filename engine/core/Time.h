#pragma once
// The game's clocks. Scaled time follows timeScale (0 freezes it); unscaled time is real time.
// Within FixedUpdate and physics-step sequences, DeltaTime() reads the fixed step.

namespace eng {

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;        // seconds of scaled time per physics step
  static constexpr float kMaximumDeltaTime = 1.f / 3.f;  // a longer real frame is clipped to this

  static float DeltaTime() { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  static float UnscaledDeltaTime() { return unscaledDeltaTime_; }
  static float FixedDeltaTime() { return kFixedDeltaTime; }
  static float TimeScale() { return timeScale_; }
  static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  // Scaled seconds since the engine started (double: keeps precision over long runs).
  static double TimeSinceStart() { return time_; }
  static double UnscaledTime() { return unscaledTime_; }
  static double RealtimeSinceStartup() { return unscaledTime_; }
  static double FixedTime() { return fixedTime_; }
  static long long FrameCount() { return frameCount_; }
  static bool InFixedStep() { return inFixedStep_; }

  // Target frame rate and screen sleep are requests to the platform layer.
  static int TargetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Engine side: start a frame of the given real duration (seconds).
  static void BeginFrame(double realDt);
  static void EndFrame() { ++frameCount_; }
  static void BeginFixedStep() { inFixedStep_ = true; }
  static void EndFixedStep() {
    inFixedStep_ = false;
    fixedTime_ += kFixedDeltaTime;
  }
  static void Reset();

 private:
  static inline float deltaTime_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static inline float timeScale_ = 1;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline double fixedTime_ = 0;
  static inline long long frameCount_ = 0;
  static inline bool inFixedStep_ = false;
  static inline int targetFrameRate_ = 60;
};

}  // namespace eng
