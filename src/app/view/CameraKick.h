#pragma once
// A small kick of the view each time the cannon fires: when a glare lights up beside the
// camera (a muzzle flash), the view jolts up and back a little and settles in a tenth of a
// second. It moves only what is drawn; the game's camera, and its own shake when the cabin is
// hit, are left as the game sets them.

#include "app/view/SceneView.h"

namespace torreta::frontend {

class CameraKick {
 public:
  static constexpr float kReach = 4.0f;         // a glare this close to the camera is the cannon's
  static constexpr float kPitchDegrees = 0.7f;  // at the top of the kick
  static constexpr float kPushBack = 0.04f;     // scene units
  static constexpr float kSettleSeconds = 0.07f;

  void apply(SceneView& view, float dt);
  float strength() const { return kick_; }

 private:
  bool wasLit_ = false;
  float kick_ = 0;
};

}  // namespace torreta::frontend
