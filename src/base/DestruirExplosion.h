#pragma once
// Removes an explosion effect 3 s after it is first switched on, whatever its sound and
// particles are doing, and plays its sound at the explosion volume ("AudioTorreExplota").
// Effects wait switched off in their template (a bomb's, a plane's or a shell's explosion);
// bombs and shells move theirs to the scene root before switching it on, so it outlives them.

#include "platform/core/Component.h"

namespace torreta {

class DestruirExplosion : public engine::Component {
 public:
  static constexpr float kVida = 3.0f;  // seconds from switch-on to removal

  void onAwake() override;
  void onStart() override;
  // Waits out the rest of the effect's life, then removes its object.
  engine::Sequence Destruir();

 private:
  double tiempo_ = 0;  // game clock when the effect was first switched on
};

}  // namespace torreta
