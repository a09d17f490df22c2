#pragma once
// A player who shoots practice targets: each frame it steers the joystick toward the point where
// a shell fired now meets a circling target, and holds the fire button while the barrels are on
// that point. When the magazine runs dry it leaves the button alone until most of it has come
// back, since the cannon reloads only while the button is not held.

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"
#include "turret/Bala.h"
#include "turret/Cabin.h"

namespace testing_support {

struct Aim {
  float x = 0, y = 0;  // joystick deflection, -1..1
  bool fire = false;
};

inline float wrap180(float degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees < -180) degrees += 360;
  return degrees;
}

class Marksman {
 public:
  // Degrees per frame at full deflection: turning and raising.
  static constexpr float kTurnPerFrame = 35.0f / 60;
  static constexpr float kRaisePerFrame = 25.0f / 60;

  // Where a shell fired now meets a target at `now` circling the vertical axis through the
  // origin at `degreesPerSecond` (positive turns toward +x).
  static engine::Vec3 leadPoint(engine::Vec3 now, float degreesPerSecond) {
    engine::Vec3 p = now;
    for (int i = 0; i < 4; ++i) {
      const float flight = glm::length(p - torreta::cabin::kCannonPivot) / torreta::Bala::kSpeed;
      const float turn = glm::radians(degreesPerSecond * flight);
      p = {now.x * std::cos(turn) + now.z * std::sin(turn), now.y,
           -now.x * std::sin(turn) + now.z * std::cos(turn)};
    }
    return p;
  }

  // `heading` and `elevation` of the barrels in degrees (raised positive), `ammo` in the magazine.
  Aim decide(engine::Vec3 target, float degreesPerSecond, float heading, float elevation, int ammo) {
    const engine::Vec3 d = leadPoint(target, degreesPerSecond) - torreta::cabin::kCannonPivot;
    const float dh = wrap180(glm::degrees(std::atan2(d.x, d.z)) - heading);
    const float de = glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z))) - elevation;
    if (ammo == 0) reloading_ = true;
    if (ammo >= 60) reloading_ = false;
    return {std::clamp(dh / kTurnPerFrame, -1.0f, 1.0f), std::clamp(de / kRaisePerFrame, -1.0f, 1.0f),
            !reloading_ && std::abs(dh) < 0.4f && std::abs(de) < 0.3f};
  }

 private:
  bool reloading_ = false;
};

}  // namespace testing_support
