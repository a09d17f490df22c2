/*
 * Runs the same sweep as the game-over volume, taking start, end and speed from Destructor so the
 * two cannot drift apart.
 */
#include "game/DestructorNivel.h"

#include "game/Destructor.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace torreta {

void DestructorNivel::onStart() {
  object().setPosition(Destructor::kInicio);
}

void DestructorNivel::onUpdate() {
  object().homeIn(Destructor::kDestino, Destructor::kVelocidad * time().deltaTime());
}

}  // namespace torreta
