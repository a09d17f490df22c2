#pragma once
// Frame time and the game clock. The clock counts seconds since the scene started; inside a
// physics step deltaTime() reads the fixed step, as in every per-step computation.

namespace engine {

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;

  float deltaTime() const { return inFixedStep_ ? kFixedStep : frameTime_; }
  float frameTime() const { return frameTime_; }
  double now() const { return now_; }
  float fixedDeltaTime() const { return kFixedStep; }
  long frameCount() const { return frames_; }

  // Engine side.
  void beginFrame(float dt) {
    frameTime_ = dt;
    now_ += dt;
    ++frames_;
  }
  void setInFixedStep(bool on) { inFixedStep_ = on; }
  void reset() {
    now_ = 0;
    frameTime_ = 0;
    frames_ = 0;
  }

 private:
  float frameTime_ = 0;
  double now_ = 0;
  long frames_ = 0;
  bool inFixedStep_ = false;
};

// Waits and repeating calls compare against the clock with this much slack, so that a wait of
// 0.5 s at 60 frames per second ends on frame 30 whatever the rounding of the sum of frame times.
inline constexpr double kClockSlack = 1e-6;

}  // namespace engine
