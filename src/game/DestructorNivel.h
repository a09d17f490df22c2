#pragma once
// The level cleanup volume: an invisible trigger, tagged "destruirNivel" in the scene, that
// sweeps the sky from below at every level change, from the bottom to the top of the play area
// like the game-over volume. Planes and bombs that touch it remove themselves, uncounted. The
// controller switches it on for the level banner, then switches it off and puts it back at the
// bottom, so each level sweeps afresh.

#include "platform/core/Component.h"

namespace torreta {

class DestructorNivel : public engine::Component {
 public:
  void onStart() override;
  void onUpdate() override;
};

}  // namespace torreta
