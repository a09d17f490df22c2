#pragma once
// The game-over cleanup volume: an invisible trigger, tagged "destruirFin" in the scene, that
// sweeps the sky from below once the game ends. It does nothing to what it meets; planes, bombs,
// the boss and the supply parachutes remove themselves on touching it. It is placed at the
// bottom only when it first starts: after its sweep it rests at the top, even when the
// controller switches it off and on again, so a second end of a game in the same scene does not
// sweep again.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace torreta {

class Destructor : public engine::Component {
 public:
  // World positions of the sweep, and its speed in units per second. The level volume shares
  // them.
  static constexpr engine::Vec3 kInicio{0, -31, 0};
  static constexpr engine::Vec3 kDestino{0, 380, 0};
  static constexpr float kVelocidad = 200.0f;

  void onStart() override;
  void onUpdate() override;
};

}  // namespace torreta
