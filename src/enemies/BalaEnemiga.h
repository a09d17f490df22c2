#pragma once
// An enemy bullet, tagged "balaEnemigo": flies straight ahead at 50 units per second; ends on
// a wall, a shell or the boundary, or once it has passed through the turret's volume.

#include "platform/core/Component.h"

namespace torreta {

class BalaEnemiga : public engine::Component {
 public:
  static constexpr float kSpeed = 50.0f;

  void onFixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
};

}  // namespace torreta
